// The settings popup over the home screen: music and sound effects on or off (kept in the preferences that
// the audio manager reads at start), the version line and, in test builds, the ad service's debugger. On
// closing it reports the new state of each switch the player touched while it was open.
#pragma once
#include "core/ui_base.hpp"
#include "core/widgets.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_text.hpp"

class SettingUI : public UIBase {
 public:
  eng::Handle<Morvane::Dev::Toggle> toggleMusic;
  eng::Handle<Morvane::Dev::Toggle> toggleSound;
  eng::Handle<eng::Button> buttonClose;
  eng::Handle<eng::UiText> textVer;
  eng::Handle<eng::Button> mediationDebuggerButton;
  bool clickToggleMusic = false;  // the switch changed since the popup was last shown
  bool clickToggleSound = false;

  void Show() override;
  void Hide() override;
  // The switches' handlers: apply the state to the audio manager, keep it, then click.
  void ChangeStateMusic(bool isState);
  void ChangeStateSound(bool isState);

 protected:
  void Start() override;
};
