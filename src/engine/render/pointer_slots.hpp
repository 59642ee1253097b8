// Gives each finger on a touch screen a small, stable pointer number for as long as it touches, so the game
// sees fingers 1, 2, 3 rather than the device's arbitrary ids.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

namespace eng {

class PointerSlots {
 public:
  static constexpr int kMaxFingers = 10;

  // The lowest free number (from 1) for a finger that lands; nothing when every slot is taken.
  // A finger already down keeps its number.
  std::optional<int> Press(std::int64_t finger);
  std::optional<int> Find(std::int64_t finger) const;
  // The number the finger had; the slot is free again afterwards.
  std::optional<int> Lift(std::int64_t finger);

 private:
  std::array<std::optional<std::int64_t>, kMaxFingers> fingers_;
};

}  // namespace eng
