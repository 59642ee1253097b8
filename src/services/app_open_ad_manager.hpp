// The app-open ad: a full-screen ad shown when the player brings the game back to the front, never at its
// first start. One ad is kept loaded (a failed load is not tried again in that launch); it is held back while
// an interstitial or a rewarded ad is being served, while ads are off, and for the remote delay after the
// last full-screen ad, whose time it shares with the ads manager.
#pragma once
#include "core/information_project.hpp"
#include "core/singleton.hpp"

namespace platform {
class AdService;
struct AdEvent;
struct AdInfo;
}  // namespace platform

class AppOpenAdManager : public Singleton<AppOpenAdManager> {
 public:
  InformationProjectRef informationProject;
  bool hasAd = false;        // an app-open ad is loaded
  bool isShowingAd = false;  // it is on screen

  void LoadAd();
  bool CheckCanShowOpenAds() const;
  void ShowAdIfAvailable();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnEvent(const platform::AdEvent& e);
  void HandleInitCompleteAction();
  void SendDataAttribution(const platform::AdInfo& paid);

  platform::AdService* service_ = nullptr;
  int listener_ = -1;
  bool initialised_ = false;
};
