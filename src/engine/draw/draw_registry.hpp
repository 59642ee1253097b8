// The world's list of live renderers and sprite masks, kept as they are enabled and disabled, so drawing a
// frame never walks the object tree. Installed into the world on first use.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/system.hpp"

namespace eng {

class RendererComponent;
class SpriteMask;
class World;

class DrawRegistry : public System {
 public:
  static DrawRegistry& Of(World& world);

  // Last of all: installing it from inside another system's tick then never shifts the systems still to run.
  Phase GetPhase() const override { return Phase::Audio; }
  void Tick(World&) override {}

  void Add(RendererComponent& renderer);
  void Remove(RendererComponent& renderer);
  void Add(SpriteMask& mask);
  void Remove(SpriteMask& mask);

  // Live renderers in the order they were first listed (tree order for a tree built from content).
  std::span<RendererComponent* const> Renderers() const { return renderers_; }
  std::span<SpriteMask* const> Masks() const { return masks_; }

 private:
  std::vector<RendererComponent*> renderers_;
  std::vector<SpriteMask*> masks_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace eng
