// Renders a parsed recipe. Other recipes that it plays as layers (`sound:`) are read from the same folder,
// each rendered once per synthesis.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/recipe.hpp"
#include "engine/audio/synth_parts.hpp"

namespace eng::sound {

class Synthesizer {
 public:
  explicit Synthesizer(std::filesystem::path dir) : dir_(std::move(dir)) {}

  AudioClip Render(const Recipe& r);

 private:
  Stereo Mix(const Recipe& r);
  Stereo MixMusic(const Recipe& r);
  // One rendering of a layer, with its envelope and chain.
  Mono RenderEvent(const Layer& l, const EventParams& p);
  // Every repetition of a layer, panned into the mix; `gate` holds a layer that has no length of its own.
  void AddLayer(const Layer& l, double note, double gate, double gain, std::uint64_t seed, Stereo& into);
  const Stereo& Referenced(const std::string& name, const Layer& from);

  std::filesystem::path dir_;
  std::vector<std::string> stack_;  // recipes being rendered, to catch one that plays itself
  std::map<std::string, Stereo> referenced_;
};

}  // namespace eng::sound
