/*
 * Links a sound slot in content to the library that makes its clip. Reading checks that the recipe
 * exists but synthesises nothing; that is left to Resolve or Preload.
 */
#include "engine/audio/audio_clip_ref.hpp"

#include "engine/audio/audio_library.hpp"
#include "engine/scene/world.hpp"

namespace eng {

ClipRef AudioClipRef::Resolve(AudioLibrary& library) const {
  if (empty()) return nullptr;
  return library.GetOrLoadNow(recipe_);
}

void AudioClipRef::Preload(AudioLibrary& library) const {
  if (!empty()) library.Request(recipe_);
}

void Codec<AudioClipRef>::Read(const Value& v, AudioClipRef& out, BuildContext& ctx) {
  const std::string& recipe = v.AsString();
  if (recipe.empty())
    throw v.Error(out.slot_, "a sound slot names a recipe; leave the slot out while it has none");
  auto* library = ctx.GetWorld().FindService<AudioLibrary>();
  if (!library) throw v.Error(recipe, "sounds are not available here");
  if (!library->HasRecipe(recipe))
    throw v.Error(recipe, "no sound recipe '" + recipe + "' (sounds/" + recipe + ".yaml)");
  // Assigned last, so a read that throws leaves the slot's earlier recipe in place.
  out.recipe_ = recipe;
}

}  // namespace eng
