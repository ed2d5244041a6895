// The game's own sounds, made in code: short effects and a soft looping tune.
// All are mono float samples in [-1, 1] at Synth::kRate.
#pragma once
#include <string>
#include <vector>

namespace tv::Synth {

constexpr int kRate = 44100;

std::vector<float> Click();
std::vector<float> Right();
std::vector<float> Wrong();
std::vector<float> Win();
std::vector<float> Pop();
std::vector<float> Coin();
// Eight seconds of chords with an arpeggio; the end runs seamlessly into the start.
std::vector<float> Music();

// By built-in name ("click", "right", "wrong", "win", "pop", "coin", "music");
// false when the name is not one of them.
bool Make(const std::string& name, std::vector<float>& out);

}  // namespace tv::Synth
