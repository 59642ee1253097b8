// Sample-level building blocks of the synthesiser: seeded noise, band-limited oscillator edges, filters and
// the curve lookup. Everything here is deterministic for a given seed.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng::sound {

inline constexpr double kRate = 48000.0;
inline constexpr double kTwoPi = 6.283185307179586;

inline double DbToGain(double db) { return std::pow(10.0, db / 20.0); }
inline double Semitones(double s) { return std::pow(2.0, s / 12.0); }

// Mixes numbers into a well spread seed, so each layer and repetition draws its own noise.
inline std::uint64_t MixSeed(std::uint64_t a, std::uint64_t b) {
  std::uint64_t z = a * 0x9E3779B97F4A7C15ull + b + 0x632BE59BD9B4E019ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// xorshift64*: fast and the same on every platform (unlike the standard distributions).
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(MixSeed(seed, 0x5EED) | 1) {}
  std::uint64_t Next() {
    s_ ^= s_ >> 12;
    s_ ^= s_ << 25;
    s_ ^= s_ >> 27;
    return s_ * 2685821657736338717ull;
  }
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
  double Signed() { return Uniform() * 2.0 - 1.0; }                                            // [-1, 1)

 private:
  std::uint64_t s_;
};

// Pink noise by three weighted one-pole filters of white noise (about -3 dB per octave).
class PinkFilter {
 public:
  double Next(double white) {
    b0_ = 0.99765 * b0_ + white * 0.0990460;
    b1_ = 0.96300 * b1_ + white * 0.2965164;
    b2_ = 0.57000 * b2_ + white * 1.0526913;
    return (b0_ + b1_ + b2_ + white * 0.1848) * 0.25;
  }

 private:
  double b0_ = 0, b1_ = 0, b2_ = 0;
};

// Brown noise: leaky integration of white noise, so it cannot drift away.
class BrownFilter {
 public:
  double Next(double white) {
    y_ = 0.996 * y_ + white * 0.06;
    return y_ * 2.5;
  }

 private:
  double y_ = 0;
};

// Correction for a unit step at phase 0 of a phase in [0, 1) advancing dt per sample.
inline double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// A second-order filter section (the usual cookbook forms), run in transposed direct form II.
class Biquad {
 public:
  enum class Type { Lowpass, Highpass, Bandpass };
  void Set(Type type, double freq, double q) {
    freq = std::clamp(freq, 10.0, kRate * 0.45);
    q = std::max(q, 0.05);
    const double w = kTwoPi * freq / kRate;
    const double cw = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    double b0, b1, b2;
    switch (type) {
      case Type::Lowpass:
        b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
        break;
      case Type::Highpass:
        b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
        break;
      default:  // band pass with a peak gain of one
        b0 = alpha, b1 = 0, b2 = -alpha;
        break;
    }
    const double a0 = 1 + alpha;
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0;
    a1_ = -2 * cw / a0, a2_ = (1 - alpha) / a0;
  }
  double Process(double x) {
    const double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// One-pole low pass, used for damping and gentle tilts.
class OnePole {
 public:
  void SetCutoff(double freq) { k_ = 1.0 - std::exp(-kTwoPi * std::min(freq, kRate * 0.45) / kRate); }
  double Process(double x) { return y_ += k_ * (x - y_); }

 private:
  double k_ = 1, y_ = 0;
};

}  // namespace eng::sound
