/*
 * Lights or hides one skull and flies a picture of it to a world point. MoveToTarget gets the
 * flyer from Copy, which builds it once and keeps it in cloneObject, then turns the skull's own
 * image off and runs three tweens together on the copy. Each flight starts again from the skull's
 * position at scale 1.
 */
#include "meta/item_skull_on_complete_ui.hpp"

#include <stdexcept>
#include <string>

#include "engine/assets/asset_db.hpp"
#include "engine/assets/loader.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "meta/laid_out_move.hpp"

namespace {
const bool registered = eng::RegisterComponent<ItemSkullOnCompleteUI>(
    "ItemSkullOnCompleteUI", [](auto& t) { t.Field("imageSkull", &ItemSkullOnCompleteUI::imageSkull); });
}  // namespace

void ItemSkullOnCompleteUI::SetState(bool state) {
  isActive = state;
  // Only the image is switched, not the object, because the flying copy is a child of this object.
  if (imageSkull) imageSkull->SetEnabled(state);
}

eng::Object& ItemSkullOnCompleteUI::Copy() {
  if (cloneObject) return *cloneObject;
  const eng::AssetDb* db = GetWorld().FindService<eng::AssetDb>();
  eng::BuildOptions options = db ? db->Options() : eng::BuildOptions{};
  options.scene = GetObject().GetScene();
  options.parent = &GetObject();
  // Built inactive, so it is centred and lit before MoveToTarget first shows it.
  options.activate = false;
  eng::Object* copy = eng::Instantiate(GetWorld(), GetObject(), options);
  if (!copy) throw std::logic_error("ItemSkullOnCompleteUI '" + GetObject().Path() + "' is not content");
  copy->SetName("Flying");
  // The copy is only a picture: it lies centred on the skull and shows it lit.
  if (auto* own = copy->Get<ItemSkullOnCompleteUI>()) own->SetEnabled(false);
  if (auto* rt = copy->Get<eng::RectTransform>()) {
    rt->SetAnchor({0.5f, 0.5f});
    rt->anchoredPosition = {};
  }
  if (auto* image = copy->Get<eng::UiImage>()) {
    // The skull's image may be off when the copy is made.
    image->SetEnabled(true);
    image->raycastTarget = false;
  }
  cloneObject = copy;
  return *copy;
}

void ItemSkullOnCompleteUI::MoveToTarget(eng::Vec2 target, std::function<void()> callback) {
  eng::Object& copy = Copy();
  SetState(false);
  copy.SetActive(true);
  copy.SetLocalScale({1, 1, 1});
  const eng::Vec3 from = GetObject().Position();
  laid_out::SetPosition(copy, from.xy());
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  const eng::Handle<eng::Object> flying(copy);
  // Halfway in time, at 0.3 s, x has covered a quarter of its way and y three quarters, which
  // bends the path.
  tweens.Sequence()
      .Append(laid_out::MoveX(tweens, copy, target.x, durationMove).Ease(eng::Ease::InQuad))
      .Join(laid_out::MoveY(tweens, copy, target.y, durationMove).Ease(eng::Ease::OutQuad))
      .Join(tweens.ShakeScale(copy, durationMove, 1.1f, 10, 90, eng::Fading::Out).Ease(eng::Ease::Linear))
      .Id("MoveTo" + std::to_string(GetObject().InstanceId()))
      .Target(copy)
      .OnComplete([flying, cb = std::move(callback)] {
        // Hidden before the callback runs, so a callback that starts another flight does not have
        // its copy switched off afterwards.
        if (flying) flying->SetActive(false);
        if (cb) cb();
      });
}
