// Plays animations on a skeleton: several tracks layered in index order (track 0 is the main one), each with
// a current entry, a queue behind it and crossfades from what played before. Time is handed in by Update;
// Apply poses a skeleton.
//
// Callbacks are queued while the state is updated or changed and delivered in order: to the entry's own
// callbacks first, then to the state-wide listeners. An entry's Start is delivered the moment it becomes
// current, before the call that made it current returns; while the state is already delivering (a callback
// changed the animation), it comes after the running callback returns. So callbacks added to the entry that
// SetAnimation returns never see that entry's own Start, unless SetAnimation was called from inside a
// callback. Changing animations from inside any callback is safe.
//
// Mixing: on each track every entry contributes with a weight (the current one `mix = mixTime / mixDuration`,
// the one it fades from 1 - mix, and so on down the chain). A bone property keyed on the track becomes
//   pose = below * (1 - W) + sum(w_i * value_i)
// with W the summed weight of the entries that key it, and "below" the setup pose for track 0 or the result
// of the lower tracks. Slot colours blend the same way; shown attachments and the draw order follow the
// current entry alone. A slot whose attachment or colour an animation keyed goes back to its setup attachment
// or colour once no entry of the track keys it any more; slots no animation keys keep what code gave them.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/handle.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "engine/skeleton/track_entry.hpp"

namespace eng {

class Skeleton;

// Callbacks for every entry of a state; any member may be left empty.
struct AnimationStateListener {
  std::function<void(TrackEntry&)> start, interrupt, end, complete;
  std::function<void(TrackEntry&, const AnimationEvent&)> event;
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  // Entries still alive expire without callbacks.
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  const SkeletonData& Data() const { return *data_; }
  // Starts over with other data: every entry expires without callbacks and pending callbacks are dropped;
  // the state-wide listeners stay.
  void Reset(std::shared_ptr<const SkeletonData> data);

  // Advances every track by `seconds` (already scaled by the figure's time scale), starts queued entries
  // whose time has come, and delivers the callbacks.
  void Update(float seconds);
  // Resets the skeleton's bones to the setup pose and poses it from every track.
  void Apply(Skeleton& skeleton);

  // Replaces what plays on the track (crossfading by the rig's mix time from it). An unknown name is a
  // ContentError naming the rig and the name.
  Handle<TrackEntry> SetAnimation(int track, std::string_view animation, Loop loop);
  // Queues behind the last entry of the track. `delay` > 0: seconds after that entry began; <= 0: when that
  // entry reaches the end of its current pass (or its end), less the mix time, plus `delay`. On an empty
  // track the entry becomes current at once and holds its first frame for `delay` seconds.
  Handle<TrackEntry> AddAnimation(int track, std::string_view animation, Loop loop, float delay);
  // Fades the track out to the pose below (the setup pose on track 0) over `mixDuration` seconds; the track
  // is empty afterwards.
  Handle<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
  Handle<TrackEntry> AddEmptyAnimation(int track, float mixDuration, float delay);
  // Ends everything on the track at once.
  void ClearTrack(int track);
  void ClearTracks();

  // The current entry of a track (empty handle when nothing plays).
  Handle<TrackEntry> Current(int track) const;
  // The name of the current animation of a track; empty when nothing (or the empty animation) plays.
  std::string_view CurrentName(int track) const;
  int TrackCount() const { return int(tracks_.size()); }

  int AddListener(AnimationStateListener listener);
  void RemoveListener(int id);

 private:
  enum class NoticeKind { Start, Interrupt, End, Complete, Event };
  struct Notice {
    NoticeKind kind;
    std::shared_ptr<TrackEntry> entry;
    const AnimationEvent* event = nullptr;
  };
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::vector<int> keyedSlots;   // attachment slots that the last applied entry keyed
    std::vector<int> keyedColors;  // colour slots that the last applied entries keyed
    bool keyedDrawOrder = false;
  };

  Track& TrackAt(int track);
  std::shared_ptr<TrackEntry> NewEntry(int track, const Animation& animation, bool loop);
  Handle<TrackEntry> Replace(int track, std::shared_ptr<TrackEntry> entry, const float* mix);
  Handle<TrackEntry> Queue(int track, std::shared_ptr<TrackEntry> entry, float delay, const float* mix);
  void UpdateTrack(Track& track, float seconds);
  void AdvanceFading(TrackEntry& entry, float seconds);
  void CollectEvents(const std::shared_ptr<TrackEntry>& entry);
  void DropFinishedFades(TrackEntry& current);
  void Interrupt(const std::shared_ptr<TrackEntry>& entry);
  void EndChain(std::shared_ptr<TrackEntry> entry);
  void EndQueue(TrackEntry& entry);
  void Notify(NoticeKind kind, const std::shared_ptr<TrackEntry>& entry,
              const AnimationEvent* event = nullptr);
  void Drain();
  void ExpireAll();

  struct Accumulator;
  void ApplyEntry(TrackEntry& entry, float weight, Accumulator& acc);
  void ApplyDiscrete(Track& track, Skeleton& skeleton);
  void ResetUnkeyedColors(Track& track, Skeleton& skeleton);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  std::deque<Notice> notices_;
  bool draining_ = false;
  std::vector<std::pair<int, AnimationStateListener>> listeners_;
  int nextListenerId_ = 1;
  std::unique_ptr<Accumulator> acc_;
  std::vector<int> colorScratch_;
};

}  // namespace eng
