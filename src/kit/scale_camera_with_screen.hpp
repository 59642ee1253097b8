// Fits the main camera so that exactly the scene's width (10 units) shows on any phone screen, switches
// the UI canvases to match the screen's height on screens wider than 9:16 (its width otherwise), and shrinks
// chosen objects on such wide screens. Its shrink factor corrects the offsets of the monster's screen and the
// tutorial hand. It fits again whenever the screen changes size.
//
// On a screen wider than 9:16 (a tablet) the width alone would cut the scene's height short, while the HUD
// and the banner keep their share of the screen's height, so they would cover the top of the stage and its
// floor. There the view widens, up to `sceneWidthMax`, towards the whole height of the 9:16 frame.
#pragma once
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

namespace eng {
class Camera;
class Canvas;
class Object;
}  // namespace eng

class ScaleCameraWithScreen : public eng::Component {
 public:
  // An object shrunk on wide screens, from its scale at the design aspect.
  struct ObjectScaleInfor {
    eng::Handle<eng::Object> objectScale;
    eng::Vec2 scaleDefault{1, 1};
    void ScaleUpdate(float ratioScale);
  };

  static constexpr float kDesignAspect = 0.5625f;  // 9:16

  float sceneWidth = 10;
  // The widest the view may grow on screens wider than 9:16 to show more of the scene's height; at or
  // below `sceneWidth` it never grows. What it shows beside the 9:16 frame must be backdrop.
  float sceneWidthMax = 0;
  eng::Handle<eng::Camera> cameraMain;
  // Left empty: every canvas of the scene.
  std::vector<eng::Handle<eng::Canvas>> canvasScalers;
  std::vector<ObjectScaleInfor> objectsScalers;
  float percentOriginScreen = kDesignAspect;
  float percentCurrentScreen = kDesignAspect;

  void Scale();
  // 1 up to 9:16; on wider screens the design aspect over the screen's.
  float Scaler() const;
  // The width of the view on a screen of that width over height.
  float ViewWidth(float aspect) const;

 protected:
  void Awake() override;
  void LateUpdate(float dt) override;

 private:
  eng::Vec2 fitted_;
};
