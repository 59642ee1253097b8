// Stands in for the ads manager until the services land: an interstitial request traces an `ad` line and
// calls back at once, as the real one does when no ad is shown; a rewarded request traces its line and
// reports the ad watched (or, when told so, closed early) on the next frame. The mediation debugger, a screen
// of the ad service for test builds, is only traced.
#pragma once
#include <functional>

#include "core/coroutine_everywhere.hpp"
#include "core/game_context.hpp"
#include "engine/log/trace.hpp"

class AdsManager {
 public:
  static AdsManager& intance() {
    static AdsManager one;
    return one;
  }
  int count_PlayLevel_Show_Inter_Remote = 0;
  bool rewardWatched = true;  // what the stand-in reports; tests set it to see an ad closed early
  bool ignoreBanner = false;  // set while the decor screen is open: the banner stays hidden
  // The stand-in has no banner; it traces the request, hidden whenever ignoreBanner is set.
  void ToggleBannerVisibility(bool isVisible) {
    eng::Trace::Emit("ad", "ToggleBannerVisibility", {{"visible", isVisible && !ignoreBanner}});
  }
  void ShowInterstitial(const std::function<void()>& callback) {
    eng::Trace::Emit("ad", "ShowInterstitial");
    if (callback) callback();
  }
  void ShowMediationDebugger() { eng::Trace::Emit("ad", "ShowMediationDebugger"); }
  // `callback` receives whether the ad was watched to its end.
  void ShowRewardedAd(std::function<void(bool)> callback) {
    eng::Trace::Emit("ad", "ShowRewardedAd");
    const auto frame = static_cast<int>(GameContext::World().GetClock().Frame());
    CoroutineEverywhere::Instance().WaitingWithPassFrame(frame, [cb = std::move(callback)] {
      if (cb) cb(AdsManager::intance().rewardWatched);
    });
  }
};
