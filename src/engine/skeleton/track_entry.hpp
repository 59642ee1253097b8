// One animation played on one track of an AnimationState: its timing (track time, delay, time scale), its
// crossfade from what played before, and the callbacks it delivers. Entries end: code holds them through
// Handle<TrackEntry>, which reads empty once the entry's End has been delivered.
//
// The callbacks, each delivered once per occasion:
//   Start      the entry became current on its track;
//   Interrupt  code replaced it (SetAnimation, SetEmptyAnimation, a clear); it may still fade out,
//              but delivers no more events and no completion;
//   Complete   it reached the end of the animation (a looping entry: the end of every pass);
//   Event      a keyed named event passed;
//   End        it will never be applied again; the handle reads empty after this.
// An entry that hands over to the entry queued behind it is not interrupted: it fades out under its successor
// and still delivers its events and its completion up to the end it was queued against.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/handle.hpp"
#include "engine/skeleton/animation.hpp"

namespace eng {

class AnimationState;
class SkeletonData;

enum class Loop { No, Yes };

class TrackEntry : public Lifetime {
 public:
  const Animation& GetAnimation() const { return *animation_; }
  const std::string& AnimationName() const { return animation_->name; }
  bool IsEmptyAnimation() const;
  int TrackIndex() const { return track_; }

  bool Loops() const { return loop_; }
  void SetLoop(Loop loop) { loop_ = loop == Loop::Yes; }

  // Seconds since the entry began, in its own (scaled) time; it goes on growing past the animation's end.
  float TrackTime() const { return trackTime_; }
  // Jumps to a track time. Events between the old and the new time are not delivered; a non-looping entry set
  // at or past its end completes on the next update.
  void SetTrackTime(float seconds);
  // Where the pose is taken from: the track time wrapped into the animation (looping) or held at its end.
  float AnimationTime() const;
  // True once the track time has reached the animation's end.
  bool IsComplete() const { return trackTime_ >= animation_->duration; }

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }

  // A queued entry: seconds of the previous entry's track time after which this one begins. An entry that
  // started on an empty track: seconds it holds its first frame before its time runs.
  float Delay() const { return delay_; }
  void SetDelay(float seconds);

  // Crossfade from the previous entry. Changing it on an entry queued with a delay <= 0 moves its start so
  // the crossfade still ends where the previous entry ends.
  float MixDuration() const { return mixDuration_; }
  void SetMixDuration(float seconds);
  float MixTime() const { return mixTime_; }

  // Weight of this entry over the tracks below it (1 replaces them where it keys).
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }

  Handle<TrackEntry> Next() const { return Handle<TrackEntry>(next_.get()); }
  Handle<TrackEntry> MixingFrom() const { return Handle<TrackEntry>(mixingFrom_.get()); }

  // Callbacks, added to those already there; they run on the game thread, in the order described above.
  void OnStart(std::function<void()> fn) { start_.push_back(std::move(fn)); }
  void OnInterrupt(std::function<void()> fn) { interrupt_.push_back(std::move(fn)); }
  void OnEnd(std::function<void()> fn) { end_.push_back(std::move(fn)); }
  void OnComplete(std::function<void()> fn) { complete_.push_back(std::move(fn)); }
  // The event is valid for the duration of the call.
  void OnEvent(std::function<void(const AnimationEvent&)> fn) { event_.push_back(std::move(fn)); }

  // Only an AnimationState creates entries.
  class Token {
    friend class AnimationState;
    Token() = default;
  };
  TrackEntry(Token, std::shared_ptr<const SkeletonData> data, const Animation& animation, int track,
             bool loop);

 private:
  friend class AnimationState;
  void Finish() {
    Expire();
    start_.clear(), interrupt_.clear(), end_.clear(), complete_.clear(), event_.clear();
    next_.reset();
    mixingFrom_.reset();
  }

  std::shared_ptr<const SkeletonData> data_;  // keeps the animation alive while the entry lives
  const Animation* animation_;
  int track_;
  bool loop_;
  float trackTime_ = 0;
  float eventTime_ = 0;  // track time up to which events and completions were delivered
  float timeScale_ = 1;
  float delay_ = 0;  // queued: the start threshold; current: the hold still to wait
  bool queued_ = false;
  float mixDuration_ = 0;
  float mixTime_ = 0;
  float alpha_ = 1;
  bool completedOnce_ = false;  // non-looping entries complete once
  bool interrupted_ = false;
  bool autoDelay_ = false;  // queued with a delay <= 0: starts at the previous entry's end minus the mix
  float delayBase_ = 0;     // that end, in the previous entry's track time
  float delayOffset_ = 0;   // the delay (<= 0) as given
  bool handedOff_ = false;  // left the track to a queued successor
  float keepUntil_ = 0;     // a handed-off entry fades out and delivers its events until this track time
  std::shared_ptr<TrackEntry> next_;
  std::shared_ptr<TrackEntry> mixingFrom_;
  std::vector<std::function<void()>> start_, interrupt_, end_, complete_;
  std::vector<std::function<void(const AnimationEvent&)>> event_;
};

// Waiting for an animation: `co_await figure->SetActionCharacter("Pick", Loop::No, Restart::Yes);` resumes
// at the entry's first completion (the end of its first pass). An entry replaced before its end never
// completes, so the wait goes on; an empty handle (nothing was started) resumes at once.
inline WaitAwaiter operator co_await(const Handle<TrackEntry>& entry) {
  if (!entry) return WaitUntil([] { return true; });
  auto done = std::make_shared<bool>(false);
  entry->OnComplete([done] { *done = true; });
  return WaitUntil([done] { return *done; });
}

}  // namespace eng
