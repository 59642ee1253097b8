// The start-up sequence of the first scene: shows the loading bar, loads the gameplay scene in the background
// and lets it become active at once on the very first launch, or only when the bar has reached 100 % later on.
#pragma once
#include <memory>

#include "core/information_project.hpp"
#include "engine/assets/scene_manager.hpp"
#include "engine/scene/camera.hpp"

class LoadToGamePlay : public eng::Component {
 public:
  eng::Handle<eng::Camera> cameraLoadingScene;
  eng::Handle<eng::Object> enviroments;
  InformationProjectRef informationProject;

  void LoadToGameplay();

 protected:
  void Awake() override;
  void Start() override { LoadToGameplay(); }

 private:
  void WhenAtTarget();
  void WhenAtEnd();
  std::shared_ptr<eng::SceneLoadOperation> load_;
};
