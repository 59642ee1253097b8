// The prize-wheel screen: the free normal wheel, then the VIP wheel paid by an ad, then back to the caller.
#pragma once
#include <functional>

#include "core/ui_base.hpp"

class SpinWheelUI : public UIBase {
 public:
  // Whether either wheel gave a skin during this showing; read by the caller in its finish callback.
  static inline bool isUnlockedNewSkin = false;
  std::function<void()> callbackFinish;

  void ShowWithCallback(std::function<void()> callback);
  void Hide() override;
};
