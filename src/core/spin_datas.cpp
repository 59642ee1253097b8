#include "core/spin_datas.hpp"

#include <fmt/format.h>
#include <cmath>
#include <map>

#include "engine/assets/type_registry.hpp"

namespace {

using Member = SpinData SpinDatas::*;

// A wheel's own faults, found as soon as its list is read: a repeated id (the wheel aims at the first slot of
// an id, so the second could never be paid), a gold prize without a picture or an amount, and chances that do
// not add up to 100 (the pick would fall through to the first slot for the missing share).
void CheckWheel(const std::string& name, const SpinData& wheel, const eng::Value& node) {
  const eng::Value& list = node.Get("itemSpins");
  const auto items = list.List();
  std::map<int, size_t> seen;
  float sum = 0;
  for (size_t i = 0; i < wheel.itemSpins.size(); ++i) {
    const ItemSpin& slot = wheel.itemSpins[i];
    const std::string where = fmt::format("{}[{}]", name, i);
    sum += slot.dropRate;
    if (const auto [at, fresh] = seen.emplace(slot.id, i); !fresh)
      throw items[i].Error(
          where, fmt::format("{} has id {}, already taken by {}[{}]", where, slot.id, name, at->second));
    if (slot.rewardType != RewardType::Gold) continue;
    if (slot.spriteGold.empty()) throw items[i].Error(where, where + " is a gold prize without a spriteGold");
    if (slot.value <= 0) throw items[i].Error(where, where + " is a gold prize of no gold");
  }
  if (std::abs(sum - 100.f) > 0.01f)
    throw list.Error(name, fmt::format("the chances of {} add up to {}, not 100", name, sum));
}

// Every skin slot needs the replacement it pays once no skin is left: the entry of the replacement list at
// the slot's id, a gold prize with a picture that carries the same id (the payout finds the slot by it).
void CheckReplacements(const std::string& wheelName, const SpinData& wheel, const eng::Value& wheelNode,
                       const std::string& listName, const SpinData& replacements) {
  const auto items = wheelNode.Get("itemSpins").List();
  for (size_t i = 0; i < wheel.itemSpins.size(); ++i) {
    const ItemSpin& slot = wheel.itemSpins[i];
    if (slot.rewardType != RewardType::Skin) continue;
    const std::string where = fmt::format("{}[{}]", wheelName, i);
    if (slot.id < 0 || size_t(slot.id) >= replacements.itemSpins.size())
      throw items[i].Error(
          where, fmt::format("skin slot {} (id {}) has no replacement in {}", where, slot.id, listName));
    const ItemSpin& stand = replacements.itemSpins[size_t(slot.id)];
    if (stand.id != slot.id || stand.rewardType != RewardType::Gold || stand.spriteGold.empty())
      throw items[i].Error(where, fmt::format("the replacement of skin slot {} ({}[{}]) must be a gold prize "
                                              "with a picture and id {}",
                                              where, listName, slot.id, slot.id));
  }
}

// The catalogue is registered by hand so that each list is checked as it is read, and each wheel against its
// replacement list once the whole file is in.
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
  eng::TypeInfo& info = eng::TypeRegistry::Instance().Add("SpinDatas");
  eng::TypeOf<SpinDatas>::info = &info;
  struct Pair {
    const char* wheel;
    Member wheelMember;
    const char* replacements;
    Member replacementsMember;
  };
  static const Pair pairs[] = {
      {"normalSpin", &SpinDatas::normalSpin, "normalSpinOwerAllSkinAds",
       &SpinDatas::normalSpinOwerAllSkinAds},
      {"vipSpin", &SpinDatas::vipSpin, "vipSpinOwerAllSkinGold", &SpinDatas::vipSpinOwerAllSkinGold}};
  for (const Pair& p : pairs) {
    info.fields.push_back({p.wheel, [p](void* instance, const eng::Value& v, eng::BuildContext& ctx) {
                             auto* datas = static_cast<SpinDatas*>(instance);
                             eng::Codec<SpinData>::Read(v, datas->*p.wheelMember, ctx);
                             CheckWheel(p.wheel, datas->*p.wheelMember, v);
                             ctx.Defer([p, datas, node = v] {
                               CheckReplacements(p.wheel, datas->*p.wheelMember, node, p.replacements,
                                                 datas->*p.replacementsMember);
                             });
                           }});
    info.fields.push_back({p.replacements, [p](void* instance, const eng::Value& v, eng::BuildContext& ctx) {
                             eng::Codec<SpinData>::Read(
                                 v, static_cast<SpinDatas*>(instance)->*p.replacementsMember, ctx);
                           }});
  }
  return true;
}();

}  // namespace
