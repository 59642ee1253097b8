// A posable instance of SkeletonData: the bones' current local pose and world placement, the slots' colours
// and shown attachments, the draw order and the skins worn. Animations pose it through AnimationState; code
// may swap attachments or hide slots (colour alpha 0) and the change stays until an animation keys that slot.
#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/skeleton/draw_item.hpp"
#include "engine/skeleton/skeleton_data.hpp"

namespace eng {

class Skeleton;

class Bone {
 public:
  const BoneData& Data() const { return *data_; }
  int Index() const { return index_; }
  // Local pose, relative to the parent bone (rig units, degrees).
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};

  void SetToSetupPose();
  // Placement in the skeleton's rig space (before flips and pixels-per-unit), as of the last world update.
  const Affine& World() const { return world_; }

 private:
  friend class Skeleton;
  const BoneData* data_ = nullptr;
  int index_ = -1;
  Affine world_;
};

class Slot {
 public:
  const SlotData& Data() const { return *data_; }
  int Index() const { return index_; }
  Color color;

  // Alpha 0 hides the slot, 1 shows it; nothing else of the slot changes.
  void SetAlpha(float alpha) { color.a = alpha; }
  const std::string& AttachmentName() const { return attachmentName_; }
  // The picture shown, as the worn skins resolve the attachment name; nullptr when nothing is shown.
  const AttachmentData* Attachment() const { return attachment_; }

 private:
  friend class Skeleton;
  const SlotData* data_ = nullptr;
  int index_ = -1;
  std::string attachmentName_;
  const AttachmentData* attachment_ = nullptr;
};

// How a figure's pictures are sorted among others.
struct DrawSettings {
  int sortingLayer = 0;
  int sortingOrder = 0;
  MaskInteraction mask = MaskInteraction::None;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& Data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& SharedData() const { return data_; }

  std::span<Bone> Bones() { return bones_; }
  std::span<const Bone> Bones() const { return bones_; }
  std::span<Slot> Slots() { return slots_; }
  std::span<const Slot> Slots() const { return slots_; }
  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);
  // Throw a ContentError naming the rig and the name when it is missing.
  Bone& GetBone(std::string_view name);
  Slot& GetSlot(std::string_view name);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();

  // Wears these skins over the default look, later ones over earlier ones ("hair-bun", "nurse"). Every slot
  // shows its current attachment as the new skins draw it. An unknown skin is a ContentError.
  void SetSkins(std::vector<std::string> names);
  const std::vector<std::string>& Skins() const { return skinNames_; }

  // Shows the named attachment in a slot; an empty name shows nothing. A name that no skin draws for that
  // slot is a ContentError.
  void SetAttachment(std::string_view slot, std::string_view attachment);
  void SetAttachment(int slot, std::string_view attachment);
  void SetAttachmentToSetup(int slot);

  // Slot indices back to front.
  const std::vector<int>& DrawOrder() const { return drawOrder_; }
  void SetDrawOrder(const std::vector<int>& order) { drawOrder_ = order; }
  void ResetDrawOrder();

  Color color;
  bool flipX = false;
  bool flipY = false;

  // Recomputes every bone's world placement from the local poses.
  void UpdateWorldTransform();
  // Rig space to the figure object's local space: the flips and the pixels-per-unit scale.
  Affine RootMatrix() const;

  // Appends one item per visible slot, back to front, placed by `figureToWorld` (the figure object's matrix).
  void AppendDrawItems(const Affine& figureToWorld, Color tint, const DrawSettings& settings,
                       std::vector<SkeletonDrawItem>& out) const;

 private:
  const AttachmentData* Resolve(int slot, std::string_view attachment) const;

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<int> drawOrder_;
  std::vector<std::string> skinNames_;
  std::vector<const SkinData*> skins_;  // worn, in order; the default skin is searched after them
};

}  // namespace eng
