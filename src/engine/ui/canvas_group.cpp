/*
 * Walks from the object up through its parents until an enabled group forbids interaction.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/scene/object.hpp"

namespace eng {

bool GroupsAllowInteraction(const Object& object) {
  for (const Object* o = &object; o; o = o->Parent())
    if (const auto* g = o->Get<CanvasGroup>(); g && g->Enabled() && !g->interactable) return false;
  return true;
}

}  // namespace eng
