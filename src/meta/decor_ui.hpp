// The decor screen: a row of tabs, one per place of the home room, and under it the item tiles of the
// selected place, to take, unlock with an ad, buy with gold or put up. The room stays in view behind it and
// the camera glides to the selected place; the screen's gold counter follows the player's gold.
#pragma once
#include <vector>

#include "core/ui_base.hpp"
#include "engine/messages/message_bus.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "meta/gold_item.hpp"
#include "meta/item_decor.hpp"
#include "meta/item_decor_on_bg.hpp"
#include "meta/item_of_decor.hpp"

class DecorUI : public UIBase {
 public:
  eng::Handle<ItemDecorOnBG> itemDecorOnBG;
  eng::Handle<eng::Button> closeButton;
  eng::Handle<ItemDecor> itemDecorTemplate;      // copied once per category; it is itself tab 0
  eng::Handle<ItemOfDecor> itemOfDecorTemplate;  // copied into the pool; kept inactive
  eng::Handle<eng::ScrollRect> scrollRectDecor;  // the tab row
  float tabsEdgeMargin =
      0;  // room kept between a tab brought into view and the row's right end (the arrow's fade)
  eng::Handle<eng::ScrollRect> scrollRectOfDecor;  // the tile row
  eng::Handle<GoldItem> goldItem;
  eng::Handle<eng::UiText> textNameDecor;                 // the selected place's name
  std::vector<eng::Handle<ItemDecor>> itemDecors;         // one per category, in catalogue order
  std::vector<eng::Handle<ItemOfDecor>> itemOfDecors;     // the tiles shown, in item order
  std::vector<eng::Handle<ItemOfDecor>> itemOfDecorsAll;  // every tile made; grows only
  eng::Handle<ItemDecor> itemDecorSelected;

  void Show() override;
  void Hide() override;

  // Builds the tabs and the tiles once; every place without a choice gets its first free item.
  void GenerateData();
  void UpdateDataItemOfDecor(DecorId decorId);
  ItemOfDecor& GetItemDecorFree();
  void ClickItemDecor(ItemDecor& tab);
  void UpdateGoldTotal(int total);
  // Puts the tile's item up in its place; the place's previous item becomes owned, not in use.
  void SetSelectItemOfDecor(ItemOfDecor& tile);
  // The same for an item that may not be on show any more (an ad that answers after the tab changed).
  void ChooseItem(const DecorDataInfor& category, const ItemDecorDataInfor& item);
  // Writes the choice to the preferences without saving, for a caller whose next save must carry it.
  static void StoreChoice(const DecorDataInfor& category, const ItemDecorDataInfor& item);

 protected:
  void Start() override;

 private:
  const DecorDatas& Catalogue() const;
  void ScrollTabsToward(const ItemDecor& tab);
  // Spreads the tabs so that a whole number of them fills the row up to the arrow's fade.
  void FitTabSpacing();
  eng::Subscription goldListener_;
  float tabsSpacing_ = -1;  // the row's spacing as laid out in the scene, once read
};
