// The little the puzzle kit reads of the running game, in one place: whether the monster's end-of-level
// sequence runs, whether the touch root is on, the current level with its interaction switch, and the screen
// fitter's shrink factor, all reached through the game manager of the world. Without one (a scene that has
// none) nothing ends a level, the touch root is off, no level is current and the screen is not shrunk.
#pragma once

namespace eng {
class Object;
class World;
}  // namespace eng

class ControllInteractiveInGame;

namespace kit {

// The monster's flag: true while the end-of-level sequence runs.
bool IsNextingLevel(const eng::World& world);
// The root of the touch-input components is active itself.
bool TouchInputActive(const eng::World& world);
// The current level's root object; nullptr while no level is current.
eng::Object* LevelCurrentRoot(const eng::World& world);
// The current level's interaction switch; nullptr while no level is current.
ControllInteractiveInGame* LevelCurrentInteraction(const eng::World& world);
// The screen fitter's shrink factor (1 up to 9:16, smaller on wider screens).
float ScreenScaler(const eng::World& world);

}  // namespace kit
