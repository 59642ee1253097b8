// A short notice on a shop tile ("Not enough gold!"): fades in, stays a moment, fades out. A second request
// while one runs is ignored rather than restarting it.
#pragma once
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/canvas_group.hpp"

class NotiInItemUI : public eng::Component {
 public:
  float durationShow = 0.2f;
  float durationWait = 1.f;
  float durationHide = 0.2f;
  eng::Handle<eng::CanvasGroup> canvasGroup;  // the object's own, found at start
  bool isShowing = false;

  void Show();

 protected:
  void Start() override;
  void OnDisable() override;
};
