/*
 * Passes the game's ad requests to the ad service and turns the service's events into answers,
 * popups, analytics and new loads. Start subscribes, and the first loads follow once the service
 * is initialised. An interstitial's caller is released inside ShowInterstitial, while a rewarded
 * caller is kept in callRewardVideoDone until AnswerReward runs. Close, reward and timeout can
 * come in different orders, so rewardPending_ and rewardEarned_ settle which of them gives the
 * answer.
 */
#include "services/ads_manager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/coroutine_everywhere.hpp"
#include "core/data_game.hpp"
#include "core/debug_custom.hpp"
#include "core/game_context.hpp"
#include "core/game_manager.hpp"
#include "core/get_set_time_save.hpp"
#include "engine/assets/data_asset.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/log/log.hpp"
#include "engine/log/trace.hpp"
#include "engine/tween/tween.hpp"
#include "platform/ads.hpp"
#include "services/analytics_events.hpp"
#include "services/remote_settings.hpp"

using platform::AdEvent;
using platform::AdEventKind;
using platform::AdUnit;

namespace {
const bool registered = eng::RegisterComponent<AdsManager>("AdsManager", [](auto& t) {
  t.Field("informationProject", &AdsManager::informationProject);
  t.Field("durationShowLoadingRewardAds", &AdsManager::durationShowLoadingRewardAds);
  t.Field("durationWaitLateReward", &AdsManager::durationWaitLateReward);
});

constexpr const char* kWaitTweenId = "WaitingLoadRewardAds";

void Send(const char* event) { AnalyticsEvents::intance().LogEvent(event); }

void Toast(const std::string& text) {
  auto* gm = Morvane::Dev::GameManager::Instance();
  if (gm && gm->textNotificationPooling)
    gm->textNotificationPooling->ShowText(text, 1);
  else
    eng::Trace::Emit("toast", text);  // a world without the toast pool still tells what it would show
}

int RemoteRewardToInterDelay() {
  return RemoteSettings::GetInt(DataGame::time_Delay_Show_BetweenRewardToInter_Remote, 35);
}

std::string ErrorText(const AdEvent& e) { return e.errorCode; }
}  // namespace

AdsManager& AdsManager::intance() {
  if (AdsManager* scene = Instance()) return *scene;
  static AdsManager standIn;
  return standIn;
}

void AdsManager::Awake() {
  // An instance turned down as a duplicate leaves before the project check, so it cannot throw for
  // a missing project.
  if (!AwakeSingleton()) return;
  if (!informationProject) throw std::logic_error("AdsManager: informationProject is not set");
}

void AdsManager::Start() {
  service_ = GetWorld().FindService<platform::AdService>();
  if (!service_) {
    DebugCustom::Log("No ad service: the ads manager stands in for one");
    return;
  }
  // Events may come after this component is gone; the handle then tests false and the event is
  // dropped.
  const eng::Handle<AdsManager> self(this);
  listener_ = service_->Subscribe([self](const AdEvent& e) {
    if (self) self->OnEvent(e);
  });
  // A service that is already running goes straight to the first loads. Otherwise they wait for
  // the Initialised event, which is why the subscription is made first.
  if (service_->IsInitialised())
    OnInitialised();
  else
    service_->Initialise(informationProject->mediationSdkKey);
}

void AdsManager::OnDestroy() {
  // A listener_ of -1 means no subscription was made. Clearing service_ afterwards sends later
  // calls down the paths without a service.
  if (service_ && listener_ >= 0) service_->Unsubscribe(listener_);
  service_ = nullptr;
}

// A missing project counts as ads switched off. This governs interstitials and the banner;
// rewarded ads load and show without asking it.
bool AdsManager::AdsOff() const { return !informationProject || !informationProject->showAds; }
bool AdsManager::Online() const { return service_ && service_->NetworkReachable(); }

void AdsManager::SetWaitingPopup(bool shown) {
  auto* gm = Morvane::Dev::GameManager::Instance();
  if (gm && gm->waitingPopup) gm->waitingPopup->SetActive(shown);
}

// Counts the failure first, then raises 2 to that count, capped at 6: a counter at 0 becomes 1 and
// gives 2 s, and one at 8 becomes 9 but gives 64 s. Each ad kind passes its own counter, which its
// Loaded event sets back to 0.
float AdsManager::RetryDelay(int& attempts) {
  ++attempts;
  return float(std::pow(2.0, std::min(6, attempts)));
}

void AdsManager::OnEvent(const AdEvent& e) {
  // Handled before the switch because it concerns the whole service, not one ad unit.
  if (e.kind == AdEventKind::Initialised) return OnInitialised();
  switch (e.unit) {
    case AdUnit::Interstitial:
      return OnInterstitialEvent(e);
    case AdUnit::Rewarded:
      return OnRewardedEvent(e);
    case AdUnit::Banner:
      return OnBannerEvent(e);
    case AdUnit::AppOpen:
      return;  // the app-open ads have their own manager
  }
}

void AdsManager::OnInitialised() {
  DebugCustom::Log("Mediation SDK Initialized");
  if (!AdsOff()) {
    LoadInterstitial();
    service_->Load(AdUnit::Banner, informationProject->bannerAdUnitId);
    ToggleBannerVisibility(true);
  }
  LoadRewardedAd();
}

void AdsManager::LoadInterstitial() {
  if (!service_) return;
  service_->Load(AdUnit::Interstitial, informationProject->interstitialAdUnitId);
  Send(DataGame::evREQUEST_ADS);
}

void AdsManager::LoadRewardedAd() {
  if (!service_) return;
  Send(DataGame::evREQUEST_ADS);
  service_->Load(AdUnit::Rewarded, informationProject->rewardedAdUnitId);
}

// The rules run in order and later ones override earlier ones. Say the delays are 35 s and the
// level threshold is 1: an interstitial 20 s ago gives false, 2 levels played turn that to true
// and zero the counter, and a reward 10 s ago makes it false again. The counter is then spent
// although no ad is due, so this is not a plain query.
bool AdsManager::CheckCanShowInterestitial() {
  bool due = true;
  const double sinceInter = GetSetTimeSave::GetTimeToNow(DataGame::timeShowInterAdsBetween_Inter_Inter);
  // An elapsed time of zero or less does not hold the ad back.
  if (sinceInter > 0 &&
      sinceInter < RemoteSettings::GetInt(DataGame::time_Delay_Show_BetweenInterToInter_Remote, 35))
    due = false;
  if (count_PlayLevel_Show_Inter_Remote >
      RemoteSettings::GetInt(DataGame::count_PlayLevel_Show_Inter_Remote, 1)) {
    count_PlayLevel_Show_Inter_Remote = 0;
    due = true;
  }
  const double sinceReward = GetSetTimeSave::GetTimeToNow(DataGame::timeShowInterAdsBetween_Reward_Inter);
  if (sinceReward > 0 && sinceReward < RemoteRewardToInterDelay()) due = false;
  const auto* gm = Morvane::Dev::GameManager::Instance();
  const int level = gm ? gm->numberLevelCurrent : 0;
  // Without a game manager the level is 0 and this rule is skipped. With a first level of 3, level
  // 2 is refused and level 3 passes if the other rules do.
  if (level >= 1) due = due && level >= RemoteSettings::GetInt(DataGame::level_Start_Show_Inter_Remote, 3);
  return due;
}

void AdsManager::ShowInterstitial(const std::function<void()>& callback) {
  eng::Trace::Emit("ad", "ShowInterstitial");
  callbackShowInter = callback;
  // Empties the member before calling, so the callback runs once and may itself ask for another
  // interstitial without its new callback being wiped.
  const auto callBack = [this] {
    auto cb = std::move(callbackShowInter);
    callbackShowInter = nullptr;
    if (cb) cb();
  };
  if (!service_) return callBack();
  const auto* gm = Morvane::Dev::GameManager::Instance();
  // The pacing check comes last because it can reset the level counter; an edit level or
  // switched-off ads must not spend it.
  if ((gm && gm->isEditLevel) || AdsOff() || !CheckCanShowInterestitial()) {
    isShowingInterOrReward = false;
    return callBack();
  }
  if (!service_->IsReady(AdUnit::Interstitial)) {
    isShowingInterOrReward = false;
    callBack();
    Send(DataGame::evSHOW_INTER_FAIL);
    if (Online()) {
      ToggleBannerVisibility(true);
      LoadInterstitial();
    }
    return;
  }
  Send(DataGame::evSHOW_INTER_SUCCESS);
  service_->Show(AdUnit::Interstitial);
  // Both are set before the caller goes on, so whatever its callback starts already sees an ad on
  // screen and a fresh level count.
  count_PlayLevel_Show_Inter_Remote = 0;
  isShowingInterOrReward = true;
  callBack();
}

void AdsManager::AnswerReward(bool watched) {
  // Several paths may try to answer the same request; the first one wins and the rest stop here.
  if (!rewardPending_) return;
  rewardPending_ = false;
  rewardEarned_ = false;
  // The state is cleared and the callback moved out before the call, so the callback can open a
  // new rewarded request at once.
  auto cb = std::move(callRewardVideoDone);
  callRewardVideoDone = nullptr;
  eng::Trace::Emit("ad", "RewardedAnswer", {{"watched", watched}});
  if (cb) cb(watched);
}

void AdsManager::StoreRewardTimes() {
  // With a delay of 0 a reward holds nothing back, so neither time is stored, the app-open one
  // included.
  if (RemoteRewardToInterDelay() == 0) return;
  GetSetTimeSave::SetTime(DataGame::timeShowInterAdsBetween_Reward_Inter);
  GetSetTimeSave::SetTime(DataGame::timeShowInterAds_OpenAds);
}

void AdsManager::ShowRewardedAd(std::function<void(bool)> callBackWatched) {
  eng::Trace::Emit("ad", "ShowRewardedAd");
  if (rewardPending_) {
    // The request being served keeps its answer; this one is turned down.
    DebugCustom::Log("A rewarded ad is already being served");
    if (callBackWatched) callBackWatched(false);
    return;
  }
  if (!service_) {
    // Copied now, so a change of rewardWatched before the next frame does not alter this answer.
    // rewardPending_ stays false on this path, so overlapping requests are each answered.
    const bool watched = rewardWatched;
    const auto frame = static_cast<int>(GameContext::World().GetClock().Frame());
    CoroutineEverywhere::Instance().WaitingWithPassFrame(frame, [cb = std::move(callBackWatched), watched] {
      if (cb) cb(watched);
    });
    return;
  }
  callRewardVideoDone = std::move(callBackWatched);
  rewardPending_ = true;
  rewardEarned_ = false;
  SetWaitingPopup(true);
  isShowingInterOrReward = true;
  // The project can grant rewards without an ad: the request is answered true before this method
  // returns, and the service is not asked to show anything.
  if (informationProject->ignoreVideoAds) {
    isShowingInterOrReward = false;
    SetWaitingPopup(false);
    StoreRewardTimes();
    AnswerReward(true);
    Send(DataGame::evADS_REWARD_COMPLETED);
    return;
  }
  // The waiting popup stays up after Show; the Displayed, DisplayFailed or Hidden event takes it
  // down.
  if (service_->IsReady(AdUnit::Rewarded)) {
    service_->Show(AdUnit::Rewarded);
    return;
  }
  if (Online()) {
    ToggleBannerVisibility(true);
    StartRoutine(LoadingRewardAds());
    return;
  }
  Send(DataGame::evADS_REWARD_FAIL);
  SetWaitingPopup(false);
  isShowingInterOrReward = false;
  AnswerReward(false);
  Toast("Not Connect!");
}

// Waits for a load that is already under way or due for a retry, and starts none itself until it
// has given up. The wait ends when an ad is ready or when the timer clears isLoadRewardAds.
eng::Routine AdsManager::LoadingRewardAds() {
  isLoadRewardAds = true;
  auto& tween = GetWorld().Get<eng::TweenSystem>();
  const eng::Handle<AdsManager> self(this);
  tween.Sequence()
      .AppendInterval(durationShowLoadingRewardAds)
      .AppendCallback([self] {
        if (self) self->isLoadRewardAds = false;
      })
      .Id(kWaitTweenId)
      .RealTime();
  co_await eng::WaitUntil([this] { return service_->IsReady(AdUnit::Rewarded) || !isLoadRewardAds; });
  // If an ad arrives after 1 s of a 3 s wait, the timer would still fire 2 s later and could cut
  // short the wait of a following request.
  tween.Kill(kWaitTweenId);
  isLoadRewardAds = false;
  // Asked again because the wait may have ended by the timer; an ad that became ready at that same
  // moment is still shown.
  if (service_->IsReady(AdUnit::Rewarded)) {
    service_->Show(AdUnit::Rewarded);
    co_return;
  }
  SetWaitingPopup(false);
  isShowingInterOrReward = false;
  Send(DataGame::evADS_REWARD_FAIL);
  AnswerReward(false);
  Toast("No Ads");
  LoadRewardedAd();
}

// The reward times are stored before the answer, so they are in place if the callback goes on to
// ask for an interstitial.
eng::Routine AdsManager::PassFrameReward() {
  co_await eng::NextFrame();
  SetWaitingPopup(false);
  isShowingInterOrReward = false;
  StoreRewardTimes();
  Send(DataGame::evADS_REWARD_COMPLETED);
  AnswerReward(true);
}

// With a wait of 0.5 s and a close at 10.0, a reward reported at 10.2 ends the wait silently and
// PassFrameReward answers true; without one, the answer is false from 10.5 on. The request stays
// pending meanwhile, so a new one is turned down.
eng::Routine AdsManager::WaitLateReward() {
  const double until = GetWorld().GetClock().RealTime() + durationWaitLateReward;
  co_await eng::WaitUntil([this, until] {
    return !rewardPending_ || rewardEarned_ || GetWorld().GetClock().RealTime() >= until;
  });
  if (!rewardPending_ || rewardEarned_) co_return;  // the reward came after all, and pays
  Send(DataGame::evADS_REWARD_FAIL);
  AnswerReward(false);
  Toast("Unfinished advertisement!");
}

void AdsManager::OnInterstitialEvent(const AdEvent& e) {
  // Releases a caller still stored, as when the service reports a failure from inside Show. Once
  // ShowInterstitial has released it there is nothing left to call, so it cannot run twice.
  const auto callPending = [this] {
    auto cb = std::move(callbackShowInter);
    callbackShowInter = nullptr;
    if (cb) cb();
  };
  switch (e.kind) {
    case AdEventKind::Loaded:
      DebugCustom::Log("Interstitial loaded");
      interstitialRetryAttempt = 0;
      Send(DataGame::evREQUEST_ADS_SUCCESS);
      break;
    case AdEventKind::LoadFailed: {
      const float delay = RetryDelay(interstitialRetryAttempt);
      DebugCustom::Log("Interstitial failed to load with error code: " + ErrorText(e));
      callPending();
      // The retry may be up to 64 s away, so the handle guards against this component being gone
      // by then.
      const eng::Handle<AdsManager> self(this);
      Invoke(
          "LoadInterstitial",
          [self] {
            if (self) self->LoadInterstitial();
          },
          delay);
      break;
    }
    case AdEventKind::DisplayFailed:
      DebugCustom::Log("Interstitial failed to display with error code: " + ErrorText(e));
      callPending();
      isShowingInterOrReward = false;
      LoadInterstitial();
      break;
    case AdEventKind::Hidden:
      DebugCustom::Log("Interstitial dismissed");
      callPending();
      isShowingInterOrReward = false;
      LoadInterstitial();
      // The pause between interstitials is measured from the close of the last one, not from when
      // it was shown.
      GetSetTimeSave::SetTime(DataGame::timeShowInterAdsBetween_Inter_Inter);
      GetSetTimeSave::SetTime(DataGame::timeShowInterAds_OpenAds);
      break;
    case AdEventKind::RevenuePaid:
      DebugCustom::Log("Interstitial revenue paid");
      CallAdRevenueEvent(e.info);
      break;
    default:
      break;
  }
}

void AdsManager::OnRewardedEvent(const AdEvent& e) {
  switch (e.kind) {
    case AdEventKind::Loaded:
      DebugCustom::Log("Rewarded ad loaded");
      Send(DataGame::evREQUEST_ADS_SUCCESS);
      isGettedReward = false;
      rewardedRetryAttempt = 0;
      break;
    case AdEventKind::LoadFailed: {
      const float delay = RetryDelay(rewardedRetryAttempt);
      DebugCustom::Log("Rewarded ad failed to load with error code: " + ErrorText(e));
      const eng::Handle<AdsManager> self(this);
      Invoke(
          "LoadRewardedAd",
          [self] {
            if (self) self->LoadRewardedAd();
          },
          delay);
      break;
    }
    case AdEventKind::DisplayFailed:
      DebugCustom::Log("Rewarded ad failed to display with error code: " + ErrorText(e));
      Toast("Something Went Wrong!");
      SetWaitingPopup(false);
      Send(DataGame::evADS_REWARD_FAIL);
      // Cleared before the answer, so the callback does not run while an ad still counts as
      // showing.
      isShowingInterOrReward = false;
      AnswerReward(false);
      LoadRewardedAd();
      break;
    case AdEventKind::Displayed:
      SetWaitingPopup(false);
      DebugCustom::Log("Rewarded ad displayed");
      break;
    case AdEventKind::Clicked:
      DebugCustom::Log("Rewarded ad clicked");
      break;
    case AdEventKind::Hidden:
      DebugCustom::Log("Rewarded ad dismissed");
      LoadRewardedAd();
      SetWaitingPopup(false);
      isShowingInterOrReward = false;
      // A close without a reward is not yet a refusal, since the report may follow; WaitLateReward
      // decides.
      if (rewardPending_ && !rewardEarned_) StartRoutine(WaitLateReward());
      break;
    case AdEventKind::RewardReceived:
      // Drops a second report for one ad, and one that comes after the late wait has already
      // answered false.
      if (!rewardPending_ || rewardEarned_) {
        DebugCustom::Log("Rewarded ad reported a reward for no open request");
        break;
      }
      isGettedReward = true;
      // Set before the routine waits its frame, so a Hidden event in between does not start the
      // late wait, and one already running ends without answering.
      rewardEarned_ = true;
      DebugCustom::Log("Rewarded ad received reward");
      StartRoutine(PassFrameReward());
      break;
    case AdEventKind::RevenuePaid:
      DebugCustom::Log("Rewarded ad revenue paid");
      CallAdRevenueEvent(e.info);
      break;
    default:
      break;
  }
}

void AdsManager::OnBannerEvent(const AdEvent& e) {
  switch (e.kind) {
    case AdEventKind::Loaded:
      DebugCustom::Log("Banner ad loaded");
      break;
    // Unlike the other two units, a failed banner load schedules no retry here.
    case AdEventKind::LoadFailed:
      DebugCustom::Log("Banner ad failed to load with error code: " + ErrorText(e));
      break;
    case AdEventKind::Clicked:
      DebugCustom::Log("Banner ad clicked");
      break;
    case AdEventKind::RevenuePaid:
      DebugCustom::Log("Banner ad revenue paid");
      CallAdRevenueEvent(e.info);
      break;
    default:
      break;
  }
}

// Shared by all three ad units. The revenue is sent as text, so 0.0125 goes out as "0.0125".
void AdsManager::CallAdRevenueEvent(const platform::AdInfo& info) {
  eng::Log::Info("Interstitial:" + info.Text());
  AnalyticsEvents::intance().LogEvent("ad_impression", {{"value", fmt::format("{}", info.revenue)},
                                                        {"currency", "USD"},
                                                        {"precision", info.precision},
                                                        {"network", info.network}});
}

void AdsManager::ToggleBannerVisibility(bool show) {
  // While ignoreBanner is set, a request to show hides a visible banner instead; requests to hide
  // pass on as usual.
  if (show && ignoreBanner) {
    if (isShowBanner) {
      isShowBanner = false;
      if (service_) service_->SetBannerVisible(false);
    }
    return;
  }
  if (show == isShowBanner) return;
  if (show && AdsOff()) {
    eng::Log::Info("Ignore Show Banner Ads");
    return;
  }
  // The flag follows the request even without a service, and the equality test above keeps
  // repeated requests from reaching the service.
  if (service_) service_->SetBannerVisible(show);
  isShowBanner = show;
}

void AdsManager::ShowMediationDebugger() {
  eng::Trace::Emit("ad", "ShowMediationDebugger");
  if (service_) service_->ShowDebugger();
}
