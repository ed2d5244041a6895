/*
 * Keeps play counters in the preference store and turns them into a report. During play the static
 * functions add to stored keys; BuildReport reads the same keys back and leaves out entries with
 * nothing in them. At quit LogToServer writes the report as JSON and passes it to a transport that
 * only waits a frame. Reporting clears no counter, so each report carries running totals, not what
 * happened since the last one.
 */
#include "services/AnalyticsController.h"

#include <algorithm>
#include <climits>


#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/Config.h"
#include "core/DataManager.h"
#include "core/StringHelper.h"
#include "engine/core/Digest.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/SafeFile.h"
#include "services/AnalyticsManager.h"

namespace {

tv::PrefStore& Store() { return tv::PrefStore::Instance(); }

// Counters saturate: a crafted value at the end of the range stays there.
void AddInt(const std::string& key, int value) {
  // Added in 64 bits because INT_MAX + 1 would overflow an int; the clamp then keeps INT_MAX. The
  // lower bound works the same way: 2 stored plus -5 gives 0.
  const int64_t sum = int64_t{Store().GetInt(key, 0)} + value;
  Store().SetInt(key, static_cast<int>(std::clamp<int64_t>(sum, 0, INT_MAX)), true);
}

// Changed only after a successful write, so a failed one leaves the previous path in place.
std::string lastReport;

tv::Routine WaitOneFrame() { co_await tv::WaitFrame(); }

}  // namespace

const char* ActionClickName(ActionClick a) {
  switch (a) {
    case ActionClick::None: return "None";
    case ActionClick::Menu: return "Menu";
    case ActionClick::Rate: return "Rate";
    case ActionClick::Share: return "Share";
    case ActionClick::Policy: return "Policy";
    case ActionClick::Feedback: return "Feedback";
    case ActionClick::Term: return "Term";
    case ActionClick::ChooseLevel: return "ChooseLevel";
    case ActionClick::Hint: return "Hint";
    case ActionClick::SkipLevel: return "SkipLevel";
    case ActionClick::ResetLevel: return "ResetLevel";
    case ActionClick::DailyLogin: return "DailyLogin";
    case ActionClick::Settings: return "Settings";
    case ActionClick::Task: return "Task";
    case ActionClick::Play: return "Play";
    case ActionClick::WatchVideo: return "WatchVideo";
  }
  // Reached only by a value outside the enum, such as 11 or 12, which the numbering skips.
  return "";
}

// BuildReport walks this list, so a new kind must be added here as well as to the name switch, or
// its presses are counted but not reported. A plain loop over the numbers would not do, because
// they have gaps.
const std::vector<ActionClick>& AllActionClicks() {
  static const std::vector<ActionClick> all{
      ActionClick::None,     ActionClick::Menu,       ActionClick::Rate,      ActionClick::Share,
      ActionClick::Policy,   ActionClick::Feedback,   ActionClick::Term,      ActionClick::ChooseLevel,
      ActionClick::Hint,     ActionClick::SkipLevel,  ActionClick::ResetLevel, ActionClick::DailyLogin,
      ActionClick::Settings, ActionClick::Task,       ActionClick::Play,      ActionClick::WatchVideo};
  return all;
}

// Two-way choices: any value other than the one tested gets the second name, so a new member needs
// its own case.
const char* ReasonUseHintName(ReasonUseHint r) { return r == ReasonUseHint::Suggest ? "Suggest" : "SkipLevel"; }
const char* ReasonName(Reason r) { return r == Reason::DailyReward ? "DailyReward" : "Ads"; }

// ---- counters ------------------------------------------------------------------------

void AnalyticsController::LogActionClick(ActionClick a) {
  if (a == ActionClick::None) return;
  // The enum's number is part of the stored key, so renumbering a kind would cut it off from its
  // saved count.
  AddInt(StringHelper::LocalSave::ActionClickKey(static_cast<int>(a)), 1);
}

void AnalyticsController::LocalSaveTimePlayLevel(int level, float timePlay) {
  // Must run before the solved level raises the highest unlocked one. With 7 as the highest, a
  // time for level 7 is saved and one for level 6 is dropped; if 8 were unlocked first, the time
  // for 7 would be dropped too.
  if (level < DataManager::GetHighestLevelUnlocked()) return;  // a replay keeps the first time
  Store().SetFloat(StringHelper::LocalSave::TimePlayKey(level), timePlay, true);
}

void AnalyticsController::LocalSaveHintLevel(ReasonUseHint reason, int value, int level) {
  const int r = static_cast<int>(reason);
  // Two counters per reason and level: the number of calls and the total amount. Calls with values
  // 1 and 3 leave use at 2 and value at 4.
  AddInt(StringHelper::LocalSave::HintUseKey(r, level), 1);
  AddInt(StringHelper::LocalSave::HintValueKey(r, level), value);
}

void AnalyticsController::LocalSaveAddHint(Reason reason, int value) {
  AddInt(StringHelper::LocalSave::AddHintKey(static_cast<int>(reason)), value);
}

// ---- the report ----------------------------------------------------------------------

DataPostModel AnalyticsController::BuildReport() {
  DataPostModel d;
  d.id_games = Config::ID_GAME;
  d.ID_User = tv::Device::DeviceUniqueIdentifier();
  d.version = Config::settingVersionName;
  d.os = Config::OS_TYPE();
  d.date = tv::Clock::Now().ToText();
  for (ActionClick a : AllActionClicks()) {
    int n = Store().GetInt(StringHelper::LocalSave::ActionClickKey(static_cast<int>(a)), 0);
    // Kinds never pressed are left out, so a missing entry means zero.
    if (n > 0) d.Data_Action_Click.push_back({static_cast<int>(a), ActionClickName(a), n});
  }
  const int highest = DataManager::GetHighestLevelUnlocked();
  // Stops below the highest unlocked level. With 7 as the highest, levels 1 to 6 are reported, and
  // the time saved for 7 appears once 8 is unlocked.
  for (int i = 1; i < highest; ++i) {
    float t = Store().GetFloat(StringHelper::LocalSave::TimePlayKey(i), 0);
    if (t > 0) d.Data_Time_Play.push_back({i, std::to_string(i), t});
  }
  for (ReasonUseHint r : {ReasonUseHint::Suggest, ReasonUseHint::SkipLevel}) {
    const int ri = static_cast<int>(r);
    // The same limit applies to hints: those spent on the highest unlocked level wait until the
    // next level opens.
    for (int i = 1; i < highest; ++i) {
      int use = Store().GetInt(StringHelper::LocalSave::HintUseKey(ri, i), 0);
      int value = Store().GetInt(StringHelper::LocalSave::HintValueKey(ri, i), 0);
      // The use count decides whether there is an entry. The values follow the member order of
      // EventHintLevel, amount before number of uses; both are int, so a swap would compile
      // unnoticed.
      if (use > 0) d.Data_Hint_level.push_back({i, ri, ReasonUseHintName(r), value, use});
    }
  }
  for (Reason r : {Reason::DailyReward, Reason::Ads}) {
    int n = Store().GetInt(StringHelper::LocalSave::AddHintKey(static_cast<int>(r)), 0);
    // The model holds this amount as a float, which is exact for whole numbers up to 16,777,216.
    if (n > 0) d.Data_Add_Hint.push_back({static_cast<int>(r), ReasonName(r), static_cast<float>(n)});
  }
  return d;
}

void AnalyticsController::LogToServer() {
  DataPostModel d = BuildReport();
  std::string folder = tv::Device::DataDir();
  // Without a data folder no file is written, but the report still goes to the transport below.
  if (!folder.empty()) {
    std::error_code ec;
    // The error_code overload does not throw on a file system error; a folder that could not be
    // made shows up as a failed write instead.
    std::filesystem::create_directories(folder, ec);
    std::string path = (std::filesystem::path(folder) / kReportFile).string();
    const bool ok = tv::WriteFileAtomic(path, API_PHP::ExportJsonToPost(d) + "\n");
    if (ok) lastReport = path;
    else tv::Log::Warning("[Analytics] | the play report could not be written");
  }
  API_PHP::PosDataEvent(d);
}

const std::string& AnalyticsController::LastReportPath() { return lastReport; }

void AnalyticsController::OnApplicationQuit() { LogToServer(); }

std::vector<std::pair<std::string, AnalyticsController::ConfigValue>> AnalyticsController::InitRemoteConfig() {
  using C = StringHelper::ConfigFirebase;
  // The type of each literal picks the variant member: 8 is stored as int, 24.f as float, false as
  // bool. The level list is wrapped in std::string because under older variant rules a bare
  // literal could end up as bool.
  return {
      {C::LEVEL_SHOW_REWARD_GAME, 8},
      {C::TIME_APPEAR_REWARD, 3.5f},
      {C::DELAY_SHOW_REWARD, 210},
      {C::TIME_DELAY_SHOW_REWARD_LUCKY_END_GAME, 3.5f},
      {C::DELAY_SHOW_INITSTIALL, 90},
      {C::LEVEL_SHOW_REWARD_END_GAME, 5},
      {C::TIME_RELOAD_BANNER, 180},
      {C::PERCENT_3_LUCKY_BOX, 10},
      {C::PERCENT_2_LUCKY_BOX, 45},
      {C::LEVEL_SHOW_FIRST_TIME_DAILY_REWARD, 3},
      {C::ON_OFF_SHARE_ADD_HINT, false},
      {C::TIME_DELAY_SHARE_ADD_HINT, 86400},
      {C::CONFIG_PUSH_NOTI_OFFLINE, 24.f},
      {C::DEFAULT_HINT, 2},
      {C::ON_OFF_RATE_LOW, true},
      {C::PERCENT_ADD_REWARD_LEVEL, 10},
      {C::PERCENT_REWARD_3_ACCUMULATE, 5},
      {C::NUM_REWARD_ACCUMULATE, 1},
      {C::LEVELS_SHOW_RATE, std::string("7.15.20.30.40.50.60.70")},
      {C::ON_OFF_MIX_BUTTON_NEXT, true},
      {C::DELAY_LEVEL_MIX_BUTTON_NEXT, 5},
  };
}

// ---- API_PHP -------------------------------------------------------------------------

void API_PHP::PosDataEvent(const DataPostModel&) {
  // The transport is a placeholder: a frame passes on the controller and nothing is sent.
  if (AnalyticsManager* m = AnalyticsManager::Existing())
    if (auto* c = m->GetComponent<AnalyticsController>()) tv::Routines::Start(c, WaitOneFrame());
}

// Does nothing unless the manager already exists and carries this controller, since the routine
// needs a component to run on.
void API_PHP::PosDataUser() {
  if (AnalyticsManager* m = AnalyticsManager::Existing())
    if (auto* c = m->GetComponent<AnalyticsController>()) tv::Routines::Start(c, WaitOneFrame());
}

std::string API_PHP::ExportJsonToPost(const DataPostModel& d) {
  using nlohmann::json;
  json j;
  j["id_games"] = d.id_games;
  j["ID_User"] = d.ID_User;
  j["version"] = d.version;
  j["os"] = d.os;
  j["date"] = d.date;
  // Each list is created as an array up front, so an empty one is written as [] instead of being
  // absent from the object.
  j["Data_Action_Click"] = json::array();
  for (auto& e : d.Data_Action_Click)
    j["Data_Action_Click"].push_back(
        {{"id_action_click", e.id_action_click}, {"name_action_click", e.name_action_click}, {"num_turn", e.num_turn}});
  j["Data_Time_Play"] = json::array();
  for (auto& e : d.Data_Time_Play)
    j["Data_Time_Play"].push_back({{"id_level", e.id_level}, {"name_level", e.name_level}, {"time", e.time}});
  j["Data_Hint_level"] = json::array();
  for (auto& e : d.Data_Hint_level)
    j["Data_Hint_level"].push_back({{"level", e.level},
                                    {"id_reason_use_hint", e.id_reason_use_hint},
                                    {"name_reason_use_hint", e.name_reason_use_hint},
                                    {"value_count", e.value_count},
                                    {"numTurn", e.numTurn}});
  j["Data_Add_Hint"] = json::array();
  for (auto& e : d.Data_Add_Hint)
    j["Data_Add_Hint"].push_back({{"id_reason_add_hint", e.id_reason_add_hint},
                                  {"name_reason_add_hint", e.name_reason_add_hint},
                                  {"value_count", e.value_count}});
  // The -1 indent puts everything on one line. The replace handler swaps invalid UTF-8 for the
  // replacement character, where the default would throw and lose the report at quit.
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string API_PHP::GetTimestamp(const tv::DateTime& v) {
  const int64_t ticks = v.Ticks();
  // Takes the part of the ticks below a second and cuts it to four digits without rounding:
  // 1,234,567 ticks become 1234.
  const int frac = static_cast<int>((ticks % tv::DateTime::kTicksPerSecond) / 1000);
  char buf[32];
  // Zero padding keeps the text at 18 characters for four-digit years, so such timestamps sort as
  // text in time order.
  std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d%04d", v.Year(), v.Month(), v.Day(), v.Hour(), v.Minute(),
                v.Second(), frac);
  return buf;
}

// ---- Encryptor -----------------------------------------------------------------------

std::string Encryptor::MD5Hash(const std::string& text) {
  std::string ascii;
  ascii.reserve(text.size());
  size_t pos = 0;
  char32_t cp = 0;
  // Steps by character, not by byte: "é" takes two bytes in UTF-8 but must add a single '?'.
  while (tv::Utf8Next(text, &pos, &cp)) {
    if (cp < 0x80) ascii += static_cast<char>(cp);
    else ascii += cp > 0xFFFF ? "??" : "?";  // a character outside the 16-bit range is two units
  }
  return tv::DigestHex(tv::Md5(ascii.data(), ascii.size()));
}

TOLVARY_COMPONENT(AnalyticsController, void);
