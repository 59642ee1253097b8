// One treat icon of the row the monster carries over its head: a dim outline that is always there and the
// coloured treat drawn over it once the monster has eaten that far. A newly eaten treat pops in.
#pragma once
#include "engine/draw/sprite_renderer.hpp"
#include "engine/scene/component.hpp"

class ItemCollectOnMonster : public eng::Component {
 public:
  eng::Handle<eng::SpriteRenderer> inActiveSR;  // the unlit icon, always shown
  eng::Handle<eng::SpriteRenderer> activeSR;    // the lit icon over it; its object is switched
  eng::Color whiteColor{1, 1, 1, 1};            // its alpha carries the row's current opacity

  // Lit or not, at once.
  void SetState(bool isActive);
  // Lights the icon with a pop that overshoots and settles at scale 2.
  void GetStateNew();
  // Both pictures take this opacity; the lit state is left as it is.
  void SetOpacity(float ratio);
};
