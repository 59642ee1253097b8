// The monster's skins as the designers list them in assets/data/skin_datas.yaml: each skin's name, id, place
// in the shop, icon, the figure the monster takes on, and how it is unlocked. The shop, the prize wheels and
// the level-complete screen read the sorted view: the skins in shop order, cut to the number the game offers.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/sprite_ref.hpp"
#include "engine/skeleton/skeleton_data.hpp"

enum class TypeSkinUnlock { Ads, Gold };

struct SkinDataInfor {
  std::string name;        // shown to the player and named in the skin analytics events
  int id = 0;              // the key of "skinState_{0}" and "idSkinCurrent"
  int numberSortShow = 0;  // shop order, lowest first
  eng::SpriteRef sprite;   // the shop icon
  std::shared_ptr<const eng::SkeletonData> skeletonDataAsset;  // the figure the monster takes on
  TypeSkinUnlock typeSkinUnlock = TypeSkinUnlock::Ads;
  int goldUnlock = 0;  // price in gold
};

struct SkinDatas {
  int countSkinShow = 0;                      // how many skins the game offers
  std::vector<SkinDataInfor> skinDataInfors;  // the designers' list
  // The sorted view, built by SortSkin and kept; not read from the data file, where it would only go stale.
  mutable std::vector<SkinDataInfor> skinDataInforsSort;

  // The kept view, built first when there is none (or it is empty).
  const std::vector<SkinDataInfor>& GetSkinsSorted() const;
  // Rebuilds the view: the skins by numberSortShow (equal keys keep the list's order), cut to the
  // countSkinShow with the smallest keys. A reference stays good until the next SortSkin.
  const std::vector<SkinDataInfor>& SortSkin() const;
};

using SkinDatasRef = std::shared_ptr<const SkinDatas>;
