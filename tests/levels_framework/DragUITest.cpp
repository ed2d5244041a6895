// DragUI through real input: fingers pressed, moved and lifted by the injector, one frame
// at a time, on an Image under the "MainCanvas".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CanvasFixture.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

using tv::Vec2;

namespace {

// A level's end-drag judge wired from a template: remembers where the object was dropped.
class DropJudge : public tv::Component {
 public:
  // One entry per call, so the size also tells how often the drag's end was judged.
  std::vector<Vec2> seen;
  // Positions are kept in canvas units. A null transform is recorded as (-9999, -9999), far
  // outside the canvas, so a call without its argument shows up as a wrong position instead of a
  // crash.
  void Judge(tv::Transform* t) { seen.push_back(t ? CanvasFixture::World(t->position()) : Vec2{-9999, -9999}); }
};
// Registers the type and its method by name, which lets the template test below add the component
// and bind Judge from JSON.
TOLVARY_COMPONENT(DropJudge, void, .Method("Judge", &DropJudge::Judge));

class DragUITest : public CanvasFixture {
 protected:
  // The box brings the Image that touches are tested against. The mode is set right after the
  // component is added, before the caller's first Step.
  DragUI* MakeDrag(const std::string& name, TypeDrag mode, Vec2 pos, Vec2 size = {200, 200}) {
    tv::GameObject* g = MakeBox(name, pos, size);
    auto* d = g->AddComponent<DragUI>();
    d->typeDrag = mode;
    return d;
  }
  Vec2 Pos(const DragUI* d) const { return World(d->transform()->position()); }
};

// Positions are in canvas units from the centre.
struct ModeCase {
  TypeDrag mode;
  Vec2 during;  // where the object is with the finger at (400, -300)
  Vec2 after;   // after the finger is lifted
};

class DragModes : public DragUITest, public ::testing::WithParamInterface<ModeCase> {};

// The object starts at (100, 200) and is taken 20 left and 10 below its pivot (120, 210).
TEST_P(DragModes, FollowsTheFingerByMode) {
  const ModeCase c = GetParam();
  DragUI* d = MakeDrag("Piece", c.mode, {100, 200});
  Step();
  // The finger lands 20 right of and 10 above the pivot. Modes that keep this offset therefore end
  // at (400 - 20, -300 - 10) = (380, -310), while the others bring the pivot to the finger itself.
  Down(0, {120, 210});
  // Each of the four moves is far longer than the drag threshold of 10, so the first one already
  // starts the drag.
  for (int i = 1; i <= 4; ++i) Move(0, Vec2::Lerp({120, 210}, {400, -300}, i / 4.f));
  EXPECT_TRUE(d->isDraging);
  EXPECT_CANVAS_NEAR(d->transform()->position(), c.during.x, c.during.y);
  Up(0);
  EXPECT_FALSE(d->isDraging);
  EXPECT_CANVAS_NEAR(d->transform()->position(), c.after.x, c.after.y);
  // Following a screen point must not push the object out of the canvas plane.
  EXPECT_FLOAT_EQ(d->transform()->position().z, 0.f);
}

// An axis mode leaves the other coordinate where it began: X_axis keeps y at 200. ComeBackFirstPos
// differs from All on release alone, which is why the table holds both positions. Each case is
// named after its mode.
INSTANTIATE_TEST_SUITE_P(
    AllModes, DragModes,
    ::testing::Values(ModeCase{TypeDrag::All, {400, -300}, {400, -300}},
                      ModeCase{TypeDrag::X_axis, {400, 200}, {400, 200}},
                      ModeCase{TypeDrag::Y_axis, {100, -300}, {100, -300}},
                      ModeCase{TypeDrag::All_delta, {380, -310}, {380, -310}},
                      ModeCase{TypeDrag::ComeBackFirstPos, {400, -300}, {100, 200}},
                      ModeCase{TypeDrag::All_delta_X, {380, 200}, {380, 200}},
                      ModeCase{TypeDrag::All_delta_Y, {380, 200}, {380, 200}}),  // sideways, like _X
    [](const ::testing::TestParamInfo<ModeCase>& i) { return std::string(TypeDragName(i.param.mode)); });

TEST_F(DragUITest, LimitKeepsTheObjectInsideItsCorners) {
  tv::GameObject* lo = tv::GameObject::Create("BotLeft", canvas->transform(), true);
  lo->transform()->SetAnchoredPosition({-200, -250});
  tv::GameObject* hi = tv::GameObject::Create("TopRight", canvas->transform(), true);
  hi->transform()->SetAnchoredPosition({200, 300});
  DragUI* d = MakeDrag("Piece", TypeDrag::Limit, {0, 0});
  // The two corners are plain objects whose positions bound the pivot, here x from -200 to 200 and
  // y from -250 to 300.
  d->limit_BotLeft = lo->transform();
  d->limit_TopRight = hi->transform();
  Step();

  Down(0, {0, 0});
  Move(0, {50, 60});
  EXPECT_CANVAS_NEAR(d->transform()->position(), 50, 60);  // inside: as All
  Move(0, {500, 900});
  EXPECT_CANVAS_NEAR(d->transform()->position(), 200, 300);  // past the top-right corner
  // Each axis is clamped on its own: x stops at -200 while y, being within its limits, still
  // follows the finger to 100.
  Move(0, {-500, 100});
  EXPECT_CANVAS_NEAR(d->transform()->position(), -200, 100);
  Move(0, {-500, -900});
  EXPECT_CANVAS_NEAR(d->transform()->position(), -200, -250);
  Up(0);
}

TEST_F(DragUITest, LimitWithKeepOffsetMovesByTheFingerAndStaysInsideItsCorners) {
  tv::GameObject* lo = tv::GameObject::Create("BotLeft", canvas->transform(), true);
  lo->transform()->SetAnchoredPosition({-200, -250});
  tv::GameObject* hi = tv::GameObject::Create("TopRight", canvas->transform(), true);
  hi->transform()->SetAnchoredPosition({200, 300});
  DragUI* d = MakeDrag("Piece", TypeDrag::Limit, {0, 0});
  d->limit_BotLeft = lo->transform();
  d->limit_TopRight = hi->transform();
  d->keepOffset = true;
  Step();

  Down(0, {30, -40});  // off the pivot: the piece does not jump to the finger
  Move(0, {80, 20});
  // The offset taken at the press is (30, -40), so the finger at (80, 20) puts the pivot at (80 -
  // 30, 20 + 40) = (50, 60).
  EXPECT_CANVAS_NEAR(d->transform()->position(), 50, 60);
  // Less the offset this asks for (500, 980), which is then clamped to (200, 300). Clamping the
  // finger before taking off the offset would give (170, 340) instead.
  Move(0, {530, 940});
  EXPECT_CANVAS_NEAR(d->transform()->position(), 200, 300);  // the pivot, not the finger, is held in
  // This asks for (-500, -900), past the opposite corner on both axes.
  Move(0, {-470, -940});
  EXPECT_CANVAS_NEAR(d->transform()->position(), -200, -250);
  Up(0);
}

TEST_F(DragUITest, DelayKeepsAShortTouchAClickAndFollowsALongOne) {
  DragUI* d = MakeDrag("Piece", TypeDrag::Delay, {100, 200});
  int clicks = 0;
  d->gameObject()->AddComponent<tv::Button>()->onClick.AddListener([&] { ++clicks; });
  Step();

  // 0.05 s of dragging: the object stays, the button still fires.
  Drag(0, {100, 200}, {145, 200}, 3);
  // The finger went 45 units, well over the threshold of 10, so to the event system this was a
  // drag. The mode holds the piece back until the delay has passed and lets the click through.
  EXPECT_CANVAS_NEAR(d->transform()->position(), 100, 200);
  EXPECT_EQ(clicks, 1);

  // Longer: it follows the finger, and letting go over it is no click.
  Drag(0, {100, 200}, {350, 200}, 10);
  // Ten moves at 60 frames a second last about 0.17 s, which is past the delay.
  EXPECT_CANVAS_NEAR(d->transform()->position(), 350, 200);
  EXPECT_EQ(clicks, 1);
  // The button is disabled while the piece follows the finger, so the drag's end has to switch it
  // on again.
  EXPECT_TRUE(d->button->interactable);
}

TEST_F(DragUITest, DraggingIsNoClickAndRaisesItsEventsOncePerDrag) {
  DragUI* d = MakeDrag("Piece", TypeDrag::All, {0, 0});
  tv::Button* b = d->gameObject()->AddComponent<tv::Button>();
  int clicks = 0, begins = 0, drags = 0, ends = 0;
  b->onClick.AddListener([&] { ++clicks; });
  tv::Transform* argSeen = nullptr;
  d->onBeginDrag.AddListener([&] { ++begins; });
  d->onDrag.AddListener([&] { ++drags; });
  // The event's argument is a variant. The dragged object's transform arrives as a Ref, and any
  // other kind of value would leave argSeen null and fail the check below.
  d->onEndDrag.AddListener([&](const tv::EventArg& a) {
    ++ends;
    if (auto* r = std::get_if<tv::Ref<tv::Transform>>(&a.value)) argSeen = r->get();
  });
  Step();

  Down(0, {0, 0});
  Move(0, {100, 0});
  // This is what keeps the release from counting as a click, though the finger comes up over the
  // same object it pressed.
  EXPECT_FALSE(b->interactable);  // while dragged
  Move(0, {200, 0});
  Up(0);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(b->interactable);
  EXPECT_EQ(begins, 1);
  // Two moves, two drag events: the move that starts the drag raises onBeginDrag and then counts
  // as a drag as well.
  EXPECT_EQ(drags, 2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(argSeen, d->transform());

  // A plain tap is still a click.
  Down(0, {200, 0});
  Up(0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(DragUITest, FreezingStopsDragsAndTouches) {
  DragUI* d = MakeDrag("Piece", TypeDrag::ComeBackFirstPos, {0, 0});
  tv::Button* b = d->gameObject()->AddComponent<tv::Button>();
  int ends = 0;
  d->onEndDrag.AddListener([&] { ++ends; });
  auto* img = d->GetComponent<tv::Image>();
  Step();

  // Frozen mid-drag (a level accepting the piece): it stays, and the drag is over on release.
  Down(0, {0, 0});
  Move(0, {100, 100});
  // The finger is still down here, so the drag has begun but its release has yet to come.
  d->SetActiveDrag(false);
  Move(0, {300, 300});
  EXPECT_CANVAS_NEAR(d->transform()->position(), 100, 100);
  Up(0);
  EXPECT_FALSE(d->isDraging);
  EXPECT_TRUE(b->interactable);
  // A drag frozen midway ends without onEndDrag, so a level that has just accepted the piece is
  // not asked to judge it a second time.
  EXPECT_EQ(ends, 0);
  EXPECT_CANVAS_NEAR(d->transform()->position(), 100, 100);  // no snapping back
  // Freezing also takes the image out of touch tests, so nothing is hit at the piece's position
  // any more.
  EXPECT_FALSE(img->raycastTarget);
  EXPECT_TRUE(tv::EventSystem::RaycastAll(At({100, 100})).empty());

  d->SetActiveDragNew(true);
  EXPECT_TRUE(img->raycastTarget);
  Down(0, {100, 100});
  Move(0, {-200, 50});
  EXPECT_CANVAS_NEAR(d->transform()->position(), -200, 50);
  Up(0);
  // The start position is taken anew at each drag: the piece returns to (100, 100), where it was
  // frozen, and not to the (0, 0) it was created at.
  EXPECT_CANVAS_NEAR(d->transform()->position(), 100, 100);  // back where this drag began

  d->SetActiveDragNew(false);
  EXPECT_FALSE(img->raycastTarget);
  EXPECT_FALSE(d->isCanActive);
}

TEST_F(DragUITest, OnlyTheFingerThatBeganTheDragMovesIt) {
  DragUI* d = MakeDrag("Piece", TypeDrag::All, {0, 0});
  Step();
  Down(0, {0, 0});
  Move(0, {200, 0});
  // The piece is 200 wide and centred on (200, 0), so (250, 50) does land on it.
  Down(1, {250, 50});  // a second finger on the moved object
  Move(1, {600, 600});
  EXPECT_CANVAS_NEAR(d->transform()->position(), 200, 0);
  Move(0, {-100, -100});
  EXPECT_CANVAS_NEAR(d->transform()->position(), -100, -100);
  Up(1);
  // Lifting the other finger must not end a drag it did not begin.
  EXPECT_TRUE(d->isDraging);
  Up(0);
  EXPECT_FALSE(d->isDraging);
}

TEST_F(DragUITest, WithoutACanvasNothingMoves) {
  // DragUI finds its canvas by the name "MainCanvas". Renaming it before the piece is made leaves
  // the lookup empty, although the piece still sits under the same object.
  canvas->SetName("SomethingElse");
  DragUI* d = MakeDrag("Piece", TypeDrag::All, {0, 0});
  Step();
  Drag(0, {0, 0}, {300, 300});
  EXPECT_CANVAS_NEAR(d->transform()->position(), 0, 0);
  // The drag never starts, so there is no half-begun state left to undo on release.
  EXPECT_FALSE(d->isDraging);
}

class DropTargets : public DragUITest, public ::testing::WithParamInterface<bool> {};

TEST_P(DropTargets, ADropReachesTheTargetOnlyWhenTheDraggedObjectLetsRaysThrough) {
  const bool through = GetParam();
  DragUI* plate = MakeDrag("Plate", TypeDrag::All, {-300, -300}, {300, 300});
  // This stops the plate from being dragged but not from receiving drops, as the passing case
  // shows.
  plate->isCanActive = false;
  DragUI* apple = MakeDrag("Apple", TypeDrag::All, {300, 300});
  // On release the apple lies right over the plate and was created after it, so a ray at the
  // finger meets the apple first. Letting rays through during the drag is what allows the plate to
  // be found.
  apple->dropThrough = through;
  std::vector<tv::Transform*> dropped;
  plate->onDropped.AddListener([&](const tv::EventArg& a) {
    if (auto* r = std::get_if<tv::Ref<tv::Transform>>(&a.value)) dropped.push_back(r->get());
  });
  Step();

  Drag(0, {300, 300}, {-300, -300});
  if (through) {
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0], apple->transform());
  } else {
    EXPECT_TRUE(dropped.empty());
  }
  // Letting rays through lasts only as long as the drag. If it stayed, the apple could not be
  // picked up again.
  EXPECT_TRUE(apple->GetComponent<tv::Image>()->raycastTarget);  // touchable again
}

INSTANTIATE_TEST_SUITE_P(Through, DropTargets, ::testing::Bool());

TEST_F(DragUITest, TemplateWiresTheModeAndTheEndDragJudge) {
  // The mode is written by its enumerator's name, and the target "@" stands for the object that
  // carries the component.
  const tv::Json j = tv::Json::parse(R"({
    "name": "Piece", "rect": true, "size": [200, 200], "pos": [100, 200],
    "components": [
      {"type": "Image"},
      {"type": "DropJudge"},
      {"type": "DragUI", "typeDrag": "ComeBackFirstPos", "onEndDrag": [{"target": "@", "method": "Judge"}]}
    ]})");
  std::vector<std::string> errors;
  tv::GameObject* g = tv::Templates::Build(j, "test/Piece", canvas->transform(), &errors);
  // Checked before anything else, since the lines below dereference the built object and print the
  // first error.
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(errors.empty()) << errors[0];
  auto* d = g->GetComponent<DragUI>();
  ASSERT_EQ(d->typeDrag, TypeDrag::ComeBackFirstPos);
  Step();

  Drag(0, {100, 200}, {400, -300});
  auto* judge = g->GetComponent<DropJudge>();
  // The judge is called once and before the piece snaps back. In the other order it would see
  // (100, 200) and could never accept a drop in this mode.
  ASSERT_EQ(judge->seen.size(), 1u);
  EXPECT_NEAR(judge->seen[0].x, 400, 0.05f);  // judged where it was dropped...
  EXPECT_NEAR(judge->seen[0].y, -300, 0.05f);
  EXPECT_CANVAS_NEAR(d->transform()->position(), 100, 200);  // ...then back at the start

  // An unknown mode name has to be reported as an error, not quietly replaced by a default.
  const tv::Json bad = tv::Json::parse(R"({"name": "Bad", "components": [{"type": "DragUI", "typeDrag": "Sideways"}]})");
  errors.clear();
  tv::Templates::Build(bad, "test/Bad", canvas->transform(), &errors);
  EXPECT_FALSE(errors.empty());
}

TEST_F(DragUITest, KeepInsideMovesTheLeastAndCentresWhatDoesNotFit) {
  // The area spans x -500..500, y -700..540 (the levels' picture frame).
  tv::GameObject* area = MakeBox("Frame", {0, -80}, {1000, 1240});
  struct Case { Vec2 pos, size, expected; };
  // Half the piece's size counts: at x 480 a width of 200 reaches 580, so it moves back by 80 to
  // 400. With a height of 100 the lowest centre is -700 + 50 = -650. A width of 1200 cannot fit
  // into 1000, so x goes to the area's centre, 0, while y is left alone.
  const Case cases[] = {
      {{100, 200}, {200, 200}, {100, 200}},     // inside: stays
      {{480, 200}, {200, 200}, {400, 200}},     // past the right edge
      {{-300, -900}, {200, 100}, {-300, -650}}, // below the bottom
      {{-600, 700}, {200, 200}, {-400, 440}},   // past a corner: both axes
      {{300, 0}, {1200, 100}, {0, 0}},          // wider than the area: centred across
  };
  for (const Case& c : cases) {
    tv::GameObject* g = MakeBox("Piece", c.pos, c.size);
    // A static helper working on two transforms, so neither object needs a DragUI.
    DragUI::KeepInside(g->transform(), area->transform());
    EXPECT_CANVAS_NEAR(g->transform()->position(), c.expected.x, c.expected.y);
  }
}

TEST_F(DragUITest, ALevelWithAPlayAreaGetsItsDraggablesBackInsideWhenLetGo) {
  tv::GameObject* root = MakeBox("Level", {0, 0}, {1080, 1920});
  // The level and its frame cover the piece's surroundings, so their images are taken out of touch
  // tests and leave the piece as the thing to hit.
  root->GetComponent<tv::Image>()->raycastTarget = false;
  tv::GameObject* frame = MakeBox("Frame", {0, -80}, {1000, 1240}, root);
  frame->GetComponent<tv::Image>()->raycastTarget = false;
  auto* level = root->AddComponent<BaseLevel>();
  // The area is set on the level alone. The piece is given no limit of its own, so the correction
  // has to come through the level above it.
  level->playArea = frame->transform();
  tv::GameObject* piece = MakeBox("Piece", {0, 0}, {200, 200}, root);
  piece->AddComponent<DragUI>();
  Step();
  Down(0, {0, 0});
  for (int i = 1; i <= 4; ++i) Move(0, Vec2::Lerp({0, 0}, {520, -900}, i / 4.f));
  EXPECT_CANVAS_NEAR(piece->transform()->position(), 520, -900);  // the finger may go past the edge...
  Up(0);
  // The frame ends at x 500 and y -700, and the piece is 200 on each side, so its centre may go no
  // further than 500 - 100 = 400 and -700 + 100 = -600.
  EXPECT_CANVAS_NEAR(piece->transform()->position(), 400, -600);  // ...the piece comes back inside
}

}  // namespace
