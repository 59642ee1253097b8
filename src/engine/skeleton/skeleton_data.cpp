/*
 * Lookups in the rig description, plus the matrix that places a picture in its bone. Bones, slots
 * and skins are found by a linear scan in which the first match wins, animations and attachments
 * through ordered maps. The Find methods report a miss by -1 or nullptr; GetAnimation throws
 * instead.
 */
#include "engine/skeleton/skeleton_data.hpp"

#include <fmt/format.h>

#include "engine/assets/content_error.hpp"

namespace eng {

Affine AttachmentData::ImageToBone() const {
  // Picture space to "pivot at the origin, y up", then the attachment's own placement in the bone.
  const Affine flip{1, 0, 0, -1, -pivot.x, pivot.y};
  // The flip applies first. With pivot (10, 20), picture point (10, 20) goes to (0, 0) and so
  // lands on offset, while (10, 0) goes to (0, 20), above it.
  return Affine::TRS(offset, rotation, scale) * flip;
}

const AttachmentData* SkinData::Find(int slot, std::string_view attachment) const {
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (slot < 0 || size_t(slot) >= slots.size()) return nullptr;
  auto it = slots[size_t(slot)].find(attachment);
  return it == slots[size_t(slot)].end() ? nullptr : &it->second;
}

int SkeletonData::FindBone(std::string_view name) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return int(i);
  return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == name) return int(i);
  return -1;
}

const SkinData* SkeletonData::FindSkin(std::string_view name) const {
  for (const SkinData& s : skins)
    if (s.name == name) return &s;
  return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  auto it = animations.find(name);
  return it == animations.end() ? nullptr : &it->second;
}

const Animation& SkeletonData::GetAnimation(std::string_view name) const {
  if (const Animation* a = FindAnimation(name)) return *a;
  std::string known;
  for (auto& [n, a] : animations) known += (known.empty() ? "" : ", ") + n;
  throw ContentError(source, 0, std::string(name),
                     fmt::format("no animation '{}' in this rig (it has: {})", name, known));
}

bool SkeletonData::HasAttachment(int slot, std::string_view attachment) const {
  for (const SkinData& s : skins)
    if (s.Find(slot, attachment)) return true;
  return false;
}

float SkeletonData::MixDuration(const Animation& from, const Animation& to) const {
  // The pair is ordered: a time for walk to idle says nothing about idle to walk. A listed 0 beats
  // the default.
  auto it = mixes.find({from.name, to.name});
  return it == mixes.end() ? defaultMix : it->second;
}

// One shared object, since TrackEntry recognises the empty animation by its address.
const Animation& SkeletonData::EmptyAnimation() {
  static const Animation empty{};
  return empty;
}

}  // namespace eng
