/*
 * Registers the figure components for content files and carries a figure through its frame.
 * GetSkeleton, State and Advance build the skeleton and animation state on first use through
 * Initialize. Advance gives the state its time, then Pose writes the result into the skeleton,
 * which the drawing methods read later; before initialisation they add nothing. Enabling the
 * component puts it on the world's SkeletonSystem list and disabling takes it off.
 */
#include "engine/skeleton/skeleton_animation.hpp"

#include <stdexcept>

#include "engine/assets/type_registry.hpp"
#include "engine/draw/draw_context.hpp"
#include "engine/draw/picture_library.hpp"
#include "engine/scene/world.hpp"
#include "engine/scene/object.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/rig_codec.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "engine/skeleton/skeleton_system.hpp"

namespace eng {

namespace {
// The content names of the figure components, registered in this unit because every program that shows a
// figure links it.
const bool registered = [] {
  EnumNames<TimeMode>::Set({{"Game", TimeMode::Game}, {"Real", TimeMode::Real}});
  RegisterRenderer<SkeletonAnimation>("SkeletonAnimation", [](auto& t) {
    t.Field("skeletonData", &SkeletonAnimation::skeletonData);
    t.Field("animationName", &SkeletonAnimation::animationName);
    t.Field("loop", &SkeletonAnimation::loop);
    t.Field("timeScale", &SkeletonAnimation::timeScale);
    t.Field("skins", &SkeletonAnimation::skins);
    t.Field("color", &SkeletonAnimation::color);
    t.Field("flipX", &SkeletonAnimation::flipX);
    t.Field("flipY", &SkeletonAnimation::flipY);
    t.Field("timeMode", &SkeletonAnimation::timeMode);
  });
  // Takes over the field list of SkeletonAnimation through Base, so a field added there is
  // available here too.
  RegisterComponent<SkeletonGraphic>("SkeletonGraphic",
                                     [](auto& t) { t.template Base<SkeletonAnimation>(); });
  return RegisterComponent<BoneFollower>("BoneFollower", [](auto& t) {
    t.Field("skeletonAnimation", &BoneFollower::skeletonAnimation);
    t.Field("boneName", &BoneFollower::boneName);
    t.Field("followRotation", &BoneFollower::followRotation);
    t.Field("followScale", &BoneFollower::followScale);
    t.Field("offset", &BoneFollower::offset);
  });
}();
}  // namespace

// Only stores the settings; the skeleton and state are built later, so the fields may still be
// changed before the first use.
SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data, std::string startingAnimation,
                                     Loop startingLoop)
    : skeletonData(std::move(data)),
      animationName(std::move(startingAnimation)),
      loop(startingLoop == Loop::Yes) {}

void SkeletonAnimation::Initialize() {
  if (skeleton_) return;
  Reinitialize();
}

// Starts over even when a skeleton exists, so pointers to the old skeleton's slots and bones
// dangle afterwards.
void SkeletonAnimation::Reinitialize() {
  if (!skeletonData) throw std::logic_error("the figure '" + GetObject().Path() + "' has no skeleton data");
  // Built in a local first: if SetSkins throws on an unknown skin, skeleton_ keeps what it had.
  auto skeleton = std::make_unique<Skeleton>(skeletonData);
  skeleton->SetSkins(skins.empty() ? skeletonData->wornSkins : skins);
  skeleton_ = std::move(skeleton);
  // An existing state is reset in place, not replaced, because a callback may get here while
  // Advance is still inside that state's Update.
  if (state_)
    state_->Reset(skeletonData);
  else
    state_ = std::make_unique<AnimationState>(skeletonData);
  if (!animationName.empty()) state_->SetAnimation(0, animationName, loop ? Loop::Yes : Loop::No);
  // Poses at once, so world placements are valid before the first Advance.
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

// Before initialisation the names are only stored, and Reinitialize applies them. An empty list
// goes back to the rig's own wornSkins.
void SkeletonAnimation::SetSkins(std::vector<std::string> names) {
  skins = std::move(names);
  if (skeleton_) skeleton_->SetSkins(skins.empty() ? skeletonData->wornSkins : skins);
}

Slot* SkeletonAnimation::FindSlot(std::string_view name) { return GetSkeleton().FindSlot(name); }

Bone* SkeletonAnimation::FindBone(std::string_view name) { return GetSkeleton().FindBone(name); }

void SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachment) {
  GetSkeleton().SetAttachment(slot, attachment);
}

void SkeletonAnimation::AppendDrawItems(std::vector<SkeletonDrawItem>& out) const {
  if (!skeleton_) return;
  skeleton_->AppendDrawItems(GetObject().WorldMatrix(), color,
                             {sortingLayer.index, orderInLayer, maskInteraction}, out);
}

void SkeletonAnimation::AppendDrawItems(const Affine& figureTo, std::vector<SkeletonDrawItem>& out) const {
  if (!skeleton_) return;
  skeleton_->AppendDrawItems(figureTo, color, {sortingLayer.index, orderInLayer, maskInteraction}, out);
}

// Goes through every skin, not just the worn ones, so a later change of skins or attachments finds
// its pictures already requested. Without a library or data pictures_ is left alone.
void SkeletonAnimation::AcquirePictures() {
  auto* library = GetWorld().FindService<PictureLibrary>();
  if (!library || !skeletonData) return;
  pictures_.clear();
  for (const auto& skin : skeletonData->skins)
    for (const auto& slot : skin.slots)
      for (const auto& [name, attachment] : slot) pictures_.push_back(library->Acquire(attachment.image));
}

void SkeletonAnimation::Collect(DrawContext& ctx) {
  if (Surface() != DrawSurface::World || !skeleton_) return;
  auto* library = GetWorld().FindService<PictureLibrary>();
  if (!library) return;
  scratch_.clear();
  AppendDrawItems(scratch_);
  // An unmeasured picture has no size to build a quad from, so it is requested and left out of
  // this frame.
  for (const auto& item : scratch_) {
    const Picture* picture = library->Find(std::string(item.image));
    if (!picture || !picture->measured()) {
      pictures_.push_back(library->Acquire(std::string(item.image)));  // shows from the next frame on
      continue;
    }
    const Vec2 size = picture->size();
    // The scale stretches the unit square to the picture's size before the pose places it: for a
    // 200 by 100 picture the corner (1, 1) becomes (200, 100).
    ctx.AddQuad(*this, picture->texture(), item.transform * Affine{size.x, 0, 0, size.y, 0, 0}, item.tint);
  }
}

void SkeletonAnimation::Awake() { Initialize(); }

void SkeletonAnimation::OnRendererEnable() {
  // An empty list means nothing was acquired yet, so enabling again does not repeat the request.
  if (pictures_.empty()) AcquirePictures();
  // Register does not look for duplicates; this flag keeps the figure from being listed, and so
  // advanced, twice.
  if (registered_) return;
  SkeletonSystem::Of(GetWorld()).Register(*this);
  registered_ = true;
}

void SkeletonAnimation::OnRendererDisable() {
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

// Expects skeleton_ and state_ to exist. Apply must come before UpdateWorldTransform, which
// computes world placements from the local poses Apply has just set.
void SkeletonAnimation::Pose() {
  skeleton_->flipX = flipX;
  skeleton_->flipY = flipY;
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

}  // namespace eng
