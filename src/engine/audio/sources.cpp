// Oscillators, noise and bubbles.
#include <algorithm>
#include <cmath>

#include "engine/audio/dsp.hpp"
#include "engine/audio/synth_parts.hpp"

namespace eng::sound {

namespace {

double VibratoFactor(const Vibrato& v, double t) {
  if (v.rate <= 0 || v.depth <= 0) return 1;
  const double fade = v.delay > 0 ? std::clamp((t - v.delay) / 0.15, 0.0, 1.0) : 1.0;
  return Semitones(v.depth * fade * std::sin(kTwoPi * v.rate * t));
}

// Floor, not truncation, so a phase pushed below zero by FM still lands in range: -0.25 becomes
// 0.75.
double Wrap(double p) { return p - std::floor(p); }

// `p` is the phase in cycles, from 0 up to 1, and `dt` its step per sample, which PolyBlep needs
// to smooth a jump. Sine and triangle have no jump and go without.
double WaveValue(Wave w, double p, double dt, double width) {
  switch (w) {
    case Wave::Sine:
      return std::sin(kTwoPi * p);
    case Wave::Triangle:
      return 1.0 - 4.0 * std::fabs(p - 0.5);
    case Wave::Saw:
      return 2.0 * p - 1.0 - PolyBlep(p, dt);
    case Wave::Square:
    case Wave::Pulse: {
      const double pw = w == Wave::Square ? 0.5 : width;
      double v = p < pw ? 1.0 : -1.0;
      v += PolyBlep(p, dt);
      // The falling edge sits at `pw`, so the phase is shifted to count from there: with a width
      // of 0.25, p = 0.3 is 0.05 past the edge.
      v -= PolyBlep(Wrap(p + 1.0 - pw), dt);
      return v;
    }
  }
  return 0;
}

}  // namespace

void RenderOsc(const OscSource& s, const EventParams& p, Mono& out) {
  double phase = 0, modPhase = 0, ringPhase = 0;
  const bool fixedWidth = s.width.IsConstant();
  const double width0 = s.width.At(0);
  // Frequency moves at a control rate, joined by straight lines: curves and vibrato need no more.
  constexpr std::size_t kControl = 16;
  auto freqAt = [&](double t) {
    const double f = (s.freq ? s.freq->At(t) : p.note * s.ratio) * p.pitch * VibratoFactor(s.vibrato, t);
    // Kept under half the sample rate, above which a tone would fold back as a false lower one.
    return std::min(f, kRate * 0.45);
  };
  double fFrom = freqAt(0), fTo = fFrom;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    if (i % kControl == 0) {
      // The end of the last block starts the next, so frequency has no step between blocks.
      fFrom = fTo;
      fTo = freqAt(t + static_cast<double>(kControl) / kRate);
      if (i == 0) fFrom = freqAt(0);
    }
    const double f = fFrom + (fTo - fFrom) * static_cast<double>(i % kControl) / kControl;
    const double dt = f / kRate;
    double ph = phase;
    if (s.fm) {
      const double mf = s.fm->freq > 0 ? s.fm->freq * p.pitch : f * s.fm->ratio;
      // The index is in radians and is divided down to cycles. Only the copy `ph` is bent; `phase`
      // runs on at the carrier's own pace, so the modulation does not pile up.
      ph = Wrap(ph + s.fm->index.At(t) * std::sin(kTwoPi * modPhase) / kTwoPi);
      modPhase = Wrap(modPhase + mf / kRate);
    }
    double v = WaveValue(s.wave, ph, dt, fixedWidth ? width0 : s.width.At(t));
    if (s.ring) {
      // At mix 0 the wave is untouched, at 0.5 its gain swings between 0 and 1, and at 1 it is
      // multiplied by the sine alone.
      v *= (1.0 - s.ring->mix) + s.ring->mix * std::sin(kTwoPi * ringPhase);
      ringPhase = Wrap(ringPhase + s.ring->freq.At(t) / kRate);
    }
    out[i] += static_cast<float>(v);
    phase = Wrap(phase + dt);
  }
}

void RenderNoise(const NoiseSource& s, const EventParams& p, Mono& out) {
  Rng rng(p.seed);
  PinkFilter pink;
  BrownFilter brown;
  double pops = 0;
  // Per-sample factor that lets a pop fall to about 37% in 1.2 ms.
  const double popDecay = std::exp(-1.0 / (0.0012 * kRate));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double white = rng.Signed();
    double v = white;
    switch (s.color) {
      case NoiseColor::White:
        v = white * 0.6;
        break;
      case NoiseColor::Pink:
        v = pink.Next(white);
        break;
      case NoiseColor::Brown:
        v = brown.Next(white);
        break;
      case NoiseColor::Crackle: {
        // Sparse pops of noise: mostly small ones, a few loud, as in a wood fire.
        const double t = static_cast<double>(i) / kRate;
        // The chance per sample is density over sample rate, so density reads as average pops per
        // second.
        if (rng.Uniform() < s.density.At(t) / kRate) {
          const double u = rng.Uniform();
          // The cube favours small pops: u = 0.5 adds about 0.26, u = 0.9 about 0.77. Pops that
          // overlap add up.
          pops += 0.15 + 0.85 * u * u * u;
        }
        pops *= popDecay;
        v = pops * white;
        break;
      }
    }
    out[i] += static_cast<float>(v);
  }
}

void RenderBubbles(const BubbleSource& s, const EventParams& p, Mono& out) {
  Rng rng(p.seed);
  // Drawing between logarithms spreads bubbles evenly by musical interval: between 200 and 800 Hz
  // the middle draw is 400. Both limits must be above zero.
  const double logLow = std::log(s.low * p.pitch), logHigh = std::log(s.high * p.pitch);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    if (rng.Uniform() >= s.rate.At(t) / kRate) continue;
    // One bubble: a sine whose pitch rises as it shrinks, decaying fast; small bubbles are higher and
    // shorter.
    const double u = rng.Uniform();
    const double f0 = std::exp(logHigh + (logLow - logHigh) * u);
    // The draw that set the pitch sets the life as well: u near 0 is high and lasts half of
    // `decay`, u near 1 is low and lasts one and a half times it.
    const double life = s.decay * (0.5 + u);
    const double amp = 0.4 + 0.6 * rng.Uniform();
    const double span = life * 3;  // by then it has faded by some 26 dB
    // A bubble born near the end is cut to what is left of the buffer.
    const std::size_t n = std::min(out.size() - i, static_cast<std::size_t>(span * kRate));
    double phase = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const double tt = static_cast<double>(k) / kRate;
      // The pitch climbs to f0 times `rise` at the end of the span; a rise of 2 is one octave.
      const double f = std::min(kRate * 0.45, f0 * std::pow(s.rise, tt / span));
      const double taper = 1.0 - tt / span;
      // The 1.5 ms ramp starts the bubble from silence and the squared taper brings it to zero, so
      // neither end clicks.
      const double env = std::exp(-tt / life) * std::min(1.0, tt / 0.0015) * taper * taper;
      out[i + k] += static_cast<float>(amp * env * std::sin(kTwoPi * phase));
      phase += f / kRate;
    }
  }
}

}  // namespace eng::sound
