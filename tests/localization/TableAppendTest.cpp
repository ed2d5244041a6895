#include <gtest/gtest.h>

#include "localization/LocalizationTable.h"

TEST(LocalizationTableAppend, BatchesAddRowsByLanguageNameAndNeverOverride) {
  LocalizationTable main, batch, bad;
  std::string err;
  ASSERT_TRUE(main.Load("Key,English,Persian\ngamename,Tolvary,تولواری\n", "main", &err)) << err;
  // Columns in another order; one key repeats the main table's.
  ASSERT_TRUE(batch.Load("Key,Persian,English\nques_level_2,سؤال,Question\ngamename,X,Y\n", "batch", &err)) << err;
  ASSERT_TRUE(main.Append(batch, "batch.csv", &err)) << err;
  EXPECT_EQ(*main.Find("ques_level_2", main.LanguageIndex("English")), "Question");
  EXPECT_EQ(*main.Find("ques_level_2", main.LanguageIndex("Persian")), "سؤال");
  EXPECT_EQ(*main.Find("gamename", main.LanguageIndex("English")), "Tolvary") << "the main table wins";

  ASSERT_TRUE(bad.Load("Key,French\nx,y\n", "bad", &err));
  EXPECT_FALSE(main.Append(bad, "bad.csv", &err));
  EXPECT_NE(err.find("French"), std::string::npos);
  EXPECT_FALSE(main.HasKey("x"));
}
