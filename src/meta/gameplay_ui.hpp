// The HUD over the level being played: the level label, the banner that teases each level as it comes into
// view, the home button, the skip and hint buttons (each paid by a rewarded ad) on a panel that slides in a
// few seconds after the buttons come on, and the developer's level jump. The end-of-level chain, the monster
// and the level-complete screen switch the buttons as one group.
#pragma once
#include <string>

#include "core/ui_base.hpp"
#include "core/widgets.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/ui_text.hpp"

class GameplayUI : public UIBase {
 public:
  eng::Handle<eng::Button> buttonHome;
  eng::Handle<eng::Button> buttonSkip;
  eng::Handle<eng::Button> buttonHint;
  eng::Handle<eng::Button> buttonNextLevelSet;         // debug: jump to the typed level
  eng::Handle<eng::Button> buttonStateHideUIGameplay;  // marketing: hides canvasGroupPopup
  eng::Handle<eng::UiText> textNumberLevel;
  eng::Handle<eng::InputField> inputFieldNumberLevel;
  eng::Handle<eng::CanvasGroup> canvasGroupPopup;
  eng::Handle<eng::Object> detailLevelObject;  // the banner, scaled in and out
  eng::Handle<eng::UiText> textDetailLevel;
  eng::Handle<eng::Object> debugObject;
  eng::Handle<eng::Animator> hintSkipAC;  // the skip-and-hint panel: Show, IdleShow, Hide, IdleHide
  float timeDelayShowHintSkip = 4;
  eng::Handle<StateCanvasGroup> homeStateCG;
  eng::Handle<StateCanvasGroup> skipStateCG;
  eng::Handle<StateCanvasGroup> hintStateCG;
  eng::Handle<StateCanvasGroup> debugStateCG;
  float durationShowDetailLevel = 0.4f;
  float durationHoldDetailLevel = 2.2f;
  float durationHideDetailLevel = 0.3f;
  bool isFadeOn = true;

  void Show() override;
  void Hide() override;
  // "Level 07".
  void SetNumberLevel(int numberLevel);
  // The banner with `text`, growing in after `delay` seconds, held, then shrinking away; an earlier banner
  // ends at once.
  void ShowDetailLevel(const std::string& text, float delay);
  // Home, skip, hint and debug together; on also slides the skip-and-hint panel in after its delay.
  void SetStateAllButton(bool isEnable);
  // Plays a state of the skip-and-hint panel; "Show" and "Hide" leave a panel alone that is already there.
  void SetStateHintSkipAC(const std::string& state);

  // The buttons' handlers, each after the click sound.
  void OnClickHome();
  void OnClickSkip();
  void OnClickHint();
  void OnClickNextLevelSet();
  void OnClickStateHideUIGameplay();

 protected:
  void Start() override;
};
