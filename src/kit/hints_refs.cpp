/*
 * Shows one hint step by trying its handles in a fixed order and passing the first that resolves,
 * with the target, to the hint hand.
 */
#include "kit/hints_refs.hpp"

#include <stdexcept>

#include "engine/assets/type_registry.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "kit/character.hpp"
#include "kit/hint_controll.hpp"

namespace {
const bool registered = eng::RegisterRecord<HintsRefs>("HintsRefs", [](auto& t) {
  t.Field("resultSpriteRenderer", &HintsRefs::resultSpriteRenderer);
  t.Field("resultCharacter", &HintsRefs::resultCharacter);
  t.Field("pointTarget", &HintsRefs::pointTarget);
  t.Field("isDone", &HintsRefs::isDone);
});
}  // namespace

void HintsRefs::ShowOn(HintControll& hint) const {
  eng::Object* target = pointTarget.get();
  // All three kinds of hint need the target, so it is checked before any of them is begun.
  if (!target) throw std::logic_error("a hint step without the point it shows");
  // With both a picture and a figure set, the picture wins and the figure is ignored.
  if (eng::SpriteRenderer* sprite = resultSpriteRenderer.get())
    hint.ShowHintSpriteRenderer(*sprite, *target);
  else if (Character* figure = resultCharacter.get())
    hint.ShowHintSkeleton(*figure, *target);
  else
    hint.ShowHintClick(*target);
}
