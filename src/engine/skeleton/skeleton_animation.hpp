// The component that puts a cut-out figure on a scene object: it holds the skeleton data, the starting
// animation, the playback speed, the skins worn, a tint and the sorting keys, advances on the world's clock
// at Phase::Animation (through SkeletonSystem) and hands the drawing side its pictures. The data, the
// starting animation, its loop flag and the skins are read when the figure is initialised (at Awake, or at
// its first use before that) and changed later through the setters; the other fields are read every frame.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/draw/renderer_component.hpp"
#include "engine/scene/component.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/draw_item.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace eng {

class Picture;

enum class TimeMode { Game, Real };

class SkeletonAnimation : public RendererComponent {
 public:
  std::shared_ptr<const SkeletonData> skeletonData;
  std::string animationName;       // played on track 0 when initialised; empty for none
  bool loop = false;               // whether that starting animation loops
  float timeScale = 1;             // playback speed of the whole figure; 0 freezes it
  std::vector<std::string> skins;  // worn over the default look; empty: what the rig says
  Color color;                     // tint of every picture, alpha included (fades)
  bool flipX = false;
  bool flipY = false;
  TimeMode timeMode = TimeMode::Game;

  SkeletonAnimation() = default;
  explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data, std::string startingAnimation = {},
                             Loop startingLoop = Loop::No);

  // Builds the skeleton and the animation state now, unless they exist. Without data it is an error.
  void Initialize();
  bool Initialized() const { return skeleton_ != nullptr; }
  // Takes other data and starts over: a fresh skeleton in the setup pose, the starting animation, and every
  // entry of the old state expired without callbacks (state-wide listeners stay).
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  void Reinitialize();

  Skeleton& GetSkeleton();
  AnimationState& State();
  void SetTimeScale(float scale) { timeScale = scale; }
  void SetSkins(std::vector<std::string> names);

  // Slots and bones by name; nullptr when the rig has none of that name.
  Slot* FindSlot(std::string_view name);
  Bone* FindBone(std::string_view name);
  // Shows an attachment in a slot (empty: nothing); an unknown slot or attachment is a ContentError.
  void SetAttachment(std::string_view slot, std::string_view attachment);

  // Where the pictures go; the screen-space variant says otherwise.
  virtual DrawSurface Surface() const { return DrawSurface::World; }
  // Appends this frame's pictures, back to front, placed by the object's current world matrix.
  void AppendDrawItems(std::vector<SkeletonDrawItem>& out) const;
  // The same, placed by the given matrix from the figure's own units instead.
  void AppendDrawItems(const Affine& figureTo, std::vector<SkeletonDrawItem>& out) const;
  // Adds the pictures to the frame (world figures only; the screen-space variant is drawn by the UI).
  void Collect(DrawContext& ctx) override;
  // Asks the picture library for every picture the figure may show, so they are ready when shown.
  void AcquirePictures();

 protected:
  void Awake() override;
  void OnRendererEnable() override;
  void OnRendererDisable() override;

 private:
  friend class SkeletonSystem;
  // One frame: time for the state, then the pose.
  void Advance(float seconds);
  void Pose();

  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  bool registered_ = false;
  std::vector<SkeletonDrawItem> scratch_;
  std::vector<std::shared_ptr<const Picture>> pictures_;
};

}  // namespace eng
