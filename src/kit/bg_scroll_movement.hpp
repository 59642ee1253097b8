// An endless scrolling background: a tiled picture that slides by half its size and starts over, so that it
// seems to run for ever. Level scripts pause and resume it, and move their own figures at its speed to keep
// pace with it. The scroll keeps running while its object is switched off; pausing is explicit.
#pragma once
#include <string>

#include "engine/assets/event.hpp"
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"

namespace eng {
class SpriteRenderer;
}

class BGScrollMovement : public eng::Component {
 public:
  enum class TypeScroll { Free = 0, Horizontal = 1, Vertical = 2 };

  TypeScroll typeScroll = TypeScroll::Horizontal;
  float speedMovement = 0;                  // local units per second
  bool isScrollRight = true;                // towards negative x and y
  eng::Event callbackReplayScrollMovement;  // at the end of every loop
  eng::Vec2 size;
  eng::Vec2 pointLocalScrollTo;
  eng::Handle<eng::SpriteRenderer> spriteRenderer;

  // (Re)starts the scroll from where the background stands now.
  void PlayMovement(float speed, bool scrollRight);
  void PauseMovement();
  void ResumeMovement();
  // "ScrollBG" and the object's instance id: each background's own tween.
  std::string TweenId() const;

 protected:
  void Start() override;
};
