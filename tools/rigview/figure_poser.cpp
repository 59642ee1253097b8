/*
 * Builds a new skeleton for each call, so a pose depends on its arguments and the rig data, not on
 * earlier calls. Skins go on first, then the animation; world transforms are updated after both,
 * and joints, draw items and bounds are read from the result.
 */
#include "figure_poser.hpp"

#include <algorithm>

#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace rigview {

// The first point sets all four edges, so the zeros a new box holds never stretch it to the
// origin.
void Bounds::Add(eng::Vec2 p) {
  if (empty) {
    left = right = p.x;
    bottom = top = p.y;
    empty = false;
    return;
  }
  left = std::min(left, p.x);
  right = std::max(right, p.x);
  bottom = std::min(bottom, p.y);
  top = std::max(top, p.y);
}

void Bounds::Add(const Bounds& other) {
  // An empty box still holds zeros, which would otherwise be added as a real point.
  if (other.empty) return;
  Add(eng::Vec2{other.left, other.bottom});
  Add(eng::Vec2{other.right, other.top});
}

FigurePoser::FigurePoser(std::shared_ptr<const eng::SkeletonData> data, PictureSize pictureSize)
    : data_(std::move(data)), pictureSize_(std::move(pictureSize)) {}

PosedFrame FigurePoser::Pose(const std::vector<std::string>& look, const std::string& animation, float time,
                             float since) const {
  eng::Skeleton skeleton(data_);
  skeleton.SetSkins(look.empty() ? data_->wornSkins : look);
  if (!animation.empty()) {
    eng::AnimationState state(data_);
    state.SetAnimation(0, animation, eng::Loop::No);
    // Posed in one step from the start: the frame shows the animation at `time`, as a level would see it.
    state.Update(time);
    state.Apply(skeleton);
  }
  skeleton.UpdateWorldTransform();

  PosedFrame frame;
  for (const eng::Bone& bone : skeleton.Bones())
    frame.joints[bone.Data().name] = (skeleton.RootMatrix() * bone.World()).Apply({0, 0});
  skeleton.AppendDrawItems(eng::Affine{}, eng::Color{}, eng::DrawSettings{}, frame.items);
  for (const eng::SkeletonDrawItem& item : frame.items) {
    const eng::Vec2 size = pictureSize_(item.image);
    for (eng::Vec2 corner : {eng::Vec2{0, 0}, eng::Vec2{size.x, 0}, eng::Vec2{0, size.y}, size})
      frame.bounds.Add(item.transform.Apply(corner));
  }
  // Half-open, so neighbouring samples report an event once: with samples at 0 and 0.5, an event
  // at 0.5 belongs to the second. A negative `since` lets in events at time 0.
  if (!animation.empty())
    for (const eng::AnimationEvent& e : data_->GetAnimation(animation).events)
      if (e.time > since && e.time <= time) frame.events.push_back(e.name);
  return frame;
}

}  // namespace rigview
