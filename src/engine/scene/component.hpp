// Components give scene objects their behaviour. The world calls their lifecycle handlers in a fixed order:
// Awake once, when the object is first active; OnEnable each time it becomes active (and enabled); Start once,
// before the first Update after that; Update each frame while active and enabled (only for components that ask
// for it); OnDisable when it stops being active or enabled; OnDestroy when destroyed after an Awake.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/handle.hpp"

namespace eng {

class Object;
class World;

class Component : public Lifetime {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& GetObject() const { return *object_; }
  World& GetWorld() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Active in the hierarchy and enabled.
  bool IsActiveAndEnabled() const;

  // Starts a routine owned by this component: it ends when the object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle) { handle.Stop(); }
  void StopAllRoutines();

  // Repeating calls by name, on game time: the first after `delay`, then every `period` seconds (a period of 0
  // calls once). They belong to the component like its routines, so they end when its object is deactivated.
  void InvokeRepeating(const std::string& name, std::function<void()> call, float delay, float period);
  void Invoke(const std::string& name, std::function<void()> call, float delay) {
    InvokeRepeating(name, std::move(call), delay, 0);
  }
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  // After every Update, routine, tween and animation of the frame (followers, cameras).
  virtual void LateUpdate(float /*dt*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Components that need Update call this (usually in their constructor or Awake).
  void WantUpdate() { wantsUpdate_ = true; }
  void WantLateUpdate() { wantsLateUpdate_ = true; }

 private:
  friend class Object;
  friend class World;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool wantsUpdate_ = false;
  bool wantsLateUpdate_ = false;
  bool startQueued_ = false;
  bool updateRegistered_ = false;
  std::vector<std::pair<std::string, RoutineHandle>> invokes_;
};

}  // namespace eng
