// Play events on disk, the local counters, the play report, MD5 and timestamps.
#include <nlohmann/json.hpp>

#include "ServicesFixture.h"
#include <climits>

#include "core/DataManager.h"
#include "core/StringHelper.h"
#include "services/AnalyticsController.h"

namespace {

using nlohmann::json;

// Follows analytics data from a call to what is left on disk. AnalyticsManager writes an event as
// one JSON line in the data folder and echoes it to the log, while AnalyticsController keeps
// counters in the PrefStore and gathers them into a report file at quit. Results are therefore
// read back from the captured log, the store and the fixture's folder. Events are recorded only
// after WaitForInit has succeeded. The hash and timestamp helpers need no fixture.
class AnalyticsTest : public ServicesTest {};

TEST_F(AnalyticsTest, EventsBecomeJsonLinesAndLogLines) {
  AnalyticsManager* a = AnalyticsManager::Instance();
  ASSERT_TRUE(a->WaitForInit());
  a->Log("StartLevel", "Level", 3);
  a->Log("Ad_Show");
  a->Log("Speed", "value", 1.5f);
  a->Log("Name", "who", std::string("say \"hi\"\n"));
  // Read while the manager is still alive, so an event has to reach the disk when it is logged and
  // not at quit.
  auto lines = Lines(dir.File(AnalyticsApp::kEventsFile));
  ASSERT_EQ(lines.size(), 4u);
  std::vector<json> j;
  for (auto& l : lines) {
    // With exceptions off, a malformed line yields a discarded value, and the next check can fail
    // with the line's text instead of a throw.
    j.push_back(json::parse(l, nullptr, false));
    ASSERT_FALSE(j.back().is_discarded()) << l;
    EXPECT_TRUE(j.back().contains("time"));
  }
  EXPECT_EQ(j[0]["event"], "StartLevel");
  EXPECT_EQ(j[0]["parameter"], "Level");
  EXPECT_EQ(j[0]["value"], 3);
  // An event without a parameter leaves the key out; it is not written as null.
  EXPECT_FALSE(j[1].contains("parameter"));
  EXPECT_DOUBLE_EQ(j[2]["value"].get<double>(), 1.5);
  // The quotes and the newline are escaped in the file, so this event still takes a single line (4
  // lines for 4 events) and parses back unchanged.
  EXPECT_EQ(j[3]["value"], "say \"hi\"\n");
  EXPECT_GE(LogIndex("[Analytics] | EventLog | StartLevel:Level=3"), 0);
  EXPECT_GE(LogIndex("[Analytics] | EventLog | Ad_Show"), 0);
}

TEST_F(AnalyticsTest, WithoutAUsableFolderEventsAreDroppedAfterOneError) {
  WriteFile("not_a_folder", "x");
  // A regular file stands where a parent folder would be needed, so "inside" cannot be created.
  // The path is set before the first Instance() call, because the manager must meet it when it
  // starts.
  tv::Device::SetDataDir(dir.File("not_a_folder") + "/inside");
  AnalyticsManager* a = AnalyticsManager::Instance();
  EXPECT_FALSE(a->WaitForInit());
  a->Log("StartLevel", "Level", 1);
  Step(3);
  EXPECT_EQ(LogCount("EventLog"), 0);
  // Exactly one error, although an event and three frames followed the failed start.
  EXPECT_EQ(LogCount("[Analytics] | Could not resolve all dependencies"), 1);
}

TEST_F(AnalyticsTest, CountersFollowTheirRules) {
  tv::PrefStore& s = tv::PrefStore::Instance();
  using K = StringHelper::LocalSave;
  AnalyticsController::LogActionClick(ActionClick::None);
  AnalyticsController::LogActionClick(ActionClick::Hint);
  AnalyticsController::LogActionClick(ActionClick::Hint);
  // None would count under id 0 and must leave no key at all, while the two Hint clicks add up
  // under id 8.
  EXPECT_FALSE(s.HasKey(K::ActionClickKey(0)));
  EXPECT_EQ(s.GetInt(K::ActionClickKey(8)), 2);

  s.SetInt(StringHelper::HIGHEST_LEVEL_UNLOCKED, 3);
  AnalyticsController::LocalSaveTimePlayLevel(3, 42);  // at the frontier
  AnalyticsController::LocalSaveTimePlayLevel(2, 17);  // a replay
  // Play time is kept when the level equals the highest unlocked one: with 3 unlocked, level 3
  // stores 42 and level 2 stores nothing.
  EXPECT_FLOAT_EQ(s.GetFloat(K::TimePlayKey(3)), 42.f);
  EXPECT_FALSE(s.HasKey(K::TimePlayKey(2)));

  // The arguments are reason, hints spent and level; the keys take reason and level. One SkipLevel
  // worth 2 hints gives a use count of 1 and a value of 2, and two Suggest calls give a use count
  // of 2.
  AnalyticsController::LocalSaveHintLevel(ReasonUseHint::SkipLevel, 2, 2);
  AnalyticsController::LocalSaveHintLevel(ReasonUseHint::Suggest, 1, 2);
  AnalyticsController::LocalSaveHintLevel(ReasonUseHint::Suggest, 1, 2);
  EXPECT_EQ(s.GetInt(K::HintUseKey(1, 2)), 1);
  EXPECT_EQ(s.GetInt(K::HintValueKey(1, 2)), 2);
  EXPECT_EQ(s.GetInt(K::HintUseKey(0, 2)), 2);
  AnalyticsController::LocalSaveAddHint(Reason::Ads, 3);
  AnalyticsController::LocalSaveAddHint(Reason::Ads, 1);
  // Amounts for the same reason are summed: 3 + 1 = 4.
  EXPECT_EQ(s.GetInt(K::AddHintKey(2)), 4);
  EXPECT_FALSE(s.HasUnsavedChanges());  // every counter is saved at once
}

TEST_F(AnalyticsTest, TheReportAtQuitGathersTheCountersBelowTheFrontier) {
  tv::PrefStore& s = tv::PrefStore::Instance();
  using K = StringHelper::LocalSave;
  s.SetInt(StringHelper::HIGHEST_LEVEL_UNLOCKED, 4);
  s.SetInt(K::ActionClickKey(17), 5);
  s.SetInt(K::ActionClickKey(3), 1);
  s.SetFloat(K::TimePlayKey(1), 12);
  s.SetFloat(K::TimePlayKey(4), 99);  // the level being played: not in the report
  s.SetInt(K::HintUseKey(1, 2), 1);
  s.SetInt(K::HintValueKey(1, 2), 2);
  s.SetInt(K::AddHintKey(0), 6);
  // The manager has to exist before the quit is sent; nothing earlier in this test creates it.
  AnalyticsManager::Instance();
  Step();
  tv::World::Get().SendQuit();
  ASSERT_FALSE(AnalyticsController::LastReportPath().empty());
  std::ifstream in(dir.File(AnalyticsController::kReportFile));
  std::stringstream ss;
  ss << in.rdbuf();
  json r = json::parse(ss.str(), nullptr, false);
  ASSERT_FALSE(r.is_discarded());
  EXPECT_EQ(r["id_games"], 1);
  EXPECT_EQ(r["version"], "00.00.01");
  EXPECT_EQ(r["os"], "android");
  EXPECT_EQ(r["ID_User"], tv::Device::DeviceUniqueIdentifier());
  EXPECT_EQ(r["date"], tv::Clock::Now().ToText());
  // Sorted by id, not by the order of writing: 17 was stored before 3. Actions without a counter
  // are left out.
  EXPECT_EQ(r["Data_Action_Click"],
            json::parse(R"([{"id_action_click":3,"name_action_click":"Share","num_turn":1},
                            {"id_action_click":17,"name_action_click":"WatchVideo","num_turn":5}])"));
  // Levels 2 and 3 have no stored time and level 4 is the frontier, so level 1 is the only entry.
  EXPECT_EQ(r["Data_Time_Play"], json::parse(R"([{"id_level":1,"name_level":"1","time":12.0}])"));
  EXPECT_EQ(r["Data_Hint_level"], json::parse(R"([{"level":2,"id_reason_use_hint":1,
      "name_reason_use_hint":"SkipLevel","value_count":2,"numTurn":1}])"));
  // nlohmann compares numbers by value, so this would match 6 as well as 6.0.
  EXPECT_EQ(r["Data_Add_Hint"],
            json::parse(R"([{"id_reason_add_hint":0,"name_reason_add_hint":"DailyReward","value_count":6.0}])"));
  EXPECT_EQ(s.GetInt(K::ActionClickKey(17)), 5);  // counters are not reset
}

TEST(Encryptor, Md5OfKnownTexts) {
  struct Case { const char* text; const char* md5; };
  // The hash does not run over the raw UTF-8 bytes: two-byte "é" is one UTF-16 unit and gives one
  // mark, the four-byte emoji is a surrogate pair and gives two. The last literal is split because
  // "b" is a hex digit and would otherwise join the escape before it.
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      {"\xC3\xA9", "d1457b72c3fb323a2671125aef3eab5d"},           // "é" counts as "?"
      {"a\xF0\x9F\x90\xB1" "b", "5c04abb6b0cab26b9df5baa55e1a21d7"},  // an emoji is two units: "a??b"
  };
  for (const Case& c : cases) EXPECT_EQ(Encryptor::MD5Hash(c.text), c.md5) << c.text;
}

TEST(ApiPhp, TimestampHasTenThousandthsOfASecond) {
  // 123 ms plus 4567 ticks of 100 ns is 0.1234567 s. The expected 1234 shows that the rest is cut
  // off, since rounding would give 1235.
  tv::DateTime t = tv::DateTime::FromCivil(2024, 3, 7, 5, 4, 9, 123, tv::DateTimeKind::Utc).AddTicks(4567);
  EXPECT_EQ(API_PHP::GetTimestamp(t), "202403070504091234");
}

}  // namespace

TEST_F(AnalyticsTest, CraftedCountersSaturateAndTheReportStaysInsideTheRegistry) {
  tv::PrefStore& s = tv::PrefStore::Instance();
  using K = StringHelper::LocalSave;
  // One more click would overflow a signed int, so the counter has to stay at its maximum. The
  // hint sum below does the same: INT_MAX - 1 plus 5 ends at INT_MAX.
  s.SetInt(K::ActionClickKey(8), INT_MAX);
  AnalyticsController::LogActionClick(ActionClick::Hint);
  EXPECT_EQ(s.GetInt(K::ActionClickKey(8)), INT_MAX);
  s.SetInt(K::AddHintKey(2), INT_MAX - 1);
  AnalyticsController::LocalSaveAddHint(Reason::Ads, 5);
  EXPECT_EQ(s.GetInt(K::AddHintKey(2)), INT_MAX);
  // A highest level at the end of the range: the report walks the registry's levels only.
  DataManager::SetLevelCount(38);
  s.SetInt(StringHelper::HIGHEST_LEVEL_UNLOCKED, INT_MAX);
  s.SetFloat(K::TimePlayKey(37), 5);
  DataPostModel d = AnalyticsController::BuildReport();
  ASSERT_EQ(d.Data_Time_Play.size(), 1u);
  EXPECT_EQ(d.Data_Time_Play[0].id_level, 37);
  // The level count was set by hand for this test, so it is put back by hand.
  DataManager::SetLevelCount(0);
}

// Links planted in the data folder: the events file, the report and its temporary name all
// lead outside; nothing outside changes, and the report is still written in the folder.
TEST_F(AnalyticsTest, LinksInTheDataFolderAreNeverWrittenThrough) {
  TempDir outside;
  { std::ofstream(outside.File("victim")) << "precious"; }
  const std::string victim = outside.File("victim");
  // The links are in place before the manager first opens its files.
  std::filesystem::create_symlink(victim, dir.File(AnalyticsApp::kEventsFile));
  std::filesystem::create_symlink(victim, dir.File(std::string(AnalyticsController::kReportFile) + ".tmp"));
  AnalyticsManager* a = AnalyticsManager::Instance();
  ASSERT_TRUE(a->WaitForInit());
  a->Log("StartLevel", "Level", 3);
  Step();
  tv::World::Get().SendQuit();
  std::ifstream in(victim);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "precious");
  // Both checks are needed: is_symlink looks at the entry itself, while is_regular_file follows a
  // link and would also accept one leading to the victim.
  EXPECT_FALSE(std::filesystem::is_symlink(dir.File(AnalyticsController::kReportFile)));
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.File(AnalyticsController::kReportFile)));
}
