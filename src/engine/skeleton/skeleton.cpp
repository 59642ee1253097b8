/*
 * Holds one figure's pose over shared SkeletonData and turns it into draw items. Bones and slots
 * point into that data, which the skeleton keeps alive. After a bone is changed,
 * UpdateWorldTransform has to run before AppendDrawItems, which reads the stored matrices; slot
 * colours, attachments and draw order need no such step.
 */
#include "engine/skeleton/skeleton.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/assets/content_error.hpp"

namespace eng {

void Bone::SetToSetupPose() {
  position = data_->position;
  rotation = data_->rotation;
  scale = data_->scale;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  if (!data_) throw std::logic_error("a skeleton needs skeleton data");
  bones_.resize(data_->bones.size());
  for (size_t i = 0; i < bones_.size(); ++i) {
    bones_[i].data_ = &data_->bones[i];
    bones_[i].index_ = int(i);
  }
  slots_.resize(data_->slots.size());
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].data_ = &data_->slots[i];
    slots_[i].index_ = int(i);
  }
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  const int i = data_->FindBone(name);
  return i < 0 ? nullptr : &bones_[size_t(i)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
  const int i = data_->FindSlot(name);
  return i < 0 ? nullptr : &slots_[size_t(i)];
}

Bone& Skeleton::GetBone(std::string_view name) {
  if (Bone* b = FindBone(name)) return *b;
  throw ContentError(data_->source, 0, std::string(name), fmt::format("no bone '{}' in this rig", name));
}

Slot& Skeleton::GetSlot(std::string_view name) {
  if (Slot* s = FindSlot(name)) return *s;
  throw ContentError(data_->source, 0, std::string(name), fmt::format("no slot '{}' in this rig", name));
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& s : slots_) {
    s.color = s.data_->color;
    SetAttachmentToSetup(s.index_);
  }
  ResetDrawOrder();
}

void Skeleton::ResetDrawOrder() { drawOrder_ = data_->drawOrder; }

void Skeleton::SetSkins(std::vector<std::string> names) {
  // All names are looked up before anything is assigned, so an unknown skin throws and leaves the
  // old ones worn.
  std::vector<const SkinData*> found;
  for (const std::string& n : names) {
    const SkinData* skin = data_->FindSkin(n);
    if (!skin) throw ContentError(data_->source, 0, n, fmt::format("no skin '{}' in this rig", n));
    found.push_back(skin);
  }
  skinNames_ = std::move(names);
  skins_ = std::move(found);
  // The same attachment name may mean another picture in the new skins.
  for (Slot& s : slots_) s.attachment_ = Resolve(s.index_, s.attachmentName_);
}

const AttachmentData* Skeleton::Resolve(int slot, std::string_view attachment) const {
  if (attachment.empty()) return nullptr;
  // Searched from the back, so the skin named last wins: with nurse and then winter both holding a
  // hat, winter's shows. The default look comes last.
  for (auto it = skins_.rbegin(); it != skins_.rend(); ++it)
    if (const AttachmentData* a = (*it)->Find(slot, attachment)) return a;
  return data_->skins.empty() ? nullptr : data_->skins.front().Find(slot, attachment);
}

void Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
  SetAttachment(GetSlot(slot).index_, attachment);
}

void Skeleton::SetAttachment(int slot, std::string_view attachment) {
  Slot& s = slots_.at(size_t(slot));
  // SetSkins keeps the picture in step with the name, so an equal name needs no new lookup.
  if (s.attachmentName_ == attachment) return;
  if (!attachment.empty() && !data_->HasAttachment(slot, attachment)) {
    throw ContentError(data_->source, 0, std::string(attachment),
                       fmt::format("slot '{}' has no attachment '{}'", s.data_->name, attachment));
  }
  s.attachmentName_ = attachment;
  s.attachment_ = Resolve(slot, attachment);
}

void Skeleton::SetAttachmentToSetup(int slot) {
  Slot& s = slots_.at(size_t(slot));
  s.attachmentName_ = s.data_->attachment;
  s.attachment_ = Resolve(slot, s.attachmentName_);
}

void Skeleton::UpdateWorldTransform() {
  // One pass is enough because parents come before children, so a parent's matrix is already
  // current.
  for (Bone& b : bones_) {
    const Affine local = Affine::TRS(b.position, b.rotation, b.scale);
    const int parent = b.data_->parent;
    b.world_ = parent < 0 ? local : bones_[size_t(parent)].world_ * local;
  }
}

Affine Skeleton::RootMatrix() const {
  // At 100 pixels per unit s is 0.01, so 40 rig units become 0.4 world units. A flip mirrors the
  // whole figure about its origin.
  const float s = 1.f / data_->pixelsPerUnit;
  return Affine{flipX ? -s : s, 0, 0, flipY ? -s : s, 0, 0};
}

void Skeleton::AppendDrawItems(const Affine& figureToWorld, Color tint, const DrawSettings& settings,
                               std::vector<SkeletonDrawItem>& out) const {
  const Affine toWorld = figureToWorld * RootMatrix();
  // Counts the items added here, back to front, with no gaps for slots that are skipped.
  int index = 0;
  for (int slotIndex : drawOrder_) {
    const Slot& slot = slots_[size_t(slotIndex)];
    const AttachmentData* a = slot.attachment_;
    if (!a) continue;
    const Color c{tint.r * color.r * slot.color.r, tint.g * color.g * slot.color.g,
                  tint.b * color.b * slot.color.b, tint.a * color.a * slot.color.a};
    if (c.a <= 0) continue;
    const Bone& bone = bones_[size_t(slot.data_->bone)];
    // The product applies from right to left: picture to bone, bone to figure, figure to world.
    out.push_back(SkeletonDrawItem{a->image, toWorld * bone.world_ * a->ImageToBone(), c,
                                   settings.sortingLayer, settings.sortingOrder, index++, settings.mask});
  }
}

}  // namespace eng
