// Draws the particle effect of its own object on the screen canvas, over the screens, instead of among the
// scene's objects (which every canvas covers): a screen's confetti. The effect itself stays an ordinary
// ParticleSystem, played and tuned as any other; its units are canvas units here, since it lives under the
// canvas. Its drawing in the scene is switched off.
#pragma once
#include "engine/draw/particle_system.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/ui_graphic.hpp"

class ParticlesOnCanvas : public eng::Component, public eng::UiDrawable {
 public:
  eng::Handle<eng::ParticleSystem> particleSystem;  // found on the object when not given

  void DrawUi(eng::UiDrawContext& ctx) const override;

 protected:
  void Awake() override;
};
