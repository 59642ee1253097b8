/*
 * Checks the table that gives finger ids of any size small numbers counted from 1, held until the
 * finger lifts.
 */
#include "engine/render/pointer_slots.hpp"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(PointerSlots, FingersGetTheLowestFreeNumberAndKeepIt) {
  PointerSlots slots;
  EXPECT_EQ(slots.Press(9001), 1);
  EXPECT_EQ(slots.Press(42), 2);
  EXPECT_EQ(slots.Press(9001), 1) << "a finger already down keeps its number";
  EXPECT_EQ(slots.Lift(9001), 1);
  EXPECT_EQ(slots.Find(9001), std::nullopt);
  EXPECT_EQ(slots.Find(42), 2);
  EXPECT_EQ(slots.Press(7), 1) << "the lifted finger's number is reused";
  EXPECT_EQ(slots.Lift(12345), std::nullopt) << "a finger never seen";
  // Fingers 7 and 42 already hold numbers 1 and 2, so kMaxFingers - 2 further presses fill the
  // table exactly.
  for (int f = 100; f < 100 + PointerSlots::kMaxFingers - 2; ++f) EXPECT_TRUE(slots.Press(f));
  EXPECT_EQ(slots.Press(999), std::nullopt) << "every slot is taken";
}

}  // namespace
}  // namespace eng
