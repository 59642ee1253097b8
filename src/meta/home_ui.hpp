// Stands in for the home screen until its own unit lands: the level label and the Play button, which shows
// the current level (loaded, hidden, by every way home) and the HUD; the settings button; and, once the
// screen is open, the offer of a newer published version.
#pragma once
#include "core/ui_base.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_text.hpp"

class HomeUI : public UIBase {
 public:
  eng::Handle<eng::Button> buttonPlay;
  eng::Handle<eng::Button> buttonSetting;
  eng::Handle<eng::UiText> textNumberLevel;

  void Show() override;
  void CallShowed() override;

 protected:
  void Start() override;
};
