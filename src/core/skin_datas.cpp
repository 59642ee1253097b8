/*
 * Registers the skin types so that data fields are read into their members, and derives the shop
 * view from the list that was read. Registration runs during static initialisation, through the
 * initialiser of a constant. The view is built on first request and kept in a mutable member,
 * which lets const callers fill it; a later change to the list or the count shows only after
 * SortSkin.
 */
#include "core/skin_datas.hpp"

#include <algorithm>
#include <map>

#include "core/list_extension.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/skeleton/rig_codec.hpp"

namespace {

const bool registered = [] {
  eng::EnumNames<TypeSkinUnlock>::Set({{"Ads", TypeSkinUnlock::Ads}, {"Gold", TypeSkinUnlock::Gold}});
  eng::RegisterRecord<SkinDataInfor>("SkinDataInfor", [](auto& t) {
    t.Field("name", &SkinDataInfor::name);
    t.Field("id", &SkinDataInfor::id);
    t.Field("numberSortShow", &SkinDataInfor::numberSortShow);
    t.Field("sprite", &SkinDataInfor::sprite);
    t.Field("skeletonDataAsset", &SkinDataInfor::skeletonDataAsset);
    t.Field("typeSkinUnlock", &SkinDataInfor::typeSkinUnlock);
    t.Field("goldUnlock", &SkinDataInfor::goldUnlock);
  });
  // The catalogue is registered by hand so that its list gets a reader of its own: the id keys the saved
  // state ("skinState_{id}"), so two skins sharing one would share a purchase. The list is read as usual,
  // then refused at the second of two equal ids.
  eng::TypeInfo& info = eng::TypeRegistry::Instance().Add("SkinDatas");
  eng::TypeOf<SkinDatas>::info = &info;
  eng::TypeBuilder<SkinDatas>(info).Field("countSkinShow", &SkinDatas::countSkinShow);
  info.fields.push_back({"skinDataInfors", [](void* instance, const eng::Value& v, eng::BuildContext& ctx) {
                           auto& skins = static_cast<SkinDatas*>(instance)->skinDataInfors;
                           eng::Codec<std::vector<SkinDataInfor>>::Read(v, skins, ctx);
                           // Maps each id to the first skin that has it. The pointers stay valid
                           // because the vector does not change during the loop.
                           std::map<int, const SkinDataInfor*> byId;
                           for (size_t i = 0; i < skins.size(); ++i) {
                             // emplace leaves an existing entry alone, so on a repeat the iterator
                             // leads to the earlier skin, whose name goes into the error.
                             const auto [at, fresh] = byId.emplace(skins[i].id, &skins[i]);
                             if (fresh) continue;
                             throw v.List()[i].Get("id").Error(
                                 skins[i].name, "skin '" + skins[i].name + "' has id " +
                                                    std::to_string(skins[i].id) + ", already taken by '" +
                                                    at->second->name + "'");
                           }
                         }});
  return true;
}();

}  // namespace

const std::vector<SkinDataInfor>& SkinDatas::GetSkinsSorted() const {
  // Emptiness is the only sign of an unbuilt view, so an empty catalogue is sorted again at each
  // call.
  if (skinDataInforsSort.empty()) return SortSkin();
  return skinDataInforsSort;
}

const std::vector<SkinDataInfor>& SkinDatas::SortSkin() const {
  // Sorting a copy leaves the designers' list in its own order.
  std::vector<SkinDataInfor> sorted = skinDataInfors;
  std::stable_sort(sorted.begin(), sorted.end(), [](const SkinDataInfor& a, const SkinDataInfor& b) {
    return a.numberSortShow < b.numberSortShow;
  });
  // With 12 skins and a count of 10, extra is 2 and the last two are dropped. The cast to int lets
  // a count above the size give a negative number, which cuts nothing, instead of wrapping round.
  const int extra = int(sorted.size()) - countSkinShow;
  if (extra > 0) sorted = ListExtension::SkipLast(sorted, extra);
  skinDataInforsSort = std::move(sorted);
  return skinDataInforsSort;
}
