// The VIP wheel of the prize-wheel screen: richer prizes from the VIP table, one spin paid by watching an ad.
// Two seconds after it is shown a button lets the player leave without spinning. Every second paid spin of a
// player lands on the prize whose band holds the last roll (the table's last slot).
#pragma once
#include "meta/spin_wheel.hpp"

class SpinWheelVip : public SpinWheel {
 public:
  eng::Handle<eng::Button> buttonLoseIt;
  eng::Handle<StateCanvasGroup> buttonLoseItState;
  float delayShowLoseIt = 2;

  void SetDefault() override;
  void Show(std::function<void()> callback) override;
  // The roll of a paid spin: 99 when the stored count says this is a second spin, else `random`; the count
  // alternates 0, 1, 0, ... one step a paid spin. Returns the roll and the count to store.
  struct VipRoll {
    int roll;
    int nextCount;
  };
  static VipRoll RollFor(int count, int random);

 protected:
  void Start() override;
  const SpinData& Table() const override;
  bool IsVip() const override { return true; }
  std::string RotateTweenId() const override { return "RotateWheelLoopVip"; }
  int Roll() override;
  void OnSpinPressed() override;
  void OnSpinStarted() override;

 private:
  void LoseIt();
  bool waitingForAd_ = false;
};
