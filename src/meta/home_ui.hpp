// Stands in for the home screen until its own unit lands: the level label and the Play button, which shows
// the current level (loaded, hidden, by every way home) and the HUD.
#pragma once
#include "core/ui_base.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_text.hpp"

class HomeUI : public UIBase {
 public:
  eng::Handle<eng::Button> buttonPlay;
  eng::Handle<eng::UiText> textNumberLevel;

  void Show() override;

 protected:
  void Start() override;
};
