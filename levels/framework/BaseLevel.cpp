/*
 * Runs a level from its first frame to its completion. The first frame wires the decoys, posts the
 * start event, shows the texts and starts the repeating hint suggestion. After that the first
 * right answer marks the level solved and starts a timer that leads to CompleteLevel, while a
 * wrong one is counted and may restart the level. The solved, completed and restart flags close
 * these paths so that late answers are ignored. Effects and texts go out through the GameHooks
 * callbacks.
 */
#include "levels/framework/BaseLevel.h"

#include "core/GameEvents.h"

#include "core/DataManager.h"
#include "core/GameController.h"
#include "core/GameHooks.h"
#include "core/StringHelper.h"
#include "core/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "levels/framework/DragUI.h"
#include "levels/framework/Helper.h"
#include "levels/framework/NeutralTouch.h"

namespace {
GameHooks& H() { return GameHooks::Get(); }
}  // namespace

std::string BaseLevel::KeyQuestion() const { return StringHelper::QuestionLevel(IDQuestion); }
std::string BaseLevel::KeyHint() const { return StringHelper::HintLevel(IDQuestion); }
std::string BaseLevel::KeyTips() const { return StringHelper::TipsLevel(IDQuestion); }

void BaseLevel::OnFirstFrame() {
  // The previous level's question must not stay on screen: a level shows the shared label
  // only by setting its question.
  if (tv::GameObject* shared = H().sharedQuestionText ? H().sharedQuestionText() : nullptr) shared->SetActive(false);
  // Cleared along with the hidden label, so the key stays empty if the start sets no question.
  questionKey_->clear();
  WireDecoys();
  neutral_touch::Install();
  StartLevel();
  *actionChangeLanguage = EventHandler(std::function<void()>([this] { UpdateText(); }));
  // The handler captures this, so OnDestroyed has to remove it; listening_ records that it was
  // registered.
  Events::RegisterListener(EventID::CHANGE_LANGUAGE, *actionChangeLanguage);
  *listening_ = true;
}

void BaseLevel::StartLevel() {
  Events::PostEvent(EventID::START_LEVEL);
  UpdateText();
  if (ID < kFirstLevelWithSuggestion) return;  // the first levels get no suggestion
  const float period = DataManager::SuggestedHint() ? kSuggestPeriodUsed : kSuggestPeriodNew;
  DisposeHand();  // a second start must not leave the first timer running
  *_disposeHand = tv::Timers::Every(this, period, [this] {
    // This repeats until DisposeHand, which runs on the first hint used and on completion.
    if (!Leaving()) H().suggestHint();
  });
}

void BaseLevel::UpdateText() {
  SetQuestionText(KeyQuestion(), {});
  SetNameText("lb_level", {std::to_string(ID)});
}

void BaseLevel::SetQuestionText(const std::string& text, const std::vector<std::string>& args) {
  // A level that lays out its own question uses it and hides the screen's shared one;
  // every other level's question goes to the shared label under the top bar.
  tv::GameObject* shared = H().sharedQuestionText ? H().sharedQuestionText() : nullptr;
  tv::GameObject* target = QuestionText ? QuestionText.get() : shared;
  if (shared) shared->SetActive(target == shared);
  // With nowhere to show the question, the recorded key keeps its earlier value.
  if (!target) return;
  *questionKey_ = text;
  H().setLocalizedText(target, text, args);
}

tv::GameObject* BaseLevel::QuestionObject() const {
  if (QuestionText) return QuestionText.get();
  return H().sharedQuestionText ? H().sharedQuestionText() : nullptr;
}

void BaseLevel::ShowQuestion(bool shown) {
  if (tv::GameObject* q = QuestionObject()) q->SetActive(shown);
}

void BaseLevel::SetNameText(const std::string& text, const std::vector<std::string>& args) {
  *nameKey_ = text;
  *nameArgs_ = args;
  if (NameText) H().setLocalizedText(NameText.get(), text, args);
  else H().showLevelName(text, args);
}

// Listeners are only added here, so this must run once per level object; a second run would make
// one decoy press call WrongAnswer twice.
void BaseLevel::WireDecoys() {
  for (auto& b : wrongButtons)
    if (tv::Button* bt = b.get()) bt->onClick.AddListener(std::function<void()>([this] { WrongAnswer(); }));
  for (auto& d : wrongDrags)
    if (DragUI* drag = d.get()) {
      tv::Transform* t = drag->transform();
      drag->onBeginDrag.AddListener(std::function<void()>([this, t] { BeginDragWrong(t); }));
      drag->onEndDrag.AddListener(std::function<void()>([this, t] { EndDragWrong(t); }));
    }
  if (playArea)
    for (DragUI* drag : gameObject()->GetComponentsInChildren<DragUI>(true)) {
      tv::Ref<tv::Transform> t(drag->transform());
      drag->onEndDrag.AddListener(std::function<void()>([this, t] { DragUI::KeepInside(t.get(), playArea.get()); }));
    }
}

void BaseLevel::RightAnswer() {
  if (*solved_ || Leaving()) return;  // one completion per level object
  *solved_ = true;
  // The solved flag is already set, so an effect that leads back into RightAnswer or WrongAnswer
  // finds them closed.
  H().rightEffect();
  H().answerGiven(*this, true);
  GameEvents::Emit(GameEvents::kRight, {{"level", ID}});
  *_completeCountDown = tv::Timers::After(this, kCompleteDelay, [this] {
    // The object may have started to go away during the delay, so this is asked again.
    if (!Leaving()) CompleteLevel();
  });
}

void BaseLevel::WrongAnswer() {
  if (*solved_ || Leaving()) return;  // too late to be wrong
  if (*restartPending_) return;       // the level is starting again: this try is over
  // Reached only past the guards: with a restart delay of 2 seconds, five quick wrong taps count
  // as one.
  ++*wrongCount_;
  H().vibrateDevice();
  H().wrongEffect();
  H().answerGiven(*this, false);
  GameEvents::Emit(GameEvents::kWrong, {{"level", ID}, {"count", *wrongCount_}});
  if (!restartOnWrong) return;
  if (restartDelay <= 0) {
    ResetLevel();
    return;
  }
  *restartPending_ = true;
  tv::Timers::After(this, restartDelay, [this] {
    if (Leaving()) return;
    *restartPending_ = false;
    // A right answer is still accepted during the delay. ResetLevel then does nothing, and the
    // flag cleared above does not leave the level waiting for a restart.
    ResetLevel();
  });
}

void BaseLevel::CompleteLevel() {
  // A direct call does not pass through RightAnswer, so completion has its own guard and sets the
  // solved flag too.
  if (*completed_) return;
  *completed_ = true;
  *solved_ = true;
  H().playWinSound();
  DataManager::SetLevelPassed(ID, true);
  // The offers below go by the highest level unlocked before this completion (the controller
  // unlocks the next level as it completes this one).
  const int highest = DataManager::GetHighestLevelUnlocked();
  Events::PostEvent(EventID::COMPLETE_LEVEL);  // the controller's completion runs here
  DisposeHand();
  // At 5 the claim is shown; from 6 on, the box appears only when more than 210 seconds have
  // passed since the stored time. Below 5 neither is offered.
  if (highest == 5) {
    H().showLuckyBoxClaim();
  } else if (highest >= 6 &&
             TimeManager::SecondsSince(DataManager::TimeOpenRewardLucky()) > kLuckyBoxAfterSeconds) {
    H().showLuckyBox();
  }
  if (highest == 3) {
    if (GameController* gc = GameController::Instance()) gc->ShowDailyReward();
  }
  H().checkShowRate(DataManager::CurrentLevel());
}

void BaseLevel::UseHint() {
  if (!DataManager::SuggestedHint()) {
    DataManager::SetSuggestedHint(true);
    // The running timer stops and no other takes its place here; the longer period applies from
    // the next StartLevel.
    DisposeHand();
  }
  H().showHintPanel(Localize(KeyHint()));
}

void BaseLevel::DisposeHand() {
  tv::Timers::Cancel(*_disposeHand);
  *_disposeHand = 0;
}

void BaseLevel::OnDestroyed() {
  // If the first frame never ran, there is no listener to remove.
  if (*listening_) {
    Events::RemoveListener(EventID::CHANGE_LANGUAGE, *actionChangeLanguage);
    *listening_ = false;
  }
}

void BaseLevel::ResetLevel() {
  if (IsSolved()) return;
  if (GameController* gc = GameController::Instance()) gc->ResetLevel(this);
}

void BaseLevel::ResetLevelAfter(float seconds) {
  // Whether the level is solved is tested when the delay ends, since ResetLevel makes that check
  // itself.
  Helper::StartAction(this, [this] { if (!Leaving()) ResetLevel(); }, seconds);
}

bool BaseLevel::ParseAnswer(const std::string& typed, int* out) { return tv::ParseInt(typed, out); }

bool BaseLevel::IsAnswer(const std::string& typed, int expected) {
  int v = 0;
  // The parse result is tested first, so text that is no number cannot match an expected 0 through
  // the initial value of v.
  return ParseAnswer(typed, &v) && v == expected;
}

// Starts are stored by object, so two decoys dragged at the same time do not mix up their
// positions.
void BaseLevel::BeginDragWrong(tv::Transform* tran) {
  if (!tran) return;
  (*decoyStarts_)[tran->instanceId()] = tran->localPosition();
}

void BaseLevel::EndDragWrong(tv::Transform* tran) {
  if (!tran) return;
  auto it = decoyStarts_->find(tran->instanceId());
  // No recorded start means no drag to judge. The entry is erased once read, so each drag is
  // judged only once.
  if (it == decoyStarts_->end()) return;
  tv::Vec3 start = it->second;
  decoyStarts_->erase(it);
  // A move of 0.02 gives 0.0004 and is wrong; one of 0.005 gives 0.000025 and passes as no move.
  if ((tran->localPosition() - start).SqrLength() >= kDecoyMovedSqr) {
    WrongAnswer();
    // The decoy goes back even when WrongAnswer ignored the move, as it does once the level is
    // solved.
    tran->SetLocalPosition(start);
  }
}

TOLVARY_COMPONENT(BaseLevel, void,
    TV_FIELDS(ID, IDQuestion, NameText, QuestionText, restartOnWrong, restartDelay, wrongButtons, wrongDrags,
              wobbleIdleTouches, playArea)
    TV_METHODS(RightAnswer, WrongAnswer, BeginDragWrong, EndDragWrong));
