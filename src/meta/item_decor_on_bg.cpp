/*
 * Gives each place of the room the sprite of the item stored as chosen for its category.
 * UpdateAllStateItemDecor goes over the whole room and insists that places and categories line up;
 * the other two updates work on a single place. The choice is read from PlayerPrefs at each
 * update, so a new one has to be stored before the update is asked for.
 */
#include "meta/item_decor_on_bg.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "core/game_manager.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/type_registry.hpp"
#include "meta/decor_keys.hpp"

using Morvane::Dev::Manager;

namespace {
const bool registered = eng::RegisterComponent<ItemDecorOnBG>("ItemDecorOnBG", [](auto& t) {
  t.Field("dataPointOfDecorArray", &ItemDecorOnBG::dataPointOfDecorArray);
  t.Operation("UpdateAllStateItemDecor", &ItemDecorOnBG::UpdateAllStateItemDecor);
});

const DecorDatas& Catalogue() {
  const auto& decor = Manager().decorDatas;
  if (!decor) throw std::logic_error("GameManager: decorDatas is not set");
  return *decor;
}
}  // namespace

ItemDecorDataInfor ItemDecorOnBG::ChosenItem(const DecorDataInfor& category) {
  const int id = PlayerPrefs::GetInt(DecorSelectedKey(category.decorId), kNoDecorChosen);
  // A key never written reads as kNoDecorChosen too, so both cases end in the empty record.
  if (id == kNoDecorChosen) return {};
  return category.GetItemDecorData(id);
}

void ItemDecorOnBG::UpdateAllStateItemDecor() {
  const auto& categories = Catalogue().listDecorData;
  // The places and the categories are read side by side; a room drawn for another catalogue would put the
  // sofa where the clock goes, so a mismatch stops here.
  if (categories.size() != dataPointOfDecorArray.size())
    throw std::logic_error(fmt::format("{}: {} decor places for {} categories", GetObject().Path(),
                                       dataPointOfDecorArray.size(), categories.size()));
  for (size_t i = 0; i < categories.size(); ++i) {
    // Checked as the sprites are set: a mismatch at place 2 throws after places 0 and 1 have been
    // updated.
    if (dataPointOfDecorArray[i].decorId != categories[i].decorId)
      throw std::logic_error(fmt::format("{}: place {} is {}, category {} is {}", GetObject().Path(), i,
                                         DecorIdName(dataPointOfDecorArray[i].decorId), i,
                                         DecorIdName(categories[i].decorId)));
    dataPointOfDecorArray[i].SetSprite(ChosenItem(categories[i]));
  }
}

void ItemDecorOnBG::UpdateStateItemDecor(DecorId decorId) {
  const auto& categories = Catalogue().listDecorData;
  // The index is found among the categories and used on the places, so this relies on the shared
  // order that UpdateAllStateItemDecor checks.
  for (size_t i = 0; i < categories.size() && i < dataPointOfDecorArray.size(); ++i) {
    if (categories[i].decorId != decorId) continue;
    dataPointOfDecorArray[i].SetSprite(ChosenItem(categories[i]));
    dataPointOfDecorArray[i].MakeEffectGetNewItem();
    return;
  }
}

void ItemDecorOnBG::FocusToItemDecor(DecorId decorId) {
  for (const DataPointOfDecor& place : dataPointOfDecorArray)
    if (place.decorId == decorId) {
      place.FocusToItemDecor();
      return;
    }
}
