/*
 * Answers questions about the running game by following links from the game manager and testing
 * each on the way. A missing link gives a neutral answer (false, nullptr or 1) instead of a fault.
 * Nothing is kept between calls, so routines can poll these functions and see the present state.
 */
#include "kit/game_links.hpp"

#include "core/game_manager.hpp"
#include "core/gameplay_controller.hpp"
#include "core/level_base.hpp"
#include "engine/scene/object.hpp"
#include "meta/monster_character.hpp"

namespace kit {

namespace {
using Morvane::Dev::GameManager;

// The running game's hub in this world, or nullptr.
GameManager* Hub(const eng::World& world) {
  // Instance() knows nothing of worlds, so a manager that lives in another world must count as
  // none; otherwise one world would be answered with the state of another.
  auto* gm = GameManager::Instance();
  return gm && &gm->GetWorld() == &world ? gm : nullptr;
}

LevelBase* LevelCurrent(const eng::World& world) {
  const GameManager* gm = Hub(world);
  return gm && gm->gameplayController ? gm->gameplayController->levelCurrent.get() : nullptr;
}
}  // namespace

bool IsNextingLevel(const eng::World& world) {
  const GameManager* gm = Hub(world);
  return gm && gm->gameplayController && gm->gameplayController->monterCharacter &&
         gm->gameplayController->monterCharacter->isNextingLevel;
}

bool TouchInputActive(const eng::World& world) {
  const GameManager* gm = Hub(world);
  return gm && gm->touchInputObject && gm->touchInputObject->ActiveSelf();
}

eng::Object* LevelCurrentRoot(const eng::World& world) {
  LevelBase* level = LevelCurrent(world);
  return level ? &level->GetObject() : nullptr;
}

ControllInteractiveInGame* LevelCurrentInteraction(const eng::World& world) {
  LevelBase* level = LevelCurrent(world);
  // Also nullptr when the current level holds no switch; the hint hand then goes on waiting.
  return level ? level->controllInteractiveInGame.get() : nullptr;
}

float ScreenScaler(const eng::World& world) {
  const GameManager* gm = Hub(world);
  return gm && gm->scaleCameraWithScreen ? gm->scaleCameraWithScreen->Scaler() : 1.f;
}

}  // namespace kit
