#include "engine/skeleton/skeleton_animation.hpp"

#include <stdexcept>

#include "engine/assets/type_registry.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/rig_codec.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "engine/skeleton/skeleton_system.hpp"

namespace eng {

namespace {
const bool registered = [] {
  EnumNames<MaskInteraction>::Set(
      {{"None", MaskInteraction::None}, {"VisibleOutsideMask", MaskInteraction::VisibleOutsideMask}});
  EnumNames<TimeMode>::Set({{"Game", TimeMode::Game}, {"Real", TimeMode::Real}});
  RegisterComponent<SkeletonAnimation>("SkeletonAnimation", [](auto& t) {
    t.Field("skeletonData", &SkeletonAnimation::skeletonData);
    t.Field("animationName", &SkeletonAnimation::animationName);
    t.Field("loop", &SkeletonAnimation::loop);
    t.Field("timeScale", &SkeletonAnimation::timeScale);
    t.Field("skins", &SkeletonAnimation::skins);
    t.Field("color", &SkeletonAnimation::color);
    t.Field("sortingLayer", &SkeletonAnimation::sortingLayer);
    t.Field("sortingOrder", &SkeletonAnimation::sortingOrder);
    t.Field("maskInteraction", &SkeletonAnimation::maskInteraction);
    t.Field("flipX", &SkeletonAnimation::flipX);
    t.Field("flipY", &SkeletonAnimation::flipY);
    t.Field("timeMode", &SkeletonAnimation::timeMode);
  });
  return RegisterComponent<SkeletonGraphic>("SkeletonGraphic",
                                            [](auto& t) { t.template Base<SkeletonAnimation>(); });
}();
}  // namespace

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data, std::string startingAnimation,
                                     Looping startingLoop)
    : skeletonData(std::move(data)),
      animationName(std::move(startingAnimation)),
      loop(startingLoop == Looping::Yes) {}

void SkeletonAnimation::Initialize() {
  if (skeleton_) return;
  Reinitialize();
}

void SkeletonAnimation::Reinitialize() {
  if (!skeletonData) throw std::logic_error("the figure '" + GetObject().Path() + "' has no skeleton data");
  auto skeleton = std::make_unique<Skeleton>(skeletonData);
  skeleton->SetSkins(skins.empty() ? skeletonData->wornSkins : skins);
  skeleton_ = std::move(skeleton);
  if (state_)
    state_->Reset(skeletonData);
  else
    state_ = std::make_unique<AnimationState>(skeletonData);
  if (!animationName.empty()) state_->SetAnimation(0, animationName, loop ? Looping::Yes : Looping::No);
  Pose();
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  skeletonData = std::move(data);
  Reinitialize();
}

Skeleton& SkeletonAnimation::GetSkeleton() {
  Initialize();
  return *skeleton_;
}

AnimationState& SkeletonAnimation::State() {
  Initialize();
  return *state_;
}

void SkeletonAnimation::SetSkins(std::vector<std::string> names) {
  skins = std::move(names);
  if (skeleton_) skeleton_->SetSkins(skins.empty() ? skeletonData->wornSkins : skins);
}

Slot* SkeletonAnimation::FindSlot(std::string_view name) { return GetSkeleton().FindSlot(name); }

Bone* SkeletonAnimation::FindBone(std::string_view name) { return GetSkeleton().FindBone(name); }

void SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachment) {
  GetSkeleton().SetAttachment(slot, attachment);
}

void SkeletonAnimation::AppendDrawItems(std::vector<DrawItem>& out) const {
  if (!skeleton_) return;
  skeleton_->AppendDrawItems(GetObject().WorldMatrix(), color, {sortingLayer, sortingOrder, maskInteraction},
                             out);
}

void SkeletonAnimation::Awake() { Initialize(); }

void SkeletonAnimation::OnEnable() {
  if (registered_) return;
  SkeletonSystem::Of(GetWorld()).Register(*this);
  registered_ = true;
}

void SkeletonAnimation::OnDisable() {
  if (!registered_) return;
  SkeletonSystem::Of(GetWorld()).Unregister(*this);
  registered_ = false;
}

void SkeletonAnimation::Advance(float seconds) {
  Initialize();
  // Callbacks delivered here may swap the data; Pose then works on whatever the figure is now.
  state_->Update(seconds * timeScale);
  Pose();
}

void SkeletonAnimation::Pose() {
  skeleton_->flipX = flipX;
  skeleton_->flipY = flipY;
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

}  // namespace eng
