// The pointer event system and the controls on it, driven through the input injector
// frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Toggle.h"

using namespace tv;

namespace {

// Shared by the recorder components below. An entry is appended as each handler runs, so a test
// can check the order of events across objects as well as their number. SetUp empties it.
std::vector<std::string> g_log;

// Adds nothing to Graphic; it gives raycasts something to hit without bringing in any event
// handler of its own.
class Box : public Graphic {};

// Logs every pointer event it gets as "<event> <object>".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
 public:
  void OnPointerEnter(PointerEventData&) override { Log("enter"); }
  void OnPointerExit(PointerEventData&) override { Log("exit"); }
  void OnPointerDown(PointerEventData&) override { Log("down"); }
  void OnPointerUp(PointerEventData&) override { Log("up"); }
  void OnPointerClick(PointerEventData&) override { Log("click"); }
  void OnBeginDrag(PointerEventData&) override { Log("begin"); }
  void OnDrag(PointerEventData&) override { Log("drag"); }
  void OnEndDrag(PointerEventData&) override { Log("end"); }
  void OnDrop(PointerEventData&) override { Log("drop"); }

 private:
  // The entry carries the object's name, so one log can tell apart several recorders, as the drag
  // test does with Item and Slot.
  void Log(const std::string& what) { g_log.push_back(what + " " + name()); }
};

// Handles only dragging (a panel that moves, say).
class DragOnly : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  void OnBeginDrag(PointerEventData&) override { g_log.push_back("begin " + name()); }
  void OnDrag(PointerEventData&) override { g_log.push_back("drag " + name()); }
  void OnEndDrag(PointerEventData&) override { g_log.push_back("end " + name()); }
};

// Hears only enter, exit, down and up.
class Hover : public Component,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler {
 public:
  void OnPointerEnter(PointerEventData&) override { g_log.push_back("enter " + name()); }
  void OnPointerExit(PointerEventData&) override { g_log.push_back("exit " + name()); }
  void OnPointerDown(PointerEventData&) override { g_log.push_back("down " + name()); }
  void OnPointerUp(PointerEventData&) override { g_log.push_back("up " + name()); }
};

// Put beside a Button to show that the release reaches other components on the pressed object,
// even when a drag has cost the button its click.
class UpOnly : public Component, public IPointerUpHandler {
 public:
  void OnPointerUp(PointerEventData&) override { g_log.push_back("up " + name()); }
};

// These entries carry no object name, so a test using two of these must make sure by its set-up
// which one can answer.
class MouseRecorder : public Component, public IMouseHandlers {
 public:
  void OnMouseDown() override { g_log.push_back("mdown"); }
  void OnMouseDrag() override { g_log.push_back("mdrag"); }
  void OnMouseUp() override { g_log.push_back("mup"); }
  void OnMouseUpAsButton() override { g_log.push_back("mbutton"); }
};

// Needs an exact match of the whole entry: "up Ok" does not count "up Okay". Each comparison adds
// 0 or 1.
int Count(const std::string& entry) {
  int n = 0;
  for (auto& e : g_log) n += e == entry;
  return n;
}

// The world, the event system and the log outlive a single test, so the fixture resets them around
// each one and builds a new root canvas.
class PointerEvents : public ::testing::Test {
 protected:
  GameObject* canvas = nullptr;

  // Also called directly by tests that loop over cases, so it has to leave a full fresh start:
  // empty world, default picker, threshold of 10, empty log, new canvas. Clearing the world
  // destroys the old canvas, which is why `canvas` is assigned again here.
  void SetUp() override {
    World::Get().Clear();
    EventSystem::Install();
    EventSystem::SetWorldPicker(nullptr);
    EventSystem::dragThreshold = 10.f;
    g_log.clear();
    canvas = GameObject::Create("MainCanvas", nullptr, true);
    canvas->transform()->SetSizeDelta({1080, 1920});
    // At 1/192 world unit per canvas unit, the 1080 x 1920 canvas measures 5.625 x 10 world units.
    canvas->transform()->SetLocalScale({1 / 192.f, 1 / 192.f, 1});
  }
  // A picker set by a test may hold a raw object pointer, so it is dropped before the world that
  // owns the object is cleared.
  void TearDown() override {
    EventSystem::SetWorldPicker(nullptr);
    World::Get().Clear();
  }

  // A box of `size` canvas units centred at `pos` (canvas units from the screen centre).
  GameObject* MakeBox(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size = {200, 200}) {
    // A null parent means the root canvas. Boxes made later under the same parent are later
    // siblings, and so lie on top.
    GameObject* g = GameObject::Create(name, (parent ? parent : canvas)->transform(), true);
    g->transform()->SetSizeDelta(size);
    g->transform()->SetAnchoredPosition(pos);
    g->AddComponent<Box>();
    return g;
  }
  // The listener keeps the raw `clicks` pointer, so the counter must outlive every tap that can
  // reach the button.
  Button* MakeButton(const std::string& name, GameObject* parent, Vec2 pos, int* clicks) {
    Button* b = MakeBox(name, parent, pos)->AddComponent<Button>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  // Adds the offset unscaled: the tests count one canvas unit as one unit of pointer position,
  // measured from the screen centre.
  static Vec2 At(Vec2 canvasPos) { return Screen::center() + canvasPos; }
  static void Step(int n = 1) { World::Get().Advance(n); }
  // Queues the press and the release together before any frame runs, then advances two frames. The
  // release names no position, so the finger lifts where it went down. Tests that must look at the
  // state while a finger is held inject the two halves themselves.
  static void Tap(int finger, Vec2 canvasPos) {
    InputInjector::PointerDown(finger, At(canvasPos));
    InputInjector::PointerUp(finger);
    Step(2);
  }
  // Relies on RaycastAll listing the topmost hit first, and reads the first entry only when there
  // is one.
  static std::string TopName(Vec2 canvasPos) {
    auto hits = EventSystem::RaycastAll(At(canvasPos));
    return hits.empty() ? "" : hits[0].gameObject->name();
  }
};

TEST_F(PointerEvents, RaycastFindsTheTopmostTargetFirst) {
  // The arrange step is a plain function pointer, so the lambdas in the table cannot capture; they
  // get both boxes as arguments instead.
  struct Case {
    const char* what;
    void (*arrange)(GameObject* back, GameObject* front);
    const char* expected;
  };
  const Case cases[] = {
      {"later sibling is on top", [](GameObject*, GameObject*) {}, "Front"},
      {"raycastTarget off lets the pointer through",
       [](GameObject*, GameObject* f) { f->GetComponent<Graphic>()->raycastTarget = false; }, "Back"},
      {"group that does not block lets it through",
       [](GameObject*, GameObject* f) { f->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, "Back"},
      {"group that blocks keeps it", [](GameObject*, GameObject* f) { f->AddComponent<CanvasGroup>(); }, "Front"},
      {"inactive object is not hit", [](GameObject*, GameObject* f) { f->SetActive(false); }, "Back"},
      {"disabled graphic is not hit",
       [](GameObject*, GameObject* f) { f->GetComponent<Graphic>()->SetEnabled(false); }, "Back"},
      {"moved behind", [](GameObject*, GameObject* f) { f->transform()->SetAsFirstSibling(); }, "Back"},
      {"transparent still catches", [](GameObject*, GameObject* f) { f->GetComponent<Graphic>()->color.a = 0; },
       "Front"},
  };
  for (const Case& c : cases) {
    // Each case changes the front box for good, so the scene is rebuilt rather than put back.
    World::Get().Clear();
    SetUp();
    GameObject* back = MakeBox("Back", nullptr, {0, 0}, {400, 400});
    // Front spans x from -50 to 150 and Back from -200 to 200. The probe at x = 50 lies inside
    // both, so only the stacking and the flags decide the answer.
    GameObject* front = MakeBox("Front", nullptr, {50, 0}, {200, 200});
    c.arrange(back, front);
    EXPECT_EQ(TopName({50, 0}), c.expected) << c.what;
  }
}

// Parent spans x from -200 to 200, Child -50 to 50 and Sibling 100 to 500. So x = 150 lies in both
// Parent and Sibling, and the later sibling wins; x = -150 lies in Parent alone, and y = 700 is
// above all three.
TEST_F(PointerEvents, ChildrenAreAboveParentsAndSortedCanvasesAboveOthers) {
  GameObject* parent = MakeBox("Parent", nullptr, {0, 0}, {400, 400});
  MakeBox("Child", parent, {0, 0}, {100, 100});
  MakeBox("Sibling", nullptr, {300, 0}, {400, 400});
  EXPECT_EQ(TopName({0, 0}), "Child");
  EXPECT_EQ(TopName({150, 0}), "Sibling");
  EXPECT_EQ(TopName({-150, 0}), "Parent");
  EXPECT_EQ(TopName({0, 700}), "");

  // A second root canvas drawn at a higher order covers the first, whatever the sibling order.
  GameObject* popup = GameObject::Create("Popup", nullptr, true);
  popup->transform()->SetSizeDelta({1080, 1920});
  popup->transform()->SetLocalScale({1 / 192.f, 1 / 192.f, 1});
  popup->AddComponent<SortingGroup>()->sortingOrder = 5;
  MakeBox("Dialog", popup, {0, 0}, {300, 300});
  // The first canvas gets a group too, left at its default order, so that both roots are compared
  // by sorting order. Popup then becomes the first sibling, which alone would put it behind.
  canvas->AddComponent<SortingGroup>();
  popup->transform()->SetAsFirstSibling();
  EXPECT_EQ(TopName({0, 0}), "Dialog");
}

TEST_F(PointerEvents, DragThresholdSeparatesClicksFromDrags) {
  struct Case {
    float move;
    int clicks;
    int begins;
  };
  // With the threshold at 10, moves of 5 and 9.9 remain clicks, and 20 becomes a drag that takes
  // the click away.
  for (const Case c : {Case{5, 1, 0}, Case{9.9f, 1, 0}, Case{20, 0, 1}}) {
    World::Get().Clear();
    SetUp();
    int clicks = 0;
    // Ok has no drag handler, so the drag goes up to its parent Panel. Ok reaches 100 units from
    // its centre, so even the move of 20 ends over it: the click is lost to the drag, not to
    // lifting elsewhere.
    GameObject* panel = MakeBox("Panel", nullptr, {0, 0}, {800, 800});
    panel->AddComponent<DragOnly>();
    MakeButton("Ok", panel, {0, 0}, &clicks)->gameObject()->AddComponent<UpOnly>();

    InputInjector::PointerDown(0, At({0, 0}));
    Step();
    InputInjector::PointerMove(0, At({c.move, 0}));
    Step();
    InputInjector::PointerUp(0);
    Step();
    EXPECT_EQ(clicks, c.clicks) << c.move;
    EXPECT_EQ(Count("begin Panel"), c.begins) << c.move;
    EXPECT_EQ(Count("end Panel"), c.begins) << c.move;
    EXPECT_EQ(Count("up Ok"), 1) << "the button always hears its finger go up, " << c.move;
  }
}

// Item spans x from -100 to 100 and Slot from 200 to 400, so the stop at 150 is over neither and
// the one at 300 is over Slot. That is why Item is left one move before Slot is entered.
TEST_F(PointerEvents, DragEventsFollowTheFingerAndDropOnTheTargetBelow) {
  GameObject* slot = MakeBox("Slot", nullptr, {300, 0});
  slot->AddComponent<Recorder>();
  GameObject* item = MakeBox("Item", nullptr, {0, 0});
  item->AddComponent<Recorder>();
  CanvasGroup* group = item->AddComponent<CanvasGroup>();

  InputInjector::PointerDown(0, At({0, 0}));
  Step();
  // Once held, the item stops blocking so that the drop finds what lies under it;
  // the press and the drag stay with the item.
  group->blocksRaycasts = false;
  InputInjector::PointerMove(0, At({150, 0}));
  Step();
  Step();  // no movement: no drag event
  InputInjector::PointerMove(0, At({300, 0}));
  Step();
  InputInjector::PointerUp(0);
  Step();
  // The first move past the threshold gives both begin and drag in one frame. On release the order
  // is up, drop, end, and then the exit from what lies under the finger. No click is logged, since
  // Item is no longer under the finger.
  std::vector<std::string> want = {"enter Item", "down Item", "exit Item", "begin Item", "drag Item",
                                   "enter Slot", "drag Item", "up Item", "drop Slot", "end Item", "exit Slot"};
  EXPECT_EQ(g_log, want);
}

// Unlike the panel case, the object pressed and the object dragged are the same here, so the drag
// does not cancel the press. The move of 30 passes the threshold of 10 but stays within the
// button's half-width of 100.
TEST_F(PointerEvents, TheDraggedPressedObjectStillClicksWhenReleasedOverIt) {
  // A draggable button (its own drag handler): lifting over it after a drag is a click;
  // draggable objects switch their button off while dragging when that must not happen.
  int clicks = 0;
  Button* b = MakeButton("Card", nullptr, {0, 0}, &clicks);
  b->gameObject()->AddComponent<DragOnly>();
  InputInjector::PointerDown(0, At({0, 0}));
  Step();
  InputInjector::PointerMove(0, At({30, 0}));
  Step();
  InputInjector::PointerUp(0);
  Step();
  EXPECT_EQ(Count("begin Card"), 1);
  EXPECT_EQ(clicks, 1);

  InputInjector::PointerDown(0, At({0, 0}));
  Step();
  // Switched off between press and release: the click is judged at the release, so the count stays
  // at 1.
  b->interactable = false;  // what a draggable does on its first drag
  InputInjector::PointerMove(0, At({30, 0}));
  Step();
  InputInjector::PointerUp(0);
  Step();
  EXPECT_EQ(clicks, 1);
}

// Each finger keeps its own press. The buttons span x from -400 to -200 and from 200 to 400, so
// neither finger can touch the other's.
TEST_F(PointerEvents, TwoFingersPressTwoButtonsAtOnce) {
  int left = 0, right = 0;
  MakeButton("Left", nullptr, {-300, 0}, &left);
  MakeButton("Right", nullptr, {300, 0}, &right);
  InputInjector::PointerDown(0, At({-300, 0}));
  InputInjector::PointerDown(1, At({300, 0}));
  Step();
  // Pointer data exists while a finger is down; the next two lines dereference it.
  EXPECT_TRUE(EventSystem::GetPointerData(0) && EventSystem::GetPointerData(1));
  EXPECT_EQ(EventSystem::GetPointerData(0)->pointerPress->name(), "Left");
  EXPECT_EQ(EventSystem::GetPointerData(1)->pointerPress->name(), "Right");
  InputInjector::PointerUp(0);
  InputInjector::PointerUp(1);
  Step();
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 1);

  // One finger lifting elsewhere does not click the other's button.
  InputInjector::PointerDown(0, At({-300, 0}));
  InputInjector::PointerDown(1, At({300, 0}));
  Step();
  // This release carries a position of its own, far above both buttons, so Left gets no click
  // while finger 1 still holds Right.
  InputInjector::PointerUp(0, At({0, 700}));
  Step();
  EXPECT_EQ(left, 1);
  InputInjector::PointerUp(1);
  Step();
  EXPECT_EQ(right, 2);
}

// Label is the topmost hit but has no handler at first, so the events climb to the Button on
// Parent.
TEST_F(PointerEvents, EventsBubbleToTheNearestHandlerAndEventTriggersTakeThemAll) {
  int clicks = 0;
  Button* parent = MakeButton("Parent", nullptr, {0, 0}, &clicks);
  GameObject* label = MakeBox("Label", parent->gameObject(), {0, 0}, {100, 100});
  Tap(0, {0, 0});
  EXPECT_EQ(clicks, 1) << "a press on a plain child reaches the button";
  // Once the tap is over, the finger has no pointer data left.
  EXPECT_EQ(EventSystem::GetPointerData(0), nullptr);

  EventTrigger* trigger = label->AddComponent<EventTrigger>();
  int childClicks = 0;
  // Only the click has a listener, yet the trigger also takes the press; Parent's count therefore
  // stays at 1.
  trigger->pointerClick.AddListener([&] { ++childClicks; });
  Tap(0, {0, 0});
  EXPECT_EQ(childClicks, 1);
  EXPECT_EQ(clicks, 1) << "the trigger takes the press: nothing bubbles on";

  trigger->SetEnabled(false);
  Tap(0, {0, 0});
  EXPECT_EQ(clicks, 2) << "a disabled handler lets events pass";
}

TEST_F(PointerEvents, EnterAndExitFollowTheFinger) {
  MakeBox("A", nullptr, {-200, 0})->AddComponent<Hover>();
  MakeBox("B", nullptr, {200, 0})->AddComponent<Hover>();
  InputInjector::PointerDown(0, At({-200, 0}));
  Step();
  InputInjector::PointerMove(0, At({200, 0}));
  Step();
  InputInjector::PointerUp(0);
  Step();
  // The release goes to A, which was pressed, although the finger is over B by then. B gets no
  // down, because sliding onto an object is not a press. Lifting the finger also ends the hover,
  // hence the final exit.
  std::vector<std::string> want = {"enter A", "down A", "exit A", "enter B", "up A", "exit B"};
  EXPECT_EQ(g_log, want);
}

TEST_F(PointerEvents, CanvasGroupsGateInteractionAndRaycasts) {
  int clicks = 0;
  GameObject* panel = GameObject::Create("Panel", canvas->transform(), true);
  panel->transform()->SetSizeDelta({1080, 1920});
  CanvasGroup* group = panel->AddComponent<CanvasGroup>();
  Button* b = MakeButton("Ok", panel, {0, 0}, &clicks);

  // The button's own flag is still on here; the group above it is enough to make IsInteractable
  // false.
  group->interactable = false;
  Tap(0, {0, 0});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(b->IsInteractable());

  group->interactable = true;
  // The reverse case: the group allows it and the button's own flag does not. Both must be on for
  // a click.
  b->interactable = false;
  Tap(0, {0, 0});
  EXPECT_EQ(clicks, 0);

  b->interactable = true;
  Tap(0, {0, 0});
  EXPECT_EQ(clicks, 1);

  // A cover that does not block lets the tap reach the button under it; one that blocks eats it.
  GameObject* cover = MakeBox("Cover", nullptr, {0, 0}, {1080, 1920});
  // A new group blocks raycasts by default, so the next tap stops at the cover and the count stays
  // at 1.
  CanvasGroup* coverGroup = cover->AddComponent<CanvasGroup>();
  Tap(0, {0, 0});
  EXPECT_EQ(clicks, 1);
  coverGroup->blocksRaycasts = false;
  Tap(0, {0, 0});
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerEvents, OnClickCanBeClearedAndRebound) {
  int first = 0, second = 0;
  Button* b = MakeButton("Ok", nullptr, {0, 0}, &first);
  Tap(0, {0, 0});
  // This also removes the counting listener that MakeButton added, so `first` stays at 1 through
  // the next two taps.
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener([&] { ++second; });
  Tap(0, {0, 0});
  Tap(0, {0, 0});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);

  // Rebinding from inside the click takes effect from the next click.
  b->onClick.RemoveAllListeners();
  // The listener removes itself while it is running. The first tap takes `first` from 1 to 2 and
  // leaves `second` at 2; the next tap reaches the new listener and takes `second` to 3.
  b->onClick.AddListener([&, b] {
    ++first;
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([&] { ++second; });
  });
  Tap(0, {0, 0});
  Tap(0, {0, 0});
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 3);
}

TEST_F(PointerEvents, TemplateWiresPointerEventsAsData) {
  // Counter has neither a size nor a Graphic; the tap lands on Hit, whose trigger names the
  // target, the method and the fixed argument. The toggle can thus turn on only through the call
  // wired in the data.
  Json j = Json::parse(R"({
    "name": "Screen", "rect": true, "size": [1080, 1920],
    "children": [
      {"name": "Counter", "rect": true, "components": [{"type": "Toggle"}]},
      {"name": "Hit", "rect": true, "size": [200, 200], "components": [
        {"type": "Graphic"},
        {"type": "EventTrigger", "pointerClick": [{"target": "@Counter", "method": "SetIsOn", "arg": true}]}]}
    ]})");
  std::vector<std::string> errors;
  GameObject* root = Templates::Build(j, "test", canvas->transform(), &errors);
  // Stops here on a failed build and shows the first reported error, since the lines below use the
  // root.
  ASSERT_TRUE(root) << (errors.empty() ? "" : errors[0]);
  Toggle* t = root->transform()->Find("Counter")->gameObject()->GetComponent<Toggle>();
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->isOn);
  Tap(0, {0, 0});
  EXPECT_TRUE(t->isOn);
}

TEST_F(PointerEvents, ToggleGroupKeepsOneOn) {
  GameObject* holder = GameObject::Create("Group", canvas->transform(), true);
  holder->transform()->SetSizeDelta({1080, 1920});
  ToggleGroup* group = holder->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    // The boxes sit at x = -300, 0 and 300 and are 200 wide, so they do not overlap and a tap at
    // the centre reaches T1 alone.
    GameObject* g = MakeBox("T" + std::to_string(i), holder, {-300.f + 300.f * i, 0});
    GameObject* check = MakeBox("Check", g, {0, 0}, {50, 50});
    // The check mark lies over the middle of its box, so it is taken out of raycasts and the tap
    // lands on the box itself.
    check->GetComponent<Graphic>()->raycastTarget = false;
    Toggle* t = g->AddComponent<Toggle>();
    t->graphic = check->GetComponent<Graphic>();
    t->group = group;
    // Logs the index with "+" for on and "-" for off. The index is captured by value because the
    // loop changes it; the list is captured by reference and outlives the loop.
    t->onValueChanged.AddListener([&changes, i](const EventArg& a) {
      changes.push_back(std::to_string(i) + (std::get<bool>(a.value) ? "+" : "-"));
    });
    toggles.push_back(t);
  }
  Step();  // the group's Start turns the first on
  EXPECT_TRUE(toggles[0]->isOn);
  EXPECT_TRUE(toggles[0]->graphic->enabled());
  EXPECT_FALSE(toggles[1]->graphic->enabled());

  // Drops whatever the group's start-up logged, so that only the tap's changes are compared.
  changes.clear();
  Tap(0, {0, 0});  // T1
  EXPECT_FALSE(toggles[0]->isOn);
  EXPECT_TRUE(toggles[1]->isOn);
  EXPECT_FALSE(toggles[2]->isOn);
  // The toggle that was on reports its change before the newly tapped one does.
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
  EXPECT_TRUE(toggles[1]->graphic->enabled());
  EXPECT_FALSE(toggles[0]->graphic->enabled());

  changes.clear();
  Tap(0, {0, 0});  // T1 again: the only one on stays on
  EXPECT_TRUE(toggles[1]->isOn);
  EXPECT_TRUE(changes.empty());

  // With this set, tapping the one that is on turns it off and may leave the group with none on.
  group->allowSwitchOff = true;
  Tap(0, {0, 0});
  EXPECT_FALSE(toggles[1]->isOn);
  EXPECT_EQ(changes, (std::vector<std::string>{"1-"}));

  // Assigning isOn directly takes effect at the next frame, group included.
  toggles[2]->isOn = true;
  // Two are switched on within one frame, from a state with none on. The group must reduce them to
  // one; which one stays is not checked.
  toggles[0]->isOn = true;
  Step();
  EXPECT_EQ(group->ActiveToggles().size(), 1u);
}

TEST_F(PointerEvents, PressedButtonIsTintedAndShrunkUntilReleased) {
  int clicks = 0;
  Button* b = MakeButton("Ok", nullptr, {0, 0}, &clicks);
  Graphic* g = b->GetComponent<Graphic>();
  // The tint multiplies this colour: red 1 x 0.78 = 0.78 and green 0.5 x 0.78 = 0.39. Two unequal
  // channels show that it is a product and not a fixed replacement colour.
  g->color = Color{1, 0.5f, 0, 1};
  Step();
  InputInjector::PointerDown(0, At({0, 0}));
  Step();
  EXPECT_EQ(b->currentState(), Selectable::State::Pressed);
  EXPECT_NEAR(g->color.r, 0.78f, 1e-4);
  EXPECT_NEAR(g->color.g, 0.39f, 1e-4);
  EXPECT_NEAR(b->transform()->localScale().x, 0.95f, 1e-5);
  InputInjector::PointerMove(0, At({0, 700}));  // slides off: no longer pressed
  Step();
  EXPECT_NE(b->currentState(), Selectable::State::Pressed);
  // The scale must come back to exactly 1, and further down the colour to exactly what was set, so
  // repeated presses cannot make the button drift.
  EXPECT_EQ(b->transform()->localScale().x, 1.f);
  InputInjector::PointerUp(0);
  Step();
  EXPECT_EQ(g->color, (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(clicks, 0);

  b->interactable = false;
  // No finger is involved here: the button picks up the changed flag in its next frame.
  Step();
  EXPECT_EQ(b->currentState(), Selectable::State::Disabled);
  EXPECT_NEAR(g->color.r, 0.78f, 1e-4);
}

TEST_F(PointerEvents, PointerOverQueryAndWorldObjectMouseHandlers) {
  MakeBox("Ui", nullptr, {0, 0});
  InputInjector::PointerDown(3, At({0, 0}));
  InputInjector::PointerDown(4, At({0, 700}));
  Step();
  // The query goes by finger: 3 is over the box, 4 is over empty canvas, and 5 was never pressed.
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject(3));
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject(4));
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject(5));
  // Lifts the two fingers still held, so that the world-object part starts with none down.
  InputInjector::ReleaseAll();
  Step();

  // A world object under the primary pointer, as the physics picker would report it.
  GameObject* rock = GameObject::Create("Rock");
  rock->AddComponent<MouseRecorder>();
  EventSystem::SetWorldPicker([rock](Vec3 p) { return p.x > 1.f ? rock : nullptr; });
  Vec2 onRock = Camera::WorldToScreenPoint({2, 0, 0});
  InputInjector::PointerDown(0, onRock);
  // The first of the three frames gives mdown and the other two give one mdrag each, though the
  // finger does not move. The release then gives mbutton before mup.
  Step(3);
  InputInjector::PointerUp(0);
  Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"mdown", "mdrag", "mdrag", "mbutton", "mup"}));

  g_log.clear();
  InputInjector::PointerDown(0, onRock);
  Step();
  // At x = -2 the picker returns nothing, so mbutton is left out, while mup still goes to the
  // object that was pressed.
  InputInjector::PointerUp(0, Camera::WorldToScreenPoint({-2, 0, 0}));
  Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"mdown", "mup"}));

  // The default picker asks the physics for the collider under the pointer.
  EventSystem::SetWorldPicker(nullptr);
  g_log.clear();
  GameObject* crate = GameObject::Create("Crate");
  crate->transform()->SetPosition({-2, 0, 0});
  // The collider covers x from -2.5 to -1.5 and y from -0.5 to 0.5, so the tap at (-2.3, 0.2) hits
  // it off centre.
  crate->AddComponent<BoxCollider2D>()->size = {1, 1};
  crate->AddComponent<MouseRecorder>();
  Step();
  // Tap adds the screen centre itself, so it is subtracted from the projected point first.
  Tap(0, Camera::WorldToScreenPoint({-2.3f, 0.2f, 0}) - Screen::center());
  // A tap in Rock's old area logs nothing: Rock has no collider for the physics to find.
  Tap(0, Camera::WorldToScreenPoint({2, 0, 0}) - Screen::center());
  EXPECT_EQ(g_log, (std::vector<std::string>{"mdown", "mbutton", "mup"}));
}

TEST_F(PointerEvents, DestroyingTheTargetInsideAHandlerIsSafe) {
  int clicks = 0;
  Button* b = MakeButton("Ok", nullptr, {0, 0}, &clicks);
  EventTrigger* t = b->gameObject()->AddComponent<EventTrigger>();
  GameObject* go = b->gameObject();
  // The object goes away during its own press. The later release must then find no button to
  // click, so the count stays at 0.
  t->pointerDown.AddListener([go] { Destroy(go); });
  InputInjector::PointerDown(0, At({0, 0}));
  Step();
  InputInjector::PointerUp(0);
  Step();
  EXPECT_EQ(clicks, 0);

  // Clears the whole world from inside a click, while that event is still being delivered. The
  // counter goes from 0 to 1, the rest of Tap runs on an empty world, and no pointer data may
  // remain.
  MakeButton("Reset", nullptr, {0, 0}, &clicks)->onClick.AddListener([] { World::Get().Clear(); });
  Tap(0, {0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(EventSystem::GetPointerData(0), nullptr);
}

}  // namespace

// Selection happens on the press and outlives the release. It ends when a press lands on anything
// that cannot be selected, or when the selected object is destroyed.
TEST_F(PointerEvents, PressingAControlSelectsItUntilAPressElsewhere) {
  int clicks = 0;
  Button* ok = MakeButton("Ok", nullptr, {-300, 0}, &clicks);
  Button* off = MakeButton("Off", nullptr, {300, 0}, &clicks);
  off->interactable = false;
  MakeBox("Plain", nullptr, {0, 600});
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);

  InputInjector::PointerDown(0, At({-300, 0}));
  Step();  // selected from the press on, in the frame the finger goes down
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), ok->gameObject());
  InputInjector::PointerUp(0);
  Step();
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), ok->gameObject());

  Tap(0, {300, 0});  // a control that is not interactable is not selected, and ends the selection
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
  // Ok is selected again before each press elsewhere; otherwise the null checks would pass on a
  // selection that had already ended.
  Tap(0, {-300, 0});
  Tap(0, {0, 600});  // a plain picture
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
  Tap(0, {-300, 0});
  Tap(0, {0, -700});  // nothing at all
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);

  Tap(0, {-300, 0});
  Destroy(ok->gameObject());
  // After a frame the selection must read as null and not as a pointer to the destroyed button.
  Step();
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}
