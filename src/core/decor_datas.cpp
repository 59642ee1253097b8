#include "core/decor_datas.hpp"

#include <algorithm>

#include "engine/assets/type_registry.hpp"

namespace {

constexpr std::pair<const char*, DecorId> kDecorIds[] = {
    {"Carpet", DecorId::Carpet},       {"Curtain", DecorId::Curtain},
    {"Frame", DecorId::Frame},         {"Sofa", DecorId::Sofa},
    {"Table", DecorId::Table},         {"TV", DecorId::TV},
    {"Lamp", DecorId::Lamp},           {"Modem", DecorId::Modem},
    {"Top_Light", DecorId::Top_Light}, {"Laptop", DecorId::Laptop},
    {"TV_Shelf", DecorId::TV_Shelf},   {"Picture", DecorId::Picture},
    {"Tree", DecorId::Tree},           {"Robot", DecorId::Robot},
    {"Clock", DecorId::Clock},         {"Tablecloth", DecorId::Tablecloth},
};

const bool registered = [] {
  std::vector<std::pair<std::string, DecorId>> names;
  for (const auto& [name, id] : kDecorIds) names.emplace_back(name, id);
  eng::EnumNames<DecorId>::Set(std::move(names));
  eng::EnumNames<TypeDecorUnlock>::Set(
      {{"Free", TypeDecorUnlock::Free}, {"Ads", TypeDecorUnlock::Ads}, {"Gold", TypeDecorUnlock::Gold}});
  eng::RegisterRecord<ItemDecorDataInfor>("ItemDecorDataInfor", [](auto& t) {
    t.Field("name", &ItemDecorDataInfor::name);
    t.Field("id", &ItemDecorDataInfor::id);
    t.Field("sprite", &ItemDecorDataInfor::sprite);
    t.Field("typeDecorUnlock", &ItemDecorDataInfor::typeDecorUnlock);
    t.Field("goldUnlock", &ItemDecorDataInfor::goldUnlock);
  });
  eng::RegisterRecord<DecorDataInfor>("DecorDataInfor", [](auto& t) {
    t.Field("name", &DecorDataInfor::name);
    t.Field("decorId", &DecorDataInfor::decorId);
    t.Field("sprite", &DecorDataInfor::sprite);
    t.Field("itemDecorDataInfor", &DecorDataInfor::itemDecorDataInfor);
  });
  return eng::RegisterRecord<DecorDatas>(
      "DecorDatas", [](auto& t) { t.Field("listDecorData", &DecorDatas::listDecorData); });
}();

}  // namespace

const char* DecorIdName(DecorId id) {
  for (const auto& [name, value] : kDecorIds)
    if (value == id) return name;
  return "?";
}

ItemDecorDataInfor DecorDataInfor::GetItemDecorData(int idItemDecor) const {
  auto it = std::find_if(itemDecorDataInfor.begin(), itemDecorDataInfor.end(),
                         [&](const ItemDecorDataInfor& item) { return item.id == idItemDecor; });
  return it == itemDecorDataInfor.end() ? ItemDecorDataInfor{} : *it;
}
