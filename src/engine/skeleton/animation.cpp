/*
 * Looks up the key in force at a given time and prepares an animation's derived data. Finish sorts
 * the keys and lists the keyed slots; ResolveDrawOrder turns relative moves into full orders that
 * sampling can return directly.
 */
#include "engine/skeleton/animation.hpp"

#include <algorithm>

namespace eng {

namespace {
// Keys must be sorted by time. With keys at 0 and 1, time 0.5 gives the first, 1 the second, and a
// negative time nullptr.
template <class K>
const K* LastAtOrBefore(const std::vector<K>& keys, float t) {
  auto it =
      std::upper_bound(keys.begin(), keys.end(), t, [](float time, const K& k) { return time < k.time; });
  return it == keys.begin() ? nullptr : &*(it - 1);
}
}  // namespace

const AttachmentKey* AttachmentTimeline::Sample(float t) const { return LastAtOrBefore(keys, t); }

const DrawOrderKey* Animation::SampleDrawOrder(float t) const { return LastAtOrBefore(drawOrder, t); }

void Animation::Finish() {
  auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
  // A stable sort keeps events that share a time in their listed order.
  std::stable_sort(events.begin(), events.end(), byTime);
  std::stable_sort(drawOrder.begin(), drawOrder.end(), byTime);
  auto collect = [](const auto& timelines, std::vector<int>& out) {
    out.clear();
    for (const auto& tl : timelines) out.push_back(tl.slot);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
  };
  collect(attachments, attachmentSlots);
  collect(colors, colorSlots);
}

// Each move works on the result of the one before: putting slot 0 in front of 2 in 0, 1, 2 gives
// 1, 2, 0.
std::vector<int> MoveSlots(std::vector<int> order, const std::vector<DrawOrderMove>& moves) {
  for (const DrawOrderMove& m : moves) {
    std::erase(order, m.slot);
    auto at = std::find(order.begin(), order.end(), m.target);
    if (at == order.end()) continue;
    order.insert(m.inFront ? at + 1 : at, m.slot);
  }
  return order;
}

void Animation::ResolveDrawOrder(const std::vector<int>& setupOrder) {
  for (DrawOrderKey& k : drawOrder)
    k.order = k.moves.empty() ? std::vector<int>() : MoveSlots(setupOrder, k.moves);
}

}  // namespace eng
