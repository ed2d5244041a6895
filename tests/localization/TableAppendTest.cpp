/*
 * Merges small text tables in memory to pin down the rules of appending: cells follow the language
 * name, an existing key keeps its text, and an unknown language is refused.
 */
#include <gtest/gtest.h>

#include "localization/LocalizationTable.h"

TEST(LocalizationTableAppend, BatchesAddRowsByLanguageNameAndNeverOverride) {
  LocalizationTable main, batch, bad;
  std::vector<std::string> err;
  ASSERT_TRUE(main.Load("Key,English,Persian\ngamename,Tolvary,تولواری\n", "main", &err));
  // Columns in another order; one key repeats the main table's.
  ASSERT_TRUE(batch.Load("Key,Persian,English\nques_level_2,سؤال,Question\ngamename,X,Y\n", "batch.csv", &err));
  // False here means a problem was reported, not that nothing was added: ques_level_2 still
  // arrives.
  EXPECT_FALSE(main.Append(batch, "batch.csv", &err));
  EXPECT_EQ(err, (std::vector<std::string>{"batch.csv line 3: key \"gamename\" is already in main line 2; that one is used"}));
  EXPECT_EQ(*main.Find("ques_level_2", main.LanguageIndex("English")), "Question");
  EXPECT_EQ(*main.Find("ques_level_2", main.LanguageIndex("Persian")), "سؤال");
  EXPECT_EQ(*main.Find("gamename", main.LanguageIndex("English")), "Tolvary") << "the main table wins";

  ASSERT_TRUE(bad.Load("Key,French\nx,y\n", "bad", &err));
  // Cleared so that the single message counted below comes from this Append.
  err.clear();
  EXPECT_FALSE(main.Append(bad, "bad.csv", &err));
  ASSERT_EQ(err.size(), 1u);
  EXPECT_NE(err[0].find("French"), std::string::npos);
  EXPECT_FALSE(main.HasKey("x"));
}
