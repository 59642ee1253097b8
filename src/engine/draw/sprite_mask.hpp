// A rectangle of the world that masked renderers are drawn inside or outside of (see MaskInteraction): the
// rectangle of its sprite, or a size of its own, around its object's position. A turned mask masks the
// rectangle around it. Masks draw nothing themselves, and every active mask applies to every masked renderer;
// one of no size (a sprite still to be set by code) masks nothing.
#pragma once
#include "engine/draw/sprite_ref.hpp"
#include "engine/scene/component.hpp"

namespace eng {

class SpriteMask : public Component {
 public:
  SpriteRef sprite;
  Vec2 size;  // world units; {0, 0} takes the sprite's size

  Rect WorldRect() const;
  ~SpriteMask() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool listed_ = false;
};

}  // namespace eng
