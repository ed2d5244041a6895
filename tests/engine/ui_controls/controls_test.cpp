// The user-interface controls, driven through the input injector frame by frame on a
// canvas whose units are screen units (1080x1920, origin at the screen centre).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/core/Utf8.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace tv;

namespace {

class Controls : public ::testing::Test {
 protected:
  // The fixture never deletes this; clearing the world in TearDown disposes of it, and the pointer
  // must not be used after that.
  GameObject* canvas = nullptr;

  void SetUp() override {
    World::Get().Clear();
    EventSystem::Install();
    // The threshold is static and so shared between tests. It is set here because the drag checks
    // count on a drag starting after 10 units.
    EventSystem::dragThreshold = 10.f;
    canvas = GameObject::Create("MainCanvas", nullptr, true);
    canvas->AddComponent<Canvas>();
  }
  void TearDown() override { World::Get().Clear(); }

  // A null parent means the canvas. The size delta equals the size only while the anchors
  // coincide; callers that stretch the anchors afterwards have to pass or set a delta relative to
  // the parent, such as 0 for the full width.
  GameObject* Rect(const std::string& name, Transform* parent, Vec2 pos, Vec2 size) {
    GameObject* g = GameObject::Create(name, parent ? parent : canvas->transform(), true);
    g->transform()->SetSizeDelta(size);
    g->transform()->SetAnchoredPosition(pos);
    return g;
  }
  // Pointer events take screen positions, while the tests think in offsets from the centre: At({0,
  // 300}) is (540, 1260) on the 1080x1920 screen.
  static Vec2 At(Vec2 canvasPos) { return Screen::center() + canvasPos; }
  // Gives a world position, for calls such as ParticleBurst::Emit that do not take canvas units.
  Vec3 canvasTransformPoint(Vec2 p) const { return canvas->transform()->TransformPoint({p.x, p.y, 0}); }
  // Injected input takes effect when a frame runs, so a check on its result needs a Step first.
  static void Step(int n = 1) { World::Get().Advance(n); }
  // A drag in `frames` moves of equal length, then the finger lifts.
  static void Drag(Vec2 from, Vec2 to, int frames) {
    // Press, moves and release each get a frame of their own, so the frame count sets the speed of
    // the finger: 300 units in 10 frames is 30 a frame, and the same distance in 2 frames would be
    // a flick.
    InputInjector::PointerDown(0, At(from));
    Step();
    for (int i = 1; i <= frames; ++i) {
      // The cast keeps the division in floats; with integers the finger would stay at the start
      // until the last move.
      InputInjector::PointerMove(0, At(Vec2::Lerp(from, to, static_cast<float>(i) / frames)));
      Step();
    }
    InputInjector::PointerUp(0);
    Step();
  }
};

// ---- Text -------------------------------------------------------------------

TEST_F(Controls, TextWrapsInANarrowRectAndBestFitShrinks) {
  const std::string longText = "The quick brown fox jumps over the lazy dog near the river bank";
  Text* wide = Rect("Wide", nullptr, {0, 0}, {2000, 200})->AddComponent<Text>();
  Text* narrow = Rect("Narrow", nullptr, {0, 0}, {300, 200})->AddComponent<Text>();
  wide->text = narrow->text = longText;
  EXPECT_EQ(wide->lineCount(), 1);
  EXPECT_GE(narrow->lineCount(), 3);
  // Three lines or more against one: the factor 2.5 leaves room for line spacing that does not add
  // up to exact multiples.
  EXPECT_GT(narrow->preferredHeight(), wide->preferredHeight() * 2.5f);
  EXPECT_FLOAT_EQ(narrow->preferredWidth(), wide->preferredWidth());  // unwrapped width
  // The rect changing is seen without any call.
  narrow->transform()->SetSizeDelta({2000, 200});
  EXPECT_EQ(narrow->lineCount(), 1);

  Text* fit = Rect("Fit", nullptr, {0, 0}, {300, 120})->AddComponent<Text>();
  fit->text = longText;
  fit->bestFit = true;
  fit->minSize = 10;
  fit->maxSize = 60;
  EXPECT_LT(fit->fittedSize(), 60);
  EXPECT_GE(fit->fittedSize(), 10);
  // The rect is 120 high; the extra half unit allows for rounding in the layout.
  EXPECT_LE(fit->Layout().height, 120.5f);
  // The fit is worked out afresh for new text, so a short string returns to maxSize instead of
  // keeping the shrunken size.
  fit->text = "Hi";
  EXPECT_EQ(fit->fittedSize(), 60);
}

TEST_F(Controls, TextAlignmentReadsNamesAndNumbers) {
  std::vector<std::string> errors;
  Json j = Json::parse(R"({"name": "L", "rect": true, "size": [400, 100], "children": [
      {"name": "A", "rect": true, "components": [{"type": "Text", "text": "x", "alignment": "MiddleCenter"}]},
      {"name": "B", "rect": true, "components": [{"type": "Text", "text": "x", "alignment": 8}]}]})");
  GameObject* g = Templates::Build(j, "test", canvas->transform(), &errors);
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(g->transform()->Find("A")->gameObject()->GetComponent<Text>()->alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(g->transform()->Find("B")->gameObject()->GetComponent<Text>()->alignment, TextAnchor::LowerRight);
  // Labels do not take pointer hits by default. The input field tests depend on this, as their
  // labels cover nearly all of the field that has to receive the press.
  EXPECT_FALSE(g->transform()->Find("A")->gameObject()->GetComponent<Text>()->raycastTarget);

  // Cleared so that the count of exactly one error below belongs to the second build alone.
  errors.clear();
  Json bad = Json::parse(R"({"name": "L", "rect": true, "components": [{"type": "Text", "alignment": "Middle"}]})");
  Templates::Build(bad, "bad", canvas->transform(), &errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("alignment"), std::string::npos);
}

// ---- InputField ---------------------------------------------------------------

TEST_F(Controls, InputFieldFiltersByContentType) {
  // A limit of 0 means no limit. Typed digits of either script are stored as ASCII, and refused
  // characters are dropped one by one without rejecting the rest: in "3.1.4" the second point goes
  // and the 4 after it stays, giving "3.14".
  struct Case {
    InputContentType type;
    int limit;
    std::string typed, expected;
  } cases[] = {
      {InputContentType::IntegerNumber, 0, "۱۲", "12"},          // Persian digits
      {InputContentType::IntegerNumber, 0, "٣4", "34"},          // Arabic-Indic and ASCII mixed
      {InputContentType::IntegerNumber, 0, "1a2b", "12"},        // letters refused
      {InputContentType::IntegerNumber, 0, "-5-", "-5"},         // a minus only first
      {InputContentType::DecimalNumber, 0, "3.1.4", "3.14"},     // one decimal point
      {InputContentType::Pin, 0, "-1x2", "12"},
      {InputContentType::Alphanumeric, 0, "a-b c۳", "abc3"},
      {InputContentType::Standard, 3, "hello", "hel"},           // character limit
      {InputContentType::Standard, 2, "سلام", "سل"},             // limit counts characters, not bytes
      {InputContentType::Standard, 0, "a\nb\tc", "abc"},         // no control characters
  };
  for (const Case& c : cases) {
    InputField* f = Rect("F", nullptr, {0, 0}, {400, 100})->AddComponent<InputField>();
    f->contentType = c.type;
    f->characterLimit = c.limit;
    // Type feeds the filter directly and needs no focus, unlike text that arrives through the
    // injector.
    f->Type(c.typed);
    EXPECT_EQ(f->text, c.expected) << c.typed;
  }
  InputField* f = Rect("N", nullptr, {0, 0}, {400, 100})->AddComponent<InputField>();
  f->contentType = InputContentType::IntegerNumber;
  // SetText passes through the same filter as typing, so the stored text is already "12" when it
  // is parsed. "abc" loses every letter below, and the empty text that remains does not parse.
  f->SetText("۱۲");
  int v = 0;
  EXPECT_TRUE(f->TryGetInt(&v));
  EXPECT_EQ(v, 12);
  f->SetText("abc");
  EXPECT_EQ(f->text, "");
  EXPECT_FALSE(f->TryGetInt(&v));
}

TEST_F(Controls, InputFieldShowsItsTextThroughTheDisplayTransformAndFollowsIt) {
  InputField* f = Rect("Field", nullptr, {0, 0}, {400, 100})->AddComponent<InputField>();
  Text* label = Rect("Text", f->transform(), {0, 0}, {380, 90})->AddComponent<Text>();
  f->textComponent = label;
  f->contentType = InputContentType::IntegerNumber;
  bool persian = true;
  // The transform is one static function shared by the fields, and this lambda refers to locals of
  // the test. It changes what the label shows and leaves the stored text alone.
  InputField::DisplayText() = [&](const std::string& s) { return persian ? ToPersianDigits(s) : s; };
  f->Type("۱2");
  Step();
  EXPECT_EQ(f->text, "12");  // the answer checks read 0-9
  EXPECT_EQ(label->text, "۱۲");
  persian = false;  // a language change shows on the next frame
  // Nothing on the field has changed here, so the label can only follow if the field runs the
  // transform again on later frames.
  Step();
  EXPECT_EQ(label->text, "12");
  // Must be reset before the test returns: the lambda would otherwise outlive the locals it refers
  // to and be called by the next field that updates its label.
  InputField::DisplayText() = nullptr;
}

TEST_F(Controls, InputFieldTypesFromTheKeyboardWhileFocused) {
  GameObject* box = Rect("Field", nullptr, {0, 300}, {500, 120});
  // The press needs something to hit, and the Image provides it; the two labels on top let the
  // pointer through.
  box->AddComponent<Image>();
  InputField* f = box->AddComponent<InputField>();
  Text* label = Rect("Text", box->transform(), {0, 0}, {480, 100})->AddComponent<Text>();
  Text* hint = Rect("Placeholder", box->transform(), {0, 0}, {480, 100})->AddComponent<Text>();
  hint->text = "Type a number";
  f->textComponent = label;
  f->placeholder = hint;
  f->contentType = InputContentType::IntegerNumber;
  f->characterLimit = 3;
  std::vector<std::string> changes, ends;
  // std::get throws if the event carries another type, so these listeners also check that the
  // argument is a string.
  f->onValueChanged.AddListener([&](const EventArg& a) { changes.push_back(std::get<std::string>(a.value)); });
  f->onEndEdit.AddListener([&](const EventArg& a) { ends.push_back(std::get<std::string>(a.value)); });

  // Text typed without focus is discarded, not kept for later: the 9 does not turn up in "456"
  // further down.
  InputInjector::TypeText("9");  // not focused: ignored
  Step(2);
  EXPECT_EQ(f->text, "");
  EXPECT_TRUE(hint->gameObject()->activeSelf());

  // Press and release are queued in the same frame and still count as a click, which gives the
  // field its focus.
  InputInjector::PointerDown(0, At({0, 300}));
  InputInjector::PointerUp(0);
  Step(2);
  ASSERT_TRUE(f->isFocused());
  EXPECT_TRUE(Input::textInputActive());

  // Traced through the filter: the Persian 4 becomes 4, x is dropped, the Persian 5 becomes 5, 6
  // fills the limit and 7 is refused.
  InputInjector::TypeText("۴x۵67");  // Persian keyboard; the limit stops at three digits
  Step();
  EXPECT_EQ(f->text, "456");
  EXPECT_EQ(label->text, "456");
  EXPECT_FALSE(hint->gameObject()->activeSelf());
  // The test never creates this object; the field adds it under its text component.
  Transform* caret = label->transform()->Find("Caret");
  ASSERT_NE(caret, nullptr);
  EXPECT_TRUE(caret->gameObject()->activeSelf());

  InputInjector::KeyDown(Key::Backspace);
  Step();
  // The key is released a frame later, and the backspace has removed one character in all.
  InputInjector::KeyUp(Key::Backspace);
  Step();
  EXPECT_EQ(f->text, "45");
  // The caret blinks (off for half of each period).
  bool seenOff = false;
  // Watches frame by frame for up to a second and stops at the first frame with the caret off, so
  // the test does not depend on the exact blink period.
  for (int i = 0; i < 60 && !seenOff; ++i) {
    Step();
    seenOff = !caret->gameObject()->activeSelf();
  }
  EXPECT_TRUE(seenOff);

  InputInjector::KeyDown(Key::Return);
  Step();
  EXPECT_FALSE(f->isFocused());
  EXPECT_FALSE(Input::textInputActive());
  // The five characters typed together gave one change event carrying the final text, not one for
  // each character.
  EXPECT_EQ(changes, (std::vector<std::string>{"456", "45"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"45"}));

  // Focus again, then a press elsewhere ends the edit.
  InputInjector::KeyUp(Key::Return);
  InputInjector::PointerDown(0, At({0, 300}));
  InputInjector::PointerUp(0);
  Step(2);
  ASSERT_TRUE(f->isFocused());
  // The field spans y from 240 to 360, so this press lands outside it. The end of the edit is
  // reported again even though the text did not change.
  InputInjector::PointerDown(0, At({0, -500}));
  Step();
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(ends.size(), 2u);
}

// ---- GridLayout -----------------------------------------------------------------

TEST_F(Controls, GridLayoutPlacesActiveChildrenInRows) {
  GameObject* grid = Rect("Grid", nullptr, {0, 0}, {600, 800});
  GridLayout* layout = grid->AddComponent<GridLayout>();
  layout->cellSize = {100, 80};
  layout->spacing = {10, 20};
  // The checks below read 5 as the left padding and 7 as the top padding.
  layout->padding = {5, 0, 7, 0};
  layout->constraint = GridLayout::Constraint::FixedColumnCount;
  layout->constraintCount = 3;
  std::vector<GameObject*> kids;
  // The children start at 10x10 to show that the layout sets their size as well as their place.
  for (int i = 0; i < 8; ++i) kids.push_back(Rect("C" + std::to_string(i), grid->transform(), {0, 0}, {10, 10}));
  kids[2]->SetActive(false);  // skipped: the others close up
  Step();

  // Top-left of the grid rect in the grid's local space.
  Vec2 topLeft{-300, 400};
  // Cells are numbered by active children, so kids[3] moves up into the slot of the hidden
  // kids[2].
  std::vector<GameObject*> shown = {kids[0], kids[1], kids[3], kids[4], kids[5], kids[6], kids[7]};
  for (size_t i = 0; i < shown.size(); ++i) {
    int col = static_cast<int>(i) % 3, row = static_cast<int>(i) / 3;
    Vec3 centre = shown[i]->transform()->localPosition();
    // Columns are 110 apart (100 + 10) and rows 100 apart (80 + 20); 50 and 40 lead to the cell
    // centre. For i = 4, in column 1 and row 1, that is x = -300 + 5 + 110 + 50 = -135 and y = 400
    // - (7 + 100 + 40) = 253.
    EXPECT_FLOAT_EQ(centre.x, topLeft.x + 5 + col * 110 + 50) << i;
    EXPECT_FLOAT_EQ(centre.y, topLeft.y - (7 + row * 100 + 40)) << i;
    EXPECT_EQ(shown[i]->transform()->size(), Vec2(100, 80));
  }
  // Showing the hidden child lays out again on the next frame.
  kids[2]->SetActive(true);
  Step();
  // The child returns to its sibling place, the third cell, at x = -25, and kids[3] is pushed to
  // the start of the second row.
  EXPECT_FLOAT_EQ(kids[2]->transform()->localPosition().x, topLeft.x + 5 + 2 * 110 + 50);
  EXPECT_FLOAT_EQ(kids[3]->transform()->localPosition().y, topLeft.y - (7 + 100 + 40));

  layout->fitHeight = true;
  Step();
  // Eight children in three columns need three rows: 7 + 240 + 40 = 287.
  EXPECT_FLOAT_EQ(grid->transform()->size().y, 7 + 3 * 80 + 2 * 20);
}

// ---- ScrollRect ------------------------------------------------------------------

class Scroll : public Controls {
 protected:
  ScrollRect* scroll = nullptr;
  Transform* content = nullptr;
  void SetUp() override {
    Controls::SetUp();
    // The view is 1085 high and the content 2000, which leaves 915 units to scroll. The limits in
    // the tests come from this difference.
    GameObject* view = Rect("View", nullptr, {0, 0}, {600, 1085});
    // The Image receives the drags; its low alpha does not stop it from being hit.
    view->AddComponent<Image>()->color = Color(1, 1, 1, 0.1f);
    GameObject* c = Rect("Content", view->transform(), {0, 0}, {0, 2000});
    content = c->transform();
    // With anchors and pivot at the top edge, position 0 shows the start of the list and a larger
    // y scrolls further down.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    // Set after the anchors: with the width stretched, a delta of 0 means as wide as the view,
    // while the height is still the plain 2000.
    content->SetSizeDelta({0, 2000});
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
  }
};

TEST_F(Scroll, ContentPositionIsKeptWithinTheEnds) {
  // The test adds no clipper, so the ScrollRect must have brought its own.
  EXPECT_NE(scroll->gameObject()->GetComponent<RectClipper>(), nullptr);
  struct Case { float asked, kept; } cases[] = {{0, 0}, {915, 915}, {400, 400}, {-50, 0}, {1200, 915}};
  for (const Case& c : cases) {
    scroll->SetContentPosition({0, c.asked});
    EXPECT_FLOAT_EQ(scroll->contentPosition().y, c.kept) << c.asked;
  }
  scroll->SetContentPosition({0, 0});
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);  // at the top
  // The normalized value runs from 1 at the top to 0 at the bottom, so y = (1 - n) * 915; 0.5
  // gives 457.5.
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(scroll->contentPosition().y, 915, 0.01);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(scroll->contentPosition().y, 457.5f, 0.01);
}

TEST_F(Scroll, DragMovesTheContentThenInertiaCarriesItAndTheEndsHold) {
  Drag({0, -200}, {0, 100}, 10);  // finger up 300 units: the list moves up with it
  float released = scroll->contentPosition().y;
  // The content starts to follow once the finger has passed the threshold, so about 290 of the 300
  // units arrive. The tolerance is roughly one 30-unit move.
  EXPECT_NEAR(released, 300 - EventSystem::dragThreshold, 31);
  Step(5);
  EXPECT_GT(scroll->contentPosition().y, released);  // still gliding
  Step(300);
  // An exact zero is expected after five seconds, so the glide has to stop outright and not just
  // keep shrinking.
  EXPECT_EQ(scroll->velocity, Vec2());
  EXPECT_LE(scroll->contentPosition().y, 915.01f);

  // Pulled past the top end it springs back.
  scroll->SetContentPosition({0, 0});
  Step();
  Drag({0, 0}, {0, -300}, 6);
  EXPECT_LT(scroll->contentPosition().y, 0);
  EXPECT_GT(scroll->contentPosition().y, -300);  // rubber band: less than the finger
  // Two seconds for the spring to bring the content back; half a unit of rest is accepted.
  Step(120);
  EXPECT_NEAR(scroll->contentPosition().y, 0, 0.5);
}

// ---- Carousel -------------------------------------------------------------------

class CarouselTest : public Controls {
 protected:
  Carousel* carousel = nullptr;
  std::vector<int> reports;
  void SetUp() override {
    Controls::SetUp();
    GameObject* view = Rect("View", nullptr, {0, 0}, {600, 400});
    view->AddComponent<Image>();
    // Five cards with their centres 500 apart fill the 2500 units. Content and cards are anchored
    // at the left edge, so card i is centred by moving the content 500 * i to the left.
    GameObject* c = Rect("Content", view->transform(), {0, 0}, {2500, 400});
    c->transform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    c->transform()->SetPivot({0, 0.5f});
    for (int i = 0; i < 5; ++i) {
      GameObject* card = Rect("Card" + std::to_string(i), c->transform(), {0, 0}, {400, 300});
      card->transform()->SetAnchors({0, 0.5f}, {0, 0.5f});
      card->transform()->SetAnchoredPosition({250.f + i * 500.f, 0});
    }
    carousel = view->AddComponent<Carousel>();
    carousel->content = c->transform();
    // Set before the first Step, because centring the first card already sends a report that the
    // test expects.
    carousel->onCentered = [this](int i) { reports.push_back(i); };
    Step();  // Start centres the first card
  }
};

TEST_F(CarouselTest, ReportsTheCardCentredAfterADrag) {
  EXPECT_EQ(carousel->centeredIndex(), 0);
  EXPECT_EQ(reports, std::vector<int>{0});

  // 15 units a frame is too slow for a flick. The content moves by nearly 600, closest to card 1
  // at 500, so it settles there and not on card 2 at 1000.
  Drag({200, 0}, {-400, 0}, 40);  // a slow drag of more than one card to the left
  Step(60);
  EXPECT_EQ(carousel->centeredIndex(), 1);
  EXPECT_EQ(reports, (std::vector<int>{0, 1}));
  // Card 1 rests exactly in the middle of the viewport.
  Vec3 card = carousel->content->GetChild(1)->position();
  EXPECT_NEAR(card.x, carousel->transform()->position().x, 1e-3);

  // 150 units are less than half the distance between cards, so by position alone it would fall
  // back to card 1; the 75 units a frame carry it on.
  Drag({0, 0}, {-150, 0}, 2);  // a quick flick goes on to the next card
  Step(60);
  EXPECT_EQ(reports.back(), 2);

  carousel->Prev();
  Step(60);
  EXPECT_EQ(reports.back(), 1);
  // Without animation the snap and its report happen inside the call, so no Step is needed before
  // the check.
  carousel->SnapTo(99, false);  // clamped to the last card
  EXPECT_EQ(reports.back(), 4);
  // Already on the last card: Next must stay there and not wrap round to the first.
  carousel->Next();
  Step(60);
  EXPECT_EQ(carousel->centeredIndex(), 4);
}

// ---- Slider -------------------------------------------------------------------------

TEST_F(Controls, SliderFollowsTheHandleDrag) {
  GameObject* root = Rect("Slider", nullptr, {0, 0}, {400, 40});
  root->AddComponent<Image>();
  GameObject* fillArea = Rect("Fill Area", root->transform(), {0, 0}, {0, 0});
  // Stretched anchors with a zero size delta make the area match the track, so fractions of the
  // area are fractions of the slider.
  fillArea->transform()->SetAnchors({0, 0}, {1, 1});
  GameObject* fill = Rect("Fill", fillArea->transform(), {0, 0}, {0, 0});
  GameObject* area = Rect("Handle Area", root->transform(), {0, 0}, {0, 0});
  area->transform()->SetAnchors({0, 0}, {1, 1});
  GameObject* handle = Rect("Handle", area->transform(), {0, 0}, {40, 0});
  handle->AddComponent<Image>();
  Slider* s = root->AddComponent<Slider>();
  s->fillRect = fill->transform();
  s->handleRect = handle->transform();
  s->minValue = 0;
  s->maxValue = 10;
  std::vector<float> values;
  s->onValueChanged.AddListener([&](const EventArg& a) { values.push_back(std::get<float>(a.value)); });
  // Sets the starting value without an event, so that the list holds only the changes made by the
  // pointer when it is counted below.
  s->SetValueWithoutNotify(0);

  // Press on the track at 75%: the value jumps there.
  InputInjector::PointerDown(0, At({100, 0}));
  Step();
  // The track runs from -200 to 200, so x = 100 lies at 300 / 400 = 0.75 of it, which is 7.5 on
  // the 0 to 10 range.
  EXPECT_NEAR(s->value, 7.5f, 1e-3);
  EXPECT_NEAR(handle->transform()->position().x, root->transform()->TransformPoint({100, 0, 0}).x, 1e-4);
  EXPECT_NEAR(fill->transform()->anchorMax().x, 0.75f, 1e-4);
  // Drag left to 25% and past the start.
  InputInjector::PointerMove(0, At({-100, 10}));
  Step();
  EXPECT_NEAR(s->value, 2.5f, 1e-3);
  // Beyond the left end of the track, so the value is clamped to minValue.
  InputInjector::PointerMove(0, At({-400, 10}));
  Step();
  EXPECT_EQ(s->value, 0);
  InputInjector::PointerUp(0);
  Step();
  // One event for each of 7.5, 2.5 and 0; lifting the finger adds none.
  ASSERT_EQ(values.size(), 3u);

  // Grabbing the handle off-centre does not make it jump; whole numbers round.
  s->wholeNumbers = true;
  s->SetValue(5);
  Step();
  // The handle is 40 wide and centred at x = 0 for value 5, so 15 is still on it. On the bare
  // track the same press would ask for 5.375.
  InputInjector::PointerDown(0, At({15, 0}));  // 15 units right of the handle's centre
  Step();
  EXPECT_EQ(s->value, 5);
  // One step is 400 / 10 = 40 units, so 44 units make 1.1 steps; 5 + 1.1 rounds to 6.
  InputInjector::PointerMove(0, At({15 + 44, 0}));  // +1.1 steps
  Step();
  EXPECT_EQ(s->value, 6);
  InputInjector::PointerUp(0);
  Step();
}

// ---- ParticleBurst ----------------------------------------------------------------------

TEST_F(Controls, ParticleBurstFliesFallsAndFades) {
  ParticleBurst* p = Rect("Fx", nullptr, {0, 0}, {10, 10})->AddComponent<ParticleBurst>();
  // Equal minimum and maximum take the randomness out of lifetime and speed, so the positions can
  // be worked out by hand.
  p->lifetimeMin = p->lifetimeMax = 0.5f;
  p->speedMin = p->speedMax = 600;  // canvas units a second
  p->angle = 0;
  p->spread = 0;                    // straight to the right
  p->gravity = {0, -1200};
  p->maxParticles = 30;
  Vec3 at = canvasTransformPoint({100, 200});
  p->Emit(at, 20);
  // 20 and 20 would make 40; the second burst adds just the 10 that still fit under maxParticles.
  p->Emit(at, 20);  // capped
  EXPECT_EQ(p->aliveCount(), 30);
  Step(15);  // 0.25 s
  // An assertion, because the first particle is read below and must exist.
  ASSERT_EQ(p->aliveCount(), 30);
  // x = 600 t, y = -600 t^2 in canvas units; world units are 1/192 of them.
  Vec3 moved = (p->particles()[0].position - at) * 192.f;
  EXPECT_NEAR(moved.x, 150, 3);
  // At t = 0.25 the formulas give 150 and -37.5. Moving in whole frames drifts a little from the
  // exact curve, about 2.5 units in y if speed is updated before position, hence the tolerances.
  EXPECT_NEAR(moved.y, -37.5f, 4);
  // 31 frames in all are 0.517 s, just past the 0.5 s lifetime.
  Step(16);
  EXPECT_EQ(p->aliveCount(), 0);
}

}  // namespace
