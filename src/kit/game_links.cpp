#include "kit/game_links.hpp"

#include "core/game_manager.hpp"
#include "core/gameplay_controller.hpp"
#include "core/level_base.hpp"
#include "engine/scene/object.hpp"
#include "meta/monster_character.hpp"

namespace kit {

StandInLinks& StandIn() {
  static StandInLinks links;
  return links;
}

namespace {
// The running game's hub in this world, or nullptr (kit tests run without one and use the stand-in values).
Morvane::Dev::GameManager* Hub(const eng::World& world) {
  auto* gm = Morvane::Dev::GameManager::Instance();
  return gm && &gm->GetWorld() == &world ? gm : nullptr;
}
}  // namespace

bool IsNextingLevel(const eng::World& world) {
  if (auto* gm = Hub(world))
    return gm->gameplayController && gm->gameplayController->monterCharacter &&
           gm->gameplayController->monterCharacter->isNextingLevel;
  return StandIn().nexting;
}

bool TouchInputActive(const eng::World& world) {
  if (auto* gm = Hub(world)) return gm->touchInputObject && gm->touchInputObject->ActiveSelf();
  return StandIn().touchRoot && StandIn().touchRoot->ActiveSelf();
}

eng::Object* LevelCurrentRoot(const eng::World& world) {
  if (auto* gm = Hub(world))
    return gm->gameplayController && gm->gameplayController->levelCurrent
               ? &gm->gameplayController->levelCurrent->GetObject()
               : nullptr;
  return StandIn().levelRoot.get();
}

ControllInteractiveInGame* LevelCurrentInteraction(const eng::World& world) {
  if (auto* gm = Hub(world))
    return gm->gameplayController && gm->gameplayController->levelCurrent
               ? gm->gameplayController->levelCurrent->controllInteractiveInGame.get()
               : nullptr;
  return StandIn().interaction;
}

float ScreenScaler(const eng::World&) { return StandIn().scaler; }

}  // namespace kit
