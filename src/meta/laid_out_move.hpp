// Moving things that the UI lays out. The layout places every object with a RectTransform from its anchored
// position each frame, so a tween of such an object's position would be undone; these tween the anchored
// position instead, towards the place asked for, and re-place the object at once so that its position reads
// right inside the same frame. Objects without a RectTransform move as usual.
#pragma once
#include "engine/math/vec.hpp"
#include "engine/tween/tween.hpp"

namespace eng {
class Object;
}

namespace laid_out {

// The object's local x (in its parent's space) to `x`.
eng::Tween MoveLocalX(eng::TweenSystem& tweens, eng::Object& object, float x, float duration);
eng::Tween MoveLocalY(eng::TweenSystem& tweens, eng::Object& object, float y, float duration);
// The object's world position (x and y) to `to`.
eng::Tween Move(eng::TweenSystem& tweens, eng::Object& object, eng::Vec2 to, float duration);
// One axis of the object's world position to `to`.
eng::Tween MoveX(eng::TweenSystem& tweens, eng::Object& object, float to, float duration);
eng::Tween MoveY(eng::TweenSystem& tweens, eng::Object& object, float to, float duration);
// Puts the object at a local x (in its parent's space) or at a world point at once.
void SetLocalX(eng::Object& object, float x);
void SetLocalY(eng::Object& object, float y);
void SetPosition(eng::Object& object, eng::Vec2 world);

}  // namespace laid_out
