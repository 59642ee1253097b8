/*
 * Plays animations on numbered tracks and poses a skeleton from them. A track holds one current
 * entry, whose queued successors hang on next_ and whose fading predecessors hang on mixingFrom_.
 * Update advances time, gathers events and hands over to queued entries; Apply then blends bones
 * and colours from the current entry and its fades, while attachments and draw order follow the
 * current entry alone. Changes are reported through a queue of notices that Drain delivers in
 * order once the tracks are consistent, so callbacks may change the state themselves.
 */
#include "engine/skeleton/animation_state.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/skeleton/skeleton.hpp"

namespace eng {

// Weighted sums of what the entries of one track key, per bone property and per slot colour.
struct AnimationState::Accumulator {
  // The sum holds values already multiplied by their weights. A total weight below 1 leaves the
  // remainder to the pose underneath.
  struct Channel {
    Vec2 sum;
    float weight = 0;
  };
  struct ColorChannel {
    Color sum{0, 0, 0, 0};
    float weight = 0;
  };
  // The inner index is the BoneProperty value: rotate 0, translate 1, scale 2.
  std::vector<std::array<Channel, 3>> bones;
  std::vector<ColorChannel> colors;

  void Clear(size_t boneCount, size_t slotCount) {
    bones.assign(boneCount, {});
    colors.assign(slotCount, {});
  }
};

namespace {

Color Scaled(Color c, float w) { return {c.r * w, c.g * w, c.b * w, c.a * w}; }
Color Sum(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), acc_(std::make_unique<Accumulator>()) {
  if (!data_) throw std::logic_error("an animation state needs skeleton data");
}

AnimationState::~AnimationState() { ExpireAll(); }

// Drops everything silently: pending notices are discarded and no End is told. Null data is
// refused before anything changes, and listeners stay registered.
void AnimationState::Reset(std::shared_ptr<const SkeletonData> data) {
  if (!data) throw std::logic_error("an animation state needs skeleton data");
  ExpireAll();
  tracks_.clear();
  notices_.clear();
  data_ = std::move(data);
}

// Gathers the current entries, their queues and all fades behind them, plus entries that only a
// pending notice still holds. The list keeps them alive while Finish runs.
void AnimationState::ExpireAll() {
  std::vector<std::shared_ptr<TrackEntry>> all;
  auto collect = [&all](std::shared_ptr<TrackEntry> e) {
    for (auto q = e; q; q = q->next_)
      for (auto f = q; f; f = f->mixingFrom_) all.push_back(f);
  };
  for (Track& t : tracks_) collect(t.current);
  for (Notice& n : notices_) all.push_back(n.entry);
  for (auto& e : all) e->Finish();
}

// Creates missing tracks up to the index: asking for 3 on an empty state makes tracks 0 to 3. The
// resize may move the tracks, so an earlier reference must not be used after another call.
AnimationState::Track& AnimationState::TrackAt(int track) {
  if (track < 0) throw std::out_of_range("track index below 0");
  if (size_t(track) >= tracks_.size()) tracks_.resize(size_t(track) + 1);
  return tracks_[size_t(track)];
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const Animation& animation, bool loop) {
  return std::make_shared<TrackEntry>(TrackEntry::Token{}, data_, animation, track, loop);
}

Handle<TrackEntry> AnimationState::SetAnimation(int track, std::string_view animation, Loop loop) {
  return Replace(track, NewEntry(track, data_->GetAnimation(animation), loop == Loop::Yes), nullptr);
}

Handle<TrackEntry> AnimationState::AddAnimation(int track, std::string_view animation, Loop loop,
                                                float delay) {
  return Queue(track, NewEntry(track, data_->GetAnimation(animation), loop == Loop::Yes), delay, nullptr);
}

Handle<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  return Replace(track, NewEntry(track, SkeletonData::EmptyAnimation(), false), &mixDuration);
}

Handle<TrackEntry> AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
  return Queue(track, NewEntry(track, SkeletonData::EmptyAnimation(), false), delay, &mixDuration);
}

// Swaps the current entry at once. The old queue is dropped with End notices, the old entry is
// told Interrupt and becomes the source of the fade, and the new one is told Start. A null `mix`
// takes the fade time from the data for this pair, while a pointer to 0 asks for no fade.
Handle<TrackEntry> AnimationState::Replace(int track, std::shared_ptr<TrackEntry> entry, const float* mix) {
  Track& t = TrackAt(track);
  std::shared_ptr<TrackEntry> old = std::move(t.current);
  if (old) {
    EndQueue(*old);
    Interrupt(old);
    entry->mixDuration_ = mix ? *mix : data_->MixDuration(old->GetAnimation(), entry->GetAnimation());
    // Kept even without a mix time: code may still set one on the returned entry. An entry that is not
    // faded ends at the next update, and shows nothing meanwhile.
    entry->mixingFrom_ = std::move(old);
  } else {
    entry->mixDuration_ = mix ? *mix : 0;
  }
  t.current = entry;
  Notify(NoticeKind::Start, entry);
  Drain();
  // A callback in Drain may already have replaced the entry; the local shared_ptr keeps it alive
  // for the handle.
  return Handle<TrackEntry>(entry.get());
}

Handle<TrackEntry> AnimationState::Queue(int track, std::shared_ptr<TrackEntry> entry, float delay,
                                         const float* mix) {
  Track& t = TrackAt(track);
  if (!t.current) {
    // On an empty track the entry becomes current and is told Start at once, even while its delay
    // still runs.
    entry->delay_ = std::max(0.f, delay);
    entry->mixDuration_ = mix ? *mix : 0;
    t.current = entry;
    Notify(NoticeKind::Start, entry);
    Drain();
    return Handle<TrackEntry>(entry.get());
  }
  TrackEntry* last = t.current.get();
  while (last->next_) last = last->next_.get();
  last->next_ = entry;
  entry->queued_ = true;
  entry->mixDuration_ = mix ? *mix : data_->MixDuration(last->GetAnimation(), entry->GetAnimation());
  if (delay <= 0) {
    // The end of the pass the previous entry is in (or its end), in its own track time.
    const float d = last->animation_->duration;
    float end = last->trackTime_;
    // A loop of length 2 at track time 5 is in its third pass, so the end is 2 * (1 + 2) = 6. With
    // a mix of 0.5 and a delay of 0 the new entry is due at 5.5, and the fade finishes as the pass
    // does.
    if (d > 0) end = last->loop_ ? d * (1 + std::floor(last->trackTime_ / d)) : std::max(d, last->trackTime_);
    entry->autoDelay_ = true;
    entry->delayBase_ = end;
    entry->delayOffset_ = delay;
    entry->delay_ = std::max(0.f, end - entry->mixDuration_ + delay);
  } else {
    entry->delay_ = delay;
  }
  return Handle<TrackEntry>(entry.get());
}

// Cuts the track without a fade. Queued entries get End, the current one gets Interrupt, and then
// it and its fades get End. An unknown track is ignored, not created.
void AnimationState::ClearTrack(int track) {
  if (track < 0 || size_t(track) >= tracks_.size()) return;
  std::shared_ptr<TrackEntry> old = std::move(tracks_[size_t(track)].current);
  if (old) {
    EndQueue(*old);
    Interrupt(old);
    EndChain(std::move(old));
  }
  Drain();
}

void AnimationState::ClearTracks() {
  for (Track& t : tracks_) {
    if (std::shared_ptr<TrackEntry> old = std::move(t.current)) {
      EndQueue(*old);
      Interrupt(old);
      EndChain(std::move(old));
    }
  }
  // Delivered after the loop, since a callback may add a track and so move the vector being
  // walked.
  Drain();
}

Handle<TrackEntry> AnimationState::Current(int track) const {
  if (track < 0 || size_t(track) >= tracks_.size()) return {};
  return Handle<TrackEntry>(tracks_[size_t(track)].current.get());
}

std::string_view AnimationState::CurrentName(int track) const {
  Handle<TrackEntry> e = Current(track);
  return e ? std::string_view(e->AnimationName()) : std::string_view();
}

int AnimationState::AddListener(AnimationStateListener listener) {
  listeners_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void AnimationState::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void AnimationState::Interrupt(const std::shared_ptr<TrackEntry>& entry) {
  Notify(NoticeKind::Interrupt, entry);
  // The flag covers the whole fade chain. It stops further events from being collected and makes
  // Drain skip Complete and Event notices already queued.
  for (TrackEntry* e = entry.get(); e; e = e->mixingFrom_.get()) e->interrupted_ = true;
}

// Tells End from the newest entry back to the oldest one it was fading from.
void AnimationState::EndChain(std::shared_ptr<TrackEntry> entry) {
  for (auto e = std::move(entry); e; e = e->mixingFrom_) Notify(NoticeKind::End, e);
}

// Unlinks the waiting entries one at a time. They get End without ever having had Start.
void AnimationState::EndQueue(TrackEntry& entry) {
  std::shared_ptr<TrackEntry> queued = std::move(entry.next_);
  while (queued) {
    Notify(NoticeKind::End, queued);
    std::shared_ptr<TrackEntry> after = std::move(queued->next_);
    queued = std::move(after);
  }
}

void AnimationState::Notify(NoticeKind kind, const std::shared_ptr<TrackEntry>& entry,
                            const AnimationEvent* event) {
  // The notice shares ownership, so an entry already taken off its track lives until it has been
  // told.
  notices_.push_back({kind, entry, event});
}

void AnimationState::Drain() {
  // A callback that changes the state comes back here. Returning leaves its notices to the outer
  // loop, which keeps them in order.
  if (draining_) return;
  draining_ = true;
  // Clears the flag even when a callback throws; otherwise no later notice would be delivered.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{draining_};
  while (!notices_.empty()) {
    Notice n = std::move(notices_.front());
    notices_.pop_front();
    TrackEntry& e = *n.entry;
    // An earlier callback may have reset the state and finished this entry while its notice was
    // waiting.
    if (!e.Alive()) continue;
    // An entry that code replaced tells nothing more of its own story.
    if ((n.kind == NoticeKind::Complete || n.kind == NoticeKind::Event) && e.interrupted_) continue;
    // Copies: a callback may add callbacks, listeners or change the state.
    const auto listeners = listeners_;
    // Calls the entry's own callbacks first and then the listeners, checking before each listener
    // that the entry still lives.
    auto plain = [&](std::vector<std::function<void()>> calls,
                     std::function<void(TrackEntry&)> AnimationStateListener::*member) {
      for (auto& fn : calls) fn();
      for (auto& [id, l] : listeners)
        if (e.Alive() && l.*member) (l.*member)(e);
    };
    switch (n.kind) {
      case NoticeKind::Start:
        plain(e.start_, &AnimationStateListener::start);
        break;
      case NoticeKind::Interrupt:
        plain(e.interrupt_, &AnimationStateListener::interrupt);
        break;
      case NoticeKind::Complete:
        plain(e.complete_, &AnimationStateListener::complete);
        break;
      case NoticeKind::End:
        plain(e.end_, &AnimationStateListener::end);
        // Finish follows the End callbacks, so they still receive a live entry.
        e.Finish();
        break;
      case NoticeKind::Event: {
        const auto calls = e.event_;
        for (auto& fn : calls) fn(*n.event);
        for (auto& [id, l] : listeners)
          if (e.Alive() && l.event) l.event(e, *n.event);
        break;
      }
    }
  }
}

void AnimationState::Update(float seconds) {
  for (Track& t : tracks_) UpdateTrack(t, seconds);
  // Callbacks run after all tracks have advanced, so they can't resize tracks_ during the loop.
  Drain();
}

void AnimationState::UpdateTrack(Track& track, float seconds) {
  std::shared_ptr<TrackEntry> current = track.current;
  if (!current) return;
  // Fading entries advance first, which puts their events ahead of the current entry's.
  AdvanceFading(*current, seconds);

  float step = seconds * current->timeScale_;
  if (current->delay_ > 0) {
    current->delay_ -= step;
    // Time left over from the delay is played: with a delay of 0.2 and a step of 0.5 the entry
    // advances by 0.3.
    step = current->delay_ > 0 ? 0 : -current->delay_;
    current->delay_ = std::max(0.f, current->delay_);
  }
  current->trackTime_ += step;
  // Fades run in plain seconds, so the time scale changes playback speed but not fade length.
  current->mixTime_ += seconds;
  CollectEvents(current);

  // Queued entries whose time has come take over, carrying the time that overshot their start.
  while (current->next_ && current->delay_ <= 0 && current->trackTime_ >= current->next_->delay_) {
    std::shared_ptr<TrackEntry> next = std::move(current->next_);
    const float over = current->trackTime_ - next->delay_;
    // The overshoot is turned from track time into seconds. At time scale 2, passing the start by
    // 0.2 carries over 0.1 seconds. The cap keeps a long overdue entry from starting further in
    // than this step lasted.
    const float overSeconds = current->timeScale_ > 0 ? std::min(over / current->timeScale_, seconds) : 0.f;
    next->queued_ = false;
    next->delay_ = 0;
    current->handedOff_ = true;
    // An entry handed over before the end of its pass stays until that end, even if the fade is
    // shorter, so its last events and Complete are still told. With an explicit delay there is no
    // such wait.
    current->keepUntil_ = next->autoDelay_ ? next->delayBase_ : 0;
    next->mixingFrom_ = current;
    track.current = next;
    next->trackTime_ = overSeconds * next->timeScale_;
    // Events are collected from 0, so those within the carried time are not missed.
    next->eventTime_ = 0;
    next->mixTime_ = overSeconds;
    Notify(NoticeKind::Start, next);
    CollectEvents(next);
    current = std::move(next);
  }

  DropFinishedFades(*current);
  // An empty entry has nothing more to show once the fade to it is over.
  if (current->IsEmptyAnimation() && !current->next_ && !current->mixingFrom_ && current->delay_ <= 0) {
    track.current.reset();
    Notify(NoticeKind::End, current);
  }
}

// Goes to the oldest entry first, so events are queued from the oldest fade to the newest.
void AnimationState::AdvanceFading(TrackEntry& entry, float seconds) {
  const std::shared_ptr<TrackEntry>& from = entry.mixingFrom_;
  if (!from) return;
  AdvanceFading(*from, seconds);
  from->trackTime_ += seconds * from->timeScale_;
  from->mixTime_ += seconds;
  CollectEvents(from);
}

// Searches from the newest fade to the oldest. Once a fade is complete, everything behind it has
// weight 0, so the rest of the chain ends together.
void AnimationState::DropFinishedFades(TrackEntry& current) {
  for (TrackEntry* e = &current; e->mixingFrom_; e = e->mixingFrom_.get()) {
    const TrackEntry& from = *e->mixingFrom_;
    const bool faded = e->mixTime_ >= e->mixDuration_;
    // An entry that took part in a normal handover must also reach keepUntil_, unless it was
    // interrupted and has nothing more to tell.
    const bool told = !from.handedOff_ || from.interrupted_ || from.trackTime_ >= from.keepUntil_;
    if (faded && told) {
      EndChain(std::move(e->mixingFrom_));
      e->mixingFrom_.reset();
      return;
    }
  }
}

void AnimationState::CollectEvents(const std::shared_ptr<TrackEntry>& entry) {
  TrackEntry& e = *entry;
  const double t0 = e.eventTime_, t1 = e.trackTime_;
  // Moves on even for interrupted entries, so a stretch of time is looked at once.
  e.eventTime_ = e.trackTime_;
  if (e.interrupted_) return;
  const Animation& a = *e.animation_;
  const double d = a.duration;
  if (!e.loop_) {
    if (e.completedOnce_) return;
    const bool ends = t1 >= d;
    // The range normally leaves out t1, but the last step includes the end. With length 1 and a
    // step from 0.9 to 1.1, an event at 1 is told, followed by Complete.
    for (const AnimationEvent& ev : a.events)
      if (ev.time >= t0 && (ev.time < t1 || (ends && ev.time <= d))) Notify(NoticeKind::Event, entry, &ev);
    if (ends) {
      e.completedOnce_ = true;
      Notify(NoticeKind::Complete, entry);
    }
    return;
  }
  if (t1 <= t0) return;
  // A loop without length tells all its events and one Complete per advancing step; dividing by
  // its duration is not possible.
  if (d <= 0) {
    for (const AnimationEvent& ev : a.events) Notify(NoticeKind::Event, entry, &ev);
    Notify(NoticeKind::Complete, entry);
    return;
  }
  // Every pass the step touched, each event and each pass end once: the ranges [t0, t1) of successive steps
  // never overlap. The pass before t0's is checked too, for an event keyed on its very end.
  for (double pass = std::max(0.0, std::floor(t0 / d) - 1); pass * d < t1; ++pass) {
    // With length 1 and a step from 0.9 to 2.1, passes 0, 1 and 2 are checked. An event keyed at
    // 0.95 fires at 0.95 and 1.95, and Complete is told for the ends at 1 and 2.
    const double start = pass * d;
    for (const AnimationEvent& ev : a.events) {
      const double at = start + ev.time;
      if (at >= t0 && at < t1) Notify(NoticeKind::Event, entry, &ev);
    }
    const double end = start + d;
    // Pass ends count when they fall on t1 but not on t0, the reverse of events, so landing
    // exactly on an end tells Complete at once.
    if (end > t0 && end <= t1) Notify(NoticeKind::Complete, entry);
  }
}

// Lays the tracks over one another in index order, starting the bones from the setup pose on each
// call. The skeleton must share this state's data, because bones and slots are matched by index
// alone.
void AnimationState::Apply(Skeleton& skeleton) {
  if (&skeleton.Data() != data_.get())
    throw std::logic_error("an animation state can only pose a skeleton of its own data");
  skeleton.SetBonesToSetupPose();
  for (size_t ti = 0; ti < tracks_.size(); ++ti) {
    Track& track = tracks_[ti];
    ResetUnkeyedColors(track, skeleton);
    if (track.current) {
      acc_->Clear(data_->bones.size(), data_->slots.size());
      ApplyEntry(*track.current, track.current->alpha_, *acc_);
      std::span<Bone> bones = skeleton.Bones();
      for (size_t b = 0; b < bones.size(); ++b) {
        Bone& bone = bones[b];
        for (int p = 0; p < 3; ++p) {
          const Accumulator::Channel& ch = acc_->bones[b][size_t(p)];
          if (ch.weight <= 0) continue;
          // The keyed share replaces that much of the pose below: a rotation of 10 with weight
          // 0.25 and sum 12.5 (50 * 0.25) gives 10 * 0.75 + 12.5 = 20. Totals above 1 are
          // averaged, so the pose isn't exaggerated.
          const float w = std::min(ch.weight, 1.f);
          const Vec2 sum = ch.weight > 1 ? ch.sum / ch.weight : ch.sum;
          switch (BoneProperty(p)) {
            case BoneProperty::Rotate:
              bone.rotation = bone.rotation * (1 - w) + sum.x;
              break;
            case BoneProperty::Translate:
              bone.position = bone.position * (1 - w) + sum;
              break;
            case BoneProperty::Scale:
              bone.scale = bone.scale * (1 - w) + sum;
              break;
          }
        }
      }
      std::span<Slot> slots = skeleton.Slots();
      for (size_t s = 0; s < slots.size(); ++s) {
        const Accumulator::ColorChannel& ch = acc_->colors[s];
        if (ch.weight <= 0) continue;
        const float w = std::min(ch.weight, 1.f);
        const Color sum = ch.weight > 1 ? Scaled(ch.sum, 1 / ch.weight) : ch.sum;
        // Track 0 blends from the setup colour, so a fade never compounds from frame to frame.
        const Color below = ti == 0 ? slots[s].Data().color : slots[s].color;
        slots[s].color = Sum(Scaled(below, 1 - w), sum);
      }
    }
    // Runs for an empty track too, to restore what its last animation had keyed.
    ApplyDiscrete(track, skeleton);
  }
}

// Splits the weight between an entry and its fades, starting from the current entry's alpha. If C
// is half faded in over B, and B 0.4 over A, then A gets 0.3, B 0.2 and C 0.5.
void AnimationState::ApplyEntry(TrackEntry& entry, float weight, Accumulator& acc) {
  if (entry.mixingFrom_) {
    // Without a fade time the new entry takes the full weight and the old one contributes nothing.
    const float mix = entry.mixDuration_ > 0 ? std::min(1.f, entry.mixTime_ / entry.mixDuration_) : 1.f;
    ApplyEntry(*entry.mixingFrom_, weight * (1 - mix), acc);
    weight *= mix;
  }
  if (weight <= 0) return;
  const float t = entry.AnimationTime();
  const Animation& a = *entry.animation_;
  for (const BoneTimeline& tl : a.bones) {
    const Vec2 k = SampleKeys(tl.keys, t);
    const BoneData& setup = data_->bones[size_t(tl.bone)];
    Vec2 value;
    switch (tl.property) {
      case BoneProperty::Rotate:
        // Keys are made absolute before they are summed, because Apply blends whole values: setup
        // 30 with key 15 adds 45 times the weight.
        value = {setup.rotation + k.x, 0};
        break;
      case BoneProperty::Translate:
        value = setup.position + k;
        break;
      case BoneProperty::Scale:
        value = {setup.scale.x * k.x, setup.scale.y * k.y};
        break;
    }
    Accumulator::Channel& ch = acc.bones[size_t(tl.bone)][size_t(tl.property)];
    ch.sum += value * weight;
    ch.weight += weight;
  }
  for (const ColorTimeline& tl : a.colors) {
    Accumulator::ColorChannel& ch = acc.colors[size_t(tl.slot)];
    ch.sum = Sum(ch.sum, Scaled(SampleKeys(tl.keys, t), weight));
    ch.weight += weight;
  }
}

// Colours persist on the skeleton between calls, unlike bones. A slot that neither the current
// entry nor its fades key any more therefore has to be put back to its setup colour here.
void AnimationState::ResetUnkeyedColors(Track& track, Skeleton& skeleton) {
  std::vector<int>& keyed = colorScratch_;
  keyed.clear();
  for (const TrackEntry* e = track.current.get(); e; e = e->mixingFrom_.get())
    keyed.insert(keyed.end(), e->animation_->colorSlots.begin(), e->animation_->colorSlots.end());
  std::sort(keyed.begin(), keyed.end());
  keyed.erase(std::unique(keyed.begin(), keyed.end()), keyed.end());
  if (keyed == track.keyedColors) return;
  for (int s : track.keyedColors)
    if (!std::binary_search(keyed.begin(), keyed.end(), s))
      skeleton.Slots()[size_t(s)].color = skeleton.Slots()[size_t(s)].Data().color;
  track.keyedColors = keyed;
}

// Attachments and draw order can't be blended, so they switch as soon as an entry becomes current,
// without waiting for its fade.
void AnimationState::ApplyDiscrete(Track& track, Skeleton& skeleton) {
  static const std::vector<int> kNone;
  const TrackEntry* current = track.current.get();
  const std::vector<int>& keyed = current ? current->animation_->attachmentSlots : kNone;
  if (track.keyedSlots != keyed) {
    // Slots are restored once, when the animation that keyed them gives way to one that does not.
    for (int s : track.keyedSlots)
      if (!std::binary_search(keyed.begin(), keyed.end(), s)) skeleton.SetAttachmentToSetup(s);
    track.keyedSlots = keyed;
  }
  const bool keysOrder = current && !current->animation_->drawOrder.empty();
  if (!current) {
    if (track.keyedDrawOrder) skeleton.ResetDrawOrder();
    track.keyedDrawOrder = false;
    return;
  }
  const float t = current->AnimationTime();
  for (const AttachmentTimeline& tl : current->animation_->attachments) {
    // Before its first key a timeline shows the setup attachment.
    if (const AttachmentKey* k = tl.Sample(t))
      skeleton.SetAttachment(tl.slot, k->attachment);
    else
      skeleton.SetAttachmentToSetup(tl.slot);
  }
  if (keysOrder) {
    const DrawOrderKey* k = current->animation_->SampleDrawOrder(t);
    if (k && !k->order.empty())
      skeleton.SetDrawOrder(k->order);
    else
      skeleton.ResetDrawOrder();
  } else if (track.keyedDrawOrder) {
    // Resets only if this track keyed the order last time, so a track without order keys leaves
    // another track's order alone.
    skeleton.ResetDrawOrder();
  }
  track.keyedDrawOrder = keysOrder;
}

}  // namespace eng
