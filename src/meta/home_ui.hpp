// Stands in for the home screen until its own unit lands: the level label and the Play button, which shows
// the current level (loaded, hidden, by every way home) and the HUD; the settings and decor buttons; the home
// room behind it; and, once the screen is open, the offer of a newer published version.
#pragma once
#include "core/ui_base.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_text.hpp"

class HomeUI : public UIBase {
 public:
  eng::Handle<eng::Button> buttonPlay;
  eng::Handle<eng::Button> buttonSetting;
  eng::Handle<eng::Button> buttonOpenDecor;
  eng::Handle<eng::UiText> textNumberLevel;
  eng::Handle<eng::Object> bgHomeObject;  // the home room, shown only with the home and decor screens

  void Show() override;
  void Hide() override;
  void CallShowed() override;
  // The finger drag and the automatic pan of the camera over the room, on or off.
  void StateDragBGHome(bool isState);
  // The room's vertical drag bounds: -6 to 6 when on (the decor screen), flat when off.
  void SetStateTouchPlaneY(bool isState);

 protected:
  void Start() override;
};
