// Input state frame by frame, the injector, and the desktop emulation of the phone.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

using namespace tv;

namespace {

class InputTest : public ::testing::Test {
 protected:
  // Clearing the world also puts the phone back in its in-hand pose, so a pose set by one test
  // does not leak into the next.
  void SetUp() override {
    Input::Install();
    World::Get().Clear();
    Device::ResetForTests();
  }
  void TearDown() override { World::Get().Clear(); }
  // Injected and SDL input waits in a queue; the state the game polls changes when the world
  // advances a frame.
  static void Step(int n = 1) { World::Get().Advance(n); }
};

// ---- fingers and the primary pointer ----

TEST_F(InputTest, APressAndReleaseQueuedTogetherSpanTwoFrames) {
  InputInjector::PointerDown(0, {100, 200});
  // Both events are queued before any frame runs. The release is held back one frame, otherwise
  // code that polls once per frame would miss the tap.
  InputInjector::PointerUp(0);
  Step();
  ASSERT_EQ(Input::touchCount, 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition, (Vec2{100, 200}));
  Step();
  ASSERT_EQ(Input::touchCount, 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Step();
  EXPECT_EQ(Input::touchCount, 0);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  // Asking for a touch that does not exist gives a finger id of -1 instead of failing.
  EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
}

TEST_F(InputTest, MovesCoalescePerFrameAndStillFingersAreStationary) {
  InputInjector::PointerDown(0, {100, 100});
  InputInjector::PointerMove(0, {110, 100});  // waits: the finger shows Began at its press point
  Step();
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{100, 100}));
  InputInjector::PointerMove(0, {120, 100});
  InputInjector::PointerMove(0, {130, 90});
  Step();
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_EQ(t.position, (Vec2{130, 90}));
  // The delta spans the whole frame, from the shown (100, 100) to the last queued (130, 90); the
  // points in between, including the move held back earlier, leave no trace.
  EXPECT_EQ(t.deltaPosition, (Vec2{30, -10}));
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{0, 0}));
  // A release may carry a position; the last stretch, 140 - 130 = 10, is reported together with
  // Ended.
  InputInjector::PointerUp(0, {140, 90});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{10, 0}));
}

TEST_F(InputTest, ThePrimaryPointerIsTheFirstFingerDown) {
  // Finger ids run against the press order on purpose: touches are listed by who came first, not
  // by id.
  InputInjector::PointerDown(5, {10, 10});
  Step();
  InputInjector::PointerDown(2, {500, 500});
  Step();
  EXPECT_EQ(Input::touchCount, 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "a second finger is no new press of the pointer";
  EXPECT_EQ(Input::mousePosition, (Vec2{10, 10}));
  InputInjector::PointerUp(5);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Step();
  EXPECT_FALSE(Input::GetMouseButton(0)) << "the other finger does not take over while held";
  EXPECT_EQ(Input::touchCount, 1);
  InputInjector::PointerUp(2);
  InputInjector::PointerDown(2, {300, 300});  // lifted and put down again: two frames apart
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // No finger was held when this press came, so it becomes the primary pointer, although finger 2
  // was a secondary one before.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition, (Vec2{300, 300}));
}

TEST_F(InputTest, KeysGoDownAndUpOnSeparateFrames) {
  // Text typed ahead of a key event arrives in the same frame as that key, so "12" and the press
  // show together.
  InputInjector::TypeText("12");
  InputInjector::KeyDown(Key::Escape);
  InputInjector::KeyUp(Key::Escape);
  InputInjector::TypeText("3");  // stays in order: it comes with the release
  Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
  EXPECT_EQ(Input::inputString, "12");
  Step();
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  EXPECT_FALSE(Input::GetKey(Key::Escape));
  EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
  EXPECT_EQ(Input::inputString, "3");
  Step();
  EXPECT_EQ(Input::inputString, "");
  EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
}

TEST_F(InputTest, KeyNames) {
  struct Case { const char* name; Key key; };
  // Covers the aliases as well: letters in either case, a bare digit for the Alpha key, "back" for
  // Escape, and Key::None for an unknown name.
  for (Case c : {Case{"Escape", Key::Escape}, Case{"K", Key::K}, Case{"k", Key::K}, Case{"3", Key::Alpha3},
                 Case{"Alpha3", Key::Alpha3}, Case{"F12", Key::F12}, Case{"UpArrow", Key::UpArrow},
                 Case{"back", Key::Escape}, Case{"Minus", Key::Minus}, Case{"nonsense", Key::None}}) {
    EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
    if (c.key != Key::None) {
      // KeyName may spell a key differently from the alias that was given, but its result must
      // parse back to the same key.
      EXPECT_EQ(KeyFromName(KeyName(c.key)), c.key) << c.name;
    }
  }
}

// ---- the accelerometer ----

float TurnedOverY(Vec3 a) { return a.Normalized().y; }

TEST_F(InputTest, TiltPosesMeetTheLevelsThresholds) {
  struct Case {
    const char* what;
    int dx, dy;
    float minX, maxX, minY, maxY;
  };
  // Rest: level, neither climbing nor sinking (-0.7 < y < -0.4). Sideways tilts reach |x| >= 0.5;
  // top edge down lifts y to >= -0.4, bottom edge down drops it to <= -0.7.
  const Case cases[] = {
      {"rest", 0, 0, -0.01f, 0.01f, -0.7f, -0.4f},
      {"left", -1, 0, -1.f, -0.5f, -0.7f, -0.4f},
      {"right", 1, 0, 0.5f, 1.f, -0.7f, -0.4f},
      {"top down", 0, 1, -0.01f, 0.01f, -0.4f, 1.f},
      {"bottom down", 0, -1, -0.01f, 0.01f, -1.f, -0.7f},
  };
  for (const Case& c : cases) {
    InputInjector::Tilt(c.dx, c.dy);
    Step();
    Vec3 a = Input::acceleration;
    // A tilt turns gravity without changing its strength, so the length stays 1 for every pose.
    EXPECT_NEAR(a.Length(), 1.f, 1e-4) << c.what;
    EXPECT_GE(a.x, c.minX) << c.what;
    EXPECT_LE(a.x, c.maxX) << c.what;
    EXPECT_GE(a.y, c.minY) << c.what;
    EXPECT_LE(a.y, c.maxY) << c.what;
    EXPECT_LT(TurnedOverY(a), 0.9f) << c.what;
    EXPECT_LT(a.SqrLength(), 5.f) << c.what << ": no tilt looks like a shake";
  }
}

TEST_F(InputTest, NamedPoses) {
  struct Case { PhonePose pose; Vec3 want; };
  // The in-hand values are the sine and cosine of 35 degrees: the phone leans back that far from
  // flat.
  for (Case c : {Case{PhonePose::Upright, {0, -1, 0}}, Case{PhonePose::Flat, {0, 0, -1}},
                 Case{PhonePose::TurnedOver, {0, 1, 0}}, Case{PhonePose::InHand, {0, -0.5736f, -0.8192f}}}) {
    InputInjector::SetPose(c.pose);
    Step();
    EXPECT_NEAR(Input::acceleration.x, c.want.x, 1e-3);
    EXPECT_NEAR(Input::acceleration.y, c.want.y, 1e-3);
    EXPECT_NEAR(Input::acceleration.z, c.want.z, 1e-3);
  }
}

TEST_F(InputTest, ShakeIsABurstAboveTheShakeThresholds) {
  // Read before any step: the value comes from the reset in SetUp.
  Vec3 rest = Input::acceleration;
  InputInjector::Shake();
  for (int i = 0; i < Input::kShakeFrames; ++i) {
    Step();
    // A squared length of 12 means about 3.5 times gravity, and each frame of the burst has to
    // reach it, not just the peak.
    EXPECT_GE(Input::acceleration.SqrLength(), 12.f) << "frame " << i;
  }
  Step();
  EXPECT_EQ(Input::acceleration, rest);
  EXPECT_LT(Input::acceleration.SqrLength(), 10.f);
}

TEST_F(InputTest, TurnOverTogglesAndPassesTheTurnedOverTest) {
  InputInjector::SetPose(PhonePose::Upright);
  InputInjector::TurnOver();
  Step();
  EXPECT_GE(TurnedOverY(Input::acceleration), 0.9f);
  InputInjector::Tilt(1, 0);
  Step();
  // The tilt keeps the phone turned over but lowers y to cos 35, about 0.82.
  EXPECT_LT(TurnedOverY(Input::acceleration), 0.9f) << "35 degrees aside is too far";
  InputInjector::Tilt(0, 0);
  // The second call undoes the first and returns to Upright, the pose the phone had before it was
  // turned.
  InputInjector::TurnOver();
  Step();
  EXPECT_NEAR(Input::acceleration.y, -1.f, 1e-4) << "back to upright";
  InputInjector::SetAcceleration({0.1f, 0.95f, 0.2f});
  Step();
  // A directly set acceleration is reported as given, with no scaling to unit length.
  EXPECT_EQ(Input::acceleration, (Vec3{0.1f, 0.95f, 0.2f}));
  World::Get().Clear();
  // No Step comes in between, so the reset must change the visible state itself and not wait for
  // the next frame.
  EXPECT_NEAR(Input::acceleration.y, -0.5736f, 1e-3) << "a reset puts the phone back in the hand";
}

// ---- desktop emulation through SDL events ----

Vec2 Identity(Vec2 window) { return {window.x, Screen::height - window.y}; }

// The mapping turns SDL window coordinates, where y runs down, into input positions, where y runs
// up: window y 1160 is 1920 - 1160 = 760.
void Send(const SDL_Event& e) { Input::HandleSdlEvent(e, Identity); }

// SDL_Event is a union, so the coordinates have to go into the member that matches the type:
// motion for moves, button for presses and releases.
SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// Modifiers travel with the event itself, which lets a test send a release without the Alt that
// came with the press.
SDL_Event KeyEv(bool down, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}

TEST_F(InputTest, MouseIsFingerZeroAndShiftAddsAMirroredSecondFinger) {
  Send(Mouse(SDL_MOUSEMOTION, 340, 1160));  // screen (340, 760): 200 left of and below the centre
  Send(KeyEv(true, SDLK_LSHIFT));
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 340, 1160));
  Step();
  ASSERT_EQ(Input::touchCount, 2);
  EXPECT_EQ(Input::FindTouch(0)->position, (Vec2{340, 760}));
  // The mirror point is the reflection through the centre (540, 960): 1080 - 340 = 740 and 1920 -
  // 760 = 1160.
  EXPECT_EQ(Input::FindTouch(1)->position, (Vec2{740, 1160}));
  Send(Mouse(SDL_MOUSEMOTION, 240, 1160));  // the fingers spread
  Step();
  EXPECT_EQ(Input::FindTouch(0)->position, (Vec2{240, 760}));
  EXPECT_EQ(Input::FindTouch(1)->position, (Vec2{840, 1160}));
  EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Moved);
  Send(Mouse(SDL_MOUSEBUTTONUP, 240, 1160));
  Send(KeyEv(false, SDLK_LSHIFT));
  // Two frames: one reports Ended, the next drops the touches from the list.
  Step(2);
  EXPECT_EQ(Input::touchCount, 0);

  // Ctrl pins the second finger: it stays while the mouse moves.
  Send(KeyEv(true, SDLK_LCTRL));
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 240, 1160));
  Step();
  Send(Mouse(SDL_MOUSEMOTION, 100, 1160));
  Step();
  // The pinned finger keeps the mirror point of the press, 1080 - 240 = 840; with Shift it would
  // have moved to 980.
  EXPECT_EQ(Input::FindTouch(1)->position, (Vec2{840, 1160}));
  EXPECT_EQ(Input::FindTouch(0)->position, (Vec2{100, 760}));

  // Insert pins more fingers at the cursor, Delete lifts them.
  Send(KeyEv(true, SDLK_INSERT));
  Send(KeyEv(false, SDLK_INSERT));
  Send(KeyEv(true, SDLK_INSERT));
  Step();
  // The mouse finger, the pinned one and one for each of the two Insert presses.
  EXPECT_EQ(Input::touchCount, 4);
  EXPECT_FALSE(Input::GetKeyDown(Key::Insert)) << "emulation keys stay out of the game";
  Send(KeyEv(true, SDLK_DELETE));
  Step(2);
  // One Delete lifts both Insert fingers at once and leaves the mouse finger and its pinned
  // partner down.
  EXPECT_EQ(Input::touchCount, 2);
}

TEST_F(InputTest, PhoneKeysDoNotCollideWithTheGamesKeys) {
  // A plain arrow reaches the game (developer shortcuts use them); with Alt it tilts instead.
  Send(KeyEv(true, SDLK_RIGHT));
  Send(KeyEv(false, SDLK_RIGHT));
  Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::RightArrow));
  float restX = Input::acceleration.x;
  // Lets the held-back release of the plain arrow pass before the Alt case starts.
  Step();

  Send(KeyEv(true, SDLK_RIGHT, KMOD_LALT));
  Step();
  EXPECT_FALSE(Input::GetKeyDown(Key::RightArrow));
  EXPECT_GE(Input::acceleration.x, 0.5f);
  Send(KeyEv(false, SDLK_RIGHT));  // Alt may be gone by then: the tilt still ends
  Step();
  EXPECT_EQ(Input::acceleration.x, restX);
  EXPECT_FALSE(Input::GetKeyUp(Key::RightArrow));

  Send(KeyEv(true, SDLK_s, KMOD_LALT));
  Step();
  EXPECT_FALSE(Input::GetKeyDown(Key::S));
  EXPECT_GE(Input::acceleration.SqrLength(), 12.f);
  // Lets the burst run out, as it would hide the pose that the next check reads.
  Step(Input::kShakeFrames);

  Send(KeyEv(true, SDLK_t, KMOD_LALT));
  Step();
  EXPECT_GE(Input::acceleration.Normalized().y, 0.9f);
  Send(KeyEv(true, SDLK_KP_PERIOD));  // back in the hand
  Step();
  EXPECT_LT(Input::acceleration.y, -0.4f);

  // Back key: Escape, and Backspace unless a text field takes typing.
  Send(KeyEv(true, SDLK_BACKSPACE));
  Step();
  // The game sees Escape, not Backspace, while no text field is active.
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  Send(KeyEv(false, SDLK_BACKSPACE));
  Step();
  EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
  // From here until the flag is cleared, Backspace and the number pad keep their typing meaning.
  Input::SetTextInputActive(true);
  Send(KeyEv(true, SDLK_BACKSPACE));
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "\xD9\xA3", sizeof(text.text.text));  // an Arabic-Indic three
  Send(text);
  Send(KeyEv(true, SDLK_KP_4));  // the number pad types while a field has focus
  Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::Backspace));
  EXPECT_TRUE(Input::GetKeyDown(Key::Keypad4));
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  // The two UTF-8 bytes must come through unchanged; turning them into an ASCII digit is not the
  // job of the input layer.
  EXPECT_EQ(Input::inputString, "\xD9\xA3");
  Send(KeyEv(true, SDLK_LSHIFT));  // a capital letter: Shift puts no finger down
  Step();
  EXPECT_EQ(Input::touchCount, 0);
  Send(KeyEv(false, SDLK_LSHIFT));
  Input::SetTextInputActive(false);
  // The same text event is now dropped, because no field takes typing.
  Send(text);
  Step();
  EXPECT_EQ(Input::inputString, "");

  // The media volume and the overlay.
  int step = Device::GetMediaVolumeStep();
  Send(KeyEv(true, SDLK_PAGEDOWN));
  Send(KeyEv(false, SDLK_PAGEDOWN));
  // Checked without a Step: the volume changes while the event is handled and does not pass
  // through the frame queue.
  EXPECT_EQ(Device::GetMediaVolumeStep(), step - 1);
  Send(KeyEv(true, SDLK_F1));
  Step();
  EXPECT_TRUE(Input::helpVisible);
  EXPECT_FALSE(Input::GetKeyDown(Key::F1));
  EXPECT_FALSE(Input::HelpLines().empty());
}

TEST_F(InputTest, LosingFocusLiftsEverything) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
  // Shift pressed after the mouse button still adds the second finger, unlike the earlier test,
  // which holds it first.
  Send(KeyEv(true, SDLK_LSHIFT));
  Send(KeyEv(true, SDLK_k));
  Step();
  EXPECT_EQ(Input::touchCount, 2);
  EXPECT_TRUE(Input::GetKey(Key::K));
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // No button or key release follows, since the window would not receive one after losing focus;
  // the event itself has to let go of the fingers and keys.
  Send(e);
  Step(2);
  EXPECT_EQ(Input::touchCount, 0);
  EXPECT_FALSE(Input::GetKey(Key::K));
}

}  // namespace
