// The skin shop: one tile per skin of the catalogue, each showing whether the skin is locked, offered for an
// ad, priced in gold, owned or worn; a tap buys, unlocks or equips it. Other screens equip a skin through
// SetSelectSkinNew and unlock one through a tile's SetState. The home screen's monster wears the worn skin
// and rises while the shop is open.
#pragma once
#include <string>
#include <vector>

#include "core/skin_datas.hpp"
#include "core/ui_base.hpp"
#include "engine/math/vec.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "meta/noti_in_item_ui.hpp"

// Stored under "skinState_{id}". Lock and UnOwner are not owned.
enum class StateItemSkinUI { Lock = 0, UnOwner = 1, UnSelect = 2, Selected = 3 };

class SkinUI;

class ItemSkinUI : public eng::Component {
 public:
  StateItemSkinUI stateItemSkinUI = StateItemSkinUI::Lock;
  eng::Handle<eng::UiImage> icon;
  eng::Handle<eng::Object> selectedObject;  // the mark of the worn skin
  eng::Handle<eng::Object> freeAdsObject;   // offered for an ad
  eng::Handle<eng::Object> getGoldObject;   // the price badge
  eng::Handle<eng::Object> lockObject;
  eng::Handle<eng::Object> ownedObject;  // the mark of a skin owned and not worn (a tile may go without)
  eng::Handle<NotiInItemUI> notiPlayMoreToUnlock;
  eng::Handle<NotiInItemUI> notiNotEnoughGold;
  eng::Handle<eng::Button> buttonClick;
  SkinDataInfor skinDataInfor;
  eng::Handle<eng::UiText> textValueGold;
  std::string pricePrefix;  // put before the price: the inline coin
  eng::Vec2 posLocalStartIcon;
  bool isGetedDataPosLocalStartIcon = false;
  eng::Handle<SkinUI> skinUI;  // the shop that made the tile

  // Fills the tile with a skin and shows its stored state.
  void SetData(const SkinDataInfor& skin);
  void SetStateByPreferences();
  // Shows `stateItemSkinUI`: the badges and the icon's place.
  void SetState();
  // Stores the state under "skinState_{id}", saves, keeps and shows it. An owned skin is never demoted to
  // not owned: a skin won meanwhile stays the player's.
  void SetState(StateItemSkinUI state);
  bool Owned() const { return stateItemSkinUI >= StateItemSkinUI::UnSelect; }
  // The tile's tap and the rewarded ad's answer.
  void OnClickButton();
  void OnRewarded(bool watched);
  // The name in the skin events: the skin's name without spaces.
  std::string EventName() const;

 protected:
  void Start() override;

 private:
  bool adAsked_ = false;  // a rewarded ad is on its way: further taps wait for its answer
};

class SkinUI : public UIBase {
 public:
  eng::Handle<ItemSkinUI> itemSkinUITemplate;  // itself tile 0
  eng::Handle<eng::GridLayoutGroup> gridLayoutGroup;
  eng::Handle<eng::ContentSizeFitter> contentSizeFitter;
  eng::Handle<eng::Button> closeButton;
  eng::Handle<eng::ScrollRect> scrollRect;
  float durationScroll = 0.2f;
  std::vector<eng::Handle<ItemSkinUI>> itemSkinUIs;  // in the catalogue's shop order

  void Show() override;
  void Hide() override;
  void CallShowed() override;
  void GenerateItemSkin();
  // The first tile whose skin has this id; none when no tile has.
  eng::Handle<ItemSkinUI> GetItemSkinById(int id) const;
  // The tile of the worn skin. A stored id that no tile has (a skin since dropped from the catalogue) falls
  // back to the first tile, which is then worn.
  eng::Handle<ItemSkinUI> GetItemSkinWorn();
  // Makes the tile's skin the worn one: the old one becomes UnSelect, this one Selected, the monster changes.
  void SetSelectSkinNew(eng::Handle<ItemSkinUI> item);

 protected:
  void Start() override;

 private:
  void ScrollTo(ItemSkinUI& item);
  void DressMonster(const ItemSkinUI& item);
  bool started_ = false;
};
