/*
 * Runs the home screen and the ways out of it. Show fills the labels, turns on the room and the
 * camera drag, listens for gold changes and starts the room's animations; Hide takes these back.
 * CallShowed then either offers an update or points the hand at the decor button. The click
 * handlers reach the other screens through the game manager, and play leaves this screen only once
 * the level reports that it is shown. The camera switches act on objects the manager holds, so
 * their state is shared with other screens.
 */
#include "meta/home_ui.hpp"

#include <fmt/format.h>

#include "core/audio_manager.hpp"
#include "core/data_game.hpp"
#include "core/game_manager.hpp"
#include "core/gameplay_controller.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/log/trace.hpp"
#include "engine/scene/camera.hpp"
#include "engine/tween/tween.hpp"
#include "meta/monster_ui.hpp"
#include "meta/update_ui.hpp"
#include "services/ads_manager.hpp"
#include "services/analytics_events.hpp"

using Morvane::Dev::Manager;

namespace {
const bool registered = eng::RegisterComponent<HomeUI>("HomeUI", [](auto& t) {
  t.template Base<UIBase>();
  t.Field("monsterUI", &HomeUI::monsterUI);
  t.Field("buttonPlay", &HomeUI::buttonPlay);
  t.Field("buttonSetting", &HomeUI::buttonSetting);
  t.Field("buttonOpenSkin", &HomeUI::buttonOpenSkin);
  t.Field("buttonOpenDecor", &HomeUI::buttonOpenDecor);
  t.Field("resetLvlButton", &HomeUI::resetLvlButton);
  t.Field("textNumberLevel", &HomeUI::textNumberLevel);
  t.Field("bgHomeObject", &HomeUI::bgHomeObject);
  t.Field("animatorsInteractive", &HomeUI::animatorsInteractive);
  t.Field("timeDelayNextInteractive", &HomeUI::timeDelayNextInteractive);
  t.Field("goldItem", &HomeUI::goldItem);
  t.Field("durationCameraHome", &HomeUI::durationCameraHome);
  t.Operation("Show", &HomeUI::Show);
  t.Operation("Hide", &HomeUI::Hide);
});

constexpr float kTouchPlaneY = 6;              // the room's height to either side, for the decor screen
constexpr eng::Vec2 kHandOffset{0.2f, -0.2f};  // the fingertip on the button, not its middle

void ClickSound() {
  if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(audio->Clips().clickButtonAudioClip, 1, 0);
}

void HideHand() {
  if (auto& hand = Manager().handTutorial) hand->HideHand();
}

// For parts of the game manager that a step cannot do without: the error names the missing one.
// Optional parts are tested with a plain `if` where they are used.
template <class H>
auto& Required(const H& handle, const char* what) {
  if (!handle) throw std::logic_error(std::string("GameManager: ") + what + " is not set");
  return *handle;
}

// An unset button is passed over, and a click that comes after the screen is gone does nothing.
void Wire(const eng::Handle<eng::Button>& button, eng::Handle<HomeUI> self, void (HomeUI::*click)()) {
  if (!button) return;
  button->onClick.AddListener([self, click](const eng::EventArgs&) {
    if (self) (self.get()->*click)();
  });
}
}  // namespace

void HomeUI::Awake() {
  UIBase::Awake();
  // Until the game manager decides where the game opens, the room is put away and the camera stays still.
  StateDragBGHome(false);
  if (bgHomeObject) bgHomeObject->SetActive(false);
}

void HomeUI::Start() {
  const eng::Handle<HomeUI> self(this);
  Wire(buttonPlay, self, &HomeUI::ClickPlay);
  Wire(buttonSetting, self, &HomeUI::ClickSetting);
  Wire(buttonOpenSkin, self, &HomeUI::ClickOpenSkin);
  Wire(buttonOpenDecor, self, &HomeUI::ClickOpenDecor);
  if (!resetLvlButton) return;
  // The reset button is visible and wired only with showDebugLog on; a missing informationProject
  // counts as off.
  const bool debug = Manager().informationProject && Manager().informationProject->showDebugLog;
  resetLvlButton->GetObject().SetActive(debug);
  if (debug) Wire(resetLvlButton, self, &HomeUI::ClickResetLevel);
}

void HomeUI::Show() {
  UIBase::Show();
  auto& gm = Manager();
  // Padded to two digits: level 7 reads "Level 07", level 12 "Level 12" and level 123 "Level 123".
  if (textNumberLevel) textNumberLevel->text = fmt::format("Level {:02}", gm.numberLevelCurrent);
  if (auto* audio = AudioManager::Instance()) audio->PlayMusicFade(audio->Clips().audioMusicMain, 1, 0.5f);
  StateDragBGHome(true);
  if (bgHomeObject) bgHomeObject->SetActive(true);
  if (auto* bus = GetWorld().FindService<eng::MessageBus>()) {
    const eng::Handle<HomeUI> self(this);
    goldListener_ = bus->Listen<int>("goldTotal", [self](const int& total) {
      if (self) self->UpdateGoldTotal(total);
    });
  }
  // Taken from the manager at once, so the counter is right without waiting for a broadcast.
  if (goldItem) goldItem->SetValue(gm.goldTotal);
  // Stopped first, so that a second Show without a Hide between leaves one routine running, not
  // two taking turns against each other.
  showAnimatorsCorountine_.Stop();
  // The routine indexes the list straight after wrapping to 0, so it must not start on an empty
  // one.
  if (!animatorsInteractive.empty()) showAnimatorsCorountine_ = StartRoutine(HandleShowAnimInteractives());
  // Back to the middle of the room as well as to its height: the decor screen leaves the camera on the place
  // it showed last, and the monster stands in the middle of the screen, so that place's new item would stand
  // hidden behind him. The room is laid out around him from its middle.
  if (eng::Camera* camera = eng::Camera::Main(GetWorld()))
    GetWorld()
        .Get<eng::TweenSystem>()
        .Move(camera->GetObject(), {0, 0, camera->GetObject().Position().z}, durationCameraHome)
        .Ease(eng::Ease::Linear)
        .OnComplete([] { SetStateTouchPlaneY(false); });
}

// Dropping the subscription leaves the counter untouched while hidden; the next Show reads the
// total afresh.
void HomeUI::Hide() {
  UIBase::Hide();
  StateDragBGHome(false);
  if (bgHomeObject) bgHomeObject->SetActive(false);
  goldListener_.Reset();
  showAnimatorsCorountine_.Stop();
}

void HomeUI::CallShowed() {
  UIBase::CallShowed();
  auto& gm = Manager();
  const int versionCode = Required(gm.informationProject, "informationProject").versionCode;
  // With nothing stored this is 0, which no positive version code is below, so no update is
  // offered.
  const int published = PlayerPrefs::GetInt(DataGame::verCodeAppCurrent, 0);
  // For example, a build with code 12 and a stored 14 is behind and may be offered the update;
  // with 12 stored it goes straight on to the hand.
  if (versionCode < published) {
    if (!UpdateUI::ShouldOffer(versionCode)) return;  // answered for that version: no prompt and no hand
    const eng::Handle<HomeUI> self(this);
    // The hand is left to the prompt's callback, so it is not put up in the same step as the
    // prompt.
    Required(gm.updateUI, "updateUI").ShowWithCallback([self] {
      if (self) self->ShowHandAtDecor();
    });
    return;
  }
  ShowHandAtDecor();
}

void HomeUI::ShowHandAtDecor() {
  // Only the key's presence counts. ClickOpenDecor writes it on the first press, which ends the
  // hint.
  if (PlayerPrefs::HasKey(DataGame::isShowedHintClickDecor) || !buttonOpenDecor) return;
  auto& hand = Manager().handTutorial;
  if (!hand) return;
  hand->ShowHandClick(buttonOpenDecor->GetObject(), kHandOffset);
  eng::Trace::Emit("screen", "HandAtDecor", {{"action", "show"}});
}

void HomeUI::StateDragBGHome(bool isState) {
  // Awake calls this, and the game manager may not be there yet, so a null instance is simply
  // passed over.
  auto* gm = Morvane::Dev::GameManager::Instance();
  if (!gm) return;
  if (gm->touchDragCamera) gm->touchDragCamera->SetEnabled(isState);
  if (gm->cameraMovementFelling) gm->cameraMovementFelling->SetEnabled(isState);
}

// Show flattens the bounds only when the camera's move has ended, with the camera back at height
// 0.
void HomeUI::SetStateTouchPlaneY(bool isState) {
  auto* gm = Morvane::Dev::GameManager::Instance();
  if (!gm || !gm->touchPlane) return;
  gm->touchPlane->minY = isState ? -kTouchPlaneY : 0;
  gm->touchPlane->maxY = isState ? kTouchPlaneY : 0;
}

void HomeUI::UpdateGoldTotal(int total) {
  if (goldItem) goldItem->SetValue(total);
}

eng::Routine HomeUI::HandleShowAnimInteractives() {
  for (size_t i = 0;; ++i) {
    // `i` is the animator whose turn it is: with three of them the order is 0, 1, 2, 0 and so on.
    // The loop has no end of its own; it runs until the routine is stopped.
    if (i >= animatorsInteractive.size()) i = 0;
    for (size_t k = 0; k < animatorsInteractive.size(); ++k) {
      const auto& animator = animatorsInteractive[k];
      if (!animator || k == i) continue;
      animator->SetEnabled(false);
      // Switched off in mid-clip, an animator may leave its object at an odd size, so width and
      // height go back to 1.
      animator->GetObject().SetLocalScale({1, 1, 0});
    }
    if (const auto& animator = animatorsInteractive[i]) {
      // Switched off and on again it starts over from its default state; the zero step puts its first pose.
      animator->SetEnabled(false);
      animator->SetEnabled(true);
      animator->Advance(0, 0);
    }
    // Outside the test above, so an unset entry still takes its turn in time. With every entry
    // unset the loop would otherwise never give way.
    co_await eng::Wait(timeDelayNextInteractive);
  }
}

void HomeUI::ClickPlay() {
  if (isHideRunning) return;  // a second tap while play is starting
  ClickSound();
  auto& gm = Manager();
  // Past the last open level the player stays here: with levels open to 50, a current level of 51
  // only brings up the message.
  if (gm.numberLevelCurrent > gm.LevelOpenTo()) {
    if (gm.textNotificationPooling) gm.textNotificationPooling->ShowText("Coming Soon!", 1);
    return;
  }
  const eng::Handle<HomeUI> self(this);
  Required(gm.gameplayController, "gameplayController").ShowLevelCurrent([self](bool shown) {
    // If the level was not shown, the home screen stays as it is and can be tapped again.
    if (!shown || !self) return;
    auto& gm = Manager();
    HideHand();
    if (gm.gameplayUI) gm.gameplayUI->Show();
    self->Hide();
    AnalyticsEvents::intance().LogEvent(fmt::format("PLAY_LEVEL_{:03}", gm.numberLevelCurrent));
  });
}

void HomeUI::ClickSetting() {
  HideHand();
  ClickSound();
  Required(Manager().settingUI, "settingUI").Show();
}

void HomeUI::ClickOpenSkin() {
  HideHand();
  ClickSound();
  // The shop opens from the ad's callback and the home screen is not hidden for it.
  AdsManager::intance().ShowInterstitial([] {
    if (auto& shop = Manager().skinUI) shop->Show();
  });
}

void HomeUI::ClickOpenDecor() {
  if (isHideRunning) return;
  HideHand();
  if (!PlayerPrefs::HasKey(DataGame::isShowedHintClickDecor)) {
    // Saved on the press itself, so the hint stays away in later runs too.
    PlayerPrefs::SetInt(DataGame::isShowedHintClickDecor, 1);
    PlayerPrefs::Save();
  }
  ClickSound();
  AnalyticsEvents::intance().LogEvent(DataGame::evDECOR_CLICK);
  // Hide comes first because it turns the camera drag off; run after the decor screen's Show, it
  // would undo a drag switched on there.
  Hide();
  Required(Manager().decorUI, "decorUI").Show();
}

// Wired only with showDebugLog on. Unlike ClickPlay, it hides this screen at once and waits for no
// answer from the controller.
void HomeUI::ClickResetLevel() {
  ClickSound();
  auto& gm = Manager();
  Hide();
  if (gm.gameplayUI) gm.gameplayUI->Show();
  auto& controller = Required(gm.gameplayController, "gameplayController");
  // The level held hidden behind the home screen is never shown again: it goes before level 1 comes.
  if (controller.levelCurrent) controller.DestroyLevelCurrent();
  controller.UpdateDataSkipLevel(1);
  controller.GameplayShow(true);
  if (gm.touchInputObject) gm.touchInputObject->SetActive(true);
}
