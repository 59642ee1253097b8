/*
 * Offers a newer build through a popup and remembers the answer in the preferences. ShouldOffer
 * only decides; the caller then opens the popup with ShowWithCallback. Both buttons hide it and
 * call SaveDataUpdate, which sets the flag that ShouldOffer reads for that published code. The
 * stored callback runs from CallHided.
 */
#include "meta/update_ui.hpp"

#include <fmt/format.h>

#include "core/audio_manager.hpp"
#include "core/data_game.hpp"
#include "core/game_manager.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/type_registry.hpp"
#include "platform/open_url.hpp"

using Morvane::Dev::Manager;

namespace {
const bool registered = eng::RegisterComponent<UpdateUI>("UpdateUI", [](auto& t) {
  t.template Base<UIBase>();
  t.Field("notNowButton", &UpdateUI::notNowButton);
  t.Field("updateButton", &UpdateUI::updateButton);
});

void ClickSound() {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) throw std::logic_error("UpdateUI: the gameplay scene has no AudioManager");
  audio->PlayOneShot(audio->Clips().clickButtonAudioClip, 1, 0);
}

// The newest published version code, as mirrored from the remote settings.
int PublishedVersionCode() { return PlayerPrefs::GetInt(DataGame::verCodeAppCurrent, 0); }
}  // namespace

std::string UpdateUI::AnsweredKey(int publishedVersionCode) {
  return fmt::format(fmt::runtime(DataGame::checkShowUpdateWithVerCode_VerCode), publishedVersionCode);
}

bool UpdateUI::ShouldOffer(int versionCode) {
  const int published = PublishedVersionCode();
  // With 120 published and no answer stored, build 118 is offered the update and build 120 is not.
  // A missing published code reads as 0, so no build numbered 0 or above is offered one.
  return versionCode < published && PlayerPrefs::GetInt(AnsweredKey(published), 0) != 1;
}

void UpdateUI::SaveDataUpdate() {
  PlayerPrefs::SetInt(AnsweredKey(PublishedVersionCode()), 1);
  PlayerPrefs::Save();
}

void UpdateUI::Start() {
  // The listeners hold a handle instead of a bare `this`, so that a click can be dropped once the
  // popup is gone.
  const eng::Handle<UpdateUI> self(this);
  if (notNowButton)
    notNowButton->onClick.AddListener([self](const eng::EventArgs&) {
      if (!self) return;
      ClickSound();
      self->Hide();
      SaveDataUpdate();
    });
  if (updateButton)
    updateButton->onClick.AddListener([self](const eng::EventArgs&) {
      if (!self) return;
      ClickSound();
      platform::OpenUrl("market://details?id=" + Manager().informationProject->applicationIdentifier);
      SaveDataUpdate();
      self->Hide();
    });
}

void UpdateUI::ShowWithCallback(std::function<void()> callback) {
  callbackHided = std::move(callback);
  Show();
}

void UpdateUI::CallHided() {
  UIBase::CallHided();
  if (callbackHided) callbackHided();
}
