// The base of the scene managers: the first instance of a manager type becomes its static instance, a later copy
// removes its own scene object. The instance is a weak handle, so it reads empty once its world is gone.
#pragma once
#include "engine/scene/world.hpp"

template <class T>
class Singleton : public eng::Component {
 public:
  static T* Instance() { return instance_.get(); }

 protected:
  // Derived creation handlers call this first and stop when it returns false (this copy is being removed).
  bool AwakeSingleton() {
    if (instance_ && instance_.get() != static_cast<T*>(this)) {
      GetWorld().Destroy(GetObject());
      return false;
    }
    instance_ = static_cast<T*>(this);
    return true;
  }
  void Awake() override { AwakeSingleton(); }

 private:
  static inline eng::Handle<T> instance_;
};
