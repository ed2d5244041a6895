// The shake test the shake levels share: one frame's acceleration (in g) whose squared
// length is 10 or more.
#pragma once

namespace shake {

constexpr float kShakeSqr = 10.f;

// True (and logged) when this frame's reading is a shake.
bool Shaken();

}  // namespace shake
