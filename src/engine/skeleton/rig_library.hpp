// Reads figures from rig files and keeps them, so every figure of a cast shares one SkeletonData. A rig file
// is YAML meant to be written by hand beside the SVG pictures it places:
//
//   # cast/man.rig.yaml
//   images: cast/man            # folder of this file's pictures below the asset root (optional)
//   pixels-per-unit: 100        # picture pixels per world unit (optional; 100 or the extended rig's)
//   bones:                      # parents before children; x, y, rotation are relative to the parent
//     - {name: hip}             # no parent: at the figure's origin
//     - {name: torso, parent: hip, y: 40, length: 120}
//     - {name: arm-r, parent: torso, x: -20, y: 110, rotation: -100, length: 60, scale: [1, 1]}
//   slots:                      # back to front; `attachment` is what the setup pose shows (optional)
//     - {name: arm-r, bone: arm-r, attachment: arm}
//     - {name: mouth, bone: head, attachment: smile, color: "#FFFFFF"}
//     - {name: hat, bone: head, above: mouth}     # `above` / `below` another slot instead of at the front
//   attachments:                # the default look: slot -> attachment name -> picture
//     arm-r:
//       arm: {image: arm, pivot: [14, 12], rotation: -90}
//     mouth:
//       smile: {image: mouth-smile, pivot: [30, 10], offset: [40, -5]}
//       open: {image: mouth-open, pivot: [30, 14], offset: [40, -5]}
//   skins:                      # costumes: the same table, replacing or adding pictures when worn
//     nurse:
//       hat:
//         hat: {image: nurse-cap, pivot: [40, 30]}
//   skin: [nurse]               # skins worn unless the code says otherwise (optional; a name or a list)
//   mix: 0.1                    # default crossfade in seconds (optional; 0)
//   mixes:
//     - {from: Idle, to: Run, duration: 0.2}
//   clips: [./human.clips.yaml] # clip libraries that animations may build on
//   animations:
//     Idle:
//       duration: 2             # optional; otherwise the time of the last key or event
//       bones:
//         torso:
//           rotate:    [{time: 0, angle: 0, ease: InOutSine}, {time: 1, angle: 3}, {time: 2, angle: 0}]
//           translate: [{time: 0, x: 0, y: 0}, {time: 1, y: -4, ease: [0.3, 0, 0.2, 1.4]}]
//           scale:     [{time: 0, x: 1, y: 1}, {time: 0.1, x: 1.1, y: 0.9, ease: OutBack}]
//       slots:
//         mouth:
//           attachment: [{time: 0, name: smile}, {time: 1.2, name: open}, {time: 1.8, name: ~}]
//           color:      [{time: 0, color: "#FFFFFF"}, {time: 1, color: "#FFFFFF00"}]
//       draw-order:
//         - {time: 0.5, above: {arm-r: torso}}   # arm-r just in front of torso from 0.5 s ...
//         - {time: 1}                            # ... and back to the setup order at 1 s
//       events:
//         - {time: 1.2, name: step, int: 1, float: 0.5, string: left}   # payloads optional
//
// Units and directions. Bones use the engine's convention: rig units are picture pixels, y points up, angles
// are degrees counter-clockwise. A picture's `pivot` is read straight off its SVG (origin top-left, y down):
// it is the point of the picture that sits at `offset` in the bone's space, turned by `rotation` and sized by
// `scale`. `image` names the SVG file, ".svg" left out or not; `images` is put in front. The picture's key is
// then its path below the asset root (cast/man/arm.svg), as sprites elsewhere name theirs.
//
// Keys. Rotate keys hold degrees added to the setup rotation, translate keys an offset added to the setup
// position (x and y default to 0), scale keys factors of the setup scale (default 1). `ease` says how a key
// moves on to the next: Linear (default), Stepped, In/Out/InOut + Quad, Cubic, Sine or Back (InOutSine,
// OutBack: the names tweens use), or a bezier [x1, y1, x2, y2] whose y may leave 0..1 for anticipation and
// overshoot. An attachment name of ~ shows nothing. Times never decrease.
//
// Figures and clips. A figure file says `extends: cast/man.rig.yaml` and then adds to what it extends: bones,
// slots (placed with `above` / `below`), pictures (over the default look), skins (merged by name), the skins
// worn, mixes, clip libraries and animations (replacing those of the same name). It may also place bones it
// inherited anew, changing only the values it writes, so one rig serves a tall man and a small child:
//   proportions:
//     root: {scale: 0.75}
//     head: {scale: 1.3, y: 10}
// An animation may start from shared clips and add keys of its own:
//   animations:
//     Run:
//       clip: run                 # or a list, layered in order
//       bones:
//         arm-r: {rotate: [{time: 0, angle: -60}]}   # holds the bottle: replaces the clip's arm-r rotation
// A bone or slot's own timeline replaces the clip's timeline of the same kind, everything else of the clip
// stays, and events add up. A clip library holds clips written against bone and slot names, checked against
// the figure that uses them:
//   # cast/human.clips.yaml
//   clips:
//     run: {duration: 0.6, bones: {...}, events: [...]}
// Paths starting with ./ or ../ are relative to the file they are written in, others to the asset root.
//
// Bad content is loud: an unknown key, a missing field, an unknown bone, slot, attachment, skin, clip or
// animation, a missing file or picture is a ContentError naming the file, the line and the name.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton_data.hpp"

namespace eng {

class Value;

class RigLibrary {
 public:
  // The text of a file below the asset root, or nothing when there is no such file.
  using ReadFile = std::function<std::optional<std::string>(const std::string& path)>;
  // Whether a picture exists for an image key (an SVG path below the asset root).
  using ImageExists = std::function<bool(const std::string& key)>;

  // Files below `root`; every picture must exist as root/<key>.
  explicit RigLibrary(std::filesystem::path root);
  // Files from elsewhere (tests, packed assets). An empty `imageExists` skips the picture check.
  RigLibrary(ReadFile read, ImageExists imageExists);
  ~RigLibrary();
  RigLibrary(const RigLibrary&) = delete;
  RigLibrary& operator=(const RigLibrary&) = delete;

  // The figure of a rig or figure file (a path below the asset root), read once and then shared.
  std::shared_ptr<const SkeletonData> Load(const std::string& path);
  // Whether the file exists, for callers that report a missing file at their own line.
  bool Exists(const std::string& path) const;

 private:
  struct Rig;
  struct Build;
  const Rig& LoadRig(const std::string& path, const Value* requestedAt);
  const Value& ClipFile(const std::string& path, const Value& requestedAt);
  Value ReadDocument(const std::string& path, const Value* requestedAt);

  ReadFile read_;
  ImageExists imageExists_;
  std::map<std::string, std::unique_ptr<Rig>> rigs_;
  std::map<std::string, std::unique_ptr<Value>> clipFiles_;
  std::vector<std::string> loading_;  // files being read, to catch a rig that extends itself
};

}  // namespace eng
