// The shared, read-only description of a cut-out figure: its bones in setup pose, its slots (the holders of
// pictures, drawn in a setup order), the pictures each skin puts in each slot, its animations and crossfade
// times. Built once from a rig file and shared by every figure that uses it. Coordinates are in rig units
// (the pixels of the SVG pictures), y up, degrees counter-clockwise; `pixelsPerUnit` turns them into world
// units.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/skeleton/animation.hpp"

namespace eng {

struct BoneData {
  std::string name;
  int parent = -1;  // always a lower index: parents come before their children
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  float length = 0;
};

struct SlotData {
  std::string name;
  int bone = -1;
  std::string attachment;  // shown in the setup pose; empty shows nothing
  Color color;
};

// A picture placed in a bone's space. `pivot` is the point of the picture, in the SVG's own coordinates
// (origin top-left, y down), that sits at `offset` in the bone's space.
struct AttachmentData {
  std::string name;
  std::string image;  // the image key: the SVG file's path below the asset root ("cast/man/arm.svg")
  Vec2 offset;
  float rotation = 0;
  Vec2 scale{1, 1};
  Vec2 pivot;

  // Maps picture coordinates (y down) into the bone's space (y up).
  Affine ImageToBone() const;
};

// The pictures a skin puts in slots, by slot index and attachment name.
struct SkinData {
  std::string name;
  std::vector<std::map<std::string, AttachmentData, std::less<>>> slots;

  const AttachmentData* Find(int slot, std::string_view attachment) const;
};

class SkeletonData {
 public:
  std::string source;  // the file it was read from, for messages
  float pixelsPerUnit = 100;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<int> drawOrder;          // the setup draw order: slot indices, back to front
  std::vector<SkinData> skins;         // skins[0] is the default look
  std::vector<std::string> wornSkins;  // the skins worn unless the code says otherwise
  std::map<std::string, Animation, std::less<>> animations;
  float defaultMix = 0;
  std::map<std::pair<std::string, std::string>, float> mixes;  // (from, to) -> seconds

  int FindBone(std::string_view name) const;  // -1 when missing
  int FindSlot(std::string_view name) const;  // -1 when missing
  const SkinData* FindSkin(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;
  // Throws a ContentError naming the rig and the name when it is missing.
  const Animation& GetAnimation(std::string_view name) const;
  // True when some skin has a picture of that name for the slot.
  bool HasAttachment(int slot, std::string_view attachment) const;

  // Crossfade seconds from one animation to another: the pair's own time, else the default.
  float MixDuration(const Animation& from, const Animation& to) const;

  // The animation with no timelines, that an empty track entry plays.
  static const Animation& EmptyAnimation();
};

}  // namespace eng
