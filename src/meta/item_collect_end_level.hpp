// Stands in for the end-of-level reward flyer until its own unit lands: shown at a point, it arrives at its
// display point at once and says so.
#pragma once
#include <functional>

#include "engine/log/trace.hpp"
#include "engine/scene/world.hpp"

class ItemCollectEndLevel : public eng::Component {
 public:
  void Show(float x, float y, std::function<void()> callback) {
    GetObject().SetActive(true);
    GetObject().SetPosition({x, y, 0});
    eng::Trace::Emit("animation", "ItemCollectEndLevel", {{"item", GetObject().Name()}});
    if (callback) callback();
  }
};
