// Pans the home screen's camera slowly from side to side between the bounds of the home background's touch
// plane while it is enabled; each time it is switched on it sets off in a direction drawn at random.
#pragma once
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

namespace eng {
class Camera;
class TouchPlane;
}  // namespace eng

class CameraMovementFelling : public eng::Component {
 public:
  float speedMovement = 0;  // world units per second
  eng::Handle<eng::TouchPlane> touchPlane;
  bool isRight = false;
  eng::Handle<eng::Camera> camera;
  float leftPointCamera = 0;   // world x of the screen's left edge, measured each frame
  float rightPointCamera = 0;  // and of its right edge

  // One frame's step; the turn is decided on the edges measured before the step.
  void MovementFelling(float dt);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update(float dt) override { MovementFelling(dt); }
};
