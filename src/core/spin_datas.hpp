// The prizes of the two prize wheels, from assets/data/spin_datas.yaml: one entry a slot, in slot order, with
// its chance. A wheel's replacement list stands in for a skin slot once no skin is left to offer: the skin
// entry's own id is the index of its replacement, which carries the same id so that the payout finds the
// slot.
#pragma once
#include <memory>
#include <vector>

#include "engine/draw/sprite_ref.hpp"

enum class RewardType { Gold, Skin };

struct ItemSpin {
  RewardType rewardType = RewardType::Gold;
  int id = 0;                 // a skin slot's id indexes the replacement list
  int value = 0;              // gold amount, or the number shown on a skin slot
  float dropRate = 0;         // the slot's chance, in percent
  eng::SpriteRef spriteGold;  // icon of a gold prize
};

struct SpinData {
  std::vector<ItemSpin> itemSpins;
};

struct SpinDatas {
  SpinData normalSpin;
  SpinData normalSpinOwerAllSkinAds;  // replacements on the normal wheel
  SpinData vipSpin;
  SpinData vipSpinOwerAllSkinGold;  // replacements on the VIP wheel
};

using SpinDatasRef = std::shared_ptr<const SpinDatas>;
