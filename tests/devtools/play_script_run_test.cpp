// The play-script expectations against a small scene: a level with a panel, a list of
// items and their children, on a canvas of 1080x1920 units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "devtools/PlayScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace tv;

namespace {

class ScriptProbeLevel : public Component {
 public:
  Ref<GameObject> panel;
  std::vector<Ref<GameObject>> items;
};

}  // namespace

TOLVARY_COMPONENT(ScriptProbeLevel, void, .Field("panel", &ScriptProbeLevel::panel).Field("items", &ScriptProbeLevel::items));

namespace {

class PlayScriptRun : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Clear();
    canvas = GameObject::Create("MainCanvas", nullptr, true);
    canvas->transform()->SetSizeDelta({1080, 1920});
    canvas->transform()->SetLocalScale({1 / 192.f, 1 / 192.f, 1});
    canvas->AddComponent<SortingGroup>();
    level = MakeLevel();
    game.level = [this]() -> Component* { return level; };
  }
  void TearDown() override { World::Get().Clear(); }

  static GameObject* Box(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    GameObject* g = GameObject::Create(name, parent->transform(), true);
    g->transform()->SetSizeDelta(size);
    g->transform()->SetAnchoredPosition(pos);
    return g;
  }

  // Panel (scaled 2) > Label (a text), and three items, each with a Mark child (an image).
  ScriptProbeLevel* MakeLevel() {
    GameObject* root = Box("Level", canvas, {0, 0}, {1080, 1920});
    auto* l = root->AddComponent<ScriptProbeLevel>();
    GameObject* panel = Box("Panel", root, {0, 300}, {200, 100});
    panel->transform()->SetLocalScale({2, 2, 1});
    panel->AddComponent<Image>()->color = Color(1, 0, 0, 1);
    Box("Label", panel, {0, 0}, {200, 100})->AddComponent<Text>()->text = "Hello";
    l->panel = panel;
    for (int i = 0; i < 3; ++i) {
      GameObject* item = Box("Item" + std::to_string(i), root, {-300.f + 300.f * i, -300}, {100, 100});
      item->AddComponent<Image>()->color = Color(0, 0, 1, 0.5f);
      Box("Mark", item, {0, 0}, {40, 40})->AddComponent<Image>();
      l->items.push_back(item);
    }
    Slider* s = Box("Volume", root, {0, -700}, {600, 60})->AddComponent<Slider>();
    s->SetValueWithoutNotify(0.25f);
    Box("Gauge", root, {0, -800}, {600, 60})->AddComponent<Scrollbar>()->value = 0.75f;
    return l;
  }

  // Runs a script; its failure message, or "" when it passed.
  std::string Play(const std::string& text) {
    playscript::Script s;
    std::string err;
    if (!playscript::Parse(text, &s, &err)) return "parse: " + err;
    playscript::Result r = playscript::Run(s, game, nullptr);
    return r.ok ? "" : r.failure;
  }

  GameObject* canvas = nullptr;
  ScriptProbeLevel* level = nullptr;
  playscript::Game game;
};

}  // namespace

TEST_F(PlayScriptRun, ExpectationsReadWhatIsShown) {
  struct Case {
    const char* line;
    const char* failure;  // "" when the line holds, else part of its message
  };
  const Case cases[] = {
      {"expect $panel.color #ff0000", ""},
      {"expect $panel.color #ff0000ff", ""},
      {"expect $panel.color #00ff00", "color is #ff0000"},
      {"expect $items[1].color #0000ff80", ""},
      {"expect $items[1].color #0000ffff", "color is #0000ff80"},
      {"expect $panel.size 400 200", ""},  // as drawn: the panel is scaled 2
      {"expect $panel.size 200 100", "size is 400 200"},
      {"expect $panel/Label.size 400 200 ±0.5", ""},
      {"expect $panel/Label.text Hello", ""},
      {"expect $items[2]/Mark.size 40 40", ""},
      {"expect $items[2]/Nothing.size 40 40", "$items[2] has no child Nothing"},
      {"expect $items[1]/Mark above $items[1]", ""},
      {"expect $items[0] above $items[2]", "$items[0] is drawn before $items[2]"},
      {"expect $items[2] above $panel/Label", ""},
      {"expect $panel.enabled Image true", ""},
      {"expect $panel.enabled Slider true", "no Slider on $panel"},
      {"expect %Volume.value 0.25", ""},
      {"expect %Volume.value 0.5", "value is 0.25"},
      {"expect %Volume.value 0.5 ±0.3", ""},
      {"expect %Gauge.value 0.75", ""},
      {"expect $panel.value 0.75", "no slider on $panel"},
      {"expect %Mark.size 40 40", ""},
      {"expect 0,300 near $panel 0.01", ""},  // canvas units from the screen centre, y up
  };
  for (const Case& c : cases) {
    std::string got = Play(c.line);
    if (c.failure[0] == 0) EXPECT_EQ(got, "") << c.line;
    else EXPECT_NE(got.find(c.failure), std::string::npos) << c.line << " -> " << got;
  }
  level->panel->GetComponent<Image>()->SetEnabled(false);
  EXPECT_NE(Play("expect $panel.enabled Image true").find("Image is disabled"), std::string::npos);
  EXPECT_EQ(Play("expect $panel.enabled Image false"), "");
}

TEST_F(PlayScriptRun, CountsEventsSinceTheLevelStarted) {
  // A listener the script adds runs for the events emitted while it runs: a "wait" lets
  // the emitter below fire between lines.
  playscript::Script s;
  std::string err;
  ASSERT_TRUE(playscript::Parse("expect count RIGHT 0\nexpect count WRONG 0\n", &s, &err)) << err;
  EXPECT_TRUE(playscript::Run(s, game, nullptr).ok);

  game.startTemplate = [](const std::string&) {
    GameEvents::Emit("WRONG");
    return true;
  };
  EXPECT_EQ(Play("template X\nexpect count WRONG 1\nexpect count RIGHT 0"), "");
  EXPECT_NE(Play("template X\nexpect count WRONG 2").find("1 WRONG event since the level started"),
            std::string::npos);
  EXPECT_EQ(Play("template X\ntemplate X\nexpect count WRONG 1"), "") << "a new level starts the count afresh";

  // A popup's events count under the popup's name too.
  game.startTemplate = [](const std::string&) {
    GameEvents::Emit(GameEvents::kPopupOpen, {{"popup", "RateBox"}});
    return true;
  };
  EXPECT_EQ(Play("template X\nexpect event POPUP_OPEN\nexpect count POPUP_OPEN:RateBox 1"), "");
  EXPECT_NE(Play("template X\nexpect event POPUP_OPEN:HintPanel").find("no POPUP_OPEN:HintPanel event"), std::string::npos);
}

TEST_F(PlayScriptRun, NamesFindTheLevelsObjectFirstAndNeverOneBeingDestroyed) {
  // Another "Mark" outside the level comes first in the scene; the level's own wins.
  GameObject* outside = GameObject::Create("Mark", canvas->transform(), true);
  outside->transform()->SetAsFirstSibling();
  ASSERT_EQ(GameObject::Find("Mark", true), outside);
  EXPECT_EQ(Play("expect %Mark.size 40 40"), "");

  // The level is being replaced (its reset): the new level's objects are found, not the old.
  Destroy(level->gameObject());
  level = MakeLevel();
  level->panel->transform()->SetLocalScale({1, 1, 1});
  EXPECT_EQ(Play("expect %Label.size 200 100"), "");
  EXPECT_EQ(Play("expect %Volume.value 0.25"), "");
}

TEST(PlayScriptEvents, TheFirstDifferenceBetweenTwoRunsIsNamed) {
  struct Case {
    const char* first;
    const char* second;
    const char* difference;  // "" when the same
  };
  const Case cases[] = {
      {"", "", ""},
      {"{\"event\":\"WRONG\",\"frame\":9}\n", "{\"event\":\"WRONG\",\"frame\":9}\n", ""},
      {"a\nb\nc\n", "a\nB\nc\n", "event 2 differs between two runs: b then B"},
      {"a\nb\n", "a\n", "event 2 differs between two runs: b then (none)"},
      {"a\n", "a\nb\n", "event 2 differs between two runs: (none) then b"},
  };
  for (const Case& c : cases) EXPECT_EQ(playscript::FirstDifference(c.first, c.second), c.difference) << c.first;
}
