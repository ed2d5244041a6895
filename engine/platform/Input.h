// The phone's input as the game reads it, once per frame: the fingers, the
// primary pointer, the accelerometer, the back key and a few keyboard keys, and
// typed text for input fields.
//
// Every source (the desktop mouse and keyboard, a touchscreen, a gamepad's
// accelerometer, the InputInjector of tests and play scripts) only queues raw
// events. The Input system turns the queue into this frame's state in PreUpdate,
// before the pointer event system runs. A finger shows phase Began for exactly one
// frame and Ended for exactly one frame; a press and release queued in the same
// frame are spread over two frames, as a real device would report them.
//
// The desktop emulation of the phone's senses is listed by HelpLines() (the F1
// overlay) and in docs/controls.md.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Screen.h"

namespace tv {

enum class Key : int {
  None = 0,
  Escape,  // the phone's back key (also Backspace on the desktop when no text field has focus)
  Return, Space, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPeriod, KeypadEnter, KeypadPlus, KeypadMinus,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Minus, Equals, Comma, Period, Slash, Semicolon, Quote, LeftBracket, RightBracket, Backslash, BackQuote,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Count
};

// "Escape", "K", "Alpha3", "F1", "UpArrow"... Key::None when unknown (case-insensitive;
// a single letter or digit also works: "k", "3").
Key KeyFromName(const std::string& name);
std::string KeyName(Key key);

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = -1;
  TouchPhase phase = TouchPhase::Canceled;
  Vec2 position;       // screen units
  Vec2 deltaPosition;  // since the previous frame
};

// Resting poses of the emulated phone (the accelerometer it reads, tilts aside).
enum class PhonePose {
  InHand = 0,    // held in the hand for reading, top edge raised about 35 degrees: (0, -0.57, -0.82)
  Upright = 1,   // held straight up: (0, -1, 0)
  Flat = 2,      // lying face up on a table: (0, 0, -1)
  TurnedOver = 3,  // upside down, top edge pointing at the floor: (0, 1, 0)
  Custom = 4,    // whatever SetAcceleration last gave
};

class Input {
 public:
  // ---- This frame's state (read by the game) ----
  static inline Vec2 mousePosition;  // the primary pointer (or the hovering mouse) in screen units
  static inline int touchCount = 0;
  static inline Vec3 acceleration{0, -0.5736f, -0.8192f};  // g units, device axes
  static inline std::string inputString;  // UTF-8 typed this frame
  static inline bool helpVisible = false;  // the F1 overlay

  // The primary pointer: the first finger down while none was; button 0 only.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Touch GetTouch(int index);  // a Touch with fingerId -1 when out of range
  static const std::vector<Touch>& touches();
  static const Touch* FindTouch(int fingerId);
  static bool GetKeyDown(Key key);
  static bool GetKey(Key key);
  static bool GetKeyUp(Key key);
  static bool anyKeyDown();

  // Text fields: while active, typed text arrives in inputString, Backspace is a key of its
  // own (not the back key) and the number pad types instead of tilting.
  static void SetTextInputActive(bool active);
  static bool textInputActive();

  // ---- Sources ----
  // Desktop: mouse, keyboard, window focus, real touches and gamepad sensors. windowToScreen
  // turns a window position (points, y down) into screen units.
  static void HandleSdlEvent(const SDL_Event& e, const std::function<Vec2(Vec2)>& windowToScreen);
  // The F1 overlay text.
  static std::vector<std::string> HelpLines();

  // ---- Frame ----
  // Adds the Input system to the World (idempotent). The EventSystem installs it too.
  static void Install();
  // Applies the queued events: called by the Input system in PreUpdate.
  static void BeginFrame();
  // Forgets every finger, key, queued event and emulation state; acceleration back to
  // the in-hand pose. The World's Clear calls it.
  static void Reset();

  // ---- The emulated phone body (shared by the keyboard and the injector) ----
  static constexpr float kTiltDegrees = 35.f;
  static constexpr int kShakeFrames = 10;
  // The reading for a pose tilted by (dx, dy) in {-1, 0, 1}: dx < 0 left edge down, dx > 0
  // right edge down, dy > 0 top edge down, dy < 0 bottom edge down.
  static Vec3 PoseAcceleration(PhonePose pose, int dx, int dy);
  // The extra acceleration of frame i (0-based) of a shake burst.
  static Vec3 ShakeOffset(int frame);
  static PhonePose pose();
};

// Sets pointer, finger, accelerometer and key state as the devices would, through the
// same queue as the real devices. Each call takes effect at the next frame.
class InputInjector {
 public:
  static void PointerDown(int fingerId, Vec2 screenPos);
  static void PointerMove(int fingerId, Vec2 screenPos);
  static void PointerUp(int fingerId);  // where it is
  static void PointerUp(int fingerId, Vec2 screenPos);
  static void PointerCancel(int fingerId);
  static void SetAcceleration(Vec3 g);
  static void KeyDown(Key key);
  static void KeyUp(Key key);
  static void TypeText(const std::string& utf8);
  // The phone body: tilt while held (0, 0 = level), a shake burst, turn over / back.
  static void Tilt(int dx, int dy);
  static void Shake();
  static void SetPose(PhonePose pose);
  static void TurnOver();  // toggles between TurnedOver and the pose before it
  // Lifts every finger and releases every key.
  static void ReleaseAll();
  // Events waiting for a coming frame.
  static size_t PendingCount();
};

}  // namespace tv
