/*
 * Drives one decor place through its sprite renderer. The methods are const because they change
 * the renderer or the camera and not the record itself. Each dereferences itemSR at once, so it
 * must refer to a live renderer before the call.
 */
#include "core/data_point_of_decor.hpp"

#include <stdexcept>

#include "engine/assets/type_registry.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"

namespace {

const bool registered = eng::RegisterRecord<DataPointOfDecor>("DataPointOfDecor", [](auto& t) {
  t.Field("decorId", &DataPointOfDecor::decorId);
  t.Field("itemSR", &DataPointOfDecor::itemSR);
});

}  // namespace

void DataPointOfDecor::SetSprite(const ItemDecorDataInfor& item) const {
  eng::SpriteRenderer& renderer = *itemSR;
  if (item.sprite.empty()) {
    renderer.GetObject().SetActive(false);
    return;
  }
  renderer.GetObject().SetActive(true);
  renderer.sprite = item.sprite;
}

void DataPointOfDecor::MakeEffectGetNewItem() const {
  eng::SpriteRenderer& renderer = *itemSR;
  auto& tweens = renderer.GetWorld().Get<eng::TweenSystem>();
  // The blink outlives this call, so its getter and setter test a handle on each step.
  const eng::Handle<eng::SpriteRenderer> h(renderer);
  auto get = [h] { return h ? h->color.a : 0.f; };
  auto set = [h](float a) {
    if (h) h->color.a = a;
  };
  // One loop takes 0.2 s, so the two last 0.4 s and end at full opacity.
  tweens.Sequence()
      .Append(tweens.Fade(get, set, 0.5f, 0.1f))
      .Append(tweens.Fade(get, set, 1.f, 0.1f))
      .Loops(2)
      .Target(renderer);
}

void DataPointOfDecor::FocusToItemDecor() const {
  eng::SpriteRenderer& renderer = *itemSR;
  eng::World& world = renderer.GetWorld();
  eng::Camera* camera = eng::Camera::Main(world);
  if (!camera) throw std::logic_error("no camera to bring over the decor place");
  const eng::Vec3 at = renderer.GetObject().Position();
  // Only x and y come from the place; z is fixed at -10.
  world.Get<eng::TweenSystem>().Move(camera->GetObject(), {at.x, at.y, -10}, 0.15f).Ease(eng::Ease::Linear);
}
