// The review dialog of the local in-app review flow, drawn in the game's style: five stars to pick, Rate
// (which opens the game's store page) once a star is picked, and Not now. The flow hands it a callback when
// it launches; the dialog calls it once, when it has finished hiding, with what the player did.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/ui_base.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_image.hpp"
#include "platform/in_app_review_local.hpp"

class RateDialogUI : public UIBase {
 public:
  std::vector<eng::Handle<eng::Button>> starButtons;  // left to right
  eng::Handle<eng::Button> rateButton;
  eng::Handle<eng::CanvasGroup> rateGroup;  // dims Rate until a star is picked
  eng::Handle<eng::Button> notNowButton;
  std::string starOn, starOff;  // pictures of a picked and an empty star
  int starsPicked = 0;

  void Present(std::function<void(platform::ReviewAnswer)> closed);
  void PickStars(int count);
  void Rate();
  void NotNow();
  void CallHided() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Close(platform::ReviewAnswer answer);
  std::function<void(platform::ReviewAnswer)> closed_;
  platform::ReviewAnswer answer_;
  platform::LocalInAppReview* review_ = nullptr;
};
