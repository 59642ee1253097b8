// The hint hand of the gameplay scene. Handed a level's unfinished hint step, it shows again and again, until
// it is stopped, either a drag hint (the hand presses on the prop, carries a ghost copy of it to the target
// and lets go) or a tap hint (the hand presses on the thing to tap). Each showing first waits until the
// player can act: the touch root on, the level's interaction switch on, and no level asking to hold hints
// back.
#pragma once
#include "engine/math/vec.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/tween/tween.hpp"

namespace eng {
class Object;
class SpriteRenderer;
class World;
}  // namespace eng
class Character;

enum class TypeHint { SpriteRendererType = 0, SkeletonType = 1 };

class HintControll : public eng::Component {
 public:
  bool isIgnoreShowHint = false;  // a level holds hints back (its figure is on the move)
  eng::Handle<eng::Object> handMain;
  eng::Handle<eng::Object> pivotHand;  // turned to 19 degrees at rest, 42 pressing
  eng::Handle<eng::SpriteRenderer> handSprite;
  eng::Handle<eng::SpriteRenderer> resultSpriteRenderer;  // the ghost of a sprite prop
  eng::Handle<Character> resultCharacter;                 // the ghost of a figure
  float timeDelayShowTutorialFirst = 0;
  float timeDelayShowTutorialAfter = 0;
  float timeDelayNextHint = 0;
  float timeHoldClick = 0;
  float durationRotateHand = 0;
  float speedMoveHint = 1;
  bool isShowingHint = false;
  eng::Color colorWhite;

  static constexpr float kAngleRest = 19;
  static constexpr float kAnglePress = 42;

  // Each is ignored while a hint runs; a new step shows only after StopHint.
  void ShowHintSpriteRenderer(eng::SpriteRenderer& source, eng::Object& pointTarget);
  void ShowHintSkeleton(Character& character, eng::Object& pointTarget);
  void ShowHintClick(eng::Object& pointClickObject);
  // Ends the hint at once, wherever it is, and hides everything; safe when none runs.
  void StopHint();

  // What the running hint shows: the hand presses on `from` and, for a drag, lets go over `to` (empty for a
  // tap). Both are empty while no hint runs.
  struct Shown {
    eng::Handle<eng::Object> from;
    eng::Handle<eng::Object> to;
  };
  const Shown& Showing() const { return shown_; }

 protected:
  void Start() override;

 private:
  eng::Routine DragHint(eng::Handle<eng::Object> objectResult, eng::Handle<eng::Object> pointTarget,
                        TypeHint type);
  eng::Routine ClickHint(eng::Handle<eng::Object> pointClickObject);
  eng::Routine UntilPlayable();
  eng::Sequence Press(float angle, float alpha);
  void HideAll();
  eng::RoutineHandle running_;
  Shown shown_;
};
