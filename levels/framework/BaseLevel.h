// The base of every puzzle level. A level class adds its interaction and its answer test and
// calls RightAnswer() when solved and WrongAnswer() on each wrong attempt; the base posts the
// start and completion events, shows the question and level number, runs the hint suggestion
// and turns a right answer into a completion one second later.
//
// Overrides of the virtual operations call the base. Rules every level can rely on:
//  - RightAnswer completes the level at most once per level object;
//  - once the level has given its right answer (IsSolved), WrongAnswer does nothing, and a
//    level restarting itself must do so through ResetLevel(), which then does nothing too.
//    Overrides of WrongAnswer and Reset that change level state start with
//    `if (IsSolved()) return;`.
//  - typed numbers go through ParseAnswer (ASCII, Persian and Arabic-Indic digits).
#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

namespace tv { class Button; }
class DragUI;

class BaseLevel : public tv::Component {
 public:
  // The level number (registry ID); set by the game controller right after the object is
  // created, so valid from the first frame on.
  int ID = 0;
  // The number in the text keys of the question, hint and tip (a template value).
  int IDQuestion = 0;
  // Optional texts: where the level name and the question are shown. Without them the name
  // goes to the level bar and the question to the screen's shared label under the top bar.
  tv::Ref<tv::GameObject> NameText;
  tv::Ref<tv::GameObject> QuestionText;

  // ---- Settings for the patterns many levels share (template values) ----
  // A wrong answer restarts the level from its template: at once (restartDelay 0) or after
  // restartDelay seconds, during which further wrong answers count no more.
  bool restartOnWrong = false;
  float restartDelay = 0;
  // Decoys: a click on one of these buttons is a wrong answer; a drag of one of these
  // objects that really moves it is a wrong answer and it goes back (the decoy drag pair).
  std::vector<tv::Ref<tv::Button>> wrongButtons;
  std::vector<tv::Ref<DragUI>> wrongDrags;
  // A touch on a small level object that nothing answers wobbles it (levels/framework/
  // NeutralTouch.h); off for a level that reads such touches itself.
  bool wobbleIdleTouches = true;
  // The picture's frame: every draggable of the level let go past its edge comes back inside
  // it (optional).
  tv::Ref<tv::Transform> playArea;

  static constexpr float kCompleteDelay = 1.0f;       // right answer -> completion
  // A decoy dragged and dropped back on its spot has not moved: the finger's way through the
  // canvas leaves float noise of about 1e-4 canvas units, so "moved" is a hundredth of a
  // canvas unit or more (squared local distance).
  static constexpr float kDecoyMovedSqr = 1e-4f;
  static constexpr float kSuggestPeriodNew = 6.0f;    // hand on the hint counter, before any hint
  static constexpr float kSuggestPeriodUsed = 30.0f;  // ... after the first hint
  static constexpr int kFirstLevelWithSuggestion = 4;
  static constexpr int kLuckyBoxAfterSeconds = 210;

  std::string KeyQuestion() const;
  std::string KeyHint() const;
  std::string KeyTips() const;

  // ---- Lifecycle and answer flow (in this order of slots) ----
  virtual void OnFirstFrame();   // before the first frame: StartLevel, then the language listener
  virtual void OnFrame() {}      // every frame
  virtual void StartLevel();
  virtual void CompleteLevel();
  virtual void WrongAnswer();
  virtual void RightAnswer();
  virtual void UseHint();
  virtual void Reset() {}
  virtual void UpdateText();
  virtual void OnDestroyed();    // when the object is destroyed

  // The decoy drag pair: wire a decoy's drag start and end to these (DragUI's onBeginDrag /
  // onEndDrag pass the transform). A decoy that really moved is a wrong answer and goes back.
  void BeginDragWrong(tv::Transform* tran);
  void EndDragWrong(tv::Transform* tran);

  void DisposeHand();
  // The level's name: on NameText, or on the level bar when the level has none.
  void SetNameText(const std::string& text, const std::vector<std::string>& args);
  // The question: on QuestionText, or on the shared label (which is then shown). Every level
  // start first hides the shared label, so a level that sets no question shows none.
  void SetQuestionText(const std::string& text, const std::vector<std::string>& args);
  // The object the player reads the question on (QuestionText or the shared label; may be null).
  tv::GameObject* QuestionObject() const;
  // Shows or hides the question the player sees.
  void ShowQuestion(bool shown);

  // True from the accepted right answer on.
  bool IsSolved() const { return solved_.value; }
  // True once CompleteLevel has run.
  bool IsCompleted() const { return completed_.value; }
  int WrongCount() const { return wrongCount_.value; }
  bool HasCompletionPending() const { return tv::Timers::IsPending(_completeCountDown.value); }
  bool HasHandSuggestion() const { return tv::Timers::IsPending(_disposeHand.value); }
  // True while a restart after a wrong answer is waiting (restartOnWrong with a delay).
  bool HasRestartPending() const { return restartPending_.value; }
  // The level restarts itself from its template `seconds` from now, unless it is going away or
  // solved by then.
  void ResetLevelAfter(float seconds);
  // The last key and arguments shown on each text (empty when the text is absent).
  const std::string& questionKey() const { return questionKey_.value; }
  const std::string& nameKey() const { return nameKey_.value; }
  const std::vector<std::string>& nameArgs() const { return nameArgs_.value; }

  // A typed number: ASCII, Persian and Arabic-Indic digits, an optional sign, spaces around.
  static bool ParseAnswer(const std::string& typed, int* out);
  // True when `typed` is the number `expected`.
  static bool IsAnswer(const std::string& typed, int expected);

  // ---- Engine hooks: map to the operations above ----
  void Awake() override {}
  void Start() override { OnFirstFrame(); }
  void Update() override { OnFrame(); }
  void OnDestroy() override { OnDestroyed(); }

 protected:
  // The level restarts itself from its template (ignored once solved).
  void ResetLevel();
  // The level object is going away (destroyed this frame): timers must not act any more.
  bool Leaving() const { return !gameObject() || gameObject()->IsDestroying(); }

  tv::RuntimeOnly<tv::TimerId> _completeCountDown;
  tv::RuntimeOnly<tv::TimerId> _disposeHand;
  tv::RuntimeOnly<EventHandler> actionChangeLanguage;

 private:
  void WireDecoys();

  tv::RuntimeOnly<bool> solved_, completed_, listening_, restartPending_;
  tv::RuntimeOnly<int> wrongCount_;
  tv::RuntimeOnly<std::map<uint64_t, tv::Vec3>> decoyStarts_;  // BeginDragWrong positions by object
  tv::RuntimeOnly<std::string> questionKey_, nameKey_;
  tv::RuntimeOnly<std::vector<std::string>> nameArgs_;
};
