// Writes a clip as a 16-bit PCM WAV file, for listening to and measuring sounds outside the game.
#pragma once
#include <filesystem>

#include "engine/audio/audio_clip.hpp"

namespace eng {

// Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const AudioClip& clip);

}  // namespace eng
