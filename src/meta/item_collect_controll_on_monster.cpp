/*
 * Lights a row of icons up to a count, either all at once or by popping the new ones, with
 * countItemCurrent marking where the next pop starts.
 */
#include "meta/item_collect_controll_on_monster.hpp"

#include <fmt/format.h>

#include "engine/assets/type_registry.hpp"
#include "engine/scene/object.hpp"

namespace {
const bool registered = eng::RegisterComponent<ItemCollectControllOnMonster>(
    "ItemCollectControllOnMonster",
    [](auto& t) { t.Field("itemCollectOnMonsters", &ItemCollectControllOnMonster::itemCollectOnMonsters); });
}  // namespace

ItemCollectOnMonster& ItemCollectControllOnMonster::Icon(size_t i) const {
  if (i >= itemCollectOnMonsters.size() || !itemCollectOnMonsters[i])
    throw std::logic_error(fmt::format("ItemCollectControllOnMonster '{}': icon {} is not set (it has {})",
                                       GetObject().Path(), i, itemCollectOnMonsters.size()));
  return *itemCollectOnMonsters[i];
}

void ItemCollectControllOnMonster::SetCountItemCurrent(int count) {
  GetObject().SetActive(true);
  // The cast keeps the comparison signed: with a count of 0 it is against -1 and no icon lights,
  // where an unsigned one would light them all.
  for (size_t i = 0; i < itemCollectOnMonsters.size(); ++i) Icon(i).SetState(int(i) <= count - 1);
  countItemCurrent = count;
}

void ItemCollectControllOnMonster::GetItemNew(int index) {
  // With two icons lit, an index of 3 pops icons 2 and 3 and leaves the count at 4.
  for (int i = countItemCurrent; i <= index; ++i) Icon(size_t(i)).GetStateNew();
  countItemCurrent = index + 1;
}

void ItemCollectControllOnMonster::SetOpacity(float ratio) {
  for (size_t i = 0; i < itemCollectOnMonsters.size(); ++i) Icon(i).SetOpacity(ratio);
}

void ItemCollectControllOnMonster::Hide() { GetObject().SetActive(false); }
