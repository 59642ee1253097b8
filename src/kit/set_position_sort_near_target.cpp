/*
 * Measures on a repeating call how far each holder is from the target, and makes its object a
 * child of the nearest one. Start builds a list of colliders that runs parallel to objectsSort,
 * and Allowed consults it when only holders with an enabled collider may be chosen. The results of
 * the last check stay in rangleArray, indexMin and objectMin.
 */
#include "kit/set_position_sort_near_target.hpp"

#include "engine/assets/type_registry.hpp"
#include "engine/scene/object.hpp"
#include "kit/content_fault.hpp"

namespace {
const bool registered =
    eng::RegisterComponent<SetPositionSortNearTarget>("SetPositionSortNearTarget", [](auto& t) {
      t.Field("targetObject", &SetPositionSortNearTarget::targetObject);
      t.Field("objectsSort", &SetPositionSortNearTarget::objectsSort);
      t.Field("timeDelayCheckNext", &SetPositionSortNearTarget::timeDelayCheckNext);
      t.Field("sortWithObjectRequieCollider", &SetPositionSortNearTarget::sortWithObjectRequieCollider);
      t.Operation("SortUpdate", &SetPositionSortNearTarget::SortUpdate);
    });
}  // namespace

void SetPositionSortNearTarget::Start() {
  // SortUpdate indexes the list without a bounds check, so it needs at least one holder.
  if (objectsSort.empty()) kit::MissingPart(*this, "holder in objectsSort");
  rangleArray.assign(objectsSort.size(), 0.f);
  collider2DsObjectSort.clear();
  for (auto& holder : objectsSort) {
    eng::Collider* c = holder ? holder->GetInChildren<eng::Collider>(true) : nullptr;
    if (sortWithObjectRequieCollider && !c) kit::MissingPart(*this, "collider under every holder");
    // An entry is added even when there is no collider, so that index i means the same holder in
    // both lists.
    collider2DsObjectSort.emplace_back(c);
  }
}

void SetPositionSortNearTarget::OnEnable() {
  // A repeating call ends with the object's deactivation, so each activation starts a fresh one.
  InvokeRepeating(
      "SortUpdate",
      [self = eng::Handle<SetPositionSortNearTarget>(this)] {
        if (self) self->SortUpdate();
      },
      0.1f, timeDelayCheckNext);
}

bool SetPositionSortNearTarget::Allowed(size_t i) const {
  if (!sortWithObjectRequieCollider) return true;
  // An index beyond the list, as for a holder added after Start, counts as having no collider and
  // is not allowed.
  const eng::Collider* c = i < collider2DsObjectSort.size() ? collider2DsObjectSort[i].get() : nullptr;
  return c && c->Enabled();
}

void SetPositionSortNearTarget::SortUpdate() {
  const eng::Vec2 target = kit::Required(targetObject, *this, "targetObject").Position().xy();
  // Holders may have been added or removed since the last check, so the size is matched each time.
  rangleArray.resize(objectsSort.size());
  for (size_t i = 0; i < objectsSort.size(); ++i)
    rangleArray[i] = objectsSort[i] ? (objectsSort[i]->Position().xy() - target).Length() : 0.f;
  indexMin = 0;
  // The search must begin at an allowed holder. If holder 0 were barred at distance 1 and holder 1
  // allowed at distance 3, starting from 0 would keep the barred one, since 3 is not less than 1.
  if (sortWithObjectRequieCollider)
    for (size_t i = 0; i < objectsSort.size(); ++i)
      if (Allowed(i)) {
        indexMin = int(i);
        break;
      }
  // Strictly nearer: of two holders at the same distance the earlier one keeps the object.
  for (size_t j = 0; j < objectsSort.size(); ++j)
    if (rangleArray[j] < rangleArray[size_t(indexMin)] && Allowed(j)) indexMin = int(j);
  // Distances of 3, 1 and 1 with all holders allowed lead to index 1 here.
  objectMin = objectsSort[size_t(indexMin)];
  eng::Object& holder = kit::Required(objectMin, *this, "holder in objectsSort");
  GetObject().SetParent(&holder, eng::Object::Keep::WorldPosition);
  // This puts the object exactly on the holder's origin, so the world position kept by SetParent
  // does not last beyond this line. It happens at each check, even when the holder has not
  // changed.
  GetObject().SetLocalPosition({0, 0, 0});
}
