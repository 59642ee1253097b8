// A formant voice: a buzzing glottal source, breath noise, and a bank of resonances that shape vowels.
// Pitch contour, vowel sequence, breath and rasp together make screams, laughs, cries and grunts.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/dsp.hpp"
#include "engine/audio/synth_parts.hpp"

namespace eng::sound {

namespace {

constexpr int kFormants = 5;

struct VowelShape {
  std::array<double, kFormants> freq;  // Hz, for a man's voice
  std::array<double, kFormants> gainDb;
};

const VowelShape& Shape(Vowel v) {
  static const VowelShape kShapes[] = {
      {{730, 1090, 2440, 3400, 4200}, {0, -4, -14, -20, -28}},   // a: "father"
      {{530, 1840, 2480, 3500, 4300}, {0, -10, -12, -20, -28}},  // e: "bed"
      {{270, 2290, 3010, 3700, 4500}, {0, -16, -12, -20, -28}},  // i: "see"
      {{570, 840, 2410, 3300, 4200}, {0, -2, -20, -26, -30}},    // o: "law"
      {{300, 870, 2240, 3200, 4100}, {0, -8, -24, -30, -34}},    // u: "boot"
      {{660, 1720, 2410, 3400, 4300}, {0, -4, -12, -20, -28}},   // ae: "cat"
      {{640, 1190, 2390, 3400, 4200}, {0, -4, -14, -22, -28}},   // uh: "cup"
      {{490, 1350, 1690, 3300, 4200}, {0, -6, -8, -20, -28}},    // er: "bird"
      {{250, 1200, 2200, 3300, 4200}, {0, -22, -28, -34, -40}},  // m: a closed-mouth hum
  };
  return kShapes[static_cast<int>(v)];
}

constexpr std::array<double, kFormants> kBandwidth = {80, 90, 120, 150, 200};

// The vowel at time t, blended between its neighbours.
VowelShape ShapeAt(const std::vector<VowelKey>& keys, double t) {
  if (keys.size() == 1 || t <= keys.front().time) return Shape(keys.front().vowel);
  if (t >= keys.back().time) return Shape(keys.back().vowel);
  std::size_t i = 1;
  while (keys[i].time < t) ++i;
  const double span = keys[i].time - keys[i - 1].time;
  const double u = span > 0 ? (t - keys[i - 1].time) / span : 1.0;
  const VowelShape& a = Shape(keys[i - 1].vowel);
  const VowelShape& b = Shape(keys[i].vowel);
  VowelShape out;
  for (int k = 0; k < kFormants; ++k) {
    out.freq[k] = a.freq[k] + (b.freq[k] - a.freq[k]) * u;
    out.gainDb[k] = a.gainDb[k] + (b.gainDb[k] - a.gainDb[k]) * u;
  }
  return out;
}

}  // namespace

void RenderVoice(const VoiceSource& s, const EventParams& p, Mono& out) {
  std::vector<VowelKey> keys = s.vowels;
  // Plain vowels are spread evenly over the held part of the sound.
  const double held = p.gate > 0 ? p.gate : static_cast<double>(out.size()) / kRate;
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i].time < 0)
      keys[i].time = keys.size() == 1 ? 0 : held * static_cast<double>(i) / (keys.size() - 1);

  Rng rng(p.seed);
  std::array<Biquad, kFormants> bank;
  std::array<double, kFormants> gains{};
  OnePole tilt;
  tilt.SetCutoff(1400 + 3200 * s.rasp);
  OnePole wander;  // slow random drift of pitch: no real voice holds a note dead still

  double phase = 0, periodGain = 1;
  bool oddPeriod = false;
  // Pitch, breath and resonances move at a control rate; pitch and breath are joined by straight lines
  // between control points, which no ear can tell from computing them every sample.
  constexpr std::size_t kControl = 32;
  wander.SetCutoff(6.0 * kControl);  // it runs once a block: about 6 Hz
  auto pitchAt = [&](double t, double drift) {
    double f = (s.followsNote ? p.note : s.pitch.At(t)) * p.pitch;
    if (s.vibrato.rate > 0) {
      const double fade = s.vibrato.delay > 0 ? std::clamp((t - s.vibrato.delay) / 0.15, 0.0, 1.0) : 1.0;
      f *= Semitones(s.vibrato.depth * fade * std::sin(kTwoPi * s.vibrato.rate * t));
    }
    return f * (1.0 + drift);
  };
  double f0From = 0, f0To = 0, breathFrom = 0, breathTo = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const std::size_t inBlock = i % kControl;
    if (inBlock == 0) {
      const double tEnd = t + static_cast<double>(kControl) / kRate;
      const double drift = wander.Process(rng.Signed()) * (0.03 + 0.25 * s.rasp);
      f0From = i == 0 ? pitchAt(t, drift) : f0To;
      f0To = pitchAt(tEnd, drift);
      breathFrom = s.breath.At(t);
      breathTo = s.breath.At(tEnd);
      const VowelShape shape = ShapeAt(keys, t);
      for (int k = 0; k < kFormants; ++k) {
        double fk = shape.freq[k] * s.formantScale;
        // A strained, high voice opens the jaw so that the first resonance stays above the pitch.
        if (k == 0) fk = std::max(fk, f0From * 1.15);
        const double bw = kBandwidth[k] * (0.6 + 0.4 * s.formantScale) * (1.0 + 0.5 * s.rasp);
        bank[k].Set(Biquad::Type::Bandpass, fk, fk / bw);
        gains[k] = DbToGain(shape.gainDb[k]);
      }
    }
    const double u = static_cast<double>(inBlock) / kControl;
    const double f0 = f0From + (f0To - f0From) * u;

    const double dt = f0 / kRate;
    phase += dt;
    if (phase >= 1.0) {
      phase -= 1.0;
      // Rasp: alternate periods lose strength (a rough, doubled pitch) and each period wobbles in level.
      oddPeriod = !oddPeriod;
      periodGain = (oddPeriod ? 1.0 - 0.55 * s.rasp : 1.0) * (1.0 + 0.25 * s.rasp * rng.Signed());
    }
    const double buzz = tilt.Process((2.0 * phase - 1.0 - PolyBlep(phase, dt)) * periodGain);
    const double breath = breathFrom + (breathTo - breathFrom) * u;
    const double noise = rng.Signed() * breath * (phase < 0.5 ? 1.0 : 0.6);
    const double excitation = buzz * (1.0 - 0.7 * breath) + noise * 1.5;
    double v = 0;
    for (int k = 0; k < kFormants; ++k) v += bank[k].Process(excitation) * gains[k];
    out[i] += static_cast<float>(v * 3.0);
  }
}

}  // namespace eng::sound
