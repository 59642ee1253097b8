/*
 * Timing rules of a track entry: where its pose is taken from, and how jumps, delays and
 * crossfades adjust its start.
 */
#include "engine/skeleton/track_entry.hpp"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/skeleton_data.hpp"

namespace eng {

TrackEntry::TrackEntry(Token, std::shared_ptr<const SkeletonData> data, const Animation& animation, int track,
                       bool loop)
    : data_(std::move(data)), animation_(&animation), track_(track), loop_(loop) {}

bool TrackEntry::IsEmptyAnimation() const { return animation_ == &SkeletonData::EmptyAnimation(); }

void TrackEntry::SetTrackTime(float seconds) {
  trackTime_ = seconds;
  eventTime_ = seconds;
  completedOnce_ = false;
}

float TrackEntry::AnimationTime() const {
  const float d = animation_->duration;
  if (d <= 0) return 0;
  // With a duration of 1.5, track time 4 gives 1 when looping and 1.5 otherwise.
  if (loop_) return std::fmod(std::max(trackTime_, 0.f), d);
  return std::clamp(trackTime_, 0.f, d);
}

void TrackEntry::SetDelay(float seconds) {
  delay_ = seconds;
  autoDelay_ = false;
}

void TrackEntry::SetMixDuration(float seconds) {
  mixDuration_ = seconds;
  // A base of 2, mix of 0.3 and offset of -0.1 start it at 1.6. SetDelay switches this off.
  if (queued_ && autoDelay_) delay_ = std::max(0.f, delayBase_ - seconds + delayOffset_);
}

}  // namespace eng
