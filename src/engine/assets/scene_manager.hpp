// Loads scenes additively in the background: the content and its pictures load while `progress` runs to 0.9;
// with activation held the scene waits there, and once allowed it is built and activated (`progress` 1, done).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_db.hpp"
#include "engine/scene/system.hpp"

namespace eng {

struct SceneLoadOperation {
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
  std::string error;  // set when the scene failed to load; the operation never completes then
};

class SceneManager : public System {
 public:
  explicit SceneManager(AssetDb& db) : db_(db) {}
  Phase GetPhase() const override { return Phase::Late; }
  void Tick(World& world) override;

  // Loads "scenes/<name>.yaml" beside the scenes already loaded.
  std::shared_ptr<SceneLoadOperation> LoadSceneAdditiveAsync(const std::string& name);
  // Loads and builds a scene at once (start-up of the first scene, tests).
  Scene& LoadSceneNow(World& world, const std::string& name);

 private:
  struct Pending {
    std::string name;
    std::shared_ptr<SceneLoadOperation> op;
    std::shared_ptr<AsyncLoad> load;
  };
  AssetDb& db_;
  std::vector<Pending> pending_;
};

}  // namespace eng
