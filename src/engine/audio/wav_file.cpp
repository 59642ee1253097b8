/*
 * Writes a 44-byte header and then the interleaved samples as 16-bit integers. The sizes are
 * worked out from the sample count first, so the file is written in one pass without seeking back.
 */
#include "engine/audio/wav_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace eng {

namespace {
// WAV numbers are little-endian; shifting the bytes out gives that order on any machine.
void Put32(std::ofstream& out, std::uint32_t v) {
  const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
  out.write(b, 4);
}
void Put16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
  out.write(b, 2);
}
}  // namespace

void WriteWav(const std::filesystem::path& path, const AudioClip& clip) {
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  const auto samples = clip.Samples();
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // Counts what follows this field: the 44 header bytes less the first 8, plus the samples.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, kAudioChannels);
  Put32(out, kAudioRate);
  Put32(out, kAudioRate * kAudioChannels * 2);
  Put16(out, kAudioChannels * 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (float s : samples) {
    // Clamped first, since a louder sample would wrap round to the opposite sign in 16 bits.
    const long v = std::lround(std::clamp(s, -1.f, 1.f) * 32767.f);
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace eng
