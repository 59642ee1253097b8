#include "engine/assets/scene_manager.hpp"

#include <stdexcept>

#include "engine/log/log.hpp"
#include "engine/scene/world.hpp"

namespace eng {

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAdditiveAsync(const std::string& name) {
  auto op = std::make_shared<SceneLoadOperation>();
  pending_.push_back({name, op, db_.LoadAsync("scenes/" + name + ".yaml", false)});
  return op;
}

Scene& SceneManager::LoadSceneNow(World& world, const std::string& name) {
  auto tmpl = db_.Template("scenes/" + name + ".yaml");
  Scene& scene = world.CreateScene(name);
  BuildOptions options = db_.Options();
  options.scene = &scene;
  BuildFromTemplate(world, tmpl, options);
  return scene;
}

void SceneManager::Tick(World& world) {
  db_.Poll();
  for (auto& p : pending_) {
    // A scene is the game's own content: one that cannot be read stops the game with the reason, rather
    // than leaving the player in front of a loading bar that never fills.
    if (p.load->failed) {
      p.op->error = p.load->error;
      throw std::runtime_error("scene '" + p.name + "' failed to load: " + p.load->error);
    }
    p.op->progress = std::min(p.load->progress, 0.9f);
    if (!p.load->done || !p.op->allowSceneActivation) continue;
    Scene& scene = world.CreateScene(p.name);
    BuildOptions options = db_.Options();
    options.scene = &scene;
    BuildFromTemplate(world, p.load->result, options);
    p.op->progress = 1;
    p.op->isDone = true;
  }
  std::erase_if(pending_, [](const Pending& p) { return p.op->isDone; });
}

}  // namespace eng
