// The base of every screen: it appears by playing its animator's "Show" state and disappears by playing
// "Hide"; when the clip has run it calls the overridable end operation. Screens override the four operations
// and call the base first.
#pragma once
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/scene/world.hpp"

class UIBase : public eng::Component {
 public:
  eng::Handle<eng::Animator> animator;
  bool isOpenning = false;     // open or opening
  bool isOpenRunning = false;  // the show animation runs
  bool isHideRunning = false;  // the hide animation runs
  int instanceId = 0;

  virtual void Show();
  virtual void Hide();
  virtual void CallShowed();
  virtual void CallHided();
  bool Opening() const { return isOpenning || isOpenRunning; }
  float RunAnim(const std::string& name, bool isOpen);
  float GetLengAnimation(const std::string& nameAnim) const;

 protected:
  void Awake() override;

 private:
  bool RealTime() const;
};

// The length of an animator's clip by name; 0 when it has none.
struct AnimatorExtension {
  static float LengAnimation(const eng::Animator* animator, const std::string& name);
};
