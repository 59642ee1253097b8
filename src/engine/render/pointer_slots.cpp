/*
 * Stores device finger ids in a fixed array, where index plus one is the pointer number, leaving 0
 * for the mouse.
 */
#include "engine/render/pointer_slots.hpp"

namespace eng {

std::optional<int> PointerSlots::Press(std::int64_t finger) {
  if (auto held = Find(finger)) return held;
  for (int i = 0; i < kMaxFingers; ++i) {
    // The lowest gap wins: with 1 and 3 held, the next finger gets 2.
    if (!fingers_[i]) {
      fingers_[i] = finger;
      return i + 1;
    }
  }
  return std::nullopt;
}

std::optional<int> PointerSlots::Find(std::int64_t finger) const {
  for (int i = 0; i < kMaxFingers; ++i) {
    if (fingers_[i] == finger) return i + 1;
  }
  return std::nullopt;
}

std::optional<int> PointerSlots::Lift(std::int64_t finger) {
  const std::optional<int> slot = Find(finger);
  if (slot) fingers_[*slot - 1].reset();
  return slot;
}

}  // namespace eng
