/*
 * Checks that a clip's samples form whole stereo frames, and measures how loud a run of samples
 * is. MeasureLevels makes one pass for peak and overall RMS, then a second over 50 ms blocks for
 * the gated level; empty input keeps the -200 dB defaults.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace eng {

AudioClip::AudioClip(std::string name, std::vector<float> samples, Looping looping)
    : name_(std::move(name)), samples_(std::move(samples)), looping_(looping) {
  if (samples_.size() % kAudioChannels != 0)
    throw std::invalid_argument("AudioClip '" + name_ + "': sample count is not a whole number of frames");
}

namespace {
// The floor meets the formula, as 1e-10 is exactly -200 dB, and keeps log10 away from zero.
double ToDb(double amplitude) { return amplitude > 1e-10 ? 20.0 * std::log10(amplitude) : -200.0; }
}  // namespace

ClipLevels MeasureLevels(std::span<const float> s) {
  ClipLevels out;
  if (s.empty()) return out;
  double peak = 0, sum = 0;
  for (float v : s) {
    peak = std::max(peak, static_cast<double>(std::fabs(v)));
    sum += static_cast<double>(v) * v;
  }
  out.peakDb = ToDb(peak);
  out.rmsDb = ToDb(std::sqrt(sum / static_cast<double>(s.size())));

  // Block powers, so that a short sound followed by a quiet tail is judged by its body, not its silence.
  const std::size_t block = static_cast<std::size_t>(kAudioRate / 20) * kAudioChannels;
  std::vector<double> powers;
  for (std::size_t start = 0; start < s.size(); start += block) {
    const std::size_t end = std::min(s.size(), start + block);
    double p = 0;
    for (std::size_t i = start; i < end; ++i) p += static_cast<double>(s[i]) * s[i];
    // Divides by the real length, so a short last block is not made to look quieter.
    powers.push_back(p / static_cast<double>(end - start));
  }
  const double loudest = *std::max_element(powers.begin(), powers.end());
  double gated = 0;
  int count = 0;
  for (double p : powers)
    if (p >= loudest * 0.01) {
      gated += p;
      ++count;
    }
  out.loudDb = count > 0 ? ToDb(std::sqrt(gated / count)) : -200.0;
  return out;
}

}  // namespace eng
