#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tv::Synth {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// sin() from a table with linear interpolation: error under 3e-7, far below what 16-bit
// output can carry, and many times cheaper than std::sin. The music alone takes some
// eleven million sines, which made it the largest part of the game's start-up.
class SineTable {
public:
    static constexpr int kSize = 4096;
    SineTable() {
        for (int i = 0; i <= kSize; ++i) table_[i] = std::sin(kTwoPi * i / kSize);
    }
    double operator()(double radians) const {
        const double x = radians * (kSize / kTwoPi);
        const double whole = std::floor(x);
        const double frac = x - whole;
        const int i = static_cast<int>(static_cast<int64_t>(whole) & (kSize - 1));
        return table_[i] + frac * (table_[i + 1] - table_[i]);
    }
private:
    double table_[kSize + 1];
};

double Sin(double radians) {
    static const SineTable table;
    return table(radians);
}

// exp(-i / (tau * kRate)) for i = 0, 1, 2...: one multiplication a sample.
struct Decay {
    double value = 1.0, step;
    explicit Decay(double tau) : step(std::exp(-1.0 / (tau * kRate))) {}
    double Next() {
        const double v = value;
        value *= step;
        return v;
    }
};

size_t Frames(double seconds) { return static_cast<size_t>(seconds * kRate + 0.5); }

// A short linear attack, then an exponential decay with time constant tau.
double Env(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Small deterministic noise source (so the sounds are the same on every run).
struct Noise {
    uint32_t state = 0x9e3779b9u;
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state / 4294967295.0) * 2.0 - 1.0;
    }
};

// A bell-like tone: fundamental plus quickly fading upper partials.
void AddBell(std::vector<float>& buf, double start, double freq, double amp, double tau, bool wrap = false) {
    const size_t n = buf.size();
    const size_t s0 = Frames(start);
    const size_t len = Frames(tau * 7.0);
    Decay second(tau * 0.35), third(tau * 0.2);
    for (size_t i = 0; i < len; ++i) {
        size_t idx = s0 + i;
        if (idx >= n) {
            if (!wrap) break;
            idx %= n;
        }
        const double t = static_cast<double>(i) / kRate;
        const double e = Env(t, 0.004, tau);
        const double v = Sin(kTwoPi * freq * t) + 0.35 * second.Next() * Sin(kTwoPi * 2.0 * freq * t) +
                         0.12 * third.Next() * Sin(kTwoPi * 3.01 * freq * t);
        buf[idx] += static_cast<float>(amp * e * v);
    }
}

// A soft plucked tone (a few odd harmonics, like a rounded triangle).
void AddPluck(std::vector<float>& buf, double start, double freq, double amp, double tau, bool wrap) {
    const size_t n = buf.size();
    const size_t s0 = Frames(start);
    const size_t len = Frames(tau * 6.0);
    const size_t attack = Frames(0.006);
    Decay partial(tau * 0.5), body(tau);
    for (size_t i = 0; i < len; ++i) {
        size_t idx = s0 + i;
        if (idx >= n) {
            if (!wrap) break;
            idx %= n;
        }
        const double t = static_cast<double>(i) / kRate;
        const double ph = kTwoPi * freq * t;
        const double v = Sin(ph) + 0.11 * partial.Next() * Sin(3 * ph) + 0.04 * Sin(5 * ph);
        // Env(t, 0.006, tau): the linear attack, then the decay counted from its end.
        const double e = i < attack ? t / 0.006 : body.Next();
        buf[idx] += static_cast<float>(amp * e * v);
    }
}

// Scales so the loudest sample is at peak; leaves silence alone.
void Normalize(std::vector<float>& buf, float peak) {
    float m = 0;
    for (float v : buf) m = std::max(m, std::fabs(v));
    if (m <= 0) return;
    const float k = peak / m;
    for (float& v : buf) v *= k;
}

// Short fade at both ends against clicks.
void Fade(std::vector<float>& buf, double inSec, double outSec) {
    const size_t n = buf.size();
    const size_t fi = std::min(n, Frames(inSec));
    const size_t fo = std::min(n, Frames(outSec));
    for (size_t i = 0; i < fi; ++i) buf[i] *= static_cast<float>(i) / fi;
    for (size_t i = 0; i < fo; ++i) buf[n - 1 - i] *= static_cast<float>(i) / fo;
}

}  // namespace

std::vector<float> Click() {
    std::vector<float> buf(Frames(0.04));
    Noise noise;
    for (size_t i = 0; i < buf.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double tone = 0.7 * std::sin(kTwoPi * 1500 * t) + 0.25 * std::sin(kTwoPi * 3100 * t);
        buf[i] = static_cast<float>(tone * Env(t, 0.0008, 0.006) + 0.25 * noise.Next() * std::exp(-t / 0.0015));
    }
    Fade(buf, 0.0005, 0.005);
    Normalize(buf, 0.5f);
    return buf;
}

std::vector<float> Pop() {
    std::vector<float> buf(Frames(0.1));
    double phase = 0;
    for (size_t i = 0; i < buf.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = 280.0 + 1300.0 * std::sqrt(std::min(1.0, t / 0.08));
        phase += kTwoPi * f / kRate;
        buf[i] = static_cast<float>(std::sin(phase) * Env(t, 0.003, 0.025));
    }
    Fade(buf, 0.0005, 0.01);
    Normalize(buf, 0.6f);
    return buf;
}

std::vector<float> Right() {
    std::vector<float> buf(Frames(0.55));
    AddBell(buf, 0.0, Midi(79), 0.8, 0.12);   // G5
    AddBell(buf, 0.09, Midi(84), 1.0, 0.16);  // C6
    Fade(buf, 0.0005, 0.03);
    Normalize(buf, 0.6f);
    return buf;
}

std::vector<float> Wrong() {
    std::vector<float> buf(Frames(0.5));
    const double notes[2][2] = {{0.0, Midi(64)}, {0.17, Midi(59)}};  // E4 then B3, falling
    for (const auto& nt : notes) {
        const double start = nt[0];
        const double freq = nt[1];
        const double dur = 0.2;
        const size_t s0 = Frames(start);
        for (size_t i = 0; i < Frames(dur + 0.12) && s0 + i < buf.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double vib = 1.0 + 0.006 * std::sin(kTwoPi * 7 * t);
            const double ph = kTwoPi * freq * vib * t;
            // A rounded square: odd harmonics, softly rolled off.
            const double v = std::sin(ph) + std::sin(3 * ph) / 4.0 + std::sin(5 * ph) / 9.0;
            double e = std::min(1.0, t / 0.008);
            if (t > dur) e *= std::exp(-(t - dur) / 0.015);
            e *= 1.0 - 0.35 * t / dur;
            buf[s0 + i] += static_cast<float>(0.5 * e * v);
        }
    }
    Fade(buf, 0.0005, 0.02);
    Normalize(buf, 0.5f);
    return buf;
}

std::vector<float> Coin() {
    std::vector<float> buf(Frames(0.45));
    auto tone = [&](double start, double dur, double freq, double tau) {
        const size_t s0 = Frames(start);
        for (size_t i = 0; i < Frames(dur) && s0 + i < buf.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double ph = kTwoPi * freq * t;
            const double v = std::sin(ph) + 0.3 * std::sin(3 * ph) + 0.1 * std::sin(5 * ph);
            const double release = std::min(1.0, (dur - t) / 0.008);  // no click where the tone ends
            buf[s0 + i] += static_cast<float>(v * Env(t, 0.002, tau) * release);
        }
    };
    tone(0.0, 0.075, Midi(83), 0.2);   // B5
    tone(0.07, 0.38, Midi(88), 0.12);  // E6
    Fade(buf, 0.0005, 0.03);
    Normalize(buf, 0.45f);
    return buf;
}

std::vector<float> Win() {
    std::vector<float> buf(Frames(1.6));
    const int run[] = {72, 76, 79};  // C5 E5 G5, then the chord under C6
    for (int k = 0; k < 3; ++k) AddBell(buf, 0.11 * k, Midi(run[k]), 0.7, 0.14);
    const double chordAt = 0.36;
    AddBell(buf, chordAt, Midi(84), 1.0, 0.35);
    for (int n : {72, 76, 79}) AddBell(buf, chordAt, Midi(n), 0.45, 0.4);
    AddPluck(buf, chordAt, Midi(48), 0.5, 0.45, false);  // C3 underneath
    Fade(buf, 0.0005, 0.08);
    Normalize(buf, 0.6f);
    return buf;
}

std::vector<float> Music() {
    // C - Am - F - G, two seconds each: a pad, a bass note and an eighth-note arpeggio.
    constexpr double kChordSec = 2.0;
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const size_t n = Frames(kChordSec * 4);
    std::vector<float> buf(n, 0.0f);
    const double xfade = 0.35;
    for (int c = 0; c < 4; ++c) {
        const double start = c * kChordSec;
        // Pad: slightly detuned sine pairs; fades overlap the neighbouring chords and
        // wrap around the end so the loop has no seam.
        const double len = kChordSec + xfade;
        const size_t frames = Frames(len);
        const size_t s0 = Frames(start - xfade * 0.5 + kChordSec * 4);
        const double freqs[3] = {Midi(chords[c][0]), Midi(chords[c][1]), Midi(chords[c][2])};
        const double bass = Midi(chords[c][0] - 12);
        for (size_t i = 0; i < frames; ++i) {
            const double t = static_cast<double>(i) / kRate;
            double e = 1.0;
            if (t < xfade) e = std::sin(0.5 * kPi * t / xfade);
            else if (t > len - xfade) e = std::cos(0.5 * kPi * (t - (len - xfade)) / xfade);
            double v = 0;
            for (double f : freqs) v += Sin(kTwoPi * f * t) + 0.6 * Sin(kTwoPi * f * 1.004 * t + 1.0);
            v += 1.3 * Sin(kTwoPi * bass * t);
            buf[(s0 + i) % n] += static_cast<float>(0.05 * e * e * v);
        }
        // Arpeggio an octave up: root, third, fifth, octave, fifth, third, octave, fifth.
        const int pattern[8] = {0, 1, 2, 3, 2, 1, 3, 2};
        for (int k = 0; k < 8; ++k) {
            const int idx = pattern[k];
            const int note = (idx == 3 ? chords[c][0] + 12 : chords[c][idx]) + 12;
            const double amp = (k % 2 == 0) ? 0.22 : 0.16;
            AddPluck(buf, start + k * 0.25, Midi(note), amp, 0.32, true);
        }
    }
    Normalize(buf, 0.42f);
    return buf;
}

bool Make(const std::string& name, std::vector<float>& out) {
    if (name == "click") out = Click();
    else if (name == "right") out = Right();
    else if (name == "wrong") out = Wrong();
    else if (name == "win") out = Win();
    else if (name == "pop") out = Pop();
    else if (name == "coin") out = Coin();
    else if (name == "music") out = Music();
    else return false;
    return true;
}

}  // namespace tv::Synth
