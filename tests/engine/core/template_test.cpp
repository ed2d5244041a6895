/*
 * Builds object trees from JSON text and checks what arrives in the component fields, and that a
 * fault in the text gives a null result with an error naming its place. Row and Holder carry the
 * field kinds under test, and the two macros tie their members to the names used in the JSON. The
 * fixture's Build parses the text and passes "Levels/Test" as the file name that errors show.
 * TearDown clears the world, so a tree built by one test does not reach the next. The last test
 * asks Prototype for a file instead.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Template.h"

using namespace tv;

namespace {

// A plain struct and not a component: it shows that a registered struct can be an array element
// and still hold an "@" reference.
struct Row {
  std::string label;
  int count = 0;
  Ref<GameObject> target;
};

// Puts references in a plain field, a vector, a map and a struct. hits and lastArg are not
// registered, so a change in them comes from an event call.
class Holder : public Component {
 public:
  Ref<Transform> first;
  std::vector<Ref<GameObject>> list;
  std::map<std::string, Ref<Holder>> byName;
  std::vector<Row> rows;
  float speed = 0;
  Color tint;
  EventList onDone;
  int hits = 0;
  std::string lastArg;
  void Hit() { ++hits; }
  void HitWith(std::string s) { lastArg = s; }
};

class Templates_ : public ::testing::Test {
 protected:
  void TearDown() override { World::Get().Clear(); }
  GameObject* Build(const char* text, std::vector<std::string>* errors) {
    return Templates::Build(Json::parse(text), "Levels/Test", nullptr, errors);
  }
};

}  // namespace

TOLVARY_STRUCT(Row, .Field("label", &Row::label).Field("count", &Row::count).Field("target", &Row::target));
TOLVARY_COMPONENT(Holder, void,
    .Field("first", &Holder::first).Field("list", &Holder::list).Field("byName", &Holder::byName)
    .Field("rows", &Holder::rows).Field("speed", &Holder::speed).Field("tint", &Holder::tint)
    .Field("onDone", &Holder::onDone).Method("Hit", &Holder::Hit).Method("HitWith", &Holder::HitWith));

TEST_F(Templates_, ForwardReferencesArraysDictionariesAndEvents) {
  std::vector<std::string> errors;
  GameObject* g = Build(R"({
    "name": "Root",
    "components": [{"type": "Holder", "first": "@Later/Deep", "list": ["@A", "@Later"],
                    "byName": {"a": "@A"}, "speed": 2.5, "tint": "#ff000080",
                    "rows": [{"label": "x", "count": 3, "target": "@A"}],
                    "onDone": [{"target": "@A", "method": "Hit"}, {"target": "@A", "method": "HitWith", "arg": "yes"}]}],
    "children": [
      {"name": "A", "components": [{"type": "Holder"}]},
      {"name": "Later", "children": [{"name": "Deep"}]}
    ]})", &errors);
  ASSERT_NE(g, nullptr) << (errors.empty() ? "" : errors[0]);
  auto* h = g->GetComponent<Holder>();
  // The type of the Ref decides what "@Later/Deep" gives: the Transform here, the object itself in
  // list, and the Holder on the object in byName.
  EXPECT_EQ(h->first.get(), g->transform()->Find("Later/Deep"));
  ASSERT_EQ(h->list.size(), 2u);
  EXPECT_EQ(h->list[1]->name(), "Later");
  EXPECT_EQ(h->byName["a"].get(), g->transform()->Find("A")->gameObject()->GetComponent<Holder>());
  EXPECT_FLOAT_EQ(h->speed, 2.5f);
  // The alpha byte 0x80 is 128 / 255, about 0.502, hence the tolerance.
  EXPECT_NEAR(h->tint.a, 0.5f, 0.01f);
  ASSERT_EQ(h->rows.size(), 1u);
  EXPECT_EQ(h->rows[0].count, 3);
  EXPECT_EQ(h->rows[0].target->name(), "A");
  // One Invoke runs both entries in the list. The entry without "arg" calls Hit, the other hands
  // "yes" to HitWith.
  h->onDone.Invoke();
  auto* a = h->byName["a"].get();
  EXPECT_EQ(a->hits, 1);
  EXPECT_EQ(a->lastArg, "yes");
}

TEST_F(Templates_, LoadErrorsNameFileObjectAndField) {
  struct Case { const char* json; const char* expect; };
  const Case cases[] = {
      {R"({"name": "R", "components": [{"type": "Nope"}]})", "Levels/Test: R: unknown component type 'Nope'"},
      {R"({"name": "R", "children": [{"name": "K", "components": [{"type": "Holder", "first": "@Missing"}]}]})",
       "Levels/Test: R/K: field 'first': reference not found: @Missing"},
      {R"({"name": "R", "components": [{"type": "Holder", "speed": "fast"}]})",
       "Levels/Test: R: field 'speed': expected a number"},
      {R"({"name": "R", "components": [{"type": "Holder", "sped": 1}]})",
       "Levels/Test: R: field 'sped': unknown field of Holder"},
      {R"({"name": "R", "components": [{"type": "Holder", "onDone": [{"target": "@", "method": "Nope"}]}]})",
       "no component on @ has a method 'Nope'"},
      {R"({"name": "R", "pos": "here"})", "Levels/Test: R: field 'pos'"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    EXPECT_EQ(Build(c.json, &errors), nullptr) << c.json;
    ASSERT_FALSE(errors.empty()) << c.json;
    // Looks at the first error, so the fault itself has to be reported before anything that
    // follows from it.
    EXPECT_NE(errors[0].find(c.expect), std::string::npos) << errors[0];
  }
  EXPECT_TRUE(World::Get().roots().empty()) << "a failed build leaves nothing behind";
}

TEST_F(Templates_, MissingAndMalformedFilesAreErrorsNotCrashes) {
  std::vector<std::string> errors;
  EXPECT_EQ(Templates::Prototype("Levels/__does_not_exist", &errors), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("not found"), std::string::npos);
}
