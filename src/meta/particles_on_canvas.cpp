#include "meta/particles_on_canvas.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/assets/type_registry.hpp"
#include "engine/scene/object.hpp"

namespace {
const bool registered = eng::RegisterComponent<ParticlesOnCanvas>(
    "ParticlesOnCanvas", [](auto& t) { t.Field("particleSystem", &ParticlesOnCanvas::particleSystem); });
constexpr float kDegreesPerRadian = 57.2957795f;
}  // namespace

void ParticlesOnCanvas::Awake() {
  if (!particleSystem) particleSystem = GetObject().Get<eng::ParticleSystem>();
  if (!particleSystem)
    throw std::logic_error("ParticlesOnCanvas '" + GetObject().Path() + "' has no ParticleSystem");
  // The canvas draws it; a second copy among the scene's objects would only show through a see-through
  // screen.
  particleSystem->SetOpacity(0);
}

void ParticlesOnCanvas::DrawUi(eng::UiDrawContext& ctx) const {
  const eng::ParticleSystem* ps = particleSystem.get();
  if (!ps || ps->Particles().empty() || ps->sprite.file.empty()) return;
  const eng::Vec2 picture = ps->sprite.size;
  const float aspect = picture.x > 0 ? picture.y / picture.x : 1;
  // Particles live in world space; the context maps this object's own space to the screen.
  const eng::Affine worldToLocal = GetObject().WorldMatrix().Inverse();
  for (const eng::ParticleSystem::Particle& p : ps->Particles()) {
    const float t = p.age / p.lifetime;
    const float w = p.size * ps->sizeOverLife.At(t);
    if (w <= 0) continue;
    const float h = w * aspect;
    eng::Color c = ps->colorOverLife.At(t);
    c = {c.r * p.color.r, c.g * p.color.g, c.b * p.color.b, c.a * p.color.a * ps->alphaOverLife.At(t)};
    const float heading = ps->alongVelocity && (p.velocity.x != 0 || p.velocity.y != 0)
                              ? std::atan2(p.velocity.y, p.velocity.x) * kDegreesPerRadian
                              : 0;
    // The unit square (y down, as the picture is) centred on the particle, turned and sized.
    const eng::Affine unitToLocal =
        eng::Affine::TRS(worldToLocal.Apply(p.position), p.rotation + heading, {1, 1}) *
        eng::Affine{w, 0, 0, -h, -w / 2, h / 2};
    const eng::Affine unitToScreen = ctx.toScreen * unitToLocal;
    eng::UiDrawCommand& cmd = ctx.Add(eng::UiDrawKind::Picture, GetObject(), c);
    cmd.picture = ps->sprite.file;
    cmd.box = unitToScreen;
    cmd.wholePicture = true;
    const eng::Vec2 p00 = unitToScreen.Apply({0, 0}), p10 = unitToScreen.Apply({1, 0});
    const eng::Vec2 p01 = unitToScreen.Apply({0, 1}), p11 = unitToScreen.Apply({1, 1});
    cmd.triangles = {{p00, {0, 0}}, {p10, {1, 0}}, {p11, {1, 1}},
                     {p00, {0, 0}}, {p11, {1, 1}}, {p01, {0, 1}}};
  }
}
