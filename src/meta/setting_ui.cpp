/*
 * Ties the popup's switches to the audio manager and the stored preferences. Start puts the stored
 * states on the switches and then adds the listeners. From there a change runs through
 * ChangeStateMusic or ChangeStateSound, which raises a click flag, applies the state, saves it and
 * plays the click. Show clears both flags, and Hide reads them to decide which states to log.
 */
#include "meta/setting_ui.hpp"

#include "core/audio_manager.hpp"
#include "core/data_game.hpp"
#include "core/game_manager.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/type_registry.hpp"
#include "services/ads_manager.hpp"
#include "services/analytics_events.hpp"

using Morvane::Dev::Manager;

namespace {
const bool registered = eng::RegisterComponent<SettingUI>("SettingUI", [](auto& t) {
  t.template Base<UIBase>();
  t.Field("toggleMusic", &SettingUI::toggleMusic);
  t.Field("toggleSound", &SettingUI::toggleSound);
  t.Field("buttonClose", &SettingUI::buttonClose);
  t.Field("textVer", &SettingUI::textVer);
  t.Field("mediationDebuggerButton", &SettingUI::mediationDebuggerButton);
  t.Operation("Show", &SettingUI::Show);
  t.Operation("Hide", &SettingUI::Hide);
});

// The audio manager is required here: a missing one throws with a clear message instead of leaving
// the callers a null pointer to use.
AudioManager& Audio() {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) throw std::logic_error("SettingUI: the gameplay scene has no AudioManager");
  return *audio;
}

void ClickSound() {
  AudioManager& audio = Audio();
  audio.PlayOneShot(audio.Clips().clickButtonAudioClip, 1, 0);
}

// Keeps a switch's state where the audio manager finds it on the next launch.
void Keep(const char* key, bool isState) {
  PlayerPrefs::SetInt(key, isState ? 1 : 0);
  PlayerPrefs::Save();
}
}  // namespace

void SettingUI::Start() {
  const InformationProject& info = *Manager().informationProject;
  if (textVer) {
    textVer->text = "Ver " + info.bundleVersion;
    // A bundleVersion of 1.2 reads "Ver 1.2"; with showDebugLog set, a dash and dateBuildSave
    // follow.
    if (info.showDebugLog) textVer->text += "-" + info.dateBuildSave;
  }
  const eng::Handle<SettingUI> self(this);
  if (buttonClose)
    buttonClose->onClick.AddListener([self](const eng::EventArgs&) {
      if (!self) return;
      ClickSound();
      self->Hide();
    });
  if (mediationDebuggerButton) {
    // The listener is added either way; showTestSuite decides only whether the button's object is
    // active.
    mediationDebuggerButton->GetObject().SetActive(info.showTestSuite);
    mediationDebuggerButton->onClick.AddListener(
        [](const eng::EventArgs&) { AdsManager::intance().ShowMediationDebugger(); });
  }
  // The stored states are put on the switches before the handlers listen, so this only changes their looks.
  if (toggleMusic) toggleMusic->SetState(PlayerPrefs::GetInt(DataGame::stateMusic, 1) == 1);
  // With nothing stored yet the default of 1 turns the switch on; any stored value other than 1
  // shows it as off.
  if (toggleSound) toggleSound->SetState(PlayerPrefs::GetInt(DataGame::stateSoundFX, 1) == 1);
  if (toggleMusic)
    toggleMusic->callbackState.push_back([self](bool isState) {
      if (self) self->ChangeStateMusic(isState);
    });
  if (toggleSound)
    toggleSound->callbackState.push_back([self](bool isState) {
      if (self) self->ChangeStateSound(isState);
    });
}

void SettingUI::Show() {
  UIBase::Show();
  clickToggleMusic = false;
  clickToggleSound = false;
}

void SettingUI::Hide() {
  UIBase::Hide();
  const AudioManager& audio = Audio();
  auto& analytics = AnalyticsEvents::intance();
  // Logs the state at closing, not each flip: a switch turned off and on again while the popup was
  // open gives one event.
  if (clickToggleMusic) analytics.LogEvent(audio.stateMusic ? DataGame::evMUSIC_ON : DataGame::evMUSIC_OFF);
  if (clickToggleSound) analytics.LogEvent(audio.stateSoundFX ? DataGame::evSOUND_ON : DataGame::evSOUND_OFF);
}

void SettingUI::ChangeStateMusic(bool isState) {
  clickToggleMusic = true;
  // Applied before it is stored: if there is no audio manager this throws, and the preference
  // keeps its old value.
  Audio().StateMusic(isState);
  Keep(DataGame::stateMusic, isState);
  ClickSound();
}

void SettingUI::ChangeStateSound(bool isState) {
  clickToggleSound = true;
  Audio().StateSounds(isState);
  Keep(DataGame::stateSoundFX, isState);
  // After the change, so that switching sounds off clicks on a muted player.
  ClickSound();
}
