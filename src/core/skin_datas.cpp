#include "core/skin_datas.hpp"

#include <algorithm>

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
  return eng::RegisterRecord<SkinDatas>("SkinDatas", [](auto& t) {
    t.Field("countSkinShow", &SkinDatas::countSkinShow);
    t.Field("skinDataInfors", &SkinDatas::skinDataInfors);
  });
}();

}  // namespace

const std::vector<SkinDataInfor>& SkinDatas::GetSkinsSorted() const {
  if (skinDataInforsSort.empty()) return SortSkin();
  return skinDataInforsSort;
}

const std::vector<SkinDataInfor>& SkinDatas::SortSkin() const {
  std::vector<SkinDataInfor> sorted = skinDataInfors;
  std::stable_sort(sorted.begin(), sorted.end(), [](const SkinDataInfor& a, const SkinDataInfor& b) {
    return a.numberSortShow < b.numberSortShow;
  });
  const int extra = int(sorted.size()) - countSkinShow;
  if (extra > 0) sorted = ListExtension::SkipLast(sorted, extra);
  skinDataInforsSort = std::move(sorted);
  return skinDataInforsSort;
}
