// The game's ads: it starts the ad service with the SDK key, keeps an interstitial and a rewarded ad loaded
// (a failed load tries again after 2, 4, 8 ... 64 s), shows the banner at the bottom, and serves the two
// requests of the game. An interstitial is shown only when it is due by the pacing rules (the remote delays
// after the last interstitial and the last reward, the levels played since, the first level that shows
// them); its caller goes on at once. A rewarded request ends in exactly one answer: true when the reward was
// earned, false when there was no network, no ad within the wait, a display failure or an early close, each
// with its toast. Every request and outcome is reported to analytics.
//
// Without an ad service in the world (tests that build a world by hand) it stands in for one: interstitials
// call back at once and a rewarded request answers `rewardWatched` on the next frame.
#pragma once
#include <functional>
#include <string>

#include "core/information_project.hpp"
#include "core/singleton.hpp"
#include "engine/routine/routine.hpp"

namespace platform {
class AdService;
struct AdEvent;
struct AdInfo;
}  // namespace platform

class AdsManager : public Singleton<AdsManager> {
 public:
  // The scene's ads manager, or the stand-in when the scene has none.
  static AdsManager& intance();

  int interstitialRetryAttempt = 0;  // consecutive failed interstitial loads
  int rewardedRetryAttempt = 0;
  bool isLoadRewardAds = false;            // the wait for a rewarded ad runs
  float durationShowLoadingRewardAds = 3;  // the longest wait for a rewarded ad, real seconds
  // How long an ad closed before its reward waits for the reward's report, real seconds: a service may tell
  // of the close before it tells of the reward.
  float durationWaitLateReward = 0.5f;
  InformationProjectRef informationProject;
  int count_PlayLevel_Show_Inter_Remote = 0;  // levels advanced since the last interstitial
  bool isShowingInterOrReward = false;        // holds back the app-open ad
  std::function<void()> callbackShowInter;
  bool isGettedReward = false;  // the rewarded ad on screen has granted its reward
  bool isShowBanner = false;
  bool ignoreBanner = false;  // set by the decor screen while it is shown
  bool rewardWatched = true;  // the stand-in's answer; tests set it to see an ad closed early

  // Calls `callback` once, before returning, whether or not an interstitial was shown.
  void ShowInterstitial(const std::function<void()>& callback);
  // Calls `callBackWatched` once, now or later: true when the reward was earned. A request made while another
  // is still being served is answered false at once and leaves the other alone.
  void ShowRewardedAd(std::function<void(bool)> callBackWatched);
  void ToggleBannerVisibility(bool show);
  // The interstitial pacing rule; resets the level counter when it is past its threshold.
  bool CheckCanShowInterestitial();
  void LoadInterstitial();
  void LoadRewardedAd();
  void ShowMediationDebugger();
  void CallAdRevenueEvent(const platform::AdInfo& info);
  // A rewarded request is waiting for its answer.
  bool RewardRequestPending() const { return rewardPending_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnEvent(const platform::AdEvent& e);
  void OnInitialised();
  void OnInterstitialEvent(const platform::AdEvent& e);
  void OnRewardedEvent(const platform::AdEvent& e);
  void OnBannerEvent(const platform::AdEvent& e);
  eng::Routine LoadingRewardAds();
  eng::Routine PassFrameReward();
  eng::Routine WaitLateReward();
  // The one answer of the current rewarded request.
  void AnswerReward(bool watched);
  void StoreRewardTimes();
  void SetWaitingPopup(bool shown);
  bool AdsOff() const;
  bool Online() const;
  float RetryDelay(int& attempts);

  platform::AdService* service_ = nullptr;
  int listener_ = -1;
  std::function<void(bool)> callRewardVideoDone;
  bool rewardPending_ = false;
  bool rewardEarned_ = false;  // the current request's reward was reported
};
