// The play counters kept on the device, and the play report built from them at quit.
//
// Counters (preference store, only ever growing): presses of buttons by kind
// ("actionClick_" + kind), the play time of a level solved at the frontier ("timePlay_" +
// level), hints spent per reason and level ("hint_level_" + reason + "use"/"value" + level)
// and hints granted per reason ("add_hint_" + reason).
//
// At quit the report (DataPostModel) is gathered from them and written as JSON to
// "play_report.json" beside the event log; the transport to the game's analytics server is a
// placeholder that sends nothing (API_PHP::PosDataEvent waits one frame and ends).
#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/GameController.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Scheduler.h"

// Kinds of buttons, for the press counters (PlaySoundOnClick.actionClick).
enum class ActionClick : int {
  None = 0, Menu = 1, Rate = 2, Share = 3, Policy = 4, Feedback = 5, Term = 6, ChooseLevel = 7, Hint = 8,
  SkipLevel = 9, ResetLevel = 10, DailyLogin = 13, Settings = 14, Task = 15, Play = 16, WatchVideo = 17,
};
const char* ActionClickName(ActionClick a);
const char* ReasonUseHintName(ReasonUseHint r);
const char* ReasonName(Reason r);
// Every member, in declaration order.
const std::vector<ActionClick>& AllActionClicks();

struct EventActionClick {
  int id_action_click = 0;
  std::string name_action_click;
  int num_turn = 0;
};
struct EventTimePlay {
  int id_level = 0;
  std::string name_level;
  float time = 0;
};
struct EventHintLevel {
  int level = 0;
  int id_reason_use_hint = 0;
  std::string name_reason_use_hint;
  int value_count = 0;
  int numTurn = 0;
};
struct EventAddHint {
  int id_reason_add_hint = 0;
  std::string name_reason_add_hint;
  float value_count = 0;
};
struct DataPostModel {
  int id_games = 1;
  std::string ID_User;
  std::string version;
  std::string os;
  std::string date;
  std::vector<EventActionClick> Data_Action_Click;
  std::vector<EventTimePlay> Data_Time_Play;
  std::vector<EventHintLevel> Data_Hint_level;
  std::vector<EventAddHint> Data_Add_Hint;
};
// The registration record and the envelope of a post (built by nothing in the game yet).
struct DataUser {
  std::string ID_User, version, os, date, phone_name;
  int id_games = 1;
};
struct DataPost {
  int status = 0;
  DataPostModel data;
};

class AnalyticsController : public tv::Component {
 public:
  static constexpr const char* kReportFile = "play_report.json";

  static void LogActionClick(ActionClick a);
  static void LocalSaveTimePlayLevel(int level, float timePlay);
  static void LocalSaveHintLevel(ReasonUseHint reason, int value, int level);
  static void LocalSaveAddHint(Reason reason, int value);

  // The report from the counters (the header from the build settings, the device and the clock).
  static DataPostModel BuildReport();
  // Builds the report, writes it beside the event log and hands it to the transport.
  void LogToServer();

  // The defaults a remote configuration source would be given (nothing calls this; the
  // readers' own defaults are the values in force).
  using ConfigValue = std::variant<bool, int, float, std::string>;
  static std::vector<std::pair<std::string, ConfigValue>> InitRemoteConfig();

  // Where the last report was written (empty when none was).
  static const std::string& LastReportPath();

  void OnApplicationQuit() override;
};

// The game's analytics server (placeholders: nothing is sent).
class API_PHP {
 public:
  // Runs on the controller: waits one frame and ends.
  static void PosDataEvent(const DataPostModel& dataPost);
  static void PosDataUser();
  static std::string ExportJsonToPost(const DataPostModel& dataPost);
  // "yyyyMMddHHmmssffff" of the shown time (ffff: ten-thousandths of a second).
  static std::string GetTimestamp(const tv::DateTime& value);
};

class Encryptor {
 public:
  // Lowercase hex MD5 of the text's ASCII form (each character beyond ASCII counts as '?').
  static std::string MD5Hash(const std::string& text);
};
