// Stands a figure on the bottom edge of the main camera's view and sizes it so that its tallest pose stays
// under a ceiling: the monster eats below the level's last pose on every screen shape, full size where the
// screen is tall enough, smaller where a wider screen leaves less room under the stage. It fits again
// whenever the view changes.
#pragma once
#include "engine/scene/component.hpp"

class FitAboveScreenBottom : public eng::Component {
 public:
  float margin = 0.4f;    // world units from the view's bottom edge up to the figure's origin (its feet)
  float bannerShare = 0;  // the part of the view's height kept clear at the bottom for the ad banner
  float ceiling = -5;     // world y that the figure's top never passes
  float height = 6;       // how far its tallest pose reaches above its origin at scale 1, in world units
  float scaleMax = 1;     // its scale where there is room to spare
  float scaleMin = 0.3f;  // it never shrinks below this, even if its top then passes the ceiling

  FitAboveScreenBottom() { WantLateUpdate(); }
  // Places and sizes the figure for the view as it is now.
  void Fit();

 protected:
  void OnEnable() override;
  void LateUpdate(float dt) override;

 private:
  float fittedBottom_ = 0;
  bool fitted_ = false;
};
