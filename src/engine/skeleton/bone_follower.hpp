// Keeps a scene object on a bone of a figure: each frame, after the figures have moved (Phase::Late), it
// takes the bone's world position and, when asked, its rotation and scale. A prop held in a hand stays in the
// hand. A follower whose figure is gone does nothing.
#pragma once
#include <string>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/system.hpp"

namespace eng {

class SkeletonAnimation;
class SkeletonData;

enum class FollowRotation { No, Yes };
enum class FollowScale { No, Yes };

struct FollowOptions {
  FollowRotation rotation = FollowRotation::No;
  FollowScale scale = FollowScale::No;
  Vec2 offset;  // in the bone's space, rig units
};

class BoneFollower : public Component {
 public:
  Handle<SkeletonAnimation> skeletonAnimation;
  std::string boneName;
  bool followRotation = false;
  bool followScale = false;
  Vec2 offset;

  BoneFollower() = default;
  BoneFollower(Handle<SkeletonAnimation> figure, std::string bone, FollowOptions options = {});

  // Places the object now. A bone the figure's rig lacks is a ContentError.
  void Place();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  const SkeletonData* boneOf_ = nullptr;  // the data `bone_` was looked up in
  int bone_ = -1;
  bool registered_ = false;
};

// Places every enabled bone follower once a frame, after the figures have been posed.
class BoneFollowerSystem : public System {
 public:
  Phase GetPhase() const override { return Phase::Late; }
  void Tick(World& world) override;
  static BoneFollowerSystem& Of(World& world);
  void Register(BoneFollower& follower) { followers_.emplace_back(&follower); }
  void Unregister(BoneFollower& follower);

 private:
  std::vector<Handle<BoneFollower>> followers_;
};

}  // namespace eng
