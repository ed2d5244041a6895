/*
 * Turns the frame's touches and mouse state into handler calls on game objects. PreUpdate takes
 * each touch through ProcessTouch, which raycasts the graphics and runs the press, release, hover
 * and drag steps on a working copy of that finger's event data; the copy then goes back into
 * pointers_, so state lasts from press to release. The mouse handlers take a separate path through
 * a world picker and do not consult the graphics. Handlers may change the scene, the selection or
 * the system itself, so stored targets are read again after calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

#if __has_include("engine/physics/Physics2D.h")
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
// Without the physics headers there is no default picker, and the mouse handlers stay silent until
// one is set.
#define TOLVARY_EVENTS_PHYSICS 1
#endif

namespace tv {

namespace {

// Points at a local of ProcessTouch, so it is valid only while that touch's handlers run and must
// not be kept.
PointerEventData* g_current = nullptr;

// Clippers above the graphic's object and raycast filters at or above it.
bool PassesFilters(const Graphic* g, Vec3 w) {
  for (Transform* t = g->transform(); t; t = t->parent()) {
    bool own = t == g->transform();
    for (auto& c : t->gameObject()->components()) {
      if (!c->enabled()) continue;
      // A clipper limits what lies below it, not the graphic on its own object, while a filter
      // counts on both.
      if (!own && dynamic_cast<RectClipper*>(c.get()) && !t->ContainsWorldPoint(w)) return false;
      if (auto* f = dynamic_cast<IRaycastFilter*>(c.get()); f && !f->IsRaycastLocationValid(w)) return false;
    }
  }
  return true;
}

Vec3 ScreenToWorld(Vec2 screen) { return Renderer::Instance().LogicalScreenToWorld(screen); }

// The closest object at or above both, or null. For Panel/A and Panel/B it is Panel, which
// therefore sees no exit or enter when the pointer moves between them.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* t = a->transform(); t; t = t->parent())
    for (Transform* u = b->transform(); u; u = u->parent())
      if (t == u) return t->gameObject();
  return nullptr;
}

// The mouse handlers' default picker: the collider under the point.
EventSystem::WorldPicker DefaultPicker() {
#ifdef TOLVARY_EVENTS_PHYSICS
  return [](Vec3 p) -> GameObject* {
    Collider2D* c = Physics2D::OverlapPoint(p.xy());
    return c ? c->gameObject() : nullptr;
  };
#else
  return nullptr;
#endif
}

}  // namespace

EventSystem& EventSystem::Get() {
  static EventSystem* s = [] {
    auto* e = new EventSystem();
    e->picker_ = DefaultPicker();
    return e;
  }();
  return *s;
}

// The controls register their types in their own files; referencing these keeps them
// linked into every program that installs the event system.
extern const int kLinkEventTrigger, kLinkButton, kLinkToggle;

void EventSystem::Install() {
  // Volatile makes the store below a real one, so the references to the constants are not
  // optimised away.
  static volatile int linked = 0;
  linked = kLinkEventTrigger + kLinkButton + kLinkToggle;
  (void)linked;
  Input::Install();
  World::Get().AddSystem(&Get());
}

void EventSystem::SetWorldPicker(WorldPicker picker) { Get().picker_ = picker ? std::move(picker) : DefaultPicker(); }

void EventSystem::SetUntakenPressHandler(UntakenPress handler) { Get().untaken_ = std::move(handler); }

PointerEventData* EventSystem::currentEvent() { return g_current; }

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) {
  std::vector<RaycastResult> out;
  Vec3 w = ScreenToWorld(screen);
  std::vector<Graphic*> order = RenderSystem::DrawOrder();
  // Walks the draw order backwards, so the graphic drawn last comes first and hits[0] is the one
  // on top.
  for (size_t i = order.size(); i-- > 0;) {
    Graphic* g = order[i];
    if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
    if (!g->transform()->isRect()) continue;  // world sprites are not pointer targets
    if (!CanvasGroup::BlocksRaycastsFor(g)) continue;
    if (!g->HitTest(w) || !PassesFilters(g, w)) continue;
    out.push_back(RaycastResult{g, g->gameObject(), w});
  }
  return out;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  Vec2 pos = Input::mousePosition;
  // A negative id asks about the mouse position; an id with no current touch is over nothing.
  if (pointerId >= 0) {
    const Touch* t = Input::FindTouch(pointerId);
    if (!t) return false;
    pos = t->position;
  }
  return !RaycastAll(pos).empty();
}

// Gives the state saved after the finger's last processed touch. During a handler that is still
// the previous frame's data, and null on the first press; currentEvent has the live data. The
// pointer dies with the map entry.
const PointerEventData* EventSystem::GetPointerData(int pointerId) {
  auto& p = Get().pointers_;
  auto it = p.find(pointerId);
  return it == p.end() ? nullptr : &it->second;
}

GameObject* EventSystem::currentSelectedGameObject() { return Get().selected_.get(); }

void EventSystem::SetSelectedGameObject(GameObject* g) {
  EventSystem& es = Get();
  if (es.selected_.get() == g) return;
  Ref<GameObject> old = es.selected_;
  // Set before the handlers run, so OnDeselect already sees the new selection and may replace it,
  // in which case the OnSelect below is skipped.
  es.selected_ = g;
  if (old) ExecuteEvents::Execute<ISelectHandler>(old.get(), [](ISelectHandler& h) { h.OnDeselect(); });
  if (g && es.selected_.get() == g)
    ExecuteEvents::Execute<ISelectHandler>(g, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Reset() {
  selected_.Reset();
  pointers_.clear();
  lastPress_.clear();
  mouseDownTarget_.Reset();
  // Tells a ProcessTouch that is under way not to write its copy back into the cleared map.
  ++resets_;
}

void EventSystem::PreUpdate() {
  if (!sendPointerEvents) {
    // Fingers are dropped without up, exit or end-drag calls. One still down when events come back
    // on is ignored until its next Began.
    pointers_.clear();
  } else {
    // A copy: handlers may change the scene, and the input state is fixed for the frame.
    std::vector<Touch> touches = Input::touches();
    for (const Touch& t : touches) ProcessTouch(t);
    // Fingers the system never saw lifted (input reset) are dropped.
    for (auto it = pointers_.begin(); it != pointers_.end();)
      it = Input::FindTouch(it->first) ? std::next(it) : pointers_.erase(it);
  }
  ProcessMouseHandlers();
}

void EventSystem::ProcessTouch(const Touch& touch) {
  uint32_t resets = resets_;
  bool began = touch.phase == TouchPhase::Began;
  auto it = pointers_.find(touch.fingerId);
  if (!began && it == pointers_.end()) return;  // went down while events were off

  PointerEventData e = began ? PointerEventData{} : it->second;
  e.pointerId = touch.fingerId;
  e.position = touch.position;
  e.delta = began ? Vec2{} : touch.deltaPosition;
  std::vector<RaycastResult> hits = RaycastAll(touch.position);
  GameObject* over = hits.empty() ? nullptr : hits[0].gameObject;
  e.pointerCurrentRaycast = over;
  e.worldPosition = ScreenToWorld(touch.position);

  g_current = &e;
  bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  // The first frame also goes on to the hover and drag steps below, but its delta is zero, so no
  // drag can begin yet.
  if (began) Press(e, over);
  if (ended) {
    Release(e, over, touch.phase == TouchPhase::Canceled);
  } else {
    ExitAndEnter(e, over);
    Drag(e);
  }
  g_current = nullptr;

  if (resets != resets_) return;  // a handler cleared the world: this finger starts afresh
  if (ended) pointers_.erase(touch.fingerId);
  else pointers_[touch.fingerId] = e;
}

void EventSystem::Press(PointerEventData& e, GameObject* over) {
  e.eligibleForClick = true;
  e.delta = {};
  e.dragging = false;
  e.useDragThreshold = true;
  e.pressPosition = e.position;
  if (e.pointerEnter.get() != over) ExitAndEnter(e, over);
  // A press that lands on no selectable control, or on another one, ends the selection
  // (the control pressed selects itself in its pointer-down handler).
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.get()) SetSelectedGameObject(nullptr);

  GameObject* pressed =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  // An object that handles clicks but not pointer-down still becomes the pressed one, or Release
  // would have nothing to match its click against.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

  LastPress& last = lastPress_[e.pointerId];
  double now = Time::unscaledTime;
  // Counts quick presses by one finger on one object, timed from press to press in unscaled time,
  // so it works while paused. Three in a row give 3; another target, a slow press or a press on
  // nothing starts again at 1.
  if (pressed && last.target.get() == pressed && now - last.time < multiClickTime) ++last.count;
  else last.count = 1;
  last.target = pressed;
  last.time = now;
  e.clickCount = last.count;
  e.clickTime = now;

  e.pointerPress = pressed;
  e.rawPointerPress = over;
  // Looked up apart from the press, so a button inside a scroll view takes the press while the
  // view takes the drag.
  e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
  if (e.pointerDrag)
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        e.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
  // Only for a press that hit a graphic whose hierarchy handles neither pointer-down, click nor
  // drag; a press on empty space does not get here.
  if (!pressed && !e.pointerDrag && over && untaken_) {
    UntakenPress handler = untaken_;  // the handler may replace itself
    handler(over, e);
  }
}

void EventSystem::Release(PointerEventData& e, GameObject* over, bool canceled) {
  // The order is up, then click or drop, then end-drag, then the exits. A cancelled touch gets the
  // same calls without the click or drop.
  ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  GameObject* pressed = e.pointerPress.get();
  // The click needs the object under the finger now to resolve to the same handler as the press,
  // so sliding off a button before lifting does not click it.
  if (!canceled && pressed && pressed == clickHandler && e.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  } else if (!canceled && e.pointerDrag && e.dragging) {
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(e); });
  }
  e.eligibleForClick = false;
  e.pointerPress.Reset();
  e.rawPointerPress.Reset();
  if (e.pointerDrag && e.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(e.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  e.dragging = false;
  e.pointerDrag.Reset();
  ExitAndEnter(e, nullptr);
}

void EventSystem::Drag(PointerEventData& e) {
  if (!e.pointerDrag || e.delta == Vec2{0, 0}) return;
  if (!e.dragging) {
    float t = dragThreshold;
    // Measured from the press position, so slow movement adds up over frames. With a threshold of
    // 10, a move of (6, 8) gives 36 + 64 = 100 and starts the drag. OnInitializePotentialDrag can
    // clear useDragThreshold to start on the first movement.
    if (!e.useDragThreshold || (e.position - e.pressPosition).SqrLength() >= t * t) {
      ExecuteEvents::Execute<IBeginDragHandler>(e.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
      e.dragging = true;
    }
  }
  // Checked again because OnBeginDrag may have dropped the drag target.
  if (!e.dragging || !e.pointerDrag) return;
  // Dragging something else than what was pressed calls the press off.
  if (e.pointerPress.get() != e.pointerDrag.get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // When the pressed object is also the drag target this is skipped, so a release over it still
    // clicks unless a handler clears the flag.
    e.eligibleForClick = false;
    e.pointerPress.Reset();
    e.rawPointerPress.Reset();
  }
  ExecuteEvents::Execute<IDragHandler>(e.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::ExitAndEnter(PointerEventData& e, GameObject* newEnter) {
  auto exitOne = [&](GameObject* g) {
    ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  };
  if (!newEnter || !e.pointerEnter) {
    // Moved out first, so the exit handlers see an empty hovered list and cannot disturb this
    // loop.
    std::vector<Ref<GameObject>> hovered = std::move(e.hovered);
    e.hovered.clear();
    for (auto& h : hovered) exitOne(h.get());
    if (!newEnter) {
      e.pointerEnter.Reset();
      return;
    }
  }
  if (e.pointerEnter.get() == newEnter) return;
  Ref<GameObject> keepNew(newEnter);
  GameObject* common = FindCommonRoot(e.pointerEnter.get(), newEnter);
  if (GameObject* old = e.pointerEnter.get()) {
    // The chain is collected before any handler runs, because a handler may reparent or destroy
    // objects on the way up.
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = old->transform(); t && t->gameObject() != common; t = t->parent()) chain.emplace_back(t->gameObject());
    for (auto& g : chain) {
      exitOne(g.get());
      e.hovered.erase(std::remove_if(e.hovered.begin(), e.hovered.end(),
                                     [&](const Ref<GameObject>& h) { return h.Same(g) || !h; }),
                      e.hovered.end());
    }
  }
  e.pointerEnter = keepNew;
  // An exit handler may have destroyed the new target; keepNew shows that, where the raw pointer
  // would not.
  if (!keepNew) return;
  std::vector<Ref<GameObject>> chain;
  for (Transform* t = newEnter->transform(); t && t->gameObject() != common; t = t->parent()) chain.emplace_back(t->gameObject());
  // Runs from the deepest object upwards and stops below the common one, which is already hovered.
  for (auto& g : chain) {
    if (!g) continue;
    ExecuteEvents::Execute<IPointerEnterHandler>(g.get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
    e.hovered.push_back(g);
  }
}

void EventSystem::ProcessMouseHandlers() {
  if (!picker_) return;
  auto send = [](GameObject* g, void (IMouseHandlers::*fn)()) {
    ExecuteEvents::Execute<IMouseHandlers>(g, [&](IMouseHandlers& h) { (h.*fn)(); });
  };
  Vec3 w = ScreenToWorld(Input::mousePosition);
  if (Input::GetMouseButtonDown(0)) {
    GameObject* hit = picker_(w);
    mouseDownTarget_ = hit;
    if (hit) send(hit, &IMouseHandlers::OnMouseDown);
  } else if (Input::GetMouseButtonUp(0)) {
    // The press target gets OnMouseUp wherever the button is released; OnMouseUpAsButton comes
    // first, and only if the picker still finds that object.
    Ref<GameObject> target = mouseDownTarget_;
    mouseDownTarget_.Reset();
    if (!target) return;
    if (picker_(w) == target.get()) send(target.get(), &IMouseHandlers::OnMouseUpAsButton);
    if (target) send(target.get(), &IMouseHandlers::OnMouseUp);
  } else if (Input::GetMouseButton(0) && mouseDownTarget_) {
    // Sent each frame the button is held, even when the mouse has not moved, and to the object
    // pressed rather than the one now under the pointer.
    send(mouseDownTarget_.get(), &IMouseHandlers::OnMouseDrag);
  }
}

}  // namespace tv
