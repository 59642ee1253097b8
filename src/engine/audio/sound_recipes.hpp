// Synthesises clips from sound recipes: YAML files `<name>.yaml` in one folder that describe a sound as
// layers of oscillators, noise, voices and bubbles, or a piece of music as a small sequencer score. The
// format is described in the sounds folder's README. Synthesis is deterministic and safe to run on a worker
// thread.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/content_error.hpp"
#include "engine/audio/audio_clip.hpp"

namespace eng {

// Reads `<dir>/<name>.yaml` (and any recipe it builds on) and renders it. Throws ContentError.
AudioClip SynthesizeSound(const std::filesystem::path& dir, std::string_view name);

// Renders recipe text; `file` names it in errors, and any `base:` or `sound:` it names is read from dir.
AudioClip SynthesizeSoundText(std::string_view yaml, const std::string& file,
                              const std::filesystem::path& dir);

}  // namespace eng
