/*
 * Runs the game's flow from one object that survives scene loads: it starts and changes levels,
 * spends hints, times play and schedules reminders. Awake claims the singleton and ties hint
 * changes to the event bus; Start registers the level handlers before it starts the first level,
 * so they are in place when that level posts its events. Level changes go through StartLevel,
 * which checks the lock, saves the number, destroys the old level and spawns the new one, while a
 * reset only destroys and spawns. START_LEVEL then starts the play clock, and COMPLETE_LEVEL stops
 * it and unlocks the next level. Saved progress lives in DataManager, and the panels are reached
 * through GameHooks.
 */
#include "core/GameController.h"

#include <memory>

#include "core/Config.h"
#include "core/DataManager.h"
#include "core/GameHooks.h"
#include "core/PathPrefabs.h"
#include "core/Startup.h"
#include "core/StringHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/PrefStore.h"
#include "engine/render/Draw.h"
#include "engine/render/SpritePrefetch.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

namespace {

GameHooks& H() { return GameHooks::Get(); }

std::string Red(const std::string& s) { return StringHelper::StringColor(s, ColorString::red); }

// Static, so the reference that Levels() returns without a DataContains stays valid after the
// call.
const DataLevels& EmptyLevels() {
  static DataLevels empty;
  return empty;
}

constexpr int64_t kDaySeconds = 86400;

// Whole seconds from the local time of day of `now` to hh:mm, a day later when already past.
int64_t SecondsUntil(const tv::DateTime& now, int hour, int minute) {
  // At 21:00 with a target of 20:30, tod is 75600 seconds and the target 73800, so the difference
  // is -1800; adding a day gives 84600. At exactly the target time the result is 0, not a full
  // day.
  const int64_t tod = now.ToLocalTime().Ticks() % tv::DateTime::kTicksPerDay;
  int64_t target = hour * tv::DateTime::kTicksPerHour + minute * tv::DateTime::kTicksPerMinute;
  int64_t ticks = target - tod;
  if (tod > target) ticks += tv::DateTime::kTicksPerDay;
  return ticks / tv::DateTime::kTicksPerSecond;
}

}  // namespace

GameController* GameController::Instance() { return instance_.get(); }

const DataLevels& GameController::Levels() const {
  return dataContains ? dataContains->dataLevels : EmptyLevels();
}

int GameController::indexBG() const {
  tv::PrefStore& s = tv::PrefStore::Instance();
  // The first read stores 0, so the key exists from then on.
  if (!s.HasKey(StringHelper::BG_USED)) s.SetInt(StringHelper::BG_USED, 0);
  return s.GetInt(StringHelper::BG_USED, 0);
}

void GameController::SetIndexBG(int value) { tv::PrefStore::Instance().SetInt(StringHelper::BG_USED, value); }

// ---- Engine hooks ----------------------------------------------------------

void GameController::Awake() {
  if (GameController* other = instance_.get(); other && other != this) return;  // the first one stays
  instance_.Reset(this);
  GameScenes::DontDestroyOnLoad(gameObject());
  // A DataContains assigned beforehand wins; next comes one on this object, and last a newly added
  // one.
  if (!dataContains) {
    DataContains* d = GetComponent<DataContains>();
    if (!d) d = gameObject()->AddComponent<DataContains>();
    dataContains.Reset(d);
  }
  // From here on each DataManager::AddHint posts HINT_CHANGE, without DataManager knowing the
  // event bus. The lambda captures nothing, so it holds no pointer to this controller.
  GameHooks::Get().hintChanged = [] { Events::PostEvent(EventID::HINT_CHANGE); };
}

void GameController::Start() {
  if (instance_.get() != this) return;  // a second controller does nothing
  // 1. a new version family records its install time
  if (DataManager::RememberCurrentVersion() < Config::VersionCodeAll) {
    // The stored version defaults to 0, so a first run with a positive version code gets here.
    // Later starts with the same code skip this and keep the install time, while a higher code
    // sets it anew.
    DataManager::SetRememberCurrentVersion(Config::VersionCodeAll);
    DataManager::SetTimeInstallGame(tv::Clock::Now());
  }
  // 2. the screen stays on while the game runs (the desktop window is never forced full screen)
  tv::Device::KeepScreenAwake(true);
  // 3.
  stateGame = StateGame::NONE;
  // 4.
  *onStartLevel_ = EventHandler(std::function<void()>([this] { OnHandleStartLevel(); }));
  *onCompleteLevel_ = EventHandler(std::function<void()>([this] { OnHandleCompleteLevel(); }));
  // The handlers are kept in members because removal goes by identity: a new EventHandler around
  // the same lambda would not match in OnDestroy.
  Events::RegisterListener(EventID::START_LEVEL, *onStartLevel_);
  Events::RegisterListener(EventID::COMPLETE_LEVEL, *onCompleteLevel_);
  *registered_ = true;
  // 5.-8.
  InitControllers();
  SetNotify();
  H().loadLevelUI();
  StartGame();
}

void GameController::OnDestroy() {
  if (instance_.get() != this) return;
  // A controller destroyed before its Start has registered nothing, so there is nothing to remove.
  if (*registered_) {
    Events::RemoveListener(EventID::START_LEVEL, *onStartLevel_);
    Events::RemoveListener(EventID::COMPLETE_LEVEL, *onCompleteLevel_);
    *registered_ = false;
  }
  instance_.Reset();
}

void GameController::OnApplicationPause(bool paused) {
  if (instance_.get() != this || !paused) return;  // nothing changes on resume
  // The time is stamped only in the PLAYING state, so going to the background after PauseGame or
  // on a finished level leaves the earlier stamp.
  if (stateGame == StateGame::PLAYING) DataManager::SetLastTimeOpenGame(tv::Clock::Now());
  // Commits values written without a flush, such as the first-play flag. A mobile system may end a
  // paused app without a quit call, so this cannot wait for OnApplicationQuit.
  tv::PrefStore::Instance().Save();
}

void GameController::OnApplicationQuit() {
  if (instance_.get() == this) tv::PrefStore::Instance().Save();
}

void GameController::InitControllers() { H().setBG(indexBG()); }

// ---- Flow -----------------------------------------------------------------

void GameController::StartGame() {
  // The very first start skips the daily reward and clears the flag, so the reward is shown from
  // the second start on.
  if (!DataManager::FirstTimePlayGame()) ShowDailyReward();
  else DataManager::SetFirstTimePlayGame(false);
  if (IsSpawnLevel) {
    StartLevel(DataManager::CurrentLevel());
    // The next level's art, made while this one is played (after its first frames).
    tv::Timers::After(this, 0.25f, [this] { PrefetchLevelArt(DataManager::CurrentLevel() + 1); });
  } else {
    // Without spawning, the level already in the scene becomes the current one, so hints and
    // completion act on it.
    currentLevel.Reset(tv::GameObject::FindObjectOfType<BaseLevel>());
    if (!currentLevel) tv::Log::Warning(Red("[GameController] no level object in the scene to adopt"));
  }
  H().updateUI();
}

void GameController::StartLevel(int _level) {
  H().logEvent(std::string("StartLevel"), std::string("Level"), _level);
  // Undoes the zero time scale of PauseGame; otherwise a level started from a paused game would
  // stand still.
  tv::Time::timeScale = 1;
  stateGame = StateGame::PLAYING;
  H().disableAllPanel();
  H().disableHand();
  // The lock is tested on the number as given. Numbers below 1 pass, because the highest unlocked
  // level is at least 1, and then become level 1. A locked number leaves the saved level as it
  // was.
  if (DataManager::GetLevelUnlocked(_level)) {
    // A number outside the registry starts again at level 1.
    const int level = (_level < 1 || _level > Levels().Count()) ? 1 : _level;
    // Saved before the spawn, so ResetLevel and the next start of the game come back to this
    // level.
    DataManager::SetCurrentLevel(level);
    DestroyCurrentLevel();
    SpawnLevel(level);
  } else {
    tv::Log::Info("[GameController] level " + std::to_string(_level) + " is locked");
  }
  H().initLuckyInLevel();
}

// Counts from the level on screen, or from the saved number when there is none. With 10 levels,
// level 7 leads to 8, while level 10 gives 11, which is past the end, and play goes back to level
// 1.
void GameController::NextLevel() {
  const int n = (currentLevel ? currentLevel->ID : DataManager::CurrentLevel()) + 1;
  if (Levels().Count() < n) {
    tv::Log::Info(Red("Out of max level ! Please Update !!!"));
    StartLevel(1);
    return;
  }
  DestroyCurrentLevel();
  // Must come before StartLevel, which refuses a locked number. The comparison keeps a replay from
  // lowering the stored progress: going from level 3 to 4 with 9 unlocked writes nothing.
  if (n >= DataManager::GetHighestLevelUnlocked()) DataManager::SetLevelUnlocked(n);
  StartLevel(n);
}

void GameController::PrevLevel() {
  const int n = (currentLevel ? currentLevel->ID : DataManager::CurrentLevel()) - 1;
  // From level 1 the number is 0, so level 1 starts again instead.
  if (n <= 0) {
    tv::Log::Info(Red("Out of min level ! Please Update !!!"));
    StartLevel(1);
    return;
  }
  DestroyCurrentLevel();
  if (n >= DataManager::GetHighestLevelUnlocked()) DataManager::SetLevelUnlocked(n);
  StartLevel(n);
}

// Respawns the saved level without going through StartLevel, so the time scale, the game state and
// the open panels stay as they are.
void GameController::ResetLevel() {
  DestroyCurrentLevel();
  SpawnLevel(DataManager::CurrentLevel());
}

// The requester is compared by address, so a late call from a level that has since been replaced
// cannot restart its successor.
void GameController::ResetLevel(const BaseLevel* requester) {
  if (!requester || requester != currentLevel.get()) {
    tv::Log::Info("[GameController] reset asked by a level that is not the current one: ignored");
    return;
  }
  if (requester->IsSolved()) {
    tv::Log::Info("[GameController] reset asked by a solved level: ignored");
    return;
  }
  ResetLevel();
}

void GameController::UseHint(int value, ReasonUseHint _reasonUseHint) {
  // AddHint receives the negated amount, so a negative value here would hand out hints instead of
  // spending them.
  if (value < 0) {
    tv::Log::Warning(Red("[GameController] UseHint with a negative amount: ignored"));
    return;
  }
  BaseLevel* level = currentLevel.get();
  // With 2 hints and a cost of 3 the result is -1 and the panel opens with nothing spent; a cost
  // equal to the count is allowed. The panel also opens when the state is NONE, as after
  // PauseGame, or when there is no level to act on.
  if (DataManager::Hint() - value < 0 || stateGame == StateGame::NONE || !level) {
    H().showMoreHintPanel();
    return;
  }
  // Lives until the end of the function, so it also spans the unlock written inside NextLevel.
  tv::PrefStore::Grant grant;  // the hints spent and what they bought (a skip's unlock) commit together
  DataManager::AddHint(-value);
  // The level's ID is read before NextLevel, which destroys that level; the pointer must not be
  // used after a skip.
  H().saveHintLevel(static_cast<int>(_reasonUseHint), value, level->ID);
  if (_reasonUseHint == ReasonUseHint::SkipLevel) {
    NextLevel();
    // StartLevel has already saved the new number, so a skip from level 7 to 8 is logged with 8.
    // The UseHint event below carries the level being played.
    H().logEvent(std::string("SkipLevel"), std::string("Level"),
                    DataManager::CurrentLevel());
  } else {
    level->UseHint();
    H().logEvent(std::string("UseHint"), std::string("Level"),
                    DataManager::CurrentLevel());
  }
  H().updateUI();
}

void GameController::AddHint(int value, Reason _reason) {
  tv::PrefStore::Grant grant;  // the hints and their analytics counter commit together
  DataManager::AddHint(value);
  // The hints are added in any case; only the counter needs a current level.
  if (currentLevel) H().saveAddHint(static_cast<int>(_reason), value);
  H().updateUI();
}

void GameController::ShowTutorial(tv::Transform* target) { H().showHand(target); }
void GameController::ShowSuggestHint() { H().suggestHint(); }

// Besides stopping time, the NONE state makes UseHint open the hint panel. StartLevel sets both
// back.
void GameController::PauseGame() {
  stateGame = StateGame::NONE;
  tv::Time::timeScale = 0;
}

void GameController::HackLevel() {
  // The number is clamped when read, so a registry of 100 levels gives 100 here.
  tv::PrefStore::Instance().SetInt(StringHelper::HIGHEST_LEVEL_UNLOCKED, 150, false);
}

void GameController::GetDataUpdateVersion() { H().getDataUpdateVersion(); }
void GameController::ShowDailyReward() { H().showDailyReward(); }

// May be called with no level: NextLevel calls it, then StartLevel calls it again and finds the
// reference empty.
void GameController::DestroyCurrentLevel() {
  // Switched off at once, not only at the end of the frame: the level that replaces it in
  // this frame must not meet its colliders (a restarted runner touching the old cactus).
  if (BaseLevel* level = currentLevel.get()) {
    level->gameObject()->SetActive(false);
    tv::Destroy(level->gameObject());
  }
  currentLevel.Reset();
}

// Returns null on each failure and sets currentLevel only after the checks, so a rejected object
// never becomes the current level. Callers destroy the old level first, which means a failure
// leaves no current level.
BaseLevel* GameController::SpawnLevel(int levelId) {
  const DataLevel* row = Levels().GetLevel(levelId);
  if (!row) {
    tv::Log::Error(Red("[GameController] the level registry has no row for level " + std::to_string(levelId)));
    return nullptr;
  }
  tv::Log::Info("nameLevel " + row->PrefabName);
  tv::Transform* parent = tfLevelParent.get();
  if (!parent) tv::Log::Warning(Red("[GameController] no level parent: the level is created at the top"));
  // The template cache never drops this level's template nor the next one's.
  std::vector<std::string> keep = {std::string(PathPrefabs::LEVELS) + row->PrefabName};
  // For the last level there is no next row, and only its own template is kept.
  if (const DataLevel* next = Levels().GetLevel(levelId + 1)) keep.push_back(std::string(PathPrefabs::LEVELS) + next->PrefabName);
  tv::Templates::Keep(std::move(keep));
  tv::GameObject* g = tv::Templates::Instantiate(std::string(PathPrefabs::LEVELS) + row->PrefabName, parent);
  if (!g) {
    tv::Log::Error(Red("[GameController] level template " + row->PrefabName + " could not be created"));
    return nullptr;
  }
  BaseLevel* level = g->GetComponent<BaseLevel>();
  if (!level) {
    tv::Log::Error(Red("[GameController] level template " + row->PrefabName + " has no level component"));
    tv::Destroy(g);
    return nullptr;
  }
  // Compares the template's own question id with the registry row, so it must run before the row's
  // values overwrite that id below.
  const std::string mismatch = QuestionMismatch(*row, level->IDQuestion);
  if (!mismatch.empty()) {
    tv::Log::Error(Red("[GameController] " + mismatch));
    tv::Destroy(g);
    return nullptr;
  }
  level->ID = row->ID;
  level->IDQuestion = row->IDQuestion;
  currentLevel.Reset(level);
  return level;
}

// ---- Handlers ---------------------------------------------------------------

void GameController::OnHandleStartLevel() {
  tv::Log::Info("OnHandleStartLevel");
  // A restarted level posts START_LEVEL again; without the cancel two timers would count at once.
  tv::Timers::Cancel(*CountTimePlay);
  timePlay = 0;
  H().setTimePlayUI(0);  // the clock reads 0 in the player's digits at once
  // Shared, so copies of the callback advance one count. Each tick shows the count before raising
  // it: the first shows 0 and the fourth shows 3.
  auto tick = std::make_shared<int>(0);
  *CountTimePlay = tv::Timers::Every(this, 1.0f, [this, tick] {
    timePlay = static_cast<float>(*tick);
    H().setTimePlayUI(*tick);
    ++*tick;
  });
}

void GameController::OnHandleCompleteLevel() {
  tv::Log::Info("OnHandleCompleteLevel");
  stateGame = StateGame::END_LEVEL;
  BaseLevel* level = currentLevel.get();
  const std::string tip = level ? Localize(StringHelper::TipsLevel(level->IDQuestion)) : std::string();
  H().showCongratulation(tip);
  // Stops the clock but leaves timePlay alone, since the save below still needs it;
  // OnHandleStartLevel sets it back to 0.
  tv::Timers::Cancel(*CountTimePlay);
  *CountTimePlay = 0;
  H().disableHand();
  if (level) H().saveTimePlayLevel(level->ID, static_cast<int>(timePlay));
  // The frontier level is done: the next one is unlocked now, not only by the Next button, so
  // an app closed on the level-complete panel keeps it (and a replay adds nothing to the bar).
  if (level && level->ID >= DataManager::GetHighestLevelUnlocked() && level->ID < Levels().Count())
    DataManager::SetLevelUnlocked(level->ID + 1);
  // While the panel is up, the level its button goes to is drawn ahead.
  if (level) PrefetchLevelArt(level->ID < Levels().Count() ? level->ID + 1 : 1);
}

// StartGame passes the current level plus one, which has no row when the last level is being
// played; the call then does nothing.
void GameController::PrefetchLevelArt(int levelId) {
  const DataLevel* row = Levels().GetLevel(levelId);
  if (!row || !tfLevelParent || !tv::DrawTarget()) return;  // headless without drawing: nothing to make
  // Texts are made on this thread (the font stack is not shared with the worker), a few a
  // frame: the level's own labels, and the question, which most levels show on the shared
  // label under the top bar.
  tv::SpritePrefetch::Instance().QueueTemplate(
      std::string(PathPrefabs::LEVELS) + row->PrefabName, tfLevelParent.get(), [](tv::GameObject* copy) {
        // Walks the copy with an explicit stack. A child that is switched off is skipped with
        // everything below it, so its labels are not prepared.
        std::vector<tv::GameObject*> open{copy};
        while (!open.empty()) {
          tv::GameObject* g = open.back();
          open.pop_back();
          if (g->GetComponent<tv::Text>()) H().prepareLocalizedText(g, std::string(), std::vector<std::string>{});
          for (tv::Transform* child : g->transform()->children())
            if (child->gameObject()->activeSelf()) open.push_back(child->gameObject());
        }
      });
  if (tv::GameObject* shared = H().sharedQuestionText ? H().sharedQuestionText() : nullptr)
    H().prepareLocalizedText(shared, StringHelper::QuestionLevel(row->IDQuestion), std::vector<std::string>{});
}

// ---- Reminders --------------------------------------------------------------

std::string GameController::ReminderText() {
  if (keyLocalize.empty()) return std::string();
  const std::string& key = keyLocalize[tv::Random::Range(0, static_cast<int>(keyLocalize.size()))];
  // The level number is filled in when the reminder is scheduled, so a reminder shown days later
  // still names the level of that moment.
  return FormatText(Localize(key), {std::to_string(DataManager::CurrentLevel())});
}

void GameController::ScheduleReminders(int64_t delay1, int64_t delay2, int64_t delay3, int64_t repeat) {
  EnsureNotificationChannels();
  const std::string title = Localize("gamename");
  // Every start of the game schedules again, so the old reminders are cleared first and do not
  // pile up.
  tv::Notifications::CancelAll();
  const int64_t now = static_cast<int64_t>(tv::Clock::Now().ToUnixSeconds());
  const int ids[3] = {ID_NOTIFY_PLAY_GAME1, ID_NOTIFY_PLAY_GAME2, ID_NOTIFY_PLAY_GAME3};
  const int64_t delays[3] = {delay1, delay2, delay3};
  // ReminderText is called for each reminder, so the three can carry different texts.
  for (int i = 0; i < 3; ++i)
    tv::Notifications::ScheduleRepeating(ids[i], kNotifyChannel, title, ReminderText(), now + delays[i], repeat);
}

void GameController::SetNotify() {
  const tv::DateTime now = tv::Clock::Now();
  // At 10:00 the delays are 7200, 37800 and 86400 seconds: 12:00, 20:30 and the same time
  // tomorrow, each repeating daily. The third counts from this start, so opening the game each day
  // keeps pushing it back.
  ScheduleReminders(SecondsUntil(now, 12, 0), SecondsUntil(now, 20, 30), kDaySeconds, kDaySeconds);
}

// The same three reminders after one, two and three minutes, repeating every ten, to see them
// without waiting a day.
void GameController::SetTestNotify() { ScheduleReminders(60, 120, 180, 600); }

TOLVARY_COMPONENT(GameController, void, TV_FIELDS(IsSpawnLevel, tfLevelParent, dataContains, keyLocalize));
