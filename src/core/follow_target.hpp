// Copies a target's position, on chosen axes and with an offset, every frame after everything else has moved.
#pragma once
#include "engine/scene/world.hpp"

enum class TypeFollowTarget { XYZ = 0, XY = 1, X = 2, Y = 3, Z = 4 };

class FollowTarget : public eng::Component {
 public:
  eng::Handle<eng::Object> targetObject;
  TypeFollowTarget typeFollowTarget = TypeFollowTarget::XYZ;
  eng::Vec3 offset;
  eng::Vec3 offsetBegin;
  bool hasOffsetBegin = false;
  bool isFollowWithDicemal = false;
  eng::Vec3 pointFollow;

  FollowTarget() { WantLateUpdate(); }
  virtual void SetTarget(eng::Object& target) { targetObject = target; }
  virtual void SetOffset(eng::Vec2 o) { offset = {o.x, o.y, 0}; }

 protected:
  void Start() override;
  void LateUpdate(float dt) override;
};

// A component that does nothing; kept because scenes may carry it.
class TestCompression : public eng::Component {};
