/*
 * Turns pointer, key, text and motion input into a per-frame snapshot that the game polls, and
 * emulates a phone with mouse and keyboard on a desktop. HandleSdlEvent translates SDL events into
 * InputInjector calls, which other code can make directly as well; these append to one queue.
 * BeginFrame drains the queue through Apply, then fills the touches, the key arrays, the primary
 * pointer and the acceleration. Apply refuses an event that would hide a change made in the same
 * frame, and the queue stops there until the next one. All of this shares the single State behind
 * S().
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/World.h"
#include "engine/platform/Device.h"

namespace tv {

namespace {

// Up lifts a finger where it last was, UpAt moves it to its own position first, and Cancel ends it
// with the Canceled phase.
enum class Ev { Down, Move, Up, UpAt, Cancel, Accel, KeyDown, KeyUp, Text, Hover, Shake };

// One queued change; which fields count depends on type. Finger events use id, and Down, Move,
// UpAt and Hover use pos; v belongs to Accel, key to the key events and text to Text.
struct RawEvent {
  Ev type = Ev::Move;
  int id = 0;
  Vec2 pos;
  Vec3 v;
  Key key = Key::None;
  std::string text;
};

RawEvent Make(Ev type, int id = 0, Vec2 pos = {}, Vec3 v = {}, Key key = Key::None, std::string text = {}) {
  RawEvent e;
  e.type = type;
  e.id = id;
  e.pos = pos;
  e.v = v;
  e.key = key;
  e.text = std::move(text);
  return e;
}

struct Finger {
  Touch touch;
  Vec2 start;  // position at the start of this frame
  // Both describe the current frame. Apply reads them to decide whether a further event for this
  // finger has to wait.
  bool began = false, ended = false;
};

constexpr int kKeyCount = static_cast<int>(Key::Count);
constexpr int kMirrorFinger = 1;
// Finger ids for the Insert key, 2 to 9, so at most eight pins. Id 0 is the mouse and
// kMirrorFinger the second finger.
constexpr int kFirstPin = 2, kLastPin = 9;

// Beside: the right mouse button puts two fingers down together, side by side at the cursor.
enum class SecondFinger { None, Mirror, Fixed, Beside };
constexpr float kBesideOffset = 12.f;  // screen units between the two fingers of a right click

struct State {
  std::deque<RawEvent> queue;
  std::vector<Finger> fingers;
  std::vector<Touch> touches;
  std::array<bool, kKeyCount> held{}, down{}, up{};
  // Finger id that drives the mouse-style calls and mousePosition, or -1 when there is none.
  int primary = -1;
  bool primaryDown = false, primaryHeld = false, primaryUp = false;
  Vec2 hover;
  bool hoverKnown = false;
  // Last phone reading in g, without any shake. The default is the in-hand pose: -sin 35° and -cos
  // 35°.
  Vec3 base{0, -0.5736f, -0.8192f};
  // shakeLeft counts down the frames still to shake, while shakeFrame counts up and picks the
  // direction of each jolt.
  int shakeLeft = 0, shakeFrame = 0;
  bool textActive = false;

  // The emulated phone body.
  PhonePose pose = PhonePose::InHand, poseBeforeTurn = PhonePose::InHand;
  Vec3 custom;
  int tiltX = 0, tiltY = 0;

  // Desktop emulation.
  bool mouseDown = false;
  Vec2 cursor = Screen::center();
  SecondFinger second = SecondFinger::None;
  // Pinned finger ids in the order they were put down, each from kFirstPin to kLastPin.
  std::vector<int> pins;
  // SDL's touch ids mapped to the small ids the game sees; an entry lives from finger down to
  // finger up or focus loss.
  std::map<SDL_FingerID, int> realFingers;
  std::set<SDL_Keycode> consumed;          // key downs the emulation took; their ups too
  std::map<SDL_Keycode, Key> pressedAs;    // what a held desktop key was reported as
  bool tiltLeft = false, tiltRight = false, tiltUp = false, tiltDown = false;
  std::vector<SDL_GameController*> controllers;
};

// The state is created at first use and never deleted, so it stays usable while other static
// objects are destroyed at exit.
State& S() {
  static State* s = new State();
  return *s;
}

// Holds no data of its own: both hooks forward to Input, whose state lives in S().
class InputSystem final : public System {
 public:
  void PreUpdate() override { Input::BeginFrame(); }
  void Reset() override { Input::Reset(); }
  int Order() const override { return -1000; }
};

void Enqueue(RawEvent e) {
  auto& q = S().queue;
  // A sensor streams many readings a frame: keep only the newest pending one.
  if (e.type == Ev::Accel && !q.empty() && q.back().type == Ev::Accel) {
    // Only the last entry may be replaced, so a reading never jumps over another event: Accel,
    // KeyDown, Accel stays three entries.
    q.back() = std::move(e);
    return;
  }
  q.push_back(std::move(e));
}

Finger* FindFinger(int id) {
  for (auto& f : S().fingers)
    if (f.touch.fingerId == id) return &f;
  return nullptr;
}

// Applies one event to this frame; false when it must wait for the next frame
// (it would undo a change made this frame).
bool Apply(const RawEvent& e) {
  State& s = S();
  // A tap queued as Down, Up takes two frames: Began in the first, Ended in the second. For a
  // double tap the second Down meets a finger that has ended, so it waits for the third frame,
  // when BeginFrame has removed the old one.
  switch (e.type) {
    case Ev::Down: {
      if (Finger* f = FindFinger(e.id)) return !f->ended;  // already down: ignore; lifted this frame: wait
      Finger f;
      f.touch = Touch{e.id, TouchPhase::Began, e.pos, {0, 0}};
      f.start = e.pos;
      f.began = true;
      s.fingers.push_back(f);
      return true;
    }
    case Ev::Move: {
      Finger* f = FindFinger(e.id);
      if (!f || f->ended) return true;
      // A finger shows its landing point for the whole frame in which it began, so a move
      // elsewhere waits. A move to the same point changes nothing and is dropped, which keeps it
      // from holding up the queue.
      if (f->began) return f->touch.position == e.pos;
      f->touch.position = e.pos;
      // Measured from the start of the frame, not from the last move, so moves within a frame add
      // up: from x 10 to 13 and then 17 gives a delta of 7.
      f->touch.deltaPosition = e.pos - f->start;
      f->touch.phase = f->touch.deltaPosition == Vec2{0, 0} ? TouchPhase::Stationary : TouchPhase::Moved;
      return true;
    }
    case Ev::Up:
    case Ev::UpAt:
    case Ev::Cancel: {
      Finger* f = FindFinger(e.id);
      if (!f || f->ended) return true;
      // Without this wait a quick tap would go straight to Ended and its Began would never be
      // seen.
      if (f->began) return false;
      if (e.type == Ev::UpAt) {
        f->touch.position = e.pos;
        f->touch.deltaPosition = e.pos - f->start;
      }
      f->touch.phase = e.type == Ev::Cancel ? TouchPhase::Canceled : TouchPhase::Ended;
      // The finger stays in the list so that this frame's touches still report it; the next
      // BeginFrame removes it.
      f->ended = true;
      return true;
    }
    case Ev::KeyDown: {
      int k = static_cast<int>(e.key);
      // Apart from out-of-range keys, this drops a second press of a held key. A key released in
      // this frame is no longer held but has its up flag set, so pressing it again waits on the
      // next line.
      if (k <= 0 || k >= kKeyCount || s.held[k]) return true;
      if (s.up[k]) return false;
      s.held[k] = s.down[k] = true;
      return true;
    }
    case Ev::KeyUp: {
      int k = static_cast<int>(e.key);
      if (k <= 0 || k >= kKeyCount || !s.held[k]) return true;
      // A press and release queued together are spread over two frames, so GetKeyDown and GetKeyUp
      // are not both true for one key in the same frame.
      if (s.down[k]) return false;
      s.held[k] = false;
      s.up[k] = true;
      return true;
    }
    case Ev::Text: Input::inputString += e.text; return true;
    case Ev::Accel: s.base = e.v; return true;
    case Ev::Hover: s.hover = e.pos; s.hoverKnown = true; return true;
    // A shake that arrives while another runs starts the count again; the two are not added.
    case Ev::Shake: s.shakeLeft = Input::kShakeFrames; s.shakeFrame = 0; return true;
  }
  return true;
}

// PoseAcceleration would answer Custom with the in-hand vector, so the stored reading is used for
// it instead, without any tilt.
Vec3 CurrentPoseReading() {
  State& s = S();
  return s.pose == PhonePose::Custom ? s.custom : Input::PoseAcceleration(s.pose, s.tiltX, s.tiltY);
}

// To be called after pose, custom or tilt has changed. Those fields change at once, but
// Input::acceleration follows only when BeginFrame takes the queued reading.
void QueuePoseReading() { Enqueue(Make(Ev::Accel, 0, {}, CurrentPoseReading())); }

// Point reflection about the centre: with the centre at (400, 300), the point (100, 200) becomes
// (700, 400).
Vec2 Mirror(Vec2 p) { return Screen::center() * 2.f - p; }

// ---- desktop keys ----

Key MapKeycode(SDL_Keycode k) {
  // These three ranges need Key to list its letters, digits and function keys without gaps, in
  // SDL's order: SDLK_c is 2 past SDLK_a, so it becomes Key::A + 2.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_INSERT: return Key::Insert;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_KP_0: return Key::Keypad0;
    case SDLK_KP_1: return Key::Keypad1;
    case SDLK_KP_2: return Key::Keypad2;
    case SDLK_KP_3: return Key::Keypad3;
    case SDLK_KP_4: return Key::Keypad4;
    case SDLK_KP_5: return Key::Keypad5;
    case SDLK_KP_6: return Key::Keypad6;
    case SDLK_KP_7: return Key::Keypad7;
    case SDLK_KP_8: return Key::Keypad8;
    case SDLK_KP_9: return Key::Keypad9;
    case SDLK_KP_PERIOD: return Key::KeypadPeriod;
    case SDLK_KP_ENTER: return Key::KeypadEnter;
    case SDLK_KP_PLUS: return Key::KeypadPlus;
    case SDLK_KP_MINUS: return Key::KeypadMinus;
    case SDLK_MINUS: return Key::Minus;
    case SDLK_EQUALS: return Key::Equals;
    case SDLK_COMMA: return Key::Comma;
    case SDLK_PERIOD: return Key::Period;
    case SDLK_SLASH: return Key::Slash;
    case SDLK_SEMICOLON: return Key::Semicolon;
    case SDLK_QUOTE: return Key::Quote;
    case SDLK_LEFTBRACKET: return Key::LeftBracket;
    case SDLK_RIGHTBRACKET: return Key::RightBracket;
    case SDLK_BACKSLASH: return Key::Backslash;
    case SDLK_BACKQUOTE: return Key::BackQuote;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    default: return Key::None;
  }
}

// Opposite keys cancel out: left and right together give dx 0. Tilt is sent only when the result
// differs from the current one, because Tilt also leaves the Custom pose; the release of F1, say,
// must not discard a pad's reading.
void UpdateKeyboardTilt() {
  State& s = S();
  int dx = (s.tiltRight ? 1 : 0) - (s.tiltLeft ? 1 : 0);
  int dy = (s.tiltUp ? 1 : 0) - (s.tiltDown ? 1 : 0);
  if (dx != s.tiltX || dy != s.tiltY) InputInjector::Tilt(dx, dy);
}

// Finds the flag a tilt key controls, among the arrows or, with keypad set, the number pad; null
// when the key is not a tilt key. Both sets share the same four flags.
bool* TiltFlag(SDL_Keycode k, bool keypad) {
  State& s = S();
  if (!keypad) {
    switch (k) {
      case SDLK_LEFT: return &s.tiltLeft;
      case SDLK_RIGHT: return &s.tiltRight;
      case SDLK_UP: return &s.tiltUp;
      case SDLK_DOWN: return &s.tiltDown;
      default: return nullptr;
    }
  }
  switch (k) {
    case SDLK_KP_4: return &s.tiltLeft;
    case SDLK_KP_6: return &s.tiltRight;
    case SDLK_KP_8: return &s.tiltUp;
    case SDLK_KP_2: return &s.tiltDown;
    default: return nullptr;
  }
}

// Lifts the fingers made with mouse and keyboard and forgets them, so that a later button or key
// release finds nothing left to lift. Fingers on a real touch screen are not touched.
void LiftDesktopFingers() {
  State& s = S();
  if (s.mouseDown) InputInjector::PointerUp(0);
  s.mouseDown = false;
  if (s.second != SecondFinger::None) InputInjector::PointerUp(kMirrorFinger);
  s.second = SecondFinger::None;
  for (int id : s.pins) InputInjector::PointerUp(id);
  s.pins.clear();
}

// Mouse, second finger, pins and real touches share one range of ids. Ask here before taking an
// id, or two sources would move and lift the same finger.
bool IdInUse(int id) {
  State& s = S();
  if (id == 0 && s.mouseDown) return true;
  if (id == kMirrorFinger && s.second != SecondFinger::None) return true;
  if (std::find(s.pins.begin(), s.pins.end(), id) != s.pins.end()) return true;
  for (auto& [sdlId, ours] : s.realFingers)
    if (ours == id) return true;
  return false;
}

// The emulation's own keys. True when the key was taken (the game does not see it).
bool EmulationKey(const SDL_KeyboardEvent& k, bool pressed) {
  State& s = S();
  SDL_Keycode code = k.keysym.sym;
  bool alt = (k.keysym.mod & KMOD_ALT) != 0;

  // A release is taken exactly when its press was, whatever Alt or the text field do in between.
  // Otherwise the game could get a key up without its down, or a tilt could stay on.
  if (!pressed) {
    if (!s.consumed.count(code)) return false;
    s.consumed.erase(code);
    // Alt may already be up by now, so the release goes by the key code alone and tries both key
    // sets.
    for (bool keypad : {false, true})
      if (bool* flag = TiltFlag(code, keypad)) *flag = false;
    UpdateKeyboardTilt();
    return true;
  }

  auto take = [&] { s.consumed.insert(code); return true; };
  switch (code) {
    case SDLK_F1: Input::helpVisible = !Input::helpVisible; return take();
    case SDLK_PAGEUP: case SDLK_VOLUMEUP: Device::VolumeUp(); return take();
    case SDLK_PAGEDOWN: case SDLK_VOLUMEDOWN: Device::VolumeDown(); return take();
    case SDLK_INSERT: {
      // Takes the lowest free id. With all eight in use no finger is added, but the key still
      // counts as taken.
      for (int id = kFirstPin; id <= kLastPin; ++id)
        if (!IdInUse(id)) {
          s.pins.push_back(id);
          InputInjector::PointerDown(id, s.cursor);
          break;
        }
      return take();
    }
    case SDLK_DELETE:
      for (int id : s.pins) InputInjector::PointerUp(id);
      s.pins.clear();
      return take();
    default: break;
  }
  // These work during text entry too, which is why HandleSdlEvent drops text typed with Alt held.
  if (alt) {
    if (bool* flag = TiltFlag(code, false)) {
      *flag = true;
      UpdateKeyboardTilt();
      return take();
    }
    switch (code) {
      case SDLK_s: InputInjector::Shake(); return take();
      case SDLK_t: InputInjector::TurnOver(); return take();
      case SDLK_r: InputInjector::SetPose(PhonePose::InHand); return take();
      case SDLK_u: InputInjector::SetPose(PhonePose::Upright); return take();
      case SDLK_f: InputInjector::SetPose(PhonePose::Flat); return take();
      default: break;
    }
  }
  // The number pad types digits into a text field, so its shortcuts apply only while no field is
  // active.
  if (!s.textActive) {
    if (bool* flag = TiltFlag(code, true)) {
      *flag = true;
      UpdateKeyboardTilt();
      return take();
    }
    switch (code) {
      case SDLK_KP_5: InputInjector::Shake(); return take();
      case SDLK_KP_0: InputInjector::TurnOver(); return take();
      case SDLK_KP_PERIOD: InputInjector::SetPose(PhonePose::InHand); return take();
      default: break;
    }
  }
  return false;
}

void HandleKey(const SDL_KeyboardEvent& k, bool pressed) {
  State& s = S();
  // Auto-repeat of a held key would otherwise flip the help again and again, or pin finger after
  // finger.
  if (pressed && k.repeat) return;
  if (EmulationKey(k, pressed)) return;
  SDL_Keycode code = k.keysym.sym;

  // The second finger: Shift mirrors the cursor about the screen centre and follows it
  // mirrored; Ctrl pins it at that mirrored point. While a text field takes typing they are
  // the keyboard's own (Shift types capitals): a finger put down then would end the edit.
  bool shift = code == SDLK_LSHIFT || code == SDLK_RSHIFT;
  bool ctrl = code == SDLK_LCTRL || code == SDLK_RCTRL;
  if (shift || ctrl) {
    SecondFinger mode = shift ? SecondFinger::Mirror : SecondFinger::Fixed;
    // The second finger has to be free in both senses: no other mode is using it, and no real
    // touch holds its id. The key itself is still reported to the game below.
    if (pressed && s.second == SecondFinger::None && !s.textActive && !IdInUse(kMirrorFinger)) {
      s.second = mode;
      InputInjector::PointerDown(kMirrorFinger, Mirror(s.cursor));
    } else if (!pressed && s.second == mode) {
      s.second = SecondFinger::None;
      InputInjector::PointerUp(kMirrorFinger);
    }
  }

  if (pressed) {
    Key key = MapKeycode(code);
    // Backspace is the back key, except while a text field takes typing.
    if (key == Key::Backspace && !s.textActive) key = Key::Escape;
    if (key == Key::None) return;
    // The release must name the same key as the press. If Backspace goes down as Escape and a text
    // field then becomes active, mapping it afresh would release Backspace and leave Escape held.
    s.pressedAs[code] = key;
    InputInjector::KeyDown(key);
  } else {
    auto it = s.pressedAs.find(code);
    // With no recorded press the plain mapping is used; Apply ignores the release of a key that is
    // not held.
    Key key = it != s.pressedAs.end() ? it->second : MapKeycode(code);
    if (it != s.pressedAs.end()) s.pressedAs.erase(it);
    if (key != Key::None) InputInjector::KeyUp(key);
  }
}

// Records the cursor first, then moves the fingers that follow it. A Fixed second finger and the
// pins stay where they are.
void MouseMoved(Vec2 p) {
  State& s = S();
  s.cursor = p;
  Enqueue(Make(Ev::Hover, 0, p));
  if (s.mouseDown) InputInjector::PointerMove(0, p);
  if (s.second == SecondFinger::Mirror) InputInjector::PointerMove(kMirrorFinger, Mirror(p));
  if (s.second == SecondFinger::Beside) InputInjector::PointerMove(kMirrorFinger, p + Vec2{kBesideOffset, 0});
}

// SDL gives finger positions as fractions of the window from its top left. They are scaled to
// window units for windowToScreen; without a window size or converter they go straight to the
// screen with y flipped, so 0.25 down a height of 800 gives y 600.
Vec2 FingerPos(const SDL_TouchFingerEvent& f, const std::function<Vec2(Vec2)>& windowToScreen) {
  int w = 0, h = 0;
  if (SDL_Window* win = SDL_GetWindowFromID(f.windowID)) SDL_GetWindowSize(win, &w, &h);
  if (w > 0 && h > 0 && windowToScreen) return windowToScreen({f.x * w, f.y * h});
  return {f.x * Screen::width, (1.f - f.y) * Screen::height};
}

// ---- key names ----

const std::vector<std::pair<Key, const char*>>& NamedKeys() {
  // Built once on the first call and then shared by KeyFromName and KeyName, so that each name
  // KeyName gives from this table reads back as the same key.
  static const std::vector<std::pair<Key, const char*>> names = [] {
    std::vector<std::pair<Key, const char*>> v = {
        {Key::Escape, "Escape"}, {Key::Return, "Return"}, {Key::Space, "Space"}, {Key::Backspace, "Backspace"},
        {Key::Tab, "Tab"}, {Key::Delete, "Delete"}, {Key::Insert, "Insert"}, {Key::Home, "Home"},
        {Key::End, "End"}, {Key::PageUp, "PageUp"}, {Key::PageDown, "PageDown"}, {Key::UpArrow, "UpArrow"},
        {Key::DownArrow, "DownArrow"}, {Key::LeftArrow, "LeftArrow"}, {Key::RightArrow, "RightArrow"},
        {Key::KeypadPeriod, "KeypadPeriod"}, {Key::KeypadEnter, "KeypadEnter"}, {Key::KeypadPlus, "KeypadPlus"},
        {Key::KeypadMinus, "KeypadMinus"}, {Key::Minus, "Minus"}, {Key::Equals, "Equals"}, {Key::Comma, "Comma"},
        {Key::Period, "Period"}, {Key::Slash, "Slash"}, {Key::Semicolon, "Semicolon"}, {Key::Quote, "Quote"},
        {Key::LeftBracket, "LeftBracket"}, {Key::RightBracket, "RightBracket"}, {Key::Backslash, "Backslash"},
        {Key::BackQuote, "BackQuote"}, {Key::LeftShift, "LeftShift"}, {Key::RightShift, "RightShift"},
        {Key::LeftControl, "LeftControl"}, {Key::RightControl, "RightControl"}, {Key::LeftAlt, "LeftAlt"},
        {Key::RightAlt, "RightAlt"}};
    static const char* letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    for (int i = 0; i < 26; ++i) v.push_back({static_cast<Key>(static_cast<int>(Key::A) + i), letters[i]});
    static const char* alphas[] = {"Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
                                   "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9"};
    static const char* pads[] = {"Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4",
                                 "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9"};
    for (int i = 0; i < 10; ++i) {
      v.push_back({static_cast<Key>(static_cast<int>(Key::Alpha0) + i), alphas[i]});
      v.push_back({static_cast<Key>(static_cast<int>(Key::Keypad0) + i), pads[i]});
    }
    static const char* fs[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
    for (int i = 0; i < 12; ++i) v.push_back({static_cast<Key>(static_cast<int>(Key::F1) + i), fs[i]});
    return v;
  }();
  return names;
}

std::string Lower(std::string s) {
  // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes;
  // hence the cast.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// ---- names ----

Key KeyFromName(const std::string& name) {
  // Upper and lower case are equal. A single digit means the top-row key, so "7" is Alpha7, while
  // the number pad needs "Keypad7". An unknown name gives Key::None.
  std::string n = Lower(name);
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return static_cast<Key>(static_cast<int>(Key::Alpha0) + (n[0] - '0'));
  if (n == "back" || n == "esc") return Key::Escape;
  if (n == "enter") return Key::Return;
  for (auto& [k, text] : NamedKeys())
    if (Lower(text) == n) return k;
  return Key::None;
}

std::string KeyName(Key key) {
  for (auto& [k, text] : NamedKeys())
    if (k == key) return text;
  return "None";
}

// ---- state ----

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().primaryDown; }
bool Input::GetMouseButton(int button) { return button == 0 && S().primaryHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().primaryUp; }

Touch Input::GetTouch(int index) {
  auto& t = S().touches;
  // An index outside the list gives a default Touch, not an error.
  if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
  return t[index];
}

const std::vector<Touch>& Input::touches() { return S().touches; }

// The pointer leads into the touches list, which BeginFrame rebuilds, so do not keep it beyond the
// current frame.
const Touch* Input::FindTouch(int fingerId) {
  for (auto& t : S().touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

// Slot 0 and values outside the array read as not pressed, matching the keys Apply refuses to
// record.
static bool KeyIn(const std::array<bool, kKeyCount>& a, Key key) {
  int k = static_cast<int>(key);
  return k > 0 && k < kKeyCount && a[k];
}
bool Input::GetKeyDown(Key key) { return KeyIn(S().down, key); }
bool Input::GetKey(Key key) { return KeyIn(S().held, key); }
bool Input::GetKeyUp(Key key) { return KeyIn(S().up, key); }
bool Input::anyKeyDown() {
  for (bool b : S().down)
    if (b) return true;
  return false;
}

void Input::SetTextInputActive(bool active) {
  S().textActive = active;
  // The flag is set even without SDL video, since it also decides what Backspace, Shift, Ctrl and
  // the number pad mean; only the SDL calls need the video system.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (active) SDL_StartTextInput();
    else SDL_StopTextInput();
  }
}
bool Input::textInputActive() { return S().textActive; }

PhonePose Input::pose() { return S().pose; }

// ---- frame ----

void Input::Install() {
  static InputSystem* system = new InputSystem();
  World::Get().AddSystem(system);
}

void Input::BeginFrame() {
  State& s = S();
  // Last frame's lifted fingers go; the rest stand still until an event moves them.
  s.fingers.erase(std::remove_if(s.fingers.begin(), s.fingers.end(), [](const Finger& f) { return f.ended; }),
                  s.fingers.end());
  // start is renewed here because deltaPosition is measured from it, and began is cleared so that
  // moves and lifts held back last frame can now apply.
  for (auto& f : s.fingers) {
    f.touch.phase = TouchPhase::Stationary;
    f.touch.deltaPosition = {0, 0};
    f.start = f.touch.position;
    f.began = false;
  }
  // Must come before the queue is drained: Apply reads down and up as changes made in this frame
  // and would hold events back on old flags.
  s.down.fill(false);
  s.up.fill(false);
  inputString.clear();
  s.primaryDown = s.primaryUp = false;
  // The primary finger keeps its role through the frame in which it ends and gives it up only
  // here, once it has left the list.
  if (s.primary >= 0 && !FindFinger(s.primary)) s.primary = -1;

  while (!s.queue.empty()) {
    // Stops at the first refused event instead of skipping it, so the order is kept: a key press
    // queued behind a waiting lift waits as well.
    if (!Apply(s.queue.front())) break;
    s.queue.pop_front();
  }

  Vec3 a = s.base;
  if (s.shakeLeft > 0) {
    // The jolt is added to a copy, so when the shake runs out the acceleration returns to the
    // plain reading in base.
    a += ShakeOffset(s.shakeFrame++);
    --s.shakeLeft;
  }
  acceleration = a;

  // Copies in the order the fingers landed, including those that ended in this frame, which
  // touchCount therefore counts too.
  s.touches.clear();
  for (auto& f : s.fingers) s.touches.push_back(f.touch);
  touchCount = static_cast<int>(s.touches.size());

  // Only a finger that lands while there is no primary can become one. When the primary lifts, a
  // second finger already resting on the screen does not take over.
  if (s.primary < 0)
    for (auto& f : s.fingers)
      if (f.began) {
        s.primary = f.touch.fingerId;
        s.primaryDown = true;
        break;
      }
  s.primaryHeld = false;
  if (s.primary >= 0) {
    // Cannot be null: a primary whose finger was gone has been cleared above, and applying events
    // adds or marks fingers but removes none.
    Finger* f = FindFinger(s.primary);
    mousePosition = f->touch.position;
    if (f->ended) s.primaryUp = true;
    else s.primaryHeld = true;
  } else if (s.hoverKnown) {
    // With no primary finger the position follows the cursor; if the cursor has never been
    // reported it stays as it was.
    mousePosition = s.hover;
  }
}

void Input::Reset() {
  State& s = S();
  // The open controllers outlive the reset. Their handles would be lost with the old state, and
  // SDL would not announce the pads again.
  std::vector<SDL_GameController*> controllers = std::move(s.controllers);
  s = State();
  s.controllers = std::move(controllers);
  s.base = PoseAcceleration(PhonePose::InHand, 0, 0);
  acceleration = s.base;
  mousePosition = {0, 0};
  touchCount = 0;
  inputString.clear();
  helpVisible = false;
}

// ---- the phone body ----

Vec3 Input::PoseAcceleration(PhonePose pose, int dx, int dy) {
  float pitch = 35.f;  // degrees the top edge is raised from lying face up
  switch (pose) {
    case PhonePose::InHand: case PhonePose::Custom: pitch = 35.f; break;
    case PhonePose::Upright: pitch = 90.f; break;
    case PhonePose::Flat: pitch = 0.f; break;
    case PhonePose::TurnedOver: pitch = -90.f; break;
  }
  dx = std::clamp(dx, -1, 1);
  dy = std::clamp(dy, -1, 1);
  // Untilted in hand, p is 35° and r is 0, giving (0, -0.5736, -0.8192); Flat gives (0, 0, -1) and
  // TurnedOver (0, 1, 0). A dx of 1 makes r negative and so x positive, and a dy of 1 lowers the
  // top edge. The vector keeps length 1 at any tilt.
  float p = (pitch - dy * kTiltDegrees) * kDeg2Rad;
  float r = (-dx * kTiltDegrees) * kDeg2Rad;  // rolled about the line of sight; > 0 lowers the left edge
  // Gravity (0, 0, -1) seen from a phone pitched by p about its x axis, then rolled by r.
  Vec3 g{-std::sin(r), -std::sin(p) * std::cos(r), -std::cos(p) * std::cos(r)};
  // In floats the cosine of 90° is a tiny non-zero number; this makes it 0, so Upright is exactly
  // on its axis.
  auto clean = [](float v) { return std::fabs(v) < 1e-6f ? 0.f : v; };
  return {clean(g.x), clean(g.y), clean(g.z)};
}

Vec3 Input::ShakeOffset(int frame) {
  // A hard back-and-forth shake, mostly sideways: about 4 g each way.
  float sign = (frame % 2 == 0) ? 1.f : -1.f;
  // Frame 0 gives (4, 1.5, 0.5) and frame 1 gives (-4, -1.5, 0.5); the z part does not change
  // sign.
  return {4.f * sign, 1.5f * sign, 0.5f};
}

// ---- injector ----

void InputInjector::PointerDown(int fingerId, Vec2 p) { Enqueue(Make(Ev::Down, fingerId, p)); }
void InputInjector::PointerMove(int fingerId, Vec2 p) { Enqueue(Make(Ev::Move, fingerId, p)); }
void InputInjector::PointerUp(int fingerId) { Enqueue(Make(Ev::Up, fingerId)); }
void InputInjector::PointerUp(int fingerId, Vec2 p) { Enqueue(Make(Ev::UpAt, fingerId, p)); }
void InputInjector::PointerCancel(int fingerId) { Enqueue(Make(Ev::Cancel, fingerId)); }

void InputInjector::SetAcceleration(Vec3 g) {
  State& s = S();
  // Remembers the named pose to return to. In a stream of readings the pose is already Custom
  // after the first, and a turned-over phone has its earlier pose stored, so neither overwrites
  // it.
  if (s.pose != PhonePose::Custom && s.pose != PhonePose::TurnedOver) s.poseBeforeTurn = s.pose;
  s.pose = PhonePose::Custom;
  s.custom = g;
  QueuePoseReading();
}

void InputInjector::KeyDown(Key key) { Enqueue(Make(Ev::KeyDown, 0, {}, {}, key)); }
void InputInjector::KeyUp(Key key) { Enqueue(Make(Ev::KeyUp, 0, {}, {}, key)); }
void InputInjector::TypeText(const std::string& utf8) {
  if (!utf8.empty()) Enqueue(Make(Ev::Text, 0, {}, {}, Key::None, utf8));
}

void InputInjector::Tilt(int dx, int dy) {
  State& s = S();
  s.tiltX = std::clamp(dx, -1, 1);
  s.tiltY = std::clamp(dy, -1, 1);
  // Tilt has no meaning on top of a raw reading, so it first goes back to the last named pose.
  if (s.pose == PhonePose::Custom) s.pose = s.poseBeforeTurn;
  QueuePoseReading();
}

void InputInjector::Shake() { Enqueue(Make(Ev::Shake)); }

void InputInjector::SetPose(PhonePose pose) {
  State& s = S();
  // Custom needs a vector and can be entered only through SetAcceleration.
  if (pose == PhonePose::Custom) return;
  // Stored only on the way into TurnedOver, so asking for it twice keeps the first pose.
  // poseBeforeTurn is thus never Custom or TurnedOver, and TurnOver always has a real pose to go
  // back to.
  if (pose == PhonePose::TurnedOver && s.pose != PhonePose::TurnedOver)
    s.poseBeforeTurn = s.pose == PhonePose::Custom ? PhonePose::InHand : s.pose;
  s.pose = pose;
  if (pose == PhonePose::InHand) s.tiltX = s.tiltY = 0;  // the rest pose: level again
  QueuePoseReading();
}

void InputInjector::TurnOver() {
  State& s = S();
  SetPose(s.pose == PhonePose::TurnedOver ? s.poseBeforeTurn : PhonePose::TurnedOver);
}

// Queues the lifts and key releases behind what is already waiting, so earlier events still play
// out first and everything is let go over the following frames.
void InputInjector::ReleaseAll() {
  State& s = S();
  for (auto& f : s.fingers)
    if (!f.ended) PointerUp(f.touch.fingerId);
  // Fingers still waiting in the queue are lifted too.
  std::set<int> queuedDown;
  for (auto& e : s.queue)
    if (e.type == Ev::Down) queuedDown.insert(e.id);
  // The ids are collected first because PointerUp appends to the queue, which would invalidate the
  // loop over it. A finger lifted twice this way does no harm, as Apply ignores the second lift.
  for (int id : queuedDown) PointerUp(id);
  for (int k = 1; k < kKeyCount; ++k)
    if (s.held[k]) KeyUp(static_cast<Key>(k));
  std::set<Key> queuedKeys;
  for (auto& e : s.queue)
    if (e.type == Ev::KeyDown) queuedKeys.insert(e.key);
  for (Key k : queuedKeys) KeyUp(k);
}

// Includes events that Apply has held back for the next frame.
size_t InputInjector::PendingCount() { return S().queue.size(); }

// ---- desktop ----

void Input::HandleSdlEvent(const SDL_Event& e, const std::function<Vec2(Vec2)>& windowToScreen) {
  State& s = S();
  // Window y grows downwards and screen y upwards: without a converter, y 200 in a height of 800
  // becomes 600.
  auto conv = [&](float x, float y) { return windowToScreen ? windowToScreen({x, y}) : Vec2{x, Screen::height - y}; };
  switch (e.type) {
    case SDL_MOUSEMOTION:
      // SDL also reports touches as mouse events under this id. The finger events below already
      // cover them, so taking both would count a touch twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      MouseMoved(conv(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_RIGHT) {
        // Two fingers at once, side by side (a two-finger tap or press).
        MouseMoved(conv(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        // Both ids must be free, or neither finger goes down: a right click during a left drag or
        // with Shift held only moves the cursor.
        if (!s.mouseDown && !IdInUse(0) && s.second == SecondFinger::None && !IdInUse(kMirrorFinger)) {
          s.mouseDown = true;
          s.second = SecondFinger::Beside;
          InputInjector::PointerDown(0, s.cursor);
          InputInjector::PointerDown(kMirrorFinger, s.cursor + Vec2{kBesideOffset, 0});
        }
        break;
      }
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // Updates the cursor first, so the finger lands at the point of the click even if no motion
      // event came before it.
      MouseMoved(conv(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      if (!s.mouseDown && !IdInUse(0)) {
        s.mouseDown = true;
        InputInjector::PointerDown(0, s.cursor);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_RIGHT) {
        MouseMoved(conv(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        if (s.second == SecondFinger::Beside) {
          s.second = SecondFinger::None;
          s.mouseDown = false;
          // Both lifts carry their positions and leave the pair the same distance apart as when it
          // went down.
          InputInjector::PointerUp(kMirrorFinger, s.cursor + Vec2{kBesideOffset, 0});
          InputInjector::PointerUp(0, s.cursor);
        }
        break;
      }
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // The left button does not lift the pair of a right click.
      if (s.second == SecondFinger::Beside) break;
      MouseMoved(conv(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      if (s.mouseDown) {
        s.mouseDown = false;
        InputInjector::PointerUp(0, s.cursor);
      }
      break;
    case SDL_FINGERDOWN: {
      if (s.realFingers.count(e.tfinger.fingerId)) break;
      // Takes the lowest free id, so a first touch is finger 0 unless the mouse holds it. An id
      // can be reused while its old lift is still queued, since Apply makes the new Down wait.
      int id = 0;
      while (IdInUse(id)) ++id;
      s.realFingers[e.tfinger.fingerId] = id;
      InputInjector::PointerDown(id, FingerPos(e.tfinger, windowToScreen));
      break;
    }
    case SDL_FINGERMOTION: {
      auto it = s.realFingers.find(e.tfinger.fingerId);
      // Motion of an unknown finger is ignored, for instance one that was cancelled when the
      // window lost focus.
      if (it != s.realFingers.end()) InputInjector::PointerMove(it->second, FingerPos(e.tfinger, windowToScreen));
      break;
    }
    case SDL_FINGERUP: {
      auto it = s.realFingers.find(e.tfinger.fingerId);
      if (it == s.realFingers.end()) break;
      InputInjector::PointerUp(it->second, FingerPos(e.tfinger, windowToScreen));
      s.realFingers.erase(it);
      break;
    }
    case SDL_KEYDOWN: HandleKey(e.key, true); break;
    case SDL_KEYUP: HandleKey(e.key, false); break;
    case SDL_TEXTINPUT:
      // Text counts only while a field is active. Alt+S shakes the phone and must not type an s as
      // well.
      if (s.textActive && !(SDL_GetModState() & KMOD_ALT)) InputInjector::TypeText(e.text.text);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Nothing stays pressed while another window has the keyboard and mouse.
        LiftDesktopFingers();
        // Real touches are cancelled, not ended, so the game can tell the interruption from a
        // lift.
        for (auto& [sdlId, id] : s.realFingers) InputInjector::PointerCancel(id);
        s.realFingers.clear();
        for (auto& [code, key] : s.pressedAs) InputInjector::KeyUp(key);
        s.pressedAs.clear();
        // Releases that arrive later are then passed on as ordinary key ups, which Apply ignores
        // for keys not held.
        s.consumed.clear();
        s.tiltLeft = s.tiltRight = s.tiltUp = s.tiltDown = false;
        UpdateKeyboardTilt();
      }
      break;
    case SDL_CONTROLLERDEVICEADDED: {
      if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) break;
      // On adding, which is a device index; on removal it is an instance id. That is why the
      // removal below compares instance ids. Each opened handle is kept in controllers and closed
      // when its pad goes.
      SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
      if (!c) break;
      if (SDL_GameControllerHasSensor(c, SDL_SENSOR_ACCEL))
        SDL_GameControllerSetSensorEnabled(c, SDL_SENSOR_ACCEL, SDL_TRUE);
      s.controllers.push_back(c);
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
      for (auto it = s.controllers.begin(); it != s.controllers.end(); ++it) {
        SDL_Joystick* j = SDL_GameControllerGetJoystick(*it);
        if (j && SDL_JoystickInstanceID(j) == e.cdevice.which) {
          SDL_GameControllerClose(*it);
          s.controllers.erase(it);
          // Must leave the loop here, as erase has made the iterator invalid.
          break;
        }
      }
      break;
    case SDL_CONTROLLERSENSORUPDATE:
      if (e.csensor.sensor == SDL_SENSOR_ACCEL) {
        // The pad reads the push against gravity in m/s^2 (x right, y up out of its face, z toward
        // the player). Held like a phone lying face up: the phone's reading is the opposite push
        // in g, with the pad's face as the screen and its near edge as the phone's bottom edge.
        const float* d = e.csensor.data;
        // A pad lying level reads about (0, 9.8, 0), which becomes (0, 0, -1), the same as the
        // Flat pose.
        InputInjector::SetAcceleration(Vec3{-d[0], d[2], -d[1]} / SDL_STANDARD_GRAVITY);
      }
      break;
    default: break;
  }
}

// Plain text, not derived from the bindings: a key changed in EmulationKey or HandleKey has to be
// changed here by hand, as does the pin limit.
std::vector<std::string> Input::HelpLines() {
  return {
      "F1            show / hide these keys",
      "Mouse         the finger (finger 0)",
      "Right button  two fingers at once, side by side (a two-finger tap)",
      "Shift (hold)  second finger, mirrored about the screen centre: drag to pinch",
      "Ctrl (hold)   second finger pinned at the mirrored point: drag to pinch",
      "Insert        pin one more finger at the cursor (up to 8)",
      "Delete        lift the pinned fingers",
      "Alt+Arrows    tilt the phone while held (or number pad 4 6 8 2)",
      "Alt+S         shake (or number pad 5)",
      "Alt+T         turn the phone over / back (or number pad 0)",
      "Alt+R         back to holding it in the hand (or number pad .)",
      "Alt+U / Alt+F  hold it upright / lay it flat",
      "PageUp/PageDown  media volume up / down",
      "Escape, Backspace  the back key",
      "F11           full screen",
  };
}

}  // namespace tv
