// The touch package's spawn-under-the-finger component with the game's pool: every item it puts under a
// finger (an apple from the box) is a copy of one template item, and a copy that has been switched off is
// handed out again instead of making another. Copies that were destroyed leave the pool, so they are never
// handed out.
#pragma once
#include <vector>

#include "engine/touch/spawn_with_finger.hpp"

class SpawnWithFinger : public eng::SpawnWithFinger {
 public:
  eng::Handle<eng::Object> prefab;  // the template item, built from content
  std::vector<eng::Handle<eng::Object>> listPoolingObjectSpawn;

 protected:
  void Awake() override;

 private:
  eng::Object* TakeFromPool();
};
