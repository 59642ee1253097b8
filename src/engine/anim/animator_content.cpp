#include <fmt/format.h>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_codec.hpp"
#include "engine/assets/asset_db.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/scene/world.hpp"

namespace eng {

namespace {

// Controllers parsed so far, by the file they came from; the asset database keeps the files alive.
struct CachedController {
  std::weak_ptr<const ObjectTemplate> file;
  std::shared_ptr<const AnimatorController> controller;
};
std::map<const ObjectTemplate*, CachedController>& ControllerCache() {
  static std::map<const ObjectTemplate*, CachedController> cache;
  return cache;
}

const bool registered = [] {
  return RegisterComponent<Animator>("Animator", [](auto& t) {
    t.Field("controller", &Animator::controller);
    t.Field("speed", &Animator::speed);
    t.Field("events", &Animator::events);
    t.Operation("Play", &Animator::Play);
    t.Operation("SetSpeed", &Animator::SetSpeed);
  });
}();

}  // namespace

void Codec<std::shared_ptr<const AnimatorController>>::Read(const Value& v,
                                                            std::shared_ptr<const AnimatorController>& out,
                                                            BuildContext& ctx) {
  out.reset();
  if (v.IsNull()) return;
  const std::string& path = v.AsString();
  auto* assets = ctx.GetWorld().FindService<AssetDb>();
  if (!assets)
    throw v.Error(path, fmt::format("cannot read the controller '{}': no asset database here", path));
  std::shared_ptr<const ObjectTemplate> file;
  try {
    file = assets->Template(path);
  } catch (const ContentError& e) {
    // A missing file: say so where it is named.
    if (e.Line() == 0) throw v.Error(path, fmt::format("no animator controller '{}'", path));
    throw;
  }
  auto& cached = ControllerCache()[file.get()];
  if (cached.file.lock() != file || !cached.controller) {
    cached.file = file;
    cached.controller = std::make_shared<const AnimatorController>(ReadAnimatorController(file->Root()));
  }
  out = cached.controller;
}

void Codec<std::map<std::string, Event, std::less<>>>::Read(const Value& v,
                                                            std::map<std::string, Event, std::less<>>& out,
                                                            BuildContext& ctx) {
  out.clear();
  // Each event is read in place: its bindings are resolved once the tree is built, into this very map entry.
  for (const auto& entry : v.Map()) ReadEvent(entry.value, out[entry.key], ctx);
}

}  // namespace eng
