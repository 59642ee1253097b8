// Where the home room's decor is kept in the preferences: the state of each item ("decorState_{place}_{id}")
// and the item chosen for each place ("idItemOfDecorSelected_{place}", -1 or missing when none is).
#pragma once
#include <fmt/format.h>

#include <string>

#include "core/decor_datas.hpp"

inline std::string DecorStateKey(DecorId place, int itemId) {
  return fmt::format("decorState_{}_{}", int(place), itemId);
}
inline std::string DecorSelectedKey(DecorId place) {
  return fmt::format("idItemOfDecorSelected_{}", int(place));
}
inline constexpr int kNoDecorChosen = -1;
