#include "kit/spawn_with_finger.hpp"

#include <algorithm>

#include "engine/assets/asset_db.hpp"
#include "engine/assets/loader.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/draw/renderer_component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/touch/selectable.hpp"
#include "kit/content_fault.hpp"

namespace {
// The package's own component keeps its content name; this one adds the pool's template item.
const bool registered = eng::RegisterComponent<SpawnWithFinger>("PooledSpawnWithFinger", [](auto& t) {
  t.Field("prefab", &SpawnWithFinger::prefab);
  t.Field("pixelOffset", &SpawnWithFinger::pixelOffset);
  t.Field("worldOffset", &SpawnWithFinger::worldOffset);
  t.Field("dragAfterSpawn", &SpawnWithFinger::dragAfterSpawn);
  t.Field("selectOnSpawn", &SpawnWithFinger::selectOnSpawn);
  t.Field("selector", &SpawnWithFinger::selector);
  t.Field("onSpawned", &SpawnWithFinger::onSpawned);
});
}  // namespace

void SpawnWithFinger::Awake() {
  provideItem = [](eng::SpawnWithFinger& self) { return static_cast<SpawnWithFinger&>(self).TakeFromPool(); };
}

eng::Object* SpawnWithFinger::TakeFromPool() {
  std::erase_if(listPoolingObjectSpawn, [](const eng::Handle<eng::Object>& item) { return !item; });
  for (auto& item : listPoolingObjectSpawn)
    if (!item->ActiveSelf()) return item.get();
  eng::Object& source = kit::Required(prefab, *this, "prefab");
  // Copies may name other files (`use:`), which the asset database reads.
  const eng::AssetDb* db = GetWorld().FindService<eng::AssetDb>();
  eng::BuildOptions options = db ? db->Options() : eng::BuildOptions{};
  options.scene = source.GetScene();
  options.activate = false;
  eng::Object* copy = eng::Instantiate(GetWorld(), source, options);
  if (!copy)
    throw std::logic_error("the spawner '" + GetObject().Path() + "' has a prefab not built from content");
  // The level sets its own sorting layer and masking on what it holds when it comes on screen; a copy made
  // afterwards draws as its template does, not on the default layer under the level's backdrop.
  std::vector<eng::RendererComponent*> from, to;
  source.GetAllInChildren(from, true);
  copy->GetAllInChildren(to, true);
  for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
    to[i]->sortingLayer = from[i]->sortingLayer;
    to[i]->maskInteraction = from[i]->maskInteraction;
  }
  listPoolingObjectSpawn.emplace_back(copy);
  return copy;
}
