#include "core/spin_datas.hpp"

#include "engine/assets/type_registry.hpp"

namespace {

const bool registered = [] {
  eng::EnumNames<RewardType>::Set({{"Gold", RewardType::Gold}, {"Skin", RewardType::Skin}});
  eng::RegisterRecord<ItemSpin>("ItemSpin", [](auto& t) {
    t.Field("rewardType", &ItemSpin::rewardType);
    t.Field("id", &ItemSpin::id);
    t.Field("value", &ItemSpin::value);
    t.Field("dropRate", &ItemSpin::dropRate);
    t.Field("spriteGold", &ItemSpin::spriteGold);
  });
  eng::RegisterRecord<SpinData>("SpinData", [](auto& t) { t.Field("itemSpins", &SpinData::itemSpins); });
  return eng::RegisterRecord<SpinDatas>("SpinDatas", [](auto& t) {
    t.Field("normalSpin", &SpinDatas::normalSpin);
    t.Field("normalSpinOwerAllSkinAds", &SpinDatas::normalSpinOwerAllSkinAds);
    t.Field("vipSpin", &SpinDatas::vipSpin);
    t.Field("vipSpinOwerAllSkinGold", &SpinDatas::vipSpinOwerAllSkinGold);
  });
}();

}  // namespace
