// The home room's decor, from assets/data/decor_datas.yaml: one category a place in the room (carpet,
// curtain, sofa...), each with its tab icon and the items the player can put there, free, for an ad or for
// gold.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/sprite_ref.hpp"

enum class TypeDecorUnlock { Free, Ads, Gold };

// The places of the room. The name is also the "{0}" of the decor analytics events.
enum class DecorId {
  Carpet,
  Curtain,
  Frame,
  Sofa,
  Table,
  TV,
  Lamp,
  Modem,
  Top_Light,
  Laptop,
  TV_Shelf,
  Picture,
  Tree,
  Robot,
  Clock,
  Tablecloth,
};
const char* DecorIdName(DecorId id);

struct ItemDecorDataInfor {
  std::string name;
  int id = 0;
  eng::SpriteRef sprite;  // empty: nothing stands at the place
  TypeDecorUnlock typeDecorUnlock = TypeDecorUnlock::Free;
  int goldUnlock = 0;  // price in gold
};

struct DecorDataInfor {
  std::string name;
  DecorId decorId = DecorId::Carpet;
  eng::SpriteRef sprite;  // the category's tab icon
  std::vector<ItemDecorDataInfor> itemDecorDataInfor;

  // The first item with that id; an empty record (no name, id 0, no sprite, free) when there is none.
  ItemDecorDataInfor GetItemDecorData(int idItemDecor) const;
};

struct DecorDatas {
  std::vector<DecorDataInfor> listDecorData;
};

using DecorDatasRef = std::shared_ptr<const DecorDatas>;
