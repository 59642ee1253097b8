// The level-complete screen, opened by the monster over the gameplay scene with one or three skulls. It
// first offers the gold claim; then the skulls fly one by one into the row of dots that stands for the next
// skin, whose badge fills in as the dots fill. A full row unlocks that skin with a burst of confetti and the
// new-skin panel, where the player takes it (free the very first time, for a rewarded ad after that) or loses
// it. A row left short, or no skin left to unlock, offers a free spin of the prize wheels. The screen ends at
// the home screen, or, under a remote switch, hands play back to the monster, which flies on to the next
// level.
#pragma once
#include <vector>

#include "core/skin_datas.hpp"
#include "core/ui_base.hpp"
#include "core/widgets.hpp"
#include "engine/draw/particle_system.hpp"
#include "engine/messages/message_bus.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_image.hpp"
#include "meta/dot_controller_on_complete_ui.hpp"
#include "meta/gold_item.hpp"
#include "meta/item_skull_on_complete_ui.hpp"
#include "meta/monster_ui.hpp"

class GetGoldComplete;

class CompleteUI : public UIBase {
 public:
  eng::Handle<eng::Object> handLeftObject;  // points at the free spin when no skin is left to unlock
  eng::Handle<StateCanvasGroup> completePopupCanvasGroupState;
  eng::Handle<StateCanvasGroup> newSkinUnlockPopupCanvasGroupState;
  eng::Handle<DotControllerOnCompleteUI> dotLittle;
  eng::Handle<DotControllerOnCompleteUI>
      dotBig;  // the row after the first skin, or under "Test6SkullGetFreeSkin"
  eng::Handle<DotControllerOnCompleteUI> dotCurrent;  // the row in use; the monster asks it what is missing
  eng::Handle<eng::UiImage> iconSkin;
  eng::Handle<eng::Object> iconBadge;  // the medal behind the icon: shown with it
  eng::Handle<eng::UiImage> iconSkinMask;  // over the icon; its fill is the part of the row still missing
  eng::Handle<eng::Button> buttonFreeSpin;
  eng::Handle<eng::Button> buttonGetItNewSkin;           // after a rewarded ad
  eng::Handle<eng::Button> buttonGetItNewSkinIgnoreAds;  // free, before the first skin is collected
  eng::Handle<eng::Button> buttonLoseItGetSkin;
  eng::Handle<StateCanvasGroup> buttonFreeSpinState;
  eng::Handle<StateCanvasGroup> buttonLoseItState;
  eng::Handle<MonsterUI> monsterUI;  // wears the skin the row unlocks
  eng::Handle<eng::ParticleSystem> fxShowNewSkin;
  eng::Handle<GetGoldComplete> getGoldComplete;
  eng::Handle<StateCanvasGroup> getSkullState;
  eng::Handle<eng::Object> skullHintObject;  // under the skulls, says what they fill; hidden with the rows
  std::vector<eng::Handle<ItemSkullOnCompleteUI>>
      itemSkullOnCompleteUIs;  // three; the middle one shows alone
  eng::Handle<eng::CanvasGroup> iconSpinCG;
  eng::Handle<GoldItem> goldItem;
  std::vector<SkinDataInfor> skinBuyByAdsList;  // the ad skins, in shop order: the row unlocks them in turn
  SkinDataInfor skinDataInforGetted;            // the skin the row unlocks
  bool hasSkinGetted = false;                   // a skin is left to unlock
  bool isDotFulled = false;                     // the row filled during this showing
  int countDotCollected = 0;
  int countSkulls = 0;
  bool isBackGameplay = false;  // play goes on after this screen; the waiting monster watches it

  // The monster's one way in: deactivates the level, advances it, and opens the screen.
  void ShowWithCountSkull(int countSkull);
  void Show() override;
  void Hide() override;
  void CallShowed() override;

  // The buttons' handlers, after the click sound. A way out is taken once: further taps do nothing.
  void OnClickFreeSpin();
  void OnClickGetItNewSkin();
  void OnClickGetItNewSkinIgnoreAds();
  void OnClickLoseItGetSkin();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void GenerateListGetByAds();
  void GenerateData();
  void ShowIconSpin();
  eng::Routine HandleCollectSkull();
  void UnlockSkinOfFullRow();
  void PlayNewSkin();
  void CollectSkin();
  void BackToHome();
  void SetValueBackGameplay();
  void AfterWheels();
  DotControllerOnCompleteUI& Row() const;

  eng::Subscription goldListener_;
  bool firstSkinCollected_ = false;  // as it stood when the screen opened
  bool leaving_ = false;             // a way out has begun
  bool askingAd_ = false;            // the ad for the new skin has been asked for and has not answered
};
