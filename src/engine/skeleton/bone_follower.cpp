/*
 * Enabling a follower puts it on a per-world list, and the system's Tick then calls Place on the
 * active ones. Place chains the bone's matrix, the skeleton's root matrix and the figure object's
 * world matrix, and writes the result to the follower's own object. The system is installed in the
 * world the first time a follower asks for it.
 */
#include "engine/skeleton/bone_follower.hpp"

#include <algorithm>

#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/skeleton/skeleton_animation.hpp"

namespace eng {

BoneFollower::BoneFollower(Handle<SkeletonAnimation> figure, std::string bone, FollowOptions options)
    : skeletonAnimation(std::move(figure)),
      boneName(std::move(bone)),
      followRotation(options.rotation == FollowRotation::Yes),
      followScale(options.scale == FollowScale::Yes),
      offset(options.offset) {}

void BoneFollower::Place() {
  SkeletonAnimation* figure = skeletonAnimation.get();
  if (!figure) return;
  Skeleton& skeleton = figure->GetSkeleton();
  // The index is looked up by name only when the figure's data object differs from the one it came
  // from, since an index is valid for one rig only.
  if (boneOf_ != &skeleton.Data()) {
    bone_ = skeleton.GetBone(boneName).Index();
    boneOf_ = &skeleton.Data();
  }
  const Affine rig = skeleton.RootMatrix() * skeleton.Bones()[size_t(bone_)].World();
  const Affine world = figure->GetObject().WorldMatrix() * rig;
  Object& self = GetObject();
  self.SetPosition(Vec3(world.Apply(offset), self.Position().z));
  if (followRotation) self.SetRotation(world.RotationDegrees());
  if (followScale) {
    // The bone's own scale, without the rig's pixels-per-unit: a held prop keeps its size in world units.
    const Vec2 s = world.Scale() * skeleton.Data().pixelsPerUnit;
    // Local scale is relative to the parent, so its scale is divided out: a wanted 2 under a
    // parent scaled 4 becomes 0.5.
    const Vec2 parent = self.Parent() ? self.Parent()->LossyScale() : Vec2{1, 1};
    self.SetLocalScale({s.x / parent.x, s.y / parent.y, self.LocalScale().z});
  }
}

void BoneFollower::OnEnable() {
  if (!registered_) BoneFollowerSystem::Of(GetWorld()).Register(*this);
  registered_ = true;
  Place();
}

void BoneFollower::OnDisable() {
  if (registered_) BoneFollowerSystem::Of(GetWorld()).Unregister(*this);
  registered_ = false;
}

BoneFollowerSystem& BoneFollowerSystem::Of(World& world) {
  if (BoneFollowerSystem* s = world.Find<BoneFollowerSystem>()) return *s;
  return world.Install<BoneFollowerSystem>();
}

void BoneFollowerSystem::Unregister(BoneFollower& follower) {
  std::erase_if(followers_, [&](const Handle<BoneFollower>& h) { return !h || h.get() == &follower; });
}

void BoneFollowerSystem::Tick(World&) {
  // Looping over a copy keeps the iteration valid if placing a follower registers or unregisters
  // others.
  const std::vector<Handle<BoneFollower>> followers = followers_;
  for (const Handle<BoneFollower>& h : followers)
    if (BoneFollower* f = h.get(); f && f->IsActiveAndEnabled()) f->Place();
  std::erase_if(followers_, [](const Handle<BoneFollower>& h) { return !h; });
}

}  // namespace eng
