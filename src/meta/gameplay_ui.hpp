// Stands in for the gameplay HUD until its own unit lands: the level label, the banner, the buttons' switch
// and the hint and skip buttons, as the level flow calls them.
#pragma once
#include <fmt/format.h>

#include <string>

#include "core/ui_base.hpp"
#include "core/widgets.hpp"
#include "engine/ui/button.hpp"

class GameplayUI : public UIBase {
 public:
  eng::Handle<eng::Button> buttonHome;
  eng::Handle<eng::Button> buttonHint;
  eng::Handle<StateCanvasGroup> homeStateCG;
  eng::Handle<StateCanvasGroup> hintStateCG;
  eng::Handle<StateCanvasGroup> skipStateCG;
  std::string levelLabel;
  std::string detailText;
  bool buttonsOn = true;

  void SetNumberLevel(int numberLevel) { levelLabel = fmt::format("Level {:02}", numberLevel); }
  void ShowDetailLevel(const std::string& text, float /*delay*/) { detailText = text; }
  void SetStateAllButton(bool isEnable) { buttonsOn = isEnable; }
};
