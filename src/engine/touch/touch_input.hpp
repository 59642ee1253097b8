// The touch input: the system that turns pointer events into hits, drags, drops, taps and selections, at the
// input phase of every frame. The app (mouse and touch screen) and the developer tool feed it the same
// pointer events in screen pixels (y down); it converts them to world points through the camera it is given
// and asks the colliders of the scene what lies under the finger.
//
// What a finger can reach: colliders that are enabled, on objects active in the hierarchy, while the touch
// root (when one is set) is active, and only where the UI does not want the pointer. Under a finger, the
// topmost collider comes first: the pick order (by default nearer the camera, that is smaller z, wins; among
// equals the one later in the hierarchy, drawn later, wins).
//
// Ending a finger without lifting it (a release outside the window, the window losing focus, the touch root
// switched off) is a cancel: a drag in progress ends and lets go of its prop, but nothing is dropped, tapped
// or selected. Single touch by default: while one finger is down, others are ignored.
#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/system.hpp"
#include "engine/touch/finger.hpp"

namespace eng {

class Camera;
class Collider;
class DropTarget;
class Object;
class World;

enum class TouchMode { SingleTouch, MultiTouch };

class TouchInput : public System {
 public:
  explicit TouchInput(World& world) : world_(world) {}
  Phase GetPhase() const override { return Phase::Input; }
  // Handles the pointer events fed in since the last tick, in order, then updates trigger contacts.
  void Tick(World& world) override;

  // Wiring.
  void SetCamera(Handle<Camera> camera) { camera_ = camera; }
  Camera* GetCamera() const { return camera_.get(); }
  void SetViewport(Vec2 sizePx) { viewport_ = sizePx; }
  Vec2 Viewport() const { return viewport_; }
  // While set, the world is reachable only while this object is active in the hierarchy (a destroyed root
  // counts as off). It is a switch for the whole world: what it gates need not lie under it. Switching it off
  // cancels every finger in the world at the next input phase.
  void SetTouchRoot(Handle<Object> root) {
    root_ = root;
    rootSet_ = bool(root);
  }
  // The UI registers this: while it returns true for a pixel, the world under that pixel gets nothing.
  void SetUiBlocker(std::function<bool(Vec2 screenPx)> uiWantsPointer) {
    uiWantsPointer_ = std::move(uiWantsPointer);
  }
  // Larger keys are picked first. The renderer may hand in its draw order here.
  void SetPickOrder(std::function<float(const Collider&)> key) { pickKey_ = std::move(key); }
  void SetTouchMode(TouchMode mode) { mode_ = mode; }
  TouchMode GetTouchMode() const { return mode_; }
  // How far (in pixels) a finger may wander and still tap; beyond it a held prop starts to drag.
  void SetMoveTolerance(float px) { moveTolerancePx_ = px; }
  float MoveTolerance() const { return moveTolerancePx_; }

  // Pointer events, queued and handled at the next tick in the order given.
  void PointerDown(int id, Vec2 px) { queue_.push_back({Kind::Down, id, px}); }
  void PointerMove(int id, Vec2 px) { queue_.push_back({Kind::Move, id, px}); }
  void PointerUp(int id, Vec2 px) { queue_.push_back({Kind::Up, id, px}); }
  void Cancel(int id) { queue_.push_back({Kind::Cancel, id, {}}); }
  // Focus lost or the pointer released outside the window: every finger is cancelled.
  void CancelAll() { queue_.push_back({Kind::CancelAll, -1, {}}); }

  // Queries, for the components of the package and for the developer tool.
  Vec2 ScreenToWorld(Vec2 px) const;
  Vec2 WorldToScreen(Vec2 world) const;
  bool WorldReachable() const;
  bool UiWantsPointer(Vec2 px) const { return uiWantsPointer_ && uiWantsPointer_(px); }
  bool Reachable(const Collider& collider) const;
  // The reachable colliders under a pixel, topmost first; empty where the UI wants the pointer.
  std::vector<Handle<Collider>> HitsAt(Vec2 px) const;
  // The object a finger going down at this pixel would go to (nullptr: none, the finger would be free).
  Object* DownTargetAt(Vec2 px) const;
  // The drop target a prop released at this pixel lands on; the prop's own subtree is never its target.
  DropTarget* DropTargetAt(Vec2 px, const Object* dragged = nullptr) const;
  // Where on the screen a tool should put a finger to touch the object: inside its first collider (an enabled
  // one when it has any). Empty when the object has no collider.
  std::optional<Vec2> ScreenPointOf(const Object& object) const;
  const Finger* FindFinger(int id) const;
  size_t FingerCount() const { return fingers_.size(); }

  // Told of every finger that ends, over the world or the UI alike (the game's tap effect plays wherever a
  // touch lifts). Returns a key for removing the listener.
  using FingerEndListener = std::function<void(const Finger&, FingerEnd)>;
  int AddFingerEndListener(FingerEndListener fn);
  void RemoveFingerEndListener(int key);

  // Gives a live finger to one more handler, which gets its moves and its end from now on (a spawned prop
  // that is dragged at once, a selection that ends with the finger). False when no such finger is down.
  bool Hand(int finger, FingerHandler& handler);

 private:
  enum class Kind { Down, Move, Up, Cancel, CancelAll };
  struct PointerEvent {
    Kind kind;
    int id;
    Vec2 px;
  };
  struct FingerState {
    Finger finger;
    bool reachesWorld = false;  // false: it went down over the UI, or the world was unreachable
    std::vector<Handle<FingerHandler>> owners;
  };

  void Down(int id, Vec2 px);
  void Move(int id, Vec2 px);
  void End(int id, FingerEnd how, std::optional<Vec2> px);
  void CancelWorldFingersIfUnreachable();
  void UpdateTriggers();
  FingerState* State(int id);
  float PickKey(const Collider& c) const;

  World& world_;
  Handle<Camera> camera_;
  Vec2 viewport_{};
  Handle<Object> root_;
  bool rootSet_ = false;
  std::function<bool(Vec2)> uiWantsPointer_;
  std::function<float(const Collider&)> pickKey_;
  TouchMode mode_ = TouchMode::SingleTouch;
  float moveTolerancePx_ = 16;
  std::deque<PointerEvent> queue_;
  std::vector<FingerState> fingers_;
  std::vector<std::pair<int, FingerEndListener>> endListeners_;
  int lastListenerKey_ = 0;
};

}  // namespace eng
