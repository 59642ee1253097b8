// The home screen, where every launch after the first and every finished run arrives: the level label, the
// gold counter, the monster in its worn skin in front of the home room, and the ways on: play, settings, the
// skin shop and the decor screen. While it is shown the camera can be dragged across the room and pans by
// itself, and the room's little animations take turns. Once open it offers a newer published version, and
// it points a tapping hand at the decor button until that has been pressed once.
#pragma once
#include <vector>

#include "core/ui_base.hpp"
#include "engine/anim/animator.hpp"
#include "engine/messages/message_bus.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_text.hpp"
#include "meta/gold_item.hpp"

class MonsterUI;

class HomeUI : public UIBase {
 public:
  eng::Handle<MonsterUI> monsterUI;  // the skin shop dresses and lifts it
  eng::Handle<eng::Button> buttonPlay;
  eng::Handle<eng::Button> buttonSetting;
  eng::Handle<eng::Button> buttonOpenSkin;
  eng::Handle<eng::Button> buttonOpenDecor;
  eng::Handle<eng::Button> resetLvlButton;  // test builds: start again from level 1
  eng::Handle<eng::UiText> textNumberLevel;
  eng::Handle<eng::Object> bgHomeObject;  // the home room, on only while this screen is shown
  std::vector<eng::Handle<eng::Animator>> animatorsInteractive;
  float timeDelayNextInteractive = 3;  // seconds each room animation plays before the next
  eng::Handle<GoldItem> goldItem;
  float durationCameraHome = 0.15f;  // the camera's move back to the room's middle on opening

  void Show() override;
  void Hide() override;
  void CallShowed() override;
  // The camera's finger drag and its automatic pan, both on or both off. The decor screen calls it too.
  static void StateDragBGHome(bool isState);
  // The vertical bounds of the camera drag: -6 to 6 when on, flat when off. The decor screen opens them.
  static void SetStateTouchPlaneY(bool isState);
  void UpdateGoldTotal(int total);
  eng::Routine HandleShowAnimInteractives();
  // Whether the background animations are taking turns now.
  bool AnimatorsRunning() const { return showAnimatorsCorountine_.Running(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ClickPlay();
  void ClickSetting();
  void ClickOpenSkin();
  void ClickOpenDecor();
  void ClickResetLevel();
  void ShowHandAtDecor();
  eng::RoutineHandle showAnimatorsCorountine_;
  eng::Subscription goldListener_;
};
