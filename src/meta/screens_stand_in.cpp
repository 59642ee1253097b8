// The stand-in home and level-complete screens (see their headers).
#include <fmt/format.h>

#include "core/audio_manager.hpp"
#include "core/data_game.hpp"
#include "core/game_manager.hpp"
#include "core/gameplay_controller.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/log/trace.hpp"
#include "engine/touch/touch_plane.hpp"
#include "meta/complete_ui.hpp"
#include "meta/home_ui.hpp"
#include "meta/update_ui.hpp"
#include "services/analytics_events.hpp"

using Morvane::Dev::Controller;
using Morvane::Dev::Manager;

namespace {
const bool registered = [] {
  eng::RegisterComponent<DotControllerOnCompleteUI>("DotControllerOnCompleteUI", [](auto& t) {
    t.Field("countDots", &DotControllerOnCompleteUI::countDots);
  });
  eng::RegisterComponent<CompleteUI>("CompleteUI", [](auto& t) {
    t.template Base<UIBase>();
    t.Field("dotCurrent", &CompleteUI::dotCurrent);
  });
  eng::RegisterComponent<HomeUI>("HomeUI", [](auto& t) {
    t.template Base<UIBase>();
    t.Field("buttonPlay", &HomeUI::buttonPlay);
    t.Field("buttonSetting", &HomeUI::buttonSetting);
    t.Field("buttonOpenDecor", &HomeUI::buttonOpenDecor);
    t.Field("textNumberLevel", &HomeUI::textNumberLevel);
    t.Field("bgHomeObject", &HomeUI::bgHomeObject);
  });
  return true;
}();

}  // namespace

int DotControllerOnCompleteUI::GetCountLackOfDots() const {
  return std::max(0, countDots - PlayerPrefs::GetInt("countDotCollected", 0));
}

void CompleteUI::ShowWithCountSkull(int countSkull) {
  countSkulls = countSkull;
  isBackGameplay = false;
  eng::Trace::Emit("screen", "CompleteUI", {{"skulls", countSkull}});
  if (auto& c = Manager().gameplayController) c->UpdateDataNextLevel();
  isBackGameplay = true;
}

void HomeUI::Start() {
  const eng::Handle<HomeUI> self(this);
  if (buttonSetting)
    buttonSetting->onClick.AddListener([](const eng::EventArgs&) {
      auto& gm = Manager();
      if (gm.handTutorial) gm.handTutorial->HideHand();
      if (auto* audio = AudioManager::Instance())
        audio->PlayOneShot(audio->Clips().clickButtonAudioClip, 1, 0);
      if (!gm.settingUI) throw std::logic_error("GameManager: settingUI is not set");
      gm.settingUI->Show();
    });
  if (buttonOpenDecor)
    buttonOpenDecor->onClick.AddListener([self](const eng::EventArgs&) {
      if (!self) return;
      auto& gm = Manager();
      if (gm.handTutorial) gm.handTutorial->HideHand();
      if (!PlayerPrefs::HasKey("isShowedHintClickDecor")) {
        PlayerPrefs::SetInt("isShowedHintClickDecor", 1);
        PlayerPrefs::Save();
      }
      if (auto* audio = AudioManager::Instance())
        audio->PlayOneShot(audio->Clips().clickButtonAudioClip, 1, 0);
      AnalyticsEvents::intance().LogEvent("DECOR_CLICK");
      if (!gm.decorUI) throw std::logic_error("GameManager: decorUI is not set");
      self->Hide();
      gm.decorUI->Show();
    });
  if (!buttonPlay) return;
  buttonPlay->onClick.AddListener([self](const eng::EventArgs&) {
    if (!self) return;
    auto& gm = Manager();
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(audio->Clips().clickButtonAudioClip, 1, 0);
    if (gm.numberLevelCurrent > gm.LevelOpenTo()) {
      if (gm.textNotificationPooling) gm.textNotificationPooling->ShowText("Coming Soon!", 1);
      return;
    }
    gm.gameplayController->ShowLevelCurrent([self](bool shown) {
      if (!shown || !self) return;
      auto& gm = Manager();
      if (gm.gameplayUI) gm.gameplayUI->Show();
      self->Hide();
      AnalyticsEvents::intance().LogEvent(fmt::format("PLAY_LEVEL_{:03}", gm.numberLevelCurrent));
    });
  });
}

void HomeUI::CallShowed() {
  UIBase::CallShowed();
  auto& gm = Manager();
  if (!UpdateUI::ShouldOffer(gm.informationProject->versionCode)) return;
  if (!gm.updateUI) throw std::logic_error("GameManager: updateUI is not set");
  gm.updateUI->ShowWithCallback({});
}

void HomeUI::Show() {
  UIBase::Show();
  if (textNumberLevel) textNumberLevel->text = fmt::format("Level {:02}", Manager().numberLevelCurrent);
  StateDragBGHome(true);
  if (bgHomeObject) bgHomeObject->SetActive(true);
}

void HomeUI::Hide() {
  UIBase::Hide();
  StateDragBGHome(false);
  if (bgHomeObject) bgHomeObject->SetActive(false);
}

void HomeUI::StateDragBGHome(bool isState) {
  auto& gm = Manager();
  if (gm.cameraMovementFelling) gm.cameraMovementFelling->SetEnabled(isState);
}

void HomeUI::SetStateTouchPlaneY(bool isState) {
  eng::TouchPlane* plane = bgHomeObject ? bgHomeObject->Get<eng::TouchPlane>() : nullptr;
  if (!plane) return;
  plane->minY = isState ? -6.f : 0.f;
  plane->maxY = isState ? 6.f : 0.f;
}
