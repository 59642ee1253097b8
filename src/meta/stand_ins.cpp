// Registers the stand-ins of the monster, the end items and the HUD so that the gameplay scene can name them
// until their own units land.
#include "engine/assets/type_registry.hpp"
#include "meta/gameplay_ui.hpp"
#include "meta/item_collect_end_level.hpp"
#include "meta/monster_character.hpp"

namespace {
const bool registered = [] {
  eng::RegisterComponent<MonsterCharacter>("MonsterCharacter", [](auto& t) { t.template Base<Character>(); });
  eng::RegisterComponent<ItemCollectEndLevel>("ItemCollectEndLevel", [](auto&) {});
  eng::RegisterComponent<GameplayUI>("GameplayUI", [](auto& t) {
    t.template Base<UIBase>();
    t.Field("hintStateCG", &GameplayUI::hintStateCG);
    t.Field("skipStateCG", &GameplayUI::skipStateCG);
  });
  return true;
}();
}  // namespace
