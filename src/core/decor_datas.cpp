/*
 * Teaches the asset loader to read the decor catalogue and to refuse a faulty one. Static
 * initialisation registers the enum names, the item and category records and a reader for the
 * list. When a catalogue is loaded, that reader fills the vector and hands it with its source node
 * to CheckCategories, which calls CheckItems for each category. The first bad entry throws an
 * error made from its own node. GetItemDecorData can then rely on ids being unique within a
 * category.
 */
#include "core/decor_datas.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/assets/type_registry.hpp"

namespace {

// One table serves both directions: the registration below uses it to read names as ids, and
// DecorIdName to turn ids into names. A new DecorId needs a row here, or it cannot be read by name
// and shows as "?".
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

// Items and source nodes are paired by index, so the vector must be the unchanged result of
// reading this very node. Ids need to be unique only within a category, as the map is made anew on
// each call.
void CheckItems(const eng::Value& node, const DecorDataInfor& category) {
  const auto& items = category.itemDecorDataInfor;
  const auto entries = node.Get("itemDecorDataInfor").List();
  std::map<int, const ItemDecorDataInfor*> byId;
  for (size_t i = 0; i < items.size(); ++i) {
    const ItemDecorDataInfor& item = items[i];
    const eng::Value& entry = entries[i];
    // emplace does not overwrite: with ids 1, 2, 1 the third insert fails and at points to the
    // first item, whose name goes into the message.
    if (const auto [at, fresh] = byId.emplace(item.id, &item); !fresh)
      throw entry.Get("id").Error(
          item.name, fmt::format("{} '{}' has id {}, already taken by '{}'", category.name, item.name,
                                 item.id, at->second->name));
    if (item.sprite.empty())
      throw entry.Error(item.name, fmt::format("{} '{}' has no sprite", category.name, item.name));
    // Only Gold may carry a price, and it must be above zero. For Free and Ads anything but 0 is
    // refused, negative numbers included.
    const bool gold = item.typeDecorUnlock == TypeDecorUnlock::Gold;
    if (gold && item.goldUnlock <= 0)
      throw entry.Error(item.name,
                        fmt::format("{} '{}' is sold for gold without a price", category.name, item.name));
    if (!gold && item.goldUnlock != 0)
      throw entry.Get("goldUnlock")
          .Error(item.name,
                 fmt::format("{} '{}' has a price but is not sold for gold", category.name, item.name));
  }
}

void CheckCategories(const eng::Value& node, const std::vector<DecorDataInfor>& categories) {
  const auto entries = node.List();
  std::map<DecorId, const DecorDataInfor*> byPlace;
  for (size_t i = 0; i < categories.size(); ++i) {
    const DecorDataInfor& category = categories[i];
    // Two categories may not share a place, even under different names; the error falls on the
    // later one and names the earlier.
    if (const auto [at, fresh] = byPlace.emplace(category.decorId, &category); !fresh)
      throw entries[i].Get("decorId").Error(
          DecorIdName(category.decorId),
          fmt::format("'{}' is the place of '{}' too", DecorIdName(category.decorId), at->second->name));
    if (category.sprite.empty())
      throw entries[i].Error(category.name, fmt::format("'{}' has no tab icon (sprite)", category.name));
    if (category.itemDecorDataInfor.empty())
      throw entries[i].Error(category.name, fmt::format("'{}' has no item", category.name));
    CheckItems(entries[i], category);
  }
}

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
  // The catalogue gets a list reader of its own: the place and the item id key the saved state
  // ("decorState_{place}_{id}"), so two places or items sharing one would share a purchase; an item without a
  // picture would leave its place bare; a gold item without a price would be given away. The list is read as
  // usual, then refused at the first such entry.
  eng::TypeInfo& info = eng::TypeRegistry::Instance().Add("DecorDatas");
  // Set by hand because the type is added directly and not through RegisterRecord; it ties the C++
  // type to this entry.
  eng::TypeOf<DecorDatas>::info = &info;
  info.fields.push_back({"listDecorData", [](void* instance, const eng::Value& v, eng::BuildContext& ctx) {
                           auto& categories = static_cast<DecorDatas*>(instance)->listDecorData;
                           // Reading comes first, since the checks need typed values; when they
                           // throw, the vector is already filled.
                           eng::Codec<std::vector<DecorDataInfor>>::Read(v, categories, ctx);
                           CheckCategories(v, categories);
                         }});
  return true;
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
  // The result is a copy, so it stays valid when the catalogue goes away.
  return it == itemDecorDataInfor.end() ? ItemDecorDataInfor{} : *it;
}
