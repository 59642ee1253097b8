// Stands in for the ads manager until the services land: an interstitial request traces an `ad` line and
// calls back at once, as the real one does when no ad is shown.
#pragma once
#include <functional>

#include "engine/log/trace.hpp"

class AdsManager {
 public:
  static AdsManager& intance() {
    static AdsManager one;
    return one;
  }
  int count_PlayLevel_Show_Inter_Remote = 0;
  void ShowInterstitial(const std::function<void()>& callback) {
    eng::Trace::Emit("ad", "ShowInterstitial");
    if (callback) callback();
  }
};
