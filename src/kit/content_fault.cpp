#include "kit/content_fault.hpp"

#include "engine/assets/loader.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "kit/character.hpp"

namespace kit {

void MissingPart(const eng::Component& owner, const std::string& part) {
  // The template an object (or its nearest ancestor) was built from names the file to fix.
  std::string file;
  for (const eng::Object* o = &owner.GetObject(); o && file.empty(); o = o->Parent())
    if (auto source = eng::SourceTemplateOf(*o)) file = source->File().string();
  throw eng::ContentError(file, 0, part,
                          "'" + owner.GetObject().Path() + "' needs a " + part + " and has none");
}

void RequireActs(const eng::Handle<Character>& figure, const eng::Component& owner, const std::string& field,
                 std::span<const char* const> acts) {
  const auto* skeleton = Required(figure, owner, field).GetObject().Get<eng::SkeletonAnimation>();
  if (!skeleton || !skeleton->skeletonData) MissingPart(owner, field + " rig");
  for (const char* act : acts)
    if (!skeleton->skeletonData->FindAnimation(act))
      MissingPart(owner, "animation '" + std::string(act) + "' on " + figure->GetObject().Path());
}

}  // namespace kit
