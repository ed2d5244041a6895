// Crafted content (a damaged or hostile template): numbers past what a field or a shape can
// hold are errors or are left out, never undefined casts or a stop inside the physics engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteAtlas.h"

using namespace tv;

namespace {
class Numbers : public Component {
 public:
  int count = 0;
  short small = 0;
  float speed = 0;
};
}  // namespace

TOLVARY_COMPONENT(Numbers, void, TV_FIELDS(count, small, speed));

TEST(CraftedContent, NumbersAFieldCannotHoldAreLoadErrors) {
  struct Case {
    const char* field;
    const char* value;
    bool ok;
  };
  const Case cases[] = {
      {"count", "2147483647", true},   {"count", "2147483648", false}, {"count", "-2147483649", false},
      {"count", "1e20", false},        {"count", "18446744073709551615", false},
      {"count", "3.0", true},          {"count", "3.5", false},        {"small", "40000", false},
      {"speed", "1e300", false},       {"speed", "1e30", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value);
    const std::string text = std::string(R"({"name": "N", "components": [{"type": "Numbers", ")") + c.field +
                             "\": " + c.value + "}]}";
    std::vector<std::string> errors;
    GameObject* g = Templates::Build(Json::parse(text), "Levels/Crafted", nullptr, &errors);
    EXPECT_EQ(g != nullptr, c.ok);
    if (!c.ok) {
      ASSERT_FALSE(errors.empty());
      EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
    }
    World::Get().Clear();
  }
}

TEST(CraftedContent, AColliderBeyondTheWorldIsLeftOutAndShapeNumbersAreBounded) {
  std::vector<std::string> errors;
  GameObject* g = Templates::Build(Json::parse(R"({"name": "Huge", "components": [
      {"type": "CircleCollider2D", "radius": 1e30}, {"type": "Rigidbody2D"}]})"),
                                   "Levels/Crafted", nullptr, &errors);
  ASSERT_NE(g, nullptr) << (errors.empty() ? "" : errors[0]);
  World::Get().AdvanceSeconds(0.2f);  // physics steps with the body in the world
  World::Get().Clear();

  SpriteAtlas& atlas = SpriteAtlas::Instance();
  // Out-of-range shape numbers are clamped to what the shape can draw; non-numbers name nothing.
  for (const char* name : {"shape:star:5", "shape:star:2147483647", "shape:polygon:-1e38", "shape:rounded:1e30"})
    EXPECT_TRUE(atlas.Exists(name)) << name;
  for (const char* name : {"shape:ring:nan", "shape:rounded:inf", "shape:rect|slice:1e30"})
    EXPECT_FALSE(atlas.Exists(name)) << name;
}
