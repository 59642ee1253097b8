// The world owns the scenes, the clock, the routine runner and the installed systems, and steps one frame at a
// time. It is the one place that calls component lifecycle handlers, so their order is the same everywhere.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/system.hpp"

namespace eng {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Clock& GetClock() { return clock_; }
  const Clock& GetClock() const { return clock_; }
  RoutineRunner& Routines() { return routines_; }

  // Scenes. The first scene created is the one new root objects go to unless told otherwise.
  Scene& CreateScene(std::string name);
  Scene* FindScene(std::string_view name) const;
  void UnloadScene(Scene& scene);
  Scene& ActiveScene() const;
  void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
  // Finds an object by "Scene/root/child" or "root/child" in any scene; nullptr when missing.
  Object* FindObject(std::string_view path) const;

  // Creates an active object under `parent` (or at the root of `scene`, or of the active scene).
  Object& CreateObject(std::string name, Object* parent = nullptr, Scene* scene = nullptr);
  // Marks the object and its subtree destroyed at once (handles read empty, OnDisable and OnDestroy run);
  // the memory is freed at the end of the frame.
  void Destroy(Object& object);
  void Destroy(Handle<Object> object) {
    if (auto* o = object.get()) Destroy(*o);
  }

  // Systems.
  template <class T, class... Args>
  T& Install(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    systemsByType_[std::type_index(typeid(T))] = s.get();
    AddSystem(std::move(s));
    return ref;
  }
  template <class T>
  T* Find() const {
    auto it = systemsByType_.find(std::type_index(typeid(T)));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <class T>
  T& Get() const {
    if (T* t = Find<T>()) return *t;
    throw std::logic_error(std::string("engine system not installed: ") + typeid(T).name());
  }

  // Services the app owns and hands in (preferences, assets, audio, the display), found by type.
  template <class T>
  void Provide(T* service) {
    services_[std::type_index(typeid(T))] = service;
  }
  template <class T>
  T* FindService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <class T>
  T& Service() const {
    if (T* t = FindService<T>()) return *t;
    throw std::logic_error(std::string("service not provided: ") + typeid(T).name());
  }

  // One frame: advance the clock by `seconds` of real time, then input, Start, Update, routines, tweens,
  // animation, late systems, and the end-of-frame destruction.
  void Step(double seconds);
  int NextInstanceId() { return ++lastInstanceId_; }

 private:
  friend class Object;
  friend class Component;
  void AddSystem(std::unique_ptr<System> s);
  void QueueStart(Component& c);
  void RegisterUpdate(Component& c);
  void RunStarts();
  void RunUpdates(float dt);
  void RunLateUpdates(float dt);
  void FlushDestroyed();
  void CallEnable(Component& c);
  void CallDisable(Component& c);

  Clock clock_;
  RoutineRunner routines_{clock_};
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  std::vector<std::unique_ptr<System>> systems_;
  std::unordered_map<std::type_index, System*> systemsByType_;
  std::unordered_map<std::type_index, void*> services_;
  std::vector<Handle<Component>> startQueue_;
  std::vector<Handle<Component>> updaters_;
  std::vector<Handle<Component>> lateUpdaters_;
  std::vector<Handle<Object>> destroyQueue_;
  std::vector<Object*> pendingFree_;
  int lastInstanceId_ = 0;
};

}  // namespace eng
