// The last steps of synthesis: close a loop's seam, cut a one-shot to its length, and set the level.
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/dsp.hpp"
#include "engine/audio/recipe_fault.hpp"
#include "engine/audio/synth_parts.hpp"

namespace eng::sound {

namespace {

// The tail rendered past the loop's end fades out while the start fades in, so the last sample leads
// straight into the first: out[0] is the sample that would have followed out[L - 1].
void CrossfadeSeam(Mono& ch, std::size_t frames, std::size_t fade) {
  ch.resize(std::max(ch.size(), frames + fade), 0.f);
  for (std::size_t i = 0; i < fade; ++i) {
    const double u = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
    const double in = std::sin(u * kTwoPi / 4), out = std::cos(u * kTwoPi / 4);
    ch[i] = static_cast<float>(ch[i] * in + ch[frames + i] * out);
  }
  ch.resize(frames);
}

// Whatever rings past the loop's end is what the loop's next pass would hear over its start.
void WrapSeam(Mono& ch, std::size_t frames) {
  ch.resize(std::max(ch.size(), frames), 0.f);
  for (std::size_t i = frames; i < ch.size(); ++i) ch[i % frames] += ch[i];
  ch.resize(frames);
}

void FadeOutEnd(Stereo& s, std::size_t fade) {
  const std::size_t n = s.Frames();
  fade = std::min(fade, n);
  for (std::size_t i = 0; i < fade; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(fade);
    s.left[n - 1 - i] *= g;
    s.right[n - 1 - i] *= g;
  }
}

double Peak(const Stereo& s) {
  double p = 0;
  for (std::size_t i = 0; i < s.Frames(); ++i)
    p = std::max({p, static_cast<double>(std::fabs(s.left[i])), static_cast<double>(std::fabs(s.right[i]))});
  return p;
}

}  // namespace

Stereo FinishMix(Stereo mix, const Recipe& r) {
  const std::size_t fadeOut = static_cast<std::size_t>(0.005 * kRate);
  if (r.loop) {
    const std::size_t frames = static_cast<std::size_t>(std::llround(*r.length * kRate));
    for (Mono* ch : {&mix.left, &mix.right}) {
      if (r.seam == Seam::Wrap)
        WrapSeam(*ch, frames);
      else
        CrossfadeSeam(*ch, frames, std::min(frames / 2, static_cast<std::size_t>(r.seamSeconds * kRate)));
    }
  } else if (r.length) {
    const std::size_t frames = static_cast<std::size_t>(std::llround(*r.length * kRate));
    const bool cut = mix.Frames() > frames;
    mix.left.resize(frames, 0.f);
    mix.right.resize(frames, 0.f);
    if (cut) FadeOutEnd(mix, fadeOut);
  } else {
    // Drop the silent tail that effects were given room for.
    const double floor = Peak(mix) * DbToGain(-66);
    std::size_t last = 0;
    for (std::size_t i = 0; i < mix.Frames(); ++i)
      if (std::fabs(mix.left[i]) > floor || std::fabs(mix.right[i]) > floor) last = i;
    const std::size_t keep = std::min(mix.Frames(), last + static_cast<std::size_t>(0.01 * kRate));
    mix.left.resize(keep);
    mix.right.resize(keep);
    FadeOutEnd(mix, fadeOut);
  }

  const double peak = Peak(mix);
  if (peak < DbToGain(-100)) throw RecipeFault(r.file, 0, r.name, "the recipe renders silence");

  std::vector<float> interleaved(mix.Frames() * 2);
  for (std::size_t i = 0; i < mix.Frames(); ++i)
    interleaved[2 * i] = mix.left[i], interleaved[2 * i + 1] = mix.right[i];
  double gainDb = r.gainDb;
  if (r.loudnessDb) gainDb += *r.loudnessDb - MeasureLevels(interleaved).loudDb;
  // A small margin under the ceiling, so that rounding never lifts a peak over it.
  gainDb = std::min(gainDb, r.peakDb - 0.05 - 20.0 * std::log10(peak));
  const float g = static_cast<float>(DbToGain(gainDb));
  for (std::size_t i = 0; i < mix.Frames(); ++i) mix.left[i] *= g, mix.right[i] *= g;
  return mix;
}

}  // namespace eng::sound
