/*
 * Lights, pops and fades the treat drawn over a dim outline. SetState and GetStateNew act on the
 * object of the lit renderer, while SetOpacity tints both renderers. Each goes through Required,
 * so an unset renderer throws a logic_error naming the object's path and the field.
 */
#include "meta/item_collect_on_monster.hpp"

#include "engine/assets/type_registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"

namespace {
const bool registered = eng::RegisterComponent<ItemCollectOnMonster>("ItemCollectOnMonster", [](auto& t) {
  t.Field("inActiveSR", &ItemCollectOnMonster::inActiveSR);
  t.Field("activeSR", &ItemCollectOnMonster::activeSR);
});

eng::SpriteRenderer& Required(const eng::Handle<eng::SpriteRenderer>& r, const eng::Component& owner,
                              const char* field) {
  if (!r)
    throw std::logic_error("ItemCollectOnMonster '" + owner.GetObject().Path() + "': " + field +
                           " is not set");
  return *r;
}
}  // namespace

void ItemCollectOnMonster::SetState(bool isActive) {
  Required(activeSR, *this, "activeSR").GetObject().SetActive(isActive);
}

void ItemCollectOnMonster::GetStateNew() {
  eng::Object& lit = Required(activeSR, *this, "activeSR").GetObject();
  lit.SetActive(true);
  lit.SetLocalScale({1, 1, 1});
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  // From the scale of 1 set above, 0.15 s up to 2.5 and 0.15 s back to 2. SetState leaves the
  // scale alone.
  tweens.Sequence().Append(tweens.Scale(lit, 2.5f, 0.15f)).Append(tweens.Scale(lit, 2.f, 0.15f)).Target(lit);
}

void ItemCollectOnMonster::SetOpacity(float ratio) {
  whiteColor.a = ratio;
  Required(inActiveSR, *this, "inActiveSR").color = whiteColor;
  Required(activeSR, *this, "activeSR").color = whiteColor;
}
