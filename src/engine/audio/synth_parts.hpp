// The synthesiser's inner stages, shared by its source files: sources fill a mono buffer, effects work on
// one channel in place, and the finishing stage turns a stereo mix into a clip.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/recipe.hpp"

namespace eng::sound {

using Mono = std::vector<float>;

struct Stereo {
  Mono left, right;
  std::size_t Frames() const { return left.size(); }
  void Grow(std::size_t frames) {
    if (frames > left.size()) left.resize(frames, 0.f), right.resize(frames, 0.f);
  }
};

// What a single rendering of a layer is asked to do.
struct EventParams {
  double pitch = 1;  // frequency factor from repeats
  double note = 0;   // the played note in Hz, 0 for none
  double gate = 0;   // held seconds
  std::uint64_t seed = 1;
};

// Sources add into `out`, which is already sized to the event's whole length.
void RenderOsc(const OscSource& s, const EventParams& p, Mono& out);
void RenderNoise(const NoiseSource& s, const EventParams& p, Mono& out);
void RenderBubbles(const BubbleSource& s, const EventParams& p, Mono& out);
void RenderVoice(const VoiceSource& s, const EventParams& p, Mono& out);

// Seconds that an effect rings on after its input stops.
double EffectTail(const Effect& fx);
// Runs one effect over a channel; `channel` decorrelates the two sides of a stereo reverb.
void ApplyEffect(const Effect& fx, Mono& buffer, int channel);

// Seam, trim, length and level: the last steps before a clip is handed out.
Stereo FinishMix(Stereo mix, const Recipe& r);

}  // namespace eng::sound
