/*
 * Keeps an app-open ad loaded and shows it when the app returns to the foreground, driven by
 * events from the platform's ad service. Start subscribes and then initialises the service, or
 * carries on at once if it is ready; the first load follows. From there OnEvent moves hasAd and
 * isShowingAd as load, display and close events arrive, and an ad that closes or fails to display
 * leads to a request for the next. Closing also stores a time that CheckCanShowOpenAds reads
 * before another ad may show.
 */
#include "services/app_open_ad_manager.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "core/data_game.hpp"
#include "core/debug_custom.hpp"
#include "core/get_set_time_save.hpp"
#include "engine/assets/data_asset.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/scene/world.hpp"
#include "platform/ads.hpp"
#include "services/ads_manager.hpp"
#include "services/analytics_events.hpp"
#include "services/remote_settings.hpp"

using platform::AdEvent;
using platform::AdEventKind;
using platform::AdUnit;

namespace {
const bool registered = eng::RegisterComponent<AppOpenAdManager>("AppOpenAdManager", [](auto& t) {
  t.Field("informationProject", &AppOpenAdManager::informationProject);
});
}  // namespace

void AppOpenAdManager::Awake() {
  if (!AwakeSingleton()) return;
  // Stops at creation, because Start, LoadAd and OnEvent later dereference informationProject
  // without a test.
  if (!informationProject) throw std::logic_error("AppOpenAdManager: informationProject is not set");
}

void AppOpenAdManager::Start() {
  service_ = GetWorld().FindService<platform::AdService>();
  if (!service_) return;
  const eng::Handle<AppOpenAdManager> self(this);
  listener_ = service_->Subscribe([self](const AdEvent& e) {
    if (self) self->OnEvent(e);
  });
  // The subscription is made first so that the Initialised event finds a listener. A service that
  // is already initialised may have sent that event earlier, so its handler is called directly.
  if (service_->IsInitialised())
    HandleInitCompleteAction();
  else
    service_->Initialise(informationProject->mediationSdkKey);
}

void AppOpenAdManager::OnDestroy() {
  if (service_ && listener_ >= 0) service_->Unsubscribe(listener_);
  service_ = nullptr;
}

void AppOpenAdManager::HandleInitCompleteAction() {
  // Start and the Initialised event can both lead here; the flag keeps a second arrival from
  // requesting another load.
  if (initialised_) return;
  initialised_ = true;
  DebugCustom::Log("Initialization complete.");
  LoadAd();
}

void AppOpenAdManager::LoadAd() {
  if (!service_) return;
  // The debug-log switch also chooses the ad unit: while it is on, the test id is requested.
  service_->Load(AdUnit::AppOpen, informationProject->showDebugLog ? informationProject->appOpenAdUnitIdTest
                                                                   : informationProject->appOpenAdUnitId);
}

bool AppOpenAdManager::CheckCanShowOpenAds() const {
  const double t = GetSetTimeSave::GetTimeToNow(DataGame::timeShowInterAds_OpenAds);
  // Only a value above 0 and below the delay holds the ad back. With a delay of 35, a t of 10
  // refuses, while 35 and -5 both allow.
  return t <= 0 || t >= RemoteSettings::GetInt(DataGame::time_Delay_Show_OpenAds_Remote, 35);
}

void AppOpenAdManager::ShowAdIfAvailable() {
  if (!hasAd || isShowingAd || AdsManager::intance().isShowingInterOrReward || !CheckCanShowOpenAds()) return;
  service_->Show(AdUnit::AppOpen);
}

void AppOpenAdManager::OnEvent(const AdEvent& e) {
  if (e.kind == AdEventKind::Initialised) return HandleInitCompleteAction();
  if (e.kind == AdEventKind::AppForeground || e.kind == AdEventKind::AppBackground) {
    // Notices before the service is ready are not ours to act on: no ad shows at the first start.
    if (!initialised_) return;
    const bool foreground = e.kind == AdEventKind::AppForeground;
    DebugCustom::Log(std::string("App State is ") + (foreground ? "Foreground" : "Background"));
    if (foreground && informationProject->showAds) ShowAdIfAvailable();
    return;
  }
  // Events of other ad units reach this listener too; without this test a loaded interstitial
  // would set hasAd.
  if (e.unit != AdUnit::AppOpen) return;
  switch (e.kind) {
    case AdEventKind::Loaded:
      hasAd = true;
      break;
    case AdEventKind::LoadFailed:
      DebugCustom::Log(fmt::format("Failed to load the ad. (reason: {})", e.errorMessage));
      break;
    case AdEventKind::Hidden:
      DebugCustom::Log("Closed app open ad");
      isShowingAd = false;
      // Cleared before LoadAd, so that a Loaded event arriving during that call would not be
      // overwritten. The time is stored on closing, so the delay does not include the time the ad
      // was on screen.
      hasAd = false;
      LoadAd();
      GetSetTimeSave::SetTime(DataGame::timeShowInterAds_OpenAds);
      break;
    case AdEventKind::DisplayFailed:
      AnalyticsEvents::intance().LogEvent(DataGame::evSHOW_OPEN_ADS_FAIL);
      DebugCustom::Log(fmt::format("Failed to present the ad (reason: {})", e.errorMessage));
      // The ad is given up and replaced, but no time is stored, so a failed display does not start
      // the delay.
      hasAd = false;
      LoadAd();
      break;
    case AdEventKind::Displayed:
      AnalyticsEvents::intance().LogEvent(DataGame::evSHOW_OPEN_ADS_SUCCESS);
      DebugCustom::Log("Displayed app open ad");
      isShowingAd = true;
      break;
    case AdEventKind::RevenuePaid:
      DebugCustom::Log(fmt::format("Received paid event. (currency: {}, value: {}", e.info.currency,
                                   e.info.revenueMicros));
      SendDataAttribution(e.info);
      break;
    default:
      break;
  }
}

void AppOpenAdManager::SendDataAttribution(const platform::AdInfo& paid) {
  // The amount arrives in millionths of the currency unit: 12500 is sent as 0.0125.
  const float revenue = float(paid.revenueMicros) / 1'000'000.f;
  DebugCustom::Log(fmt::format("=> app open revenue value : {}", paid.revenueMicros));
  DebugCustom::Log(fmt::format("=> app open revenue 1000000 : {}", revenue));
  AnalyticsEvents::intance().LogEvent("ad_impression", {{"value", fmt::format("{}", revenue)},
                                                        {"currency", paid.currency},
                                                        {"precision", std::to_string(paid.precisionCode)}});
}
