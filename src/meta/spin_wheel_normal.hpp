// The free wheel of the prize-wheel screen: gold and skins from the normal table, one spin a showing.
#pragma once
#include "meta/spin_wheel.hpp"

class SpinWheelNormal : public SpinWheel {
 protected:
  const SpinData& Table() const override;
  bool IsVip() const override { return false; }
  std::string RotateTweenId() const override { return "RotateWheelLoopNormal"; }
  int Roll() override;
  void OnSpinPressed() override;
};
