// One step of a level's hints, as its template lists them: what the hand drags (a prop's picture or a figure;
// neither for a tap), where it points, and whether the player has done the step already.
#pragma once
#include "engine/scene/handle.hpp"

namespace eng {
class Object;
class SpriteRenderer;
}  // namespace eng
class Character;
class HintControll;

struct HintsRefs {
  eng::Handle<eng::SpriteRenderer> resultSpriteRenderer;
  eng::Handle<Character> resultCharacter;
  eng::Handle<eng::Object> pointTarget;
  bool isDone = false;

  // Hands the step to the hint hand: a drag of the prop's ghost when there is a picture, else of the figure's
  // ghost when there is a figure, else a tap on the target.
  void ShowOn(HintControll& hint) const;
};
