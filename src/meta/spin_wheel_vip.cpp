/*
 * Adds to the shared wheel a spin paid by a rewarded ad, a decline button that appears after a
 * delay, and a roll that is fixed on alternate spins. OnSpinPressed asks for the ad and its
 * callback starts the spin; LoseIt ends the wheel's part without one. The count behind the fixed
 * roll lives in PlayerPrefs, so it carries over between showings.
 */
#include "meta/spin_wheel_vip.hpp"

#include <fmt/format.h>

#include "core/audio_manager.hpp"
#include "core/data_game.hpp"
#include "core/game_manager.hpp"
#include "core/list_extension.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/tween/tween.hpp"
#include "services/ads_manager.hpp"
#include "services/analytics_events.hpp"

namespace {
const bool registered = eng::RegisterComponent<SpinWheelVip>("SpinWheelVip", [](auto& t) {
  DescribeWheelFields(t);
  t.Field("buttonLoseIt", &SpinWheelVip::buttonLoseIt);
  t.Field("buttonLoseItState", &SpinWheelVip::buttonLoseItState);
  t.Field("delayShowLoseIt", &SpinWheelVip::delayShowLoseIt);
  t.Operation("CallShowed", &SpinWheel::CallShowed);
});

constexpr const char* kDelayShowLose = "DelayShowLoseState";

void Click() {
  if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(audio->Clips().clickButtonAudioClip, 1, 0);
}
}  // namespace

// From a stored count of 0 the spins alternate: 0 gives the random roll and stores 1, 1 gives 99
// and stores 0. With whole chances that add up to 100, roll 99 lands on the last entry that has a
// chance.
SpinWheelVip::VipRoll SpinWheelVip::RollFor(int count, int random) {
  return count == 1 ? VipRoll{99, 0} : VipRoll{random, count + 1};
}

void SpinWheelVip::Start() {
  SpinWheel::Start();
  const eng::Handle<SpinWheelVip> self(this);
  if (buttonLoseIt)
    buttonLoseIt->onClick.AddListener([self](const eng::EventArgs&) {
      if (self) self->LoseIt();
    });
}

const SpinData& SpinWheelVip::Table() const {
  auto& spins = Morvane::Dev::Manager().spinDatas;
  if (!spins) throw std::logic_error("GameManager: spinDatas is not set");
  return spins->vipSpin;
}

void SpinWheelVip::SetDefault() {
  SpinWheel::SetDefault();
  if (buttonLoseItState) buttonLoseItState->SetState(false, 0);
}

void SpinWheelVip::Show(std::function<void()> callback) {
  waitingForAd_ = false;
  SpinWheel::Show(std::move(callback));
  const eng::Handle<SpinWheelVip> self(this);
  GetWorld()
      .Get<eng::TweenSystem>()
      .Sequence()
      .AppendInterval(delayShowLoseIt)
      .AppendCallback([self] {
        if (self && self->buttonLoseItState) self->buttonLoseItState->SetState(true, 0.13f);
      })
      .Id(kDelayShowLose);
}

int SpinWheelVip::Roll() {
  // The count is saved with the pick, before the disc turns, so quitting during the spin does not
  // bring the same count back.
  const VipRoll next = RollFor(PlayerPrefs::GetInt(DataGame::countSpinedVip, 0), ListExtension::Draw(100));
  PlayerPrefs::SetInt(DataGame::countSpinedVip, next.nextCount);
  PlayerPrefs::Save();
  return next.roll;
}

// The spin is paid by a rewarded ad: granted only once the ad reports it was watched; one request at a time,
// and none once the wheel has spun or the player has left it.
void SpinWheelVip::OnSpinPressed() {
  if (spun_ || isSpinning || waitingForAd_) return;
  Click();
  AnalyticsEvents::intance().LogEvent(
      fmt::format(fmt::runtime(DataGame::evADS_REWARD_CLICK_xxx), DataGame::ev_Position_Spin));
  // Set before the request, so a callback that comes at once can still clear it.
  waitingForAd_ = true;
  const eng::Handle<SpinWheelVip> self(this);
  AdsManager::intance().ShowRewardedAd([self](bool watched) {
    if (!self) return;
    self->waitingForAd_ = false;
    // LoseIt may have ended the wheel while the ad was pending; Hide sets spun_, which stops the
    // spin here.
    if (!watched || self->spun_) return;
    AnalyticsEvents::intance().LogEvent(
        fmt::format(fmt::runtime(DataGame::evADS_REWARD_COMPLETED_xxx), DataGame::ev_Position_Spin));
    self->SpinNow();
  });
}

void SpinWheelVip::OnSpinStarted() {
  // Otherwise the delayed callback could show the decline button again during the spin.
  GetWorld().Get<eng::TweenSystem>().Kill(kDelayShowLose);
  if (buttonLoseItState) buttonLoseItState->SetState(false, 0.13f);
}

void SpinWheelVip::LoseIt() {
  // Only while the button shows: not in the first seconds, not once a spin has started.
  if (spun_ || isSpinning || !buttonLoseItState || !buttonLoseItState->isState) return;
  Click();
  GetWorld().Get<eng::TweenSystem>().Kill(kDelayShowLose);
  Hide();
}
