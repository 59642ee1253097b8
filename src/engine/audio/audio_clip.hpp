// A finished piece of sound: immutable 48 kHz interleaved stereo samples with a name and a loop flag.
// Clips are shared between the library that made them and the mixer voices that play them.
#pragma once
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace eng {

inline constexpr int kAudioRate = 48000;
inline constexpr int kAudioChannels = 2;

enum class Looping { No, Yes };

class AudioClip {
 public:
  // samples are interleaved left/right; an odd count is a programming error and throws.
  AudioClip(std::string name, std::vector<float> samples, Looping looping);

  const std::string& Name() const { return name_; }
  std::span<const float> Samples() const { return samples_; }
  std::size_t Frames() const { return samples_.size() / kAudioChannels; }
  double Seconds() const { return static_cast<double>(Frames()) / kAudioRate; }
  bool Loops() const { return looping_ == Looping::Yes; }

 private:
  std::string name_;
  std::vector<float> samples_;
  Looping looping_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

// Level measurements used by normalisation, the tools and the tests.
struct ClipLevels {
  double peakDb = -200;  // highest absolute sample, dBFS
  double rmsDb = -200;   // RMS over the whole clip, dBFS
  double loudDb = -200;  // gated RMS: the mean power of the 50 ms blocks within 20 dB of the loudest
};
ClipLevels MeasureLevels(std::span<const float> interleaved);

}  // namespace eng
