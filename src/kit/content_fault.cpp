/*
 * Turns a missing template part into a thrown ContentError that points at the template to edit.
 * The figure check resolves the handle first, then looks each act up in the skeleton's data, and
 * every failure ends in the same throw, so a caller that gets a reference back has a figure with
 * all the acts it asked for.
 */
#include "kit/content_fault.hpp"

#include "engine/assets/loader.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "kit/character.hpp"

namespace kit {

void MissingPart(const eng::Component& owner, const std::string& part) {
  // The template an object (or its nearest ancestor) was built from names the file to fix.
  std::string file;
  // The nearest template wins: the walk up the parents stops at the first file name that is not
  // empty. If there is none up to the root, the error goes out with an empty file but still
  // carries the object's path.
  for (const eng::Object* o = &owner.GetObject(); o && file.empty(); o = o->Parent())
    if (auto source = eng::SourceTemplateOf(*o)) file = source->File().string();
  throw eng::ContentError(file, 0, part,
                          "'" + owner.GetObject().Path() + "' needs a " + part + " and has none");
}

Character& RequiredFigure(const eng::Handle<Character>& figure, const eng::Component& owner,
                          const std::string& field, std::initializer_list<const char*> acts) {
  Character& character = Required(figure, owner, field);
  const auto& data = character.Skeleton().skeletonData;
  // A figure without skeleton data is reported as lacking the first act; with an empty list the
  // data is not looked at.
  for (const char* act : acts)
    if (!data || !data->FindAnimation(act))
      MissingPart(owner, std::string("animation '") + act + "' on " + character.GetObject().Path());
  return character;
}

}  // namespace kit
