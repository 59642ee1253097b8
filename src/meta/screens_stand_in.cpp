// The stand-in home screen (see its header).
#include <fmt/format.h>

#include "core/audio_manager.hpp"
#include "core/data_game.hpp"
#include "core/game_manager.hpp"
#include "core/gameplay_controller.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/log/trace.hpp"
#include "meta/home_ui.hpp"
#include "meta/update_ui.hpp"
#include "services/analytics_events.hpp"

using Morvane::Dev::Controller;
using Morvane::Dev::Manager;

namespace {
const bool registered = [] {
  eng::RegisterComponent<HomeUI>("HomeUI", [](auto& t) {
    t.template Base<UIBase>();
    t.Field("buttonPlay", &HomeUI::buttonPlay);
    t.Field("buttonSetting", &HomeUI::buttonSetting);
    t.Field("textNumberLevel", &HomeUI::textNumberLevel);
  });
  return true;
}();

}  // namespace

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
  // The settings button is wired by now; anything added below this line is skipped on a screen
  // without a play button.
  if (!buttonPlay) return;
  buttonPlay->onClick.AddListener([self](const eng::EventArgs&) {
    if (!self) return;
    auto& gm = Manager();
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(audio->Clips().clickButtonAudioClip, 1, 0);
    // The last open level itself can be played: if LevelOpenTo() gives 50, level 50 starts and 51
    // only shows the notice.
    if (gm.numberLevelCurrent > gm.LevelOpenTo()) {
      if (gm.textNotificationPooling) gm.textNotificationPooling->ShowText("Coming Soon!", 1);
      return;
    }
    gm.gameplayController->ShowLevelCurrent([self](bool shown) {
      // The answer comes through a callback, so the screen is tested again here. When the level
      // was not shown, the home screen stays up and no event is logged.
      if (!shown || !self) return;
      auto& gm = Manager();
      if (gm.gameplayUI) gm.gameplayUI->Show();
      self->Hide();
      // The number is padded to three digits, so level 7 logs PLAY_LEVEL_007.
      AnalyticsEvents::intance().LogEvent(fmt::format("PLAY_LEVEL_{:03}", gm.numberLevelCurrent));
    });
  });
}

void HomeUI::CallShowed() {
  UIBase::CallShowed();
  auto& gm = Manager();
  if (!UpdateUI::ShouldOffer(gm.informationProject->versionCode)) return;
  // Tested only after ShouldOffer has agreed, so a scene without updateUI works as long as there
  // is no update to offer.
  if (!gm.updateUI) throw std::logic_error("GameManager: updateUI is not set");
  gm.updateUI->ShowWithCallback({});
}

void HomeUI::Show() {
  UIBase::Show();
  // Written on each show, so the label follows the current level; level 7 reads "Level 07".
  if (textNumberLevel) textNumberLevel->text = fmt::format("Level {:02}", Manager().numberLevelCurrent);
}
