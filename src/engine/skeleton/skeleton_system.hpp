// Advances every enabled figure once a frame at Phase::Animation, on the game clock (or the real clock for a
// figure that asks for it), and gathers their pictures for the drawing side. Figures register themselves
// while enabled; the first one installs the system in its world.
#pragma once
#include <vector>

#include "engine/scene/handle.hpp"
#include "engine/scene/system.hpp"
#include "engine/skeleton/draw_item.hpp"

namespace eng {

class SkeletonAnimation;
class World;

class SkeletonSystem : public System {
 public:
  Phase GetPhase() const override { return Phase::Animation; }
  void Tick(World& world) override;

  // The world's system, installed on first use.
  static SkeletonSystem& Of(World& world);
  void Register(SkeletonAnimation& figure);
  void Unregister(SkeletonAnimation& figure);

  // The pictures of every registered figure drawn on `surface`, figure by figure in registration order.
  void CollectDrawItems(DrawSurface surface, std::vector<SkeletonDrawItem>& out) const;

 private:
  std::vector<Handle<SkeletonAnimation>> figures_;
};

}  // namespace eng
