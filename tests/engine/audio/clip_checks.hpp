// Measurements that the audio tests share: the step across a loop's seam and the largest step inside it.
#pragma once
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.hpp"

namespace eng::testing {

struct SeamSteps {
  double seam = 0;    // from the last frame back to the first
  double inside = 0;  // the largest between neighbouring frames
};

inline SeamSteps MeasureSeam(const AudioClip& clip) {
  const auto s = clip.Samples();
  const std::size_t n = clip.Frames();
  SeamSteps out;
  for (int c = 0; c < kAudioChannels; ++c) {
    for (std::size_t i = 1; i < n; ++i)
      out.inside = std::max(out.inside, static_cast<double>(std::fabs(s[2 * i + c] - s[2 * (i - 1) + c])));
    out.seam = std::max(out.seam, static_cast<double>(std::fabs(s[c] - s[2 * (n - 1) + c])));
  }
  return out;
}

}  // namespace eng::testing
