// Parts: templates placed inside templates, with values set inside them, references across the
// boundary, and the bounds that keep one instantiation finite and inside the content folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/core/Template.h"
#include "tests/core/ContentDir.h"

using namespace tv;

namespace {

// Test component with one field of each kind a part can carry: text, a number, an object reference
// and an event list. The tests read these back to see what the loader wrote.
class PartProbe : public Component {
 public:
  // A probe that no one configures keeps the empty label and zero value, so the tests use other
  // values to tell a written field from an untouched one.
  std::string label;
  int value = 0;
  Ref<GameObject> target;
  EventList onPress;
  // Not registered as a field below, so no template can set it. It rises just when an event
  // reaches Press on this very probe.
  int presses = 0;
  void Press() { ++presses; }
};

// Fixture that writes JSON files through content_ and loads them by template path, without the
// need to repeat the error handling in each test.
class TemplateParts : public ::testing::Test {
 protected:
  void Write(const std::string& path, const std::string& json) { content_.Write(path, json); }
  // Returns the prototype tree, which Templates keeps cached under its path. A test that rewrites
  // a file and loads the same path again has to call ClearCache in between.
  GameObject* Load(const std::string& path, std::vector<std::string>* errors) {
    return Templates::Prototype(path, errors);
  }
  // An empty path means the root itself. The result is null both when the path finds nothing and
  // when the object found has no PartProbe.
  static PartProbe* Probe(GameObject* root, const std::string& path) {
    Transform* t = path.empty() ? root->transform() : root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<PartProbe>() : nullptr;
  }
  // Matches a piece of text in any of the errors, so a test depends neither on their order nor on
  // the words around the piece.
  static bool Mentions(const std::vector<std::string>& errors, const std::string& what) {
    for (auto& e : errors)
      if (e.find(what) != std::string::npos) return true;
    return false;
  }

  ContentDir content_;
};

// A button: a probe on the root whose event presses the root itself, and a label inside.
const char* kButton = R"({"name": "Button", "components": [{"type": "PartProbe", "label": "root", "value": 1,
    "target": "@Value", "onPress": [{"target": "@", "method": "Press"}]}],
  "children": [{"name": "Value", "components": [{"type": "PartProbe", "label": "?"}]},
               {"name": "Badge", "active": true}]})";

}  // namespace

// The strings given here are the names the JSON uses: "type": "PartProbe", the field names, and
// "method": "Press". Renaming one breaks the templates in these tests.
TOLVARY_COMPONENT(PartProbe, void,
    .Field("label", &PartProbe::label).Field("value", &PartProbe::value).Field("target", &PartProbe::target)
    .Field("onPress", &PartProbe::onPress).Method("Press", &PartProbe::Press));

TEST_F(TemplateParts, PlacedCopiesTakeTheirOwnValuesAndReferencesCrossTheBoundary) {
  Write("Parts/Button", kButton);
  // The root's component points at Grid/B45/Value, an object that comes from another file and is
  // listed after the component. The path can resolve only once the part has been built under its
  // placed name.
  Write("Levels/Grid", R"({"name": "Level",
    "components": [{"type": "PartProbe", "target": "@Grid/B45/Value",
                    "onPress": [{"target": "@Grid/B7", "method": "Press"}]}],
    "children": [{"name": "Grid", "children": [
      {"name": "B7", "template": "Parts/Button", "pos": [-100, 0], "set": {"Value/PartProbe.label": "7"}},
      {"name": "B45", "template": "Parts/Button", "pos": [100, 0],
       "set": {"Value/PartProbe.label": "45", "PartProbe.value": 45, "Badge/GameObject.active": false,
               "PartProbe.target": "@Grid/B7"}}]}]})");
  std::vector<std::string> errors;
  GameObject* level = Load("Levels/Grid", &errors);
  ASSERT_NE(level, nullptr) << errors[0];

  // Values set inside the part, per copy; the rest from the part.
  EXPECT_EQ(Probe(level, "Grid/B7/Value")->label, "7");
  EXPECT_EQ(Probe(level, "Grid/B45/Value")->label, "45");
  EXPECT_EQ(Probe(level, "Grid/B7")->value, 1);
  EXPECT_EQ(Probe(level, "Grid/B45")->value, 45);
  // B45 sets the label of its Value child and the value of its root probe. The root probe's own
  // label is not in the set, so the part's "root" stays.
  EXPECT_EQ(Probe(level, "Grid/B45")->label, "root");
  EXPECT_FALSE(level->transform()->Find("Grid/B45/Badge")->gameObject()->activeSelf());
  EXPECT_TRUE(level->transform()->Find("Grid/B7/Badge")->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(level->transform()->Find("Grid/B45")->localPosition().x, 100);

  // The level points into a placed part; a part's own "@" paths stay inside each copy; a value
  // set from the level resolves from the level's root.
  EXPECT_EQ(Probe(level, "")->target.get(), level->transform()->Find("Grid/B45/Value")->gameObject());
  EXPECT_EQ(Probe(level, "Grid/B7")->target.get(), level->transform()->Find("Grid/B7/Value")->gameObject());
  EXPECT_EQ(Probe(level, "Grid/B45")->target.get(), level->transform()->Find("Grid/B7")->gameObject());

  // The copy made from the cached tree keeps every binding inside itself.
  GameObject* copy = Templates::Instantiate("Levels/Grid");
  ASSERT_NE(copy, nullptr);
  // B45's event comes from the part and targets "@", so it presses B45 itself. The level's event
  // targets "@Grid/B7". A binding still aimed at the cached tree would leave the copy's counters
  // at 0.
  Probe(copy, "Grid/B45")->onPress.Invoke();
  Probe(copy, "")->onPress.Invoke();
  EXPECT_EQ(Probe(copy, "Grid/B45")->presses, 1);
  EXPECT_EQ(Probe(copy, "Grid/B7")->presses, 1);
  EXPECT_EQ(Probe(copy, "Grid/B7/Value")->presses, 0);
  // The cached tree has an object at the same path, so the comparison is by address with the one
  // found under the copy.
  EXPECT_EQ(Probe(copy, "")->target.get(), copy->transform()->Find("Grid/B45/Value")->gameObject());
}

TEST_F(TemplateParts, PartsPlacingPartsAndComponentOverridesOnTheRoot) {
  Write("Parts/Button", kButton);
  // Left changes the part through "set". Right lists a component of a type the part's root already
  // has and adds a child, which takes the merging path instead.
  Write("Parts/Pair", R"({"name": "Pair", "children": [
      {"name": "Left", "template": "Parts/Button", "set": {"Value/PartProbe.label": "L"}},
      {"name": "Right", "template": "Parts/Button", "components": [{"type": "PartProbe", "value": 9}],
       "children": [{"name": "Extra"}]}]})");
  // The set path for P2 runs through two files: Left is placed by Pair, and Value belongs to
  // Button. Pair already sets that label to "L", so the outer file has to win.
  Write("Levels/Two", R"({"name": "Level", "children": [
      {"template": "Parts/Pair"},
      {"name": "P2", "template": "Parts/Pair", "set": {"Left/Value/PartProbe.label": "deep"}}]})");
  std::vector<std::string> errors;
  GameObject* level = Load("Levels/Two", &errors);
  ASSERT_NE(level, nullptr) << errors[0];
  EXPECT_EQ(Probe(level, "Pair/Left/Value")->label, "L");  // no name: the part's own
  EXPECT_EQ(Probe(level, "P2/Left/Value")->label, "deep");
  EXPECT_EQ(Probe(level, "P2/Right")->value, 9);
  EXPECT_EQ(Probe(level, "P2/Right")->label, "root") << "an override keeps the part's other fields";
  // GetComponent gives back a single probe and would hide a second one, so the whole component
  // list is walked.
  int probes = 0;
  for (auto& c : level->transform()->Find("P2/Right")->gameObject()->components())
    probes += dynamic_cast<PartProbe*>(c.get()) != nullptr;
  EXPECT_EQ(probes, 1) << "overridden, not doubled";
  EXPECT_NE(level->transform()->Find("P2/Right/Extra"), nullptr);
  // Right overrides just the value, so its target is still the part's "@Value". It must resolve
  // inside this Right, two placements down, and the part's own Value child must survive the added
  // Extra.
  EXPECT_EQ(Probe(level, "P2/Right")->target.get(), level->transform()->Find("P2/Right/Value")->gameObject());
}

TEST_F(TemplateParts, LoadErrorsNameTheFileTheObjectAndTheField) {
  Write("Parts/Button", kButton);
  Write("Parts/BadValue", R"({"name": "Bad", "children": [{"name": "In", "components": [{"type": "PartProbe", "value": "x"}]}]})");
  struct Case { const char* json; const char* expect; };
  // The object path in the message goes as far as the loader got. A bad value on a component that
  // exists is reported at L/B/Value, while a missing object or component is reported at the
  // placing object, L/B.
  const Case cases[] = {
      {R"({"name": "L", "children": [{"name": "B", "template": "Parts/Button", "set": {"Value/PartProbe.value": "x"}}]})",
       "Levels/Case: L/B/Value: field 'set.Value/PartProbe.value': expected an integer"},
      {R"({"name": "L", "children": [{"name": "B", "template": "Parts/Button", "set": {"Nope/PartProbe.label": "x"}}]})",
       "Levels/Case: L/B: field 'set.Nope/PartProbe.label': no object 'Nope' in the part"},
      {R"({"name": "L", "children": [{"name": "B", "template": "Parts/Button", "set": {"Badge/PartProbe.label": "x"}}]})",
       "Levels/Case: L/B: field 'set.Badge/PartProbe.label': no PartProbe on 'Badge'"},
      {R"({"name": "L", "children": [{"name": "B", "template": "Parts/Button", "set": {"label": "x"}}]})",
       "expected \"Object/Type.field\""},
      {R"({"name": "L", "children": [{"name": "B", "template": "Parts/Button", "set": {"PartProbe.target": "@Nope"}}]})",
       "Levels/Case: L/B: field 'set.PartProbe.target': reference not found: @Nope"},
      // A fault inside the part names the part's file and the object's path in the built tree.
      {R"({"name": "L", "children": [{"name": "P", "template": "Parts/BadValue"}]})",
       "Parts/BadValue: L/P/In: field 'value': expected an integer"},
      {R"({"name": "L", "children": [{"name": "P", "template": "Parts/Missing"}]})",
       "Levels/Case: L/P: field 'template': 'Parts/Missing' could not be loaded"},
  };
  for (const Case& c : cases) {
    // Each case reuses the path Levels/Case, so the cache is cleared to make the load read the
    // file just written.
    Write("Levels/Case", c.json);
    Templates::ClearCache();
    std::vector<std::string> errors;
    EXPECT_EQ(Load("Levels/Case", &errors), nullptr) << c.json;
    EXPECT_TRUE(Mentions(errors, c.expect)) << c.json << "\n" << (errors.empty() ? "no error" : errors[0]);
  }
  EXPECT_TRUE(World::Get().roots().empty()) << "a failed build leaves nothing behind";
}

TEST_F(TemplateParts, DepthIsCountedThroughEveryFile) {
  // Each file nests 10 objects and places the next one at the bottom: no one file is deep,
  // together they are deeper than the bound.
  auto chain = [&](int files) {
    for (int f = 0; f < files; ++f) {
      // The innermost object of file f places file f + 1 and turns into that file's outermost
      // object, so each file adds ten levels. The last file ends in a plain object.
      std::string inner = f + 1 < files ? R"({"name": "Next", "template": "Parts/D)" + std::to_string(f + 1) + R"("})"
                                        : R"({"name": "End"})";
      // Wraps from the inside out: each turn puts the text so far into the children of a new
      // object.
      for (int i = 0; i < 10; ++i) inner = R"({"name": "N", "children": [)" + inner + "]}";
      Write("Parts/D" + std::to_string(f), inner);
    }
  };
  chain(4);  // 40 deep: fine
  std::vector<std::string> errors;
  EXPECT_NE(Load("Parts/D0", &errors), nullptr) << (errors.empty() ? "" : errors[0]);
  // D0 to D3 are written again under the same paths. A cached D0 would still be the shallow tree
  // from the first chain and would load without an error.
  Templates::ClearCache();
  chain(8);  // 80 deep
  errors.clear();
  EXPECT_EQ(Load("Parts/D0", &errors), nullptr);
  EXPECT_TRUE(Mentions(errors, "nest deeper than 64")) << (errors.empty() ? "no error" : errors[0]);
  // D0 to D5 make up 60 levels, so level 65 falls in the seventh file, D6. The message has to list
  // the files on the way there.
  EXPECT_TRUE(Mentions(errors, "Parts/D0 > Parts/D1 > Parts/D2 > Parts/D3 > Parts/D4 > Parts/D5 > Parts/D6"))
      << errors[0];

  // A file placing itself, directly or through another, is an error, not a hang.
  Write("Parts/Loop1", R"({"name": "A", "children": [{"template": "Parts/Loop2"}]})");
  // Here the root itself is the placement, while Loop1 places through a child, so the cycle runs
  // through both forms.
  Write("Parts/Loop2", R"({"name": "B", "template": "Parts/Loop1"})");
  errors.clear();
  EXPECT_EQ(Load("Parts/Loop1", &errors), nullptr);
  EXPECT_TRUE(Mentions(errors, "'Parts/Loop1' includes itself"));
}

TEST_F(TemplateParts, OneInstantiationMakesABoundedNumberOfObjects) {
  // Each file places the next twice: 2^15 objects at the bottom if nothing stopped it.
  for (int f = 0; f < 15; ++f) {
    // Twice0 to Twice13 place two of the next file and Twice14 is a single leaf. The full tree
    // would hold 2^15 - 1 = 32767 objects, yet it is 15 levels deep, so the object bound has to
    // stop it and not the depth bound.
    std::string next = "Parts/Twice" + std::to_string(f + 1);
    Write("Parts/Twice" + std::to_string(f),
          f == 14 ? R"({"name": "Leaf"})"
                  : R"({"name": "T", "children": [{"template": ")" + next + R"("}, {"template": ")" + next + R"("}]})");
  }
  std::vector<std::string> errors;
  EXPECT_EQ(Load("Parts/Twice0", &errors), nullptr);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("more than 20000 objects in one instantiation"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("Parts/Twice0 > Parts/Twice1"), std::string::npos) << errors[0];
  EXPECT_EQ(errors.size(), 1u) << "one error, not one per object past the bound";
  EXPECT_TRUE(World::Get().roots().empty());
}

TEST_F(TemplateParts, TemplatePathsStayInsideTheContentFolder) {
  // Refused are steps upward, absolute paths, empty and "." segments, a drive letter, backslashes
  // and the empty path. A dot inside a name, as in Parts/a.b below, is fine.
  for (const char* path : {"../secret", "Parts/../../secret", "/etc/passwd", "Parts//Button", "./Parts/Button",
                           "C:/x", "Parts\\Button", ""})
    EXPECT_FALSE(IsContentTemplatePath(path)) << path;
  for (const char* path : {"Parts/Button", "Levels/Level_Sample", "UI/HomeScene", "Parts/a.b"})
    EXPECT_TRUE(IsContentTemplatePath(path)) << path;

  // A file beside the content folder is not reached, neither placed nor loaded at the top.
  std::filesystem::create_directories(content_.File("content"));
  // Moves the root one folder down, so what the fixture writes at its own top now lies outside the
  // content. Files meant to be inside need the content/ prefix.
  SetContentRoot(content_.File("content"));
  Write("secret", R"({"name": "Secret"})");  // lands beside content/
  Write("content/Levels/Escape", R"({"name": "L", "children": [{"template": "../secret"}]})");
  std::vector<std::string> errors;
  EXPECT_EQ(Load("Levels/Escape", &errors), nullptr);
  // The child has no name and the refused part cannot lend it one, so the message shows the
  // default, GameObject.
  EXPECT_TRUE(Mentions(errors, "Levels/Escape: L/GameObject: field 'template': '../secret' must be a path inside"))
      << (errors.empty() ? "no error" : errors[0]);
  errors.clear();
  // Loading at the top has its own message, so this checks the other way in.
  EXPECT_EQ(Load("../secret", &errors), nullptr);
  EXPECT_TRUE(Mentions(errors, "must stay inside the content folder"));
}
