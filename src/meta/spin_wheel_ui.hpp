// The prize-wheel screen, opened from the level-complete screen: the free normal wheel slides in from below,
// is spun and claimed and slides away upward, then the VIP wheel does the same (spun for an ad, or declined);
// then the screen hides and calls back. It plays its own music, shows the player's gold in its counter, where
// the wheels' gold prizes fly, and chooses the skin each skin slot offers: at first skins bought with gold,
// later ad skins on the normal wheel; skin 16 first, then gold skins, on the VIP wheel; never one owned.
#pragma once
#include <functional>
#include <vector>

#include "core/skin_datas.hpp"
#include "core/ui_base.hpp"
#include "core/widgets.hpp"
#include "engine/messages/message_bus.hpp"
#include "meta/gold_item.hpp"

class SpinWheelNormal;
class SpinWheelVip;

class SpinWheelUI : public UIBase {
 public:
  // Whether either wheel gave a skin during this showing; read by the caller in its finish callback.
  static inline bool isUnlockedNewSkin = false;
  eng::Handle<GoldItem> goldItem;
  eng::Handle<SpinWheelNormal> spinWheelNormal;
  eng::Handle<SpinWheelVip> spinWheelVip;
  eng::Handle<StateCanvasGroup> spinWheelNormalState;
  eng::Handle<StateCanvasGroup> spinWheelVipState;
  std::vector<SkinDataInfor>
      skinBuyByGoldList;  // gold skins still worth offering; shrinks as owned ones are met
  std::vector<SkinDataInfor> skinBuyByAdsList;
  std::function<void()> callbackFinish;
  // Where the wheel panels wait below and leave to above, and how long a slide takes.
  float panelOutY = 3000;
  float durationSlide = 0.7f;

  // The one way to open the screen; ignored while it is open, so a first caller's callback is never lost.
  void ShowWithCallback(std::function<void()> callback);
  void Show() override;
  void CallShowed() override;
  void Hide() override;
  void UpdateGoldTotal(int total);

  // The skin one skin slot offers; each call is one offer and advances the turns. The empty record (id 0)
  // when none is left.
  SkinDataInfor GetSkinDataNormal();
  SkinDataInfor GetSkinDataVip();
  void GenerateListGetByGold();
  void GenerateListGetByAds();
  SkinDataInfor GetSkinGetByGoldUnOwer();
  SkinDataInfor GetSkinGetByAdsUnOwer();
  SkinDataInfor GetSkinWithId(int id) const;
  // Whether the stored shop state of the skin counts as owned (anything but Lock and UnOwner).
  static bool IsOwned(int skinId);

 private:
  eng::Routine HandleSpinShow();
  const SkinDatas& Skins() const;
  eng::Subscription goldListener_;
};
