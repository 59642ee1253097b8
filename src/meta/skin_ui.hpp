// The skin shop: one tile per skin of the catalogue, each showing whether the skin is locked, offered for an
// ad, priced in gold, owned or worn; a tap buys, unlocks or equips it. Other screens equip a skin through
// SetSelectSkinNew and unlock one through a tile's SetState.
#pragma once
#include "core/skin_datas.hpp"
#include "core/ui_base.hpp"

enum class StateItemSkinUI { Lock = 0, UnOwner = 1, UnSelect = 2, Selected = 3 };

class ItemSkinUI : public eng::Component {
 public:
  StateItemSkinUI stateItemSkinUI = StateItemSkinUI::Lock;
  SkinDataInfor skinDataInfor;

  // Stores the state under "skinState_{id}", saves, keeps and shows it.
  void SetState(StateItemSkinUI state);
};

class SkinUI : public UIBase {
 public:
  // The first tile whose skin has this id; none when no tile has.
  eng::Handle<ItemSkinUI> GetItemSkinById(int id) const;
  // Makes the tile's skin the worn one: the old one becomes UnSelect, this one Selected, the monster changes.
  void SetSelectSkinNew(eng::Handle<ItemSkinUI> item);
};
