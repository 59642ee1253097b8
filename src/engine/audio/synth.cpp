/*
 * Turns a recipe into a finished stereo clip. Render mixes either the plain layers or a music
 * score, hands the mix to the finishing stage and interleaves the two channels. Both kinds of mix
 * go through AddLayer, which places each repetition of a layer by rendering it in mono, shaping it
 * with envelope and effects, and panning it into place. A layer that plays another recipe
 * re-enters Render, with the stack of names and the cache of finished sounds shared across the
 * nested calls. Random draws come from seeds derived from the recipe's own, so a recipe renders
 * alike each time.
 */
#include "engine/audio/synth.hpp"

#include <fmt/format.h>
#include <algorithm>

#include <cmath>

#include "engine/audio/dsp.hpp"
#include "engine/audio/recipe_fault.hpp"
#include "engine/audio/recipe_parse.hpp"
#include "engine/audio/sound_recipes.hpp"

namespace eng::sound {

namespace {

// Rounds to the nearest frame; negative times become 0.
std::size_t ToFrames(double seconds) {
  return static_cast<std::size_t>(std::max(0.0, seconds) * kRate + 0.5);
}

// FNV-1a, so that seeds drawn from names are the same with every standard library.
std::uint64_t NameHash(const std::string& s) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : s) h = (h ^ c) * 0x100000001b3ull;
  return h;
}

// Extra time that RenderEvent adds after the gate. Only an ADSR has any.
double ReleaseOf(const Envelope& e) {
  if (const auto* a = std::get_if<Adsr>(&e)) return a->release;
  return 0;
}

// Level while the note is held. An attack or decay of 0 skips its branch, so neither is ever a
// divisor of zero. The decay is a squared curve: with a sustain of 0.4, halfway through it the
// level is 0.4 + 0.6 * 0.25 = 0.55.
double AdsrLevel(const Adsr& a, double t) {
  if (t < a.attack) return t / a.attack;
  t -= a.attack;
  if (t < a.decay) {
    const double x = t / a.decay;
    return a.sustain + (1 - a.sustain) * (1 - x) * (1 - x);
  }
  return a.sustain;
}

void ApplyEnvelope(const Envelope& e, double gate, Mono& buf) {
  const double declickIn = 0.001, declickOut = 0.003;
  const double total = static_cast<double>(buf.size()) / kRate;
  for (std::size_t i = 0; i < buf.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double g = 1;
    if (const auto* a = std::get_if<Adsr>(&e)) {
      if (t < gate) {
        g = AdsrLevel(*a, t);
      } else {
        const double x = a->release > 0 ? std::min(1.0, (t - gate) / a->release) : 1.0;
        // The release starts from the level reached at the gate, which may still be mid-attack, so
        // there is no jump. The factor (1 - x) brings the exponential to a true zero at the end.
        g = AdsrLevel(*a, gate) * std::exp(-4.0 * x) * (1 - x);
      }
    } else if (const auto* c = std::get_if<Curve>(&e)) {
      g = c->At(t);
    }
    // Short ramps at both ends of the buffer, whatever the envelope, since a sound starting or
    // stopping at full level clicks.
    g *= std::min({1.0, t / declickIn, (total - t) / declickOut});
    buf[i] = static_cast<float>(buf[i] * std::max(0.0, g));
  }
}

// Tails add up because the effects run in series, each ringing on with the output of the one
// before.
double ChainTail(const std::vector<Effect>& chain) {
  double tail = 0;
  for (const Effect& fx : chain) tail += EffectTail(fx);
  return tail;
}

void PanInto(const Mono& m, double gain, double pan, std::size_t start, Stereo& into) {
  into.Grow(start + m.size());
  // Maps pan -1..1 to a quarter circle, which keeps the combined power constant. The factor of
  // root two makes the centre 1 on both sides; hard right gives 0 and about 1.41.
  const double theta = (std::clamp(pan, -1.0, 1.0) + 1.0) * kTwoPi / 8;
  const float gl = static_cast<float>(gain * std::cos(theta) * std::sqrt(2.0));
  const float gr = static_cast<float>(gain * std::sin(theta) * std::sqrt(2.0));
  for (std::size_t i = 0; i < m.size(); ++i) {
    into.left[start + i] += m[i] * gl;
    into.right[start + i] += m[i] * gr;
  }
}

void ApplyStereoChain(const std::vector<Effect>& chain, Stereo& s) {
  if (chain.empty()) return;
  // Effects work in place, so room for their tails must exist before the first one runs.
  s.Grow(s.Frames() + ToFrames(ChainTail(chain)));
  for (const Effect& fx : chain) {
    ApplyEffect(fx, s.left, 0);
    ApplyEffect(fx, s.right, 1);
  }
}

}  // namespace

// The reference stays valid while further sounds are added, as a map does not move its entries.
const Stereo& Synthesizer::Referenced(const std::string& name, const Layer& from) {
  if (auto it = referenced_.find(name); it != referenced_.end()) return it->second;
  // If a plays b and b plays a, the stack is [a, b] when b asks for a, and the recursion stops
  // here instead of running on for ever.
  if (std::find(stack_.begin(), stack_.end(), name) != stack_.end())
    throw RecipeFault(from.file, from.line, "sound", fmt::format("'{}' plays itself", name));
  Recipe r;
  try {
    r = LoadRecipe(dir_, name);
  } catch (const ContentError& e) {
    // Only a missing file of this very name is reported against the layer that asked for it.
    // Faults inside the recipe, or in others it needs, keep their own place.
    if (e.Line() == 0 && e.Name() == name)
      throw RecipeFault(from.file, from.line, "sound", fmt::format("no such sound recipe '{}'", name));
    throw;
  }
  const AudioClip clip = Render(r);
  Stereo s;
  const auto samples = clip.Samples();
  s.Grow(clip.Frames());
  for (std::size_t i = 0; i < clip.Frames(); ++i) s.left[i] = samples[2 * i], s.right[i] = samples[2 * i + 1];
  return referenced_.emplace(name, std::move(s)).first->second;
}

Mono Synthesizer::RenderEvent(const Layer& l, const EventParams& p) {
  Mono buf;
  if (const auto* ref = std::get_if<SoundSource>(&l.source)) {
    const Stereo& src = Referenced(ref->name, l);
    const double speed = ref->speed * p.pitch;
    // In output time: a 2 s sound at double speed fills 1 s. Speed and pitch must not be zero.
    const double length = l.length ? *l.length : static_cast<double>(src.Frames()) / kRate / speed;
    buf.assign(ToFrames(length), 0.f);
    for (std::size_t i = 0; i < buf.size(); ++i) {
      const double pos = static_cast<double>(i) * speed;
      const std::size_t k = static_cast<std::size_t>(pos);
      // Interpolation needs the next frame too; past the last pair the buffer stays silent.
      if (k + 1 >= src.Frames()) break;
      const double u = pos - static_cast<double>(k);
      // Both sides are folded to mono, as the layer's own pan places the result.
      const double a = 0.5 * (src.left[k] + src.right[k]), b = 0.5 * (src.left[k + 1] + src.right[k + 1]);
      buf[i] = static_cast<float>(a + (b - a) * u);
    }
  } else {
    const double held = p.gate;
    double total = held + ReleaseOf(l.envelope);
    // A curve may outlast the gate: held for 0.2 s with a last point at 0.5 s, the buffer lasts
    // 0.5 s.
    if (const auto* c = std::get_if<Curve>(&l.envelope)) total = std::max(total, c->EndTime());
    buf.assign(ToFrames(total), 0.f);
    std::visit(
        [&](const auto& s) {
          using T = std::decay_t<decltype(s)>;
          if constexpr (std::is_same_v<T, OscSource>)
            RenderOsc(s, p, buf);
          else if constexpr (std::is_same_v<T, NoiseSource>)
            RenderNoise(s, p, buf);
          else if constexpr (std::is_same_v<T, BubbleSource>)
            RenderBubbles(s, p, buf);
          else if constexpr (std::is_same_v<T, VoiceSource>)
            RenderVoice(s, p, buf);
        },
        l.source);
  }
  // With no gate, as for a played sound without a length, the whole buffer counts as held.
  ApplyEnvelope(l.envelope, p.gate > 0 ? p.gate : static_cast<double>(buf.size()) / kRate, buf);
  if (!l.chain.empty()) {
    // Lengthened after the envelope, so that effect tails ring out beyond it.
    buf.resize(buf.size() + ToFrames(ChainTail(l.chain)), 0.f);
    for (const Effect& fx : l.chain) ApplyEffect(fx, buf, 0);
  }
  return buf;
}

void Synthesizer::AddLayer(const Layer& l, double note, double gate, double gain, std::uint64_t seed,
                           Stereo& into) {
  // The four jitters are drawn in a fixed order, even when their amounts are zero, so changing one
  // amount leaves the others' draws alone.
  Rng rng(MixSeed(seed, 0xA11));
  const Repeat& rep = l.repeat;
  for (int k = 0; k < rep.count; ++k) {
    // Jitter cannot push a repetition before the start of the mix.
    const double start = std::max(0.0, l.at + k * rep.every + rep.jitter * rng.Signed());
    EventParams p;
    p.pitch = Semitones(k * rep.pitchStep + rep.pitchJitter * rng.Signed());
    p.note = note;
    p.gate = l.length ? *l.length : gate;
    // Each repetition has its own seed, so repeated noise is not an exact copy.
    p.seed = MixSeed(seed, static_cast<std::uint64_t>(k) + 1);
    const double g = gain * DbToGain(l.gainDb + k * rep.gainStep + rep.gainJitter * rng.Signed());
    const double side = l.pan + rep.panJitter * rng.Signed();
    PanInto(RenderEvent(l, p), g, side, ToFrames(start), into);
  }
}

Stereo Synthesizer::Mix(const Recipe& r) {
  if (r.music) return MixMusic(r);
  Stereo mix;
  // Seeds follow a layer's position, so reordering layers changes their random detail.
  for (std::size_t i = 0; i < r.layers.size(); ++i) AddLayer(r.layers[i], 0, 0, 1, MixSeed(r.seed, i), mix);
  ApplyStereoChain(r.chain, mix);
  return mix;
}

Stereo Synthesizer::MixMusic(const Recipe& r) {
  const Music& m = *r.music;
  const double step = m.StepSeconds();
  Stereo mix;
  // The same note of the same instrument sounds the same each time, as on a drum machine; render it once.
  std::map<std::tuple<std::string, double, int>, Stereo> rendered;
  for (std::size_t ti = 0; ti < m.tracks.size(); ++ti) {
    const Track& track = m.tracks[ti];
    const Instrument& inst = m.instruments.at(track.instrument);
    for (const NoteEvent& ev : track.notes) {
      // Swing delays odd steps by a fraction of a step: with swing 0.2 and steps of 0.125 s, step
      // 3 starts at 3.2 * 0.125 = 0.4 s.
      const double start = (ev.step + (ev.step % 2 == 1 ? m.swing : 0.0)) * step;
      // An event without pitches, such as a drum hit, still plays once, with note 0.
      const std::vector<double> freqs = ev.freqs.empty() ? std::vector<double>{0.0} : ev.freqs;
      for (double f : freqs) {
        // Velocity, track gain and pan are left out of the key because they are applied to the
        // cached note afterwards.
        auto key = std::make_tuple(track.instrument, f, ev.gateSteps);
        auto it = rendered.find(key);
        if (it == rendered.end()) {
          Stereo note;
          // Held a little short of its steps, which parts one note from the next: four steps of
          // 0.125 s hold for 0.46 s.
          const double gate = ev.gateSteps * step * 0.92;
          const std::uint64_t seed =
              MixSeed(MixSeed(r.seed, NameHash(track.instrument)), static_cast<std::uint64_t>(ev.gateSteps));
          for (std::size_t li = 0; li < inst.layers.size(); ++li)
            AddLayer(inst.layers[li], f, gate, DbToGain(inst.gainDb), MixSeed(seed, li), note);
          it = rendered.emplace(key, std::move(note)).first;
        }
        const Stereo& note = it->second;
        const std::size_t at = ToFrames(start);
        mix.Grow(at + note.Frames());
        const double theta = (std::clamp(track.pan, -1.0, 1.0) + 1.0) * kTwoPi / 8;
        const double g = DbToGain(track.gainDb) * ev.velocity;
        const float gl = static_cast<float>(g * std::cos(theta) * std::sqrt(2.0));
        const float gr = static_cast<float>(g * std::sin(theta) * std::sqrt(2.0));
        for (std::size_t i = 0; i < note.Frames(); ++i) {
          mix.left[at + i] += note.left[i] * gl;
          mix.right[at + i] += note.right[i] * gr;
        }
      }
    }
  }
  // Pads a score that ends early, and does not cut notes that ring past the length. Music must
  // have its length set by now.
  mix.Grow(ToFrames(*r.length));
  ApplyStereoChain(r.chain, mix);
  return mix;
}

AudioClip Synthesizer::Render(const Recipe& r) {
  // Pushed before mixing, because Mix is where played sounds are looked up and tested against the
  // stack.
  stack_.push_back(r.name);
  Stereo done = FinishMix(Mix(r), r);
  stack_.pop_back();
  std::vector<float> samples(done.Frames() * 2);
  for (std::size_t i = 0; i < done.Frames(); ++i)
    samples[2 * i] = done.left[i], samples[2 * i + 1] = done.right[i];
  return AudioClip(r.name, std::move(samples), r.loop ? Looping::Yes : Looping::No);
}

}  // namespace eng::sound

namespace eng {

// A new Synthesizer per call, so no cached sound outlives it and edited recipes are read afresh.
AudioClip SynthesizeSound(const std::filesystem::path& dir, std::string_view name) {
  return sound::Synthesizer(dir).Render(sound::LoadRecipe(dir, name));
}

AudioClip SynthesizeSoundText(std::string_view yaml, const std::string& file,
                              const std::filesystem::path& dir) {
  return sound::Synthesizer(dir).Render(sound::ParseRecipeText(yaml, file, dir));
}

}  // namespace eng
