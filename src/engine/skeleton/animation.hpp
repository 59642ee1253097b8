// A named animation of a rig: keyed timelines for bones (rotate, translate, scale, relative to the setup
// pose), for slots (shown attachment, colour), for the draw order, and named events with optional payloads.
// Pure data, shared by every figure that plays it; sampling is a function of time only.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/skeleton/curve.hpp"

namespace eng {

// One key: the value at `time`, and how it moves on towards the next key.
template <class V>
struct TimelineKey {
  float time = 0;
  V value{};
  Curve curve;
};

// Value at time `t`: the first key's before it, the last key's after it, eased in between.
template <class V>
V SampleKeys(const std::vector<TimelineKey<V>>& keys, float t) {
  if (keys.empty()) return V{};
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  size_t i = 1;
  while (keys[i].time <= t) ++i;
  const TimelineKey<V>& a = keys[i - 1];
  const TimelineKey<V>& b = keys[i];
  const float span = b.time - a.time;
  const float f = span > 0 ? a.curve.Apply((t - a.time) / span) : 1;
  return Lerp(a.value, b.value, f);
}

enum class BoneProperty { Rotate, Translate, Scale };

// Rotate keys hold degrees added to the setup rotation in x (y unused); translate keys an offset added to the
// setup position; scale keys factors that multiply the setup scale.
struct BoneTimeline {
  int bone = -1;
  BoneProperty property = BoneProperty::Rotate;
  std::vector<TimelineKey<Vec2>> keys;
};

struct ColorTimeline {
  int slot = -1;
  std::vector<TimelineKey<Color>> keys;
};

// The attachment a slot shows from `time` on; an empty name shows nothing.
struct AttachmentKey {
  float time = 0;
  std::string attachment;
};

struct AttachmentTimeline {
  int slot = -1;
  std::vector<AttachmentKey> keys;
  // The key in force at `t`, or nullptr before the first key.
  const AttachmentKey* Sample(float t) const;
};

// From `time` on, some slots stand elsewhere than in the setup order: each move puts `slot` just in front of
// (or just behind) `target`, in the order listed. `order` is the result for the rig's setup order (slot
// indices, back to front; empty: the setup order itself), filled by ResolveDrawOrder.
struct DrawOrderMove {
  int slot = -1;
  int target = -1;
  bool inFront = true;
};

struct DrawOrderKey {
  float time = 0;
  std::vector<DrawOrderMove> moves;
  std::vector<int> order;
};

// Applies moves to a draw order (slot indices, back to front).
std::vector<int> MoveSlots(std::vector<int> order, const std::vector<DrawOrderMove>& moves);

struct AnimationEvent {
  float time = 0;
  std::string name;
  std::optional<int> intValue;
  std::optional<float> floatValue;
  std::optional<std::string> stringValue;
};

struct Animation {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<ColorTimeline> colors;
  std::vector<AttachmentTimeline> attachments;
  std::vector<DrawOrderKey> drawOrder;  // sorted by time; empty when the animation keeps the order alone
  std::vector<AnimationEvent> events;   // sorted by time

  std::vector<int> attachmentSlots;  // slots whose attachment is keyed, increasing; filled by Finish
  std::vector<int> colorSlots;       // slots whose colour is keyed, increasing; filled by Finish

  // Sorts the events and draw-order keys and fills the derived fields; call once the timelines are complete.
  void Finish();
  // Works out each draw-order key's order from the rig's setup order.
  void ResolveDrawOrder(const std::vector<int>& setupOrder);
  // The draw order in force at `t`, or nullptr before the first key (or without draw-order keys).
  const DrawOrderKey* SampleDrawOrder(float t) const;
};

}  // namespace eng
