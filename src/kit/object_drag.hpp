// A prop the player drags (the water bottle, a ball, a knife). The touch package moves it with the finger;
// this component does what happens around that: it remembers where the prop lay when a drag starts, lifts it
// above the scene with its collider off, and afterwards glides it back, puts it back at once, or leaves it
// where it was dropped. Level scripts use the same operations to put the puzzle back after a fail.
#pragma once
#include <functional>
#include <string>

#include "engine/draw/renderer_component.hpp"
#include "engine/math/vec.hpp"
#include "engine/touch/collider.hpp"
#include "engine/tween/tween.hpp"
#include "kit/character.hpp"

namespace eng {
class Animator;
}

class ObjectDrag : public eng::Component {
 public:
  // The sorting order of a held or gliding prop, above everything of the scene.
  static constexpr int kSortDragging = 100;

  float speedMoveBack = 5;  // units per second of the glide back
  // Seconds a let-go prop stays where it was dropped before it glides back, so that the player sees it land
  // there first (0: it sets off at once).
  float delayMoveBack = 0;
  eng::Handle<eng::RendererComponent> renderer;
  // Where the prop returns to, under `parentStart`: where it lay at creation, then where each drag began.
  eng::Vec2 posStart;
  float angleStart = 0;  // local rotation (degrees) to return to
  eng::Handle<eng::Collider> collider2D;
  bool isDontMoveBack = false;
  int sortLayerSave = 0;
  eng::Handle<eng::Animator> animator;
  eng::Handle<Character> objectCharacter;
  eng::Handle<eng::Object> parentStart;
  // Called when a glide back has arrived; set by level scripts.
  std::function<void()> callbackMoveBacked;

  virtual void UpdateRefs();
  virtual void StartDrag();
  // StartDrag, then under the current level's root so the holder it lay in no longer clips or moves it.
  virtual void StartDragAndChangeParentLevelCurrent();
  // Glides back to where the drag began; collider and sorting return on arrival.
  virtual void EndDrag();
  // The same, calling `callback` on arrival after everything EndDrag does.
  virtual void EndDragEvent(std::function<void()> callback);
  virtual void MovedBackDrag();
  // Back at once, collider and sorting restored; no callback.
  virtual void EndDragInstant();
  virtual void EndDragInstantWithPosStart(eng::Vec2 posStart);
  virtual void SetActive();
  virtual void SetInActive();
  virtual void DontMoveBack();
  virtual void CanMoveBack();
  virtual void SortLayer(int layer);
  virtual void SortLayerDefault();
  virtual void PlayAnim(const std::string& name);
  virtual void TurnStateAC(bool turnOn);
  virtual void TurnStateCollider(bool turnOn);
  // Sends the prop by code to a world point, its x axis turned towards it (never upside down).
  virtual void MoveToTargetWorld(eng::Vec2 pointTarget, float speed, std::function<void()> callbackFinnish);

  // The glide or send under way (inactive when none).
  const eng::Tween& Moving() const { return move_; }

 protected:
  void Awake() override;

 private:
  void Glide(std::function<void()> onArrival);
  eng::Tween move_;
};
