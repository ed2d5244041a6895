// The one object that drives play: starts, advances, rewinds and resets levels from the
// registry, spends and grants hints, keeps the play clock of the current level, schedules
// the daily reminders and saves when the application is paused. It owns the current level
// object and destroys it whenever another level starts.
#pragma once
#include <string>
#include <vector>

#include "core/DataContains.h"
#include "core/EventDispatcher.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

namespace tv {
class Transform;
}
class BaseLevel;

enum class StateGame : int { NONE = 0, PLAYING = 1, END_LEVEL = 2 };
// Why hints are spent.
enum class ReasonUseHint : int { Suggest = 0, SkipLevel = 1 };
// Why hints are granted.
enum class Reason : int { DailyReward = 0, Ads = 2 };

class GameController : public tv::Component {
 public:
  static constexpr int ID_NOTIFY_PLAY_GAME1 = 1;
  static constexpr int ID_NOTIFY_PLAY_GAME2 = 2;
  static constexpr int ID_NOTIFY_PLAY_GAME3 = 3;
  static constexpr const char* kNotifyChannel = "default";

  // The single controller (null when there is none).
  static GameController* Instance();

  // ---- Scene values ----
  // true: the start sequence creates the current level from the registry; false: it adopts
  // a level object already placed in the scene (a development setting).
  bool IsSpawnLevel = true;
  tv::Ref<tv::Transform> tfLevelParent;  // where level objects are created
  tv::Ref<DataContains> dataContains;     // found on this object when not set
  // Text keys of the reminders; each text may hold "{0}" for the level number.
  std::vector<std::string> keyLocalize{"noti_play_1", "noti_play_2", "noti_play_3"};

  // ---- State ----
  StateGame stateGame = StateGame::NONE;
  tv::Ref<BaseLevel> currentLevel;
  float timePlay = 0;  // whole seconds played on the current level

  // The chosen background ("BG_USED", written back on the first read).
  int indexBG() const;
  void SetIndexBG(int value);

  // ---- Flow ----
  void StartGame();
  void StartLevel(int _level);
  void NextLevel();
  void PrevLevel();
  // Rebuilds the current level from its template (the home scene's reset button).
  void ResetLevel();
  // A level asking to restart itself: ignored when it is not the current level or has
  // already given its right answer.
  void ResetLevel(const BaseLevel* requester);
  void UseHint(int value, ReasonUseHint _reasonUseHint);
  void AddHint(int value, Reason _reason);
  void ShowTutorial(tv::Transform* target);
  void ShowSuggestHint();
  void PauseGame();
  void HackLevel();
  void ShowInterstitial() {}
  void GetDataUpdateVersion();
  void ShowDailyReward();

  // ---- Reminders ----
  void SetNotify();
  void SetTestNotify();

  // The registry in use (empty when none could be read).
  const DataLevels& Levels() const;

  // ---- Engine hooks ----
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void InitControllers();
  void OnHandleStartLevel();
  void OnHandleCompleteLevel();
  // Destroys the current level object (at the end of this frame) and forgets it.
  void DestroyCurrentLevel();
  // Creates the level of registry row `levelId` under the level parent.
  BaseLevel* SpawnLevel(int levelId);
  // Has the art of a level drawn ahead on a worker, so that switching to it finds it ready.
  void PrefetchLevelArt(int levelId);
  void ScheduleReminders(int64_t delay1, int64_t delay2, int64_t delay3, int64_t repeat);
  std::string ReminderText();

  tv::RuntimeOnly<EventHandler> onStartLevel_, onCompleteLevel_;
  tv::RuntimeOnly<tv::TimerId> CountTimePlay;
  tv::RuntimeOnly<bool> registered_;
  static inline tv::Ref<GameController> instance_;
};
