// The settings a level template gives its base (restart after a wrong answer, decoy buttons and
// drags), the shared texts every level start sets or hides, and the type registry's one-name rule.
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "levels/framework/DragUI.h"

namespace {
// A level that shows no question and names itself by its question id.
class Level_SettingsProbe : public BaseLevel {
 public:
  // Set from the template; when true, UpdateText leaves the level name alone as well.
  bool silent = false;
  void UpdateText() override {
    if (silent) return;
    SetNameText("lb_level", {std::to_string(IDQuestion)});
  }
};
// Used only to claim the probe's name a second time.
struct NotALevel : tv::Component {};
}  // namespace

// Binds silent under its own name so that templates can set it; naming BaseLevel as the base makes
// the inherited settings reachable through this type too.
TOLVARY_COMPONENT(Level_SettingsProbe, BaseLevel, TV_FIELDS(silent));

using LevelSettingsTest = FlowTest;

TEST_F(LevelSettingsTest, MembersNamedOnceAreBoundUnderTheirOwnNames) {
  const tv::TypeInfo* t = tv::TypeRegistry::Get().Find("Level_SettingsProbe");
  ASSERT_NE(t, nullptr);
  // Only silent belongs to the probe; the others are found through its base, which is what lets
  // any level's template set them.
  for (const char* f : {"silent", "restartOnWrong", "restartDelay", "wrongButtons", "wrongDrags", "IDQuestion"})
    EXPECT_NE(tv::TypeRegistry::Get().FindField(t, f), nullptr) << f;
  EXPECT_NE(tv::TypeRegistry::Get().FindMethod(t, "EndDragWrong"), nullptr);
}

TEST_F(LevelSettingsTest, ASecondTypeUnderATakenNameIsRefused) {
  // The registry is shared by the whole program and may hold earlier errors, so the new one is
  // counted from here and not from zero.
  const size_t before = tv::TypeRegistry::Get().Errors().size();
  tv::RegisterComponent<NotALevel, void>("Level_SettingsProbe", [](tv::TypeBinder<NotALevel>&) {});
  ASSERT_EQ(tv::TypeRegistry::Get().Errors().size(), before + 1);
  EXPECT_NE(tv::TypeRegistry::Get().Errors().back().find("Level_SettingsProbe"), std::string::npos);
  // The first registration stays in force, so templates that use the name still build the probe.
  EXPECT_EQ(tv::TypeRegistry::Get().Find("Level_SettingsProbe")->type, std::type_index(typeid(Level_SettingsProbe)));
}

TEST_F(LevelSettingsTest, RestartAfterAWrongAnswerAtOnceOrAfterItsDelay) {
  struct Case { float delay; };
  // A delay of 0 takes the immediate path, where no pending restart is checked; 1 second takes the
  // path that waits.
  for (Case c : {Case{0}, Case{1.0f}}) {
    SCOPED_TRACE(c.delay);
    Fresh();
    GameController* gc = Boot();
    BaseLevel* first = Level();
    first->restartOnWrong = true;
    first->restartDelay = c.delay;
    first->WrongAnswer();
    first->WrongAnswer();  // at once: the old object is going; later: the try is over
    EXPECT_EQ(first->WrongCount(), 1);
    EXPECT_EQ(Calls("wrongEffect"), 1);
    if (c.delay > 0) {
      EXPECT_TRUE(first->HasRestartPending());
      // The two waits bracket the delay: after 0.9 s the same level is still there, and at 1.1 s
      // in total it must have been replaced.
      Seconds(c.delay * 0.9f);
      EXPECT_EQ(Level(), first);
      Seconds(c.delay * 0.2f);
    }
    Frames(2);
    ASSERT_NE(Level(), nullptr);
    // The old level is gone by now, so only its address is compared; nothing may be read through
    // first.
    EXPECT_NE(Level(), first);
    EXPECT_EQ(gc->currentLevel->WrongCount(), 0);
  }
}

TEST_F(LevelSettingsTest, DecoyButtonsAndDragsAreWrongAnswers) {
  Boot();
  tv::EventSystem::Install();
  tv::EventSystem::dragThreshold = 10.f;
  // The names after @ are objects of this same template: Decoy is a button that counts as a wrong
  // answer when clicked, Stone a piece that counts as one when dragged.
  tv::Json j = tv::Json::parse(R"({"name": "Probe", "rect": true, "anchor": "stretch",
    "components": [{"type": "Level_SettingsProbe", "wrongButtons": ["@Decoy"], "wrongDrags": ["@Stone"]}],
    "children": [
      {"name": "Decoy", "rect": true, "size": [200, 200], "pos": [-300, 0],
       "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Stone", "rect": true, "size": [200, 200], "pos": [300, 0],
       "components": [{"type": "Image"}, {"type": "DragUI"}]}]})");
  std::vector<std::string> errors;
  // The probe hangs beside the booted level, under the canvas, where the pointer can reach its
  // children.
  tv::Transform* parent = GameController::Instance()->currentLevel->transform()->parent();
  tv::GameObject* g = tv::Templates::Build(j, "probe", parent, &errors);
  ASSERT_TRUE(errors.empty()) << errors[0];
  Frames(1);
  auto* level = g->GetComponent<Level_SettingsProbe>();
  auto at = [&](const char* name) {
    return tv::Camera::WorldToScreenPoint(g->transform()->Find(name)->position());
  };
  // Each pointer change gets its own frame, so that the event system sees press, moves and release
  // one after another.
  tv::InputInjector::PointerDown(0, at("Decoy"));
  Frames(1);
  tv::InputInjector::PointerUp(0);
  Frames(1);
  EXPECT_EQ(level->WrongCount(), 1);

  // Taken before the press, because a decoy drag must also put the stone back where it was.
  tv::Vec3 start = g->transform()->Find("Stone")->localPosition();
  tv::Vec2 from = at("Stone");
  tv::InputInjector::PointerDown(0, from);
  Frames(1);
  // The pointer ends up 40, 80, 120 and 160 away from the press; the first move alone passes the
  // threshold of 10 and turns the press into a drag.
  for (int i = 1; i <= 4; ++i) {
    tv::InputInjector::PointerMove(0, from + tv::Vec2{0, -40.f * i});
    Frames(1);
  }
  tv::InputInjector::PointerUp(0);
  Frames(1);
  EXPECT_EQ(level->WrongCount(), 2);
  tv::Vec3 back = g->transform()->Find("Stone")->localPosition();
  EXPECT_NEAR(back.x, start.x, 1e-3f);
  EXPECT_NEAR(back.y, start.y, 1e-3f);
}

TEST_F(LevelSettingsTest, EveryLevelStartSetsOrHidesTheSharedQuestionAndNamesTheBar) {
  Boot();
  tv::GameObject* shared = tv::GameObject::Create("SharedQuestion", nullptr, true);
  shared->AddComponent<tv::Text>();
  std::string barKey, barArg;
  // Levels reach the shared texts through these hooks: one hands out the question object, the
  // other receives the key and arguments for the name bar.
  GameHooks::Get().sharedQuestionText = [shared] { return shared; };
  GameHooks::Get().showLevelName = [&](const std::string& key, const std::vector<std::string>& args) {
    barKey = key;
    barArg = args.empty() ? "" : args[0];
  };
  tv::Transform* parent = GameController::Instance()->currentLevel->transform()->parent();
  auto build = [&](bool silent) {
    // Built straight from JSON without a registry row, so the level may carry its own question id
    // here. UpdateText passes 77 on as the text argument "77".
    tv::Json j = {{"name", "Probe"}, {"rect", true},
                  {"components", {{{"type", "Level_SettingsProbe"}, {"IDQuestion", 77}, {"silent", silent}}}}};
    std::vector<std::string> errors;
    tv::GameObject* g = tv::Templates::Build(j, "probe", parent, &errors);
    Frames(1);
    return g;
  };
  shared->SetActive(true);  // the previous level's question
  tv::GameObject* silent = build(true);
  EXPECT_FALSE(shared->activeSelf()) << "a level that sets no question must not show the last one";
  tv::Destroy(silent);
  tv::GameObject* named = build(false);
  EXPECT_EQ(barKey, "lb_level");
  EXPECT_EQ(barArg, "77");
  auto* level = named->GetComponent<Level_SettingsProbe>();
  // Switched on first, so that a ShowQuestion(false) that did nothing would be noticed.
  shared->SetActive(true);
  level->ShowQuestion(false);
  EXPECT_FALSE(shared->activeSelf());
  level->ShowQuestion(true);
  EXPECT_TRUE(shared->activeSelf());
}
