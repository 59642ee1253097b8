/*
 * Drives the HUD of a running level, from wiring its buttons to carrying out what they ask.
 * Showing it switches the buttons on and schedules the panel's delayed slide-in; hiding it ends
 * the banner and cancels that slide. Both animations are tween sequences found again by a fixed
 * id, which is how a later call can stop an earlier one. Level changes go through the controller
 * and the monster, and the callbacks of ads and loads look these up again when they run, since the
 * game may have moved on.
 */
#include "meta/gameplay_ui.hpp"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "core/audio_manager.hpp"
#include "core/game_manager.hpp"
#include "core/gameplay_controller.hpp"
#include "core/level_base.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/scene/camera.hpp"
#include "engine/tween/tween.hpp"
#include "meta/home_ui.hpp"
#include "meta/monster_character.hpp"
#include "services/ads_manager.hpp"
#include "services/analytics_events.hpp"

using Morvane::Dev::Controller;
using Morvane::Dev::Manager;

using Morvane::Dev::GameManager;
using Morvane::Dev::GameplayController;

namespace {
const bool registered = eng::RegisterComponent<GameplayUI>("GameplayUI", [](auto& t) {
  t.template Base<UIBase>();
  t.Field("buttonHome", &GameplayUI::buttonHome);
  t.Field("buttonSkip", &GameplayUI::buttonSkip);
  t.Field("buttonHint", &GameplayUI::buttonHint);
  t.Field("buttonNextLevelSet", &GameplayUI::buttonNextLevelSet);
  t.Field("buttonStateHideUIGameplay", &GameplayUI::buttonStateHideUIGameplay);
  t.Field("textNumberLevel", &GameplayUI::textNumberLevel);
  t.Field("inputFieldNumberLevel", &GameplayUI::inputFieldNumberLevel);
  t.Field("canvasGroupPopup", &GameplayUI::canvasGroupPopup);
  t.Field("detailLevelObject", &GameplayUI::detailLevelObject);
  t.Field("textDetailLevel", &GameplayUI::textDetailLevel);
  t.Field("debugObject", &GameplayUI::debugObject);
  t.Field("hintSkipAC", &GameplayUI::hintSkipAC);
  t.Field("timeDelayShowHintSkip", &GameplayUI::timeDelayShowHintSkip);
  t.Field("homeStateCG", &GameplayUI::homeStateCG);
  t.Field("skipStateCG", &GameplayUI::skipStateCG);
  t.Field("hintStateCG", &GameplayUI::hintStateCG);
  t.Field("debugStateCG", &GameplayUI::debugStateCG);
  t.Field("durationShowDetailLevel", &GameplayUI::durationShowDetailLevel);
  t.Field("durationHoldDetailLevel", &GameplayUI::durationHoldDetailLevel);
  t.Field("durationHideDetailLevel", &GameplayUI::durationHideDetailLevel);
  t.Operation("SetStateHintSkipAC", &GameplayUI::SetStateHintSkipAC);
});

constexpr const char* kDetailId = "Show Detail Level";
constexpr const char* kHintSkipId = "ShowHintSkip";

// Throws with a named cause when the monster is unset, so the skip paths don't dereference an
// empty handle.
MonsterCharacter& Monster() {
  auto& m = Controller().monterCharacter;
  if (!m) throw std::logic_error("GameplayController: monterCharacter is not set");
  return *m;
}

void ClickSound() {
  if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(audio->Clips().clickButtonAudioClip, 1, 0);
}

void LogEvent(const std::string& name) { AnalyticsEvents::intance().LogEvent(name); }

// The whole text as a whole number, or nothing.
std::optional<int> WholeNumber(const std::string& text) {
  int n = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, n);
  // Both tests are needed: "12a" parses as 12 but stops before the end, and a number too large for
  // int reports an error. A text such as "-3" does pass, so the caller checks the range.
  if (error != std::errc() || at != end) return std::nullopt;
  return n;
}
}  // namespace

void GameplayUI::Start() {
  // The listeners capture a handle, not this, so a click that arrives after the HUD is destroyed
  // does nothing.
  const eng::Handle<GameplayUI> self(this);
  const auto wire = [&self](const eng::Handle<eng::Button>& button, void (GameplayUI::*handler)()) {
    if (!button) return;
    button->onClick.AddListener([self, handler](const eng::EventArgs&) {
      if (!self) return;
      ClickSound();
      (self.get()->*handler)();
    });
  };
  wire(buttonHome, &GameplayUI::OnClickHome);
  wire(buttonSkip, &GameplayUI::OnClickSkip);
  wire(buttonHint, &GameplayUI::OnClickHint);
  wire(buttonNextLevelSet, &GameplayUI::OnClickNextLevelSet);
  wire(buttonStateHideUIGameplay, &GameplayUI::OnClickStateHideUIGameplay);
  const GameManager& gm = Manager();
  if (debugObject) debugObject->SetActive(gm.informationProject && gm.informationProject->showDebugLog);
  // The banner starts at zero size, unseen until ShowDetailLevel grows it.
  if (detailLevelObject) detailLevelObject->SetLocalScale({0, 0, 1});
}

void GameplayUI::Show() {
  UIBase::Show();
  if (auto* audio = AudioManager::Instance())
    audio->PlayMusicFade(audio->Clips().audioMusicGameplay, 1, 0.5f);
  SetStateAllButton(true);
  // Puts the main camera back at the origin, ten units in front of the level plane, wherever it
  // was left before.
  if (eng::Camera* camera = eng::Camera::Main(GetWorld())) camera->GetObject().SetPosition({0, 0, -10});
}

void GameplayUI::Hide() {
  UIBase::Hide();
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  tweens.Complete(kDetailId);
  // A slide still waiting is dropped, or it would play "Show" on a HUD that is already hidden.
  tweens.Kill(kHintSkipId);
  // "IdleHide" is not held back by the guards in SetStateHintSkipAC, so it is played whatever
  // state the panel is in.
  SetStateHintSkipAC("IdleHide");
}

void GameplayUI::SetNumberLevel(int numberLevel) {
  // Two digits are a minimum width: 7 gives "Level 07" and 123 gives "Level 123".
  if (textNumberLevel) textNumberLevel->text = fmt::format("Level {:02}", numberLevel);
}

void GameplayUI::ShowDetailLevel(const std::string& text, float delay) {
  if (textDetailLevel) textDetailLevel->text = text;
  if (!detailLevelObject) return;
  eng::Object& banner = *detailLevelObject;
  banner.SetLocalScale({0, 0, 1});
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  // The earlier banner must end before the new sequence is made: both would drive the same scale,
  // and both carry the same id, so completing later would hit the new one too.
  tweens.Complete(kDetailId);
  const auto scale = [&](float to, float duration) {
    return tweens.Scale(banner, {to, to, 1}, duration).Ease(eng::Ease::Linear);
  };
  // With the default durations the banner overshoots to 1.1 in 0.2 seconds, settles at 1 in 0.2,
  // holds for 2.2, then swells and vanishes in 0.15 each, 2.9 seconds in all after the delay.
  tweens.Sequence()
      .AppendInterval(delay)
      .Append(scale(1.1f, durationShowDetailLevel / 2))
      .Append(scale(1.f, durationShowDetailLevel / 2))
      .AppendInterval(durationHoldDetailLevel)
      .Append(scale(1.1f, durationHideDetailLevel / 2))
      .Append(scale(0.f, durationHideDetailLevel / 2))
      .Id(kDetailId)
      .Target(banner);
}

void GameplayUI::SetStateAllButton(bool isEnable) {
  // The list holds pointers to the handles, so the inner test skips a group that isn't set.
  for (auto* group : {&homeStateCG, &skipStateCG, &hintStateCG, &debugStateCG})
    if (*group) (*group)->SetState(isEnable, 0.13f);
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  if (isEnable) {
    // An earlier pending slide is left to run; the panel state guards against a second slide.
    tweens.Sequence()
        .AppendInterval(timeDelayShowHintSkip)
        .AppendCallback([] {
          // The HUD is looked up again after the delay instead of being captured, so the callback
          // doesn't depend on this object still existing.
          if (auto& ui = Manager().gameplayUI) ui->SetStateHintSkipAC("Show");
        })
        .Id(kHintSkipId);
    return;
  }
  // Without this, a slide scheduled by an earlier switch-on would bring the panel back after the
  // buttons went off.
  tweens.Kill(kHintSkipId);
  if (auto& ui = Manager().gameplayUI) ui->SetStateHintSkipAC("Hide");
}

void GameplayUI::SetStateHintSkipAC(const std::string& state) {
  if (!hintSkipAC) return;
  const std::string& now = hintSkipAC->CurrentStateName();
  // Asking again for a state already reached or under way would restart its animation; this is
  // what makes overlapping slides from SetStateAllButton harmless.
  if (state == "Hide" && (now == "Hide" || now == "IdleHide")) return;
  if (state == "Show" && (now == "Show" || now == "IdleShow")) return;
  hintSkipAC->PlayState(state);
}

void GameplayUI::OnClickHome() {
  GameManager& gm = Manager();
  if (gm.homeUI) gm.homeUI->Show();
  // Hiding also ends the banner and drops the pending slide, so neither runs on once the level is
  // gone.
  Hide();
  GameplayController& c = Controller();
  c.DestroyLevelCurrent();
  c.GameplayShow(false);
  if (gm.touchInputObject) gm.touchInputObject->SetActive(true);
}

void GameplayUI::OnClickSkip() {
  LogEvent("ADS_REWARD_CLICK_SKIP");
  // The number is copied at the click and compared when the ad answers: a skip tapped on level 12
  // does nothing if level 13 is current by then.
  const int level = Manager().numberLevelCurrent;
  AdsManager::intance().ShowRewardedAd([level](bool watched) {
    if (!watched) return;
    LogEvent("ADS_REWARD_COMPLETED_SKIP");
    // Play goes on under the ad, and a level that its own cycle ends keeps the skip on to its last moment.
    // A skip paid for once that level has handed out its end items, or has been left, is spent: the
    // monster's meal advances the level, and a second advance would pass over one never played.
    const auto& ui = Manager().gameplayUI;
    if (Manager().numberLevelCurrent != level || !ui || !ui->skipStateCG || !ui->skipStateCG->isState) return;
    // Logged before the data moves on, so the event names the level being skipped, as in
    // SKIP_LEVEL_012 for level 12.
    LogEvent(fmt::format("SKIP_LEVEL_{:03}", Manager().numberLevelCurrent));
    Controller().UpdateDataNextLevel();
    Monster().SkipLevel();
  });
}

void GameplayUI::OnClickHint() {
  LogEvent("ADS_REWARD_CLICK_HINT");
  AdsManager::intance().ShowRewardedAd([](bool watched) {
    if (!watched) return;
    LogEvent("ADS_REWARD_COMPLETED_HINT");
    LogEvent(fmt::format("HINT_LEVEL_{:03}", Manager().numberLevelCurrent));
    // The level is looked up when the ad answers, not at the click, and with no level present no
    // hint is shown.
    if (auto& level = Controller().levelCurrent) level->ShowHint();
  });
}

void GameplayUI::OnClickNextLevelSet() {
  if (!inputFieldNumberLevel || inputFieldNumberLevel->Text().empty()) return;
  const std::optional<int> n = WholeNumber(inputFieldNumberLevel->Text());
  // Text that isn't a number, zero, negatives and levels beyond LevelOpenTo are ignored without a
  // message; if that limit is 40, then 40 is accepted and 41 is not.
  if (!n || *n <= 0 || *n > Manager().LevelOpenTo()) return;
  const int level = *n;
  // The data update and the monster's skip wait in the load's callback, which takes the level by
  // value because this method may have returned by then.
  Controller().LoadAsysLevel(level, 0, [level] {
    Controller().UpdateDataSkipLevel(level);
    Monster().SkipLevel();
  });
}

void GameplayUI::OnClickStateHideUIGameplay() {
  const GameManager& gm = Manager();
  if (!gm.informationProject || !gm.informationProject->turnOnButtonHideOfMaketing) return;
  // The old state decides the alpha: isFadeOn starts true, so the first click sets alpha to 0 and
  // the second back to 1. The flag flips even when no group is set.
  const bool wasOn = isFadeOn;
  isFadeOn = !isFadeOn;
  if (canvasGroupPopup) canvasGroupPopup->alpha = wasOn ? 0.f : 1.f;
}
