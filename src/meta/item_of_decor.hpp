// One item tile of the decor screen: the item's picture and the badge of its state (free, for an ad, its
// price, owned, in use), kept in the preferences per item. A tap puts an owned item up, takes a free one,
// asks for the ad of an ad item, or pays the price of a gold item when the player has the gold.
#pragma once
#include "core/decor_datas.hpp"
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "meta/noti_in_item_ui.hpp"

class DecorUI;

// Stored as "decorState_{place}_{id}".
enum class StateItemDecorUI {
  UnOwner = 0,   // not owned (a free item never chosen stays here too)
  UnSelect = 1,  // owned, not in use
  Selected = 2,  // owned and put up in its place
};

class ItemOfDecor : public eng::Component {
 public:
  StateItemDecorUI stateItemDecorUI = StateItemDecorUI::UnOwner;
  eng::Handle<eng::UiImage> icon;
  eng::Handle<eng::Object> selectedObject;  // in use
  eng::Handle<eng::Object> freeAdsObject;   // offered for an ad
  eng::Handle<eng::Object> getGoldObject;   // the price
  eng::Handle<eng::Object> freeObject;      // free for the taking
  eng::Handle<eng::Object> ownedObject;     // owned, ready to put up
  eng::Handle<NotiInItemUI> notiNotEnoughGold;
  eng::Handle<eng::Button> buttonClick;
  eng::Handle<eng::UiText> textValueGold;
  eng::Handle<eng::UiText> textName;  // the item's name
  DecorDataInfor decorDataInfor;      // the item's category
  ItemDecorDataInfor itemOfDecorDataInfor;
  eng::Vec2 posLocalStartIcon;  // where the icon rests above a badge
  bool isGetedDataPosLocalStartIcon = false;
  eng::Handle<DecorUI> decorUI;  // the screen told of a choice; set when the screen makes the tile
  bool isWaitingAd = false;      // a rewarded ad was asked for and has not answered yet

  void SetData(const DecorDataInfor& category, const ItemDecorDataInfor& item);
  void SetStateByPreferences();
  // Shows the state kept in stateItemDecorUI. A free item met while its place has no choice becomes it.
  void SetState();
  // Stores the state (and, the screen only ever asks for Selected, this item as its place's choice) and
  // shows it.
  void SetState(StateItemDecorUI state);
  void OnClick();

 protected:
  void Start() override;

 private:
  void ShowBadges(StateItemDecorUI state, bool chosen);
  void BuyWithGold();
  void AskForAd();
};
