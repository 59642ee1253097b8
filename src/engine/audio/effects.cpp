// The effect chain: filters with moving cutoffs, distortion, echo, reverb and tremolo.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/dsp.hpp"
#include "engine/audio/synth_parts.hpp"

namespace eng::sound {

namespace {

// Stages run in series with the same cutoff and q, so each one steepens the slope.
void Filter(const FilterFx& fx, Mono& buf) {
  const Biquad::Type type = fx.kind == FilterKind::Lowpass    ? Biquad::Type::Lowpass
                            : fx.kind == FilterKind::Highpass ? Biquad::Type::Highpass
                                                              : Biquad::Type::Bandpass;
  std::vector<Biquad> stages(static_cast<std::size_t>(fx.stages));
  // Set costs a sine and a cosine, so moving curves are read only every 16 samples, 3000 times a
  // second, and constant ones just once. Set leaves the filter's memory alone, so retuning does
  // not interrupt the sound.
  const bool moving = !fx.cutoff.IsConstant() || !fx.q.IsConstant();
  constexpr std::size_t kControl = 16;
  for (std::size_t i = 0; i < buf.size(); ++i) {
    if (i == 0 || (moving && i % kControl == 0)) {
      const double t = static_cast<double>(i) / kRate;
      for (Biquad& b : stages) b.Set(type, fx.cutoff.At(t), fx.q.At(t));
    }
    double v = buf[i];
    for (Biquad& b : stages) v = b.Process(v);
    buf[i] = static_cast<float>(v);
  }
}

void Distort(const DistortFx& fx, Mono& buf) {
  // Scales the curve so that an input of 1 still comes out as 1: a drive of 2 gives tanh(2) =
  // 0.964, so norm is 1.037.
  const double norm = 1.0 / std::tanh(fx.drive);
  for (float& s : buf) {
    const double wet = std::tanh(fx.drive * s) * norm;
    s = static_cast<float>(s + (wet - s) * fx.mix);
  }
}

void Echo(const EchoFx& fx, Mono& buf) {
  // The extra sample keeps the line from being empty at zero delay.
  std::vector<double> line(static_cast<std::size_t>(fx.delay * kRate) + 1, 0.0);
  OnePole damp;
  // A damp of 0 puts the cutoff at 18800 Hz, 1 at 800 Hz.
  damp.SetCutoff(18000.0 * (1.0 - fx.damp) + 800.0);
  std::size_t w = 0;
  for (float& s : buf) {
    const double delayed = line[w];
    // Damping sits inside the loop, so every further repeat is duller than the last.
    line[w] = s + damp.Process(delayed) * fx.feedback;
    if (++w == line.size()) w = 0;
    s = static_cast<float>(s + delayed * fx.mix);
  }
}

// A small room: eight damped feedback combs in parallel, then four all-passes to smear the echoes.
class Room {
 public:
  Room(const ReverbFx& fx, int channel) {
    static constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr std::array<int, 4> kPasses = {556, 441, 341, 225};
    // Longer lines on the other channel make its echoes differ from channel 0, which widens the
    // stereo image.
    const int spread = channel == 0 ? 0 : 23;
    // The lengths are samples at 44100 Hz; at 48000 the 1116 becomes 1214.
    const double scale = kRate / 44100.0;
    for (std::size_t i = 0; i < kCombs.size(); ++i)
      combs_[i].buf.assign(static_cast<std::size_t>((kCombs[i] + spread) * scale), 0.0);
    for (std::size_t i = 0; i < kPasses.size(); ++i)
      passes_[i].buf.assign(static_cast<std::size_t>((kPasses[i] + spread) * scale), 0.0);
    // Sizes from 0 to 1 give 0.7 to 0.98, staying below 1 so that the combs die away.
    feedback_ = 0.7 + 0.28 * fx.size;
    damp_ = 0.05 + 0.6 * fx.damp;
  }

  double Process(double x) {
    double out = 0;
    for (Comb& c : combs_) {
      const double y = c.buf[c.pos];
      c.store = y * (1 - damp_) + c.store * damp_;
      c.buf[c.pos] = x * 0.015 + c.store * feedback_;
      if (++c.pos == c.buf.size()) c.pos = 0;
      out += y;
    }
    for (Pass& a : passes_) {
      const double b = a.buf[a.pos];
      // The line must take the incoming value before out is replaced below.
      a.buf[a.pos] = out + b * 0.5;
      if (++a.pos == a.buf.size()) a.pos = 0;
      out = b - out;
    }
    return out;
  }

 private:
  struct Comb {
    std::vector<double> buf;
    std::size_t pos = 0;
    double store = 0;
  };
  struct Pass {
    std::vector<double> buf;
    std::size_t pos = 0;
  };
  std::array<Comb, 8> combs_;
  std::array<Pass, 4> passes_;
  double feedback_ = 0.8, damp_ = 0.3;
};

// The dry signal only falls to half at full mix; a mix of 0.25 gives 0.875 dry and 0.75 times the
// room's output.
void Reverb(const ReverbFx& fx, Mono& buf, int channel) {
  Room room(fx, channel);
  for (float& s : buf) s = static_cast<float>(s * (1 - fx.mix * 0.5) + room.Process(s) * fx.mix * 3.0);
}

void Tremolo(const TremoloFx& fx, Mono& buf) {
  double phase = 0;
  OnePole smooth;  // a square tremolo with hard edges would click
  smooth.SetCutoff(fx.square ? 150 : 20000);
  for (std::size_t i = 0; i < buf.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double lfo = fx.square ? (phase < 0.5 ? 1.0 : 0.0) : 0.5 - 0.5 * std::cos(kTwoPi * phase);
    const double g = smooth.Process(1.0 - fx.depth * lfo);
    buf[i] = static_cast<float>(buf[i] * g);
    // Summing the phase step by step keeps it continuous while the rate moves.
    phase += fx.rate.At(t) / kRate;
    phase -= std::floor(phase);
  }
}

}  // namespace

// Seconds an effect rings on after its input ends. An echo counts repeats until they fall by 60
// dB: feedback 0.35 needs 6.6, so a 0.2 s delay rings about 1.5 s, with a cap of 6.
double EffectTail(const Effect& fx) {
  if (const auto* e = std::get_if<EchoFx>(&fx)) {
    const double repeats = e->feedback > 0.01 ? std::log(0.001) / std::log(e->feedback) : 1.0;
    return std::min(6.0, e->delay * (repeats + 1));
  }
  if (const auto* r = std::get_if<ReverbFx>(&fx)) return 0.4 + 3.2 * r->size;
  if (std::holds_alternative<FilterFx>(fx)) return 0.02;
  return 0;
}

// Works in place and starts each effect from fresh state, so buf must hold the whole signal, not a
// block of it. The last branch takes whatever is left, so a new effect type needs its own branch.
void ApplyEffect(const Effect& fx, Mono& buf, int channel) {
  std::visit(
      [&](const auto& e) {
        using T = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<T, FilterFx>)
          Filter(e, buf);
        else if constexpr (std::is_same_v<T, DistortFx>)
          Distort(e, buf);
        else if constexpr (std::is_same_v<T, EchoFx>)
          Echo(e, buf);
        else if constexpr (std::is_same_v<T, ReverbFx>)
          Reverb(e, buf, channel);
        else
          Tremolo(e, buf);
      },
      fx);
}

}  // namespace eng::sound
