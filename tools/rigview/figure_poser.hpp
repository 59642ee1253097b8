// Poses a figure the way a level would see it: a look (the skins worn), an animation and a moment of it,
// and hands back the pictures to draw with their bounds. The model sheet and the player both use it.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/skeleton/draw_item.hpp"
#include "engine/skeleton/skeleton_data.hpp"

namespace rigview {

// World-space bounds (y up) of what a frame draws.
struct Bounds {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool empty = true;
  void Add(eng::Vec2 p);
  void Add(const Bounds& other);
  float Width() const { return right - left; }
  float Height() const { return top - bottom; }
};

struct PosedFrame {
  std::vector<eng::SkeletonDrawItem> items;  // back to front, in world units (1 unit = 100 design pixels)
  Bounds bounds;                             // of the pictures' rectangles
  std::vector<std::string> events;           // named events passed since the previous sampled moment
  std::map<std::string, eng::Vec2, std::less<>> joints;  // where each bone starts, in world units
};

class FigurePoser {
 public:
  // `pictureSize` gives an image key's size in design pixels (the SVG's own size).
  using PictureSize = std::function<eng::Vec2(std::string_view key)>;
  FigurePoser(std::shared_ptr<const eng::SkeletonData> data, PictureSize pictureSize);

  // The figure wearing `look` (empty: the skins the rig wears), playing `animation` (empty: the setup pose)
  // from its start up to `time` seconds. Events in (since, time] are listed.
  PosedFrame Pose(const std::vector<std::string>& look, const std::string& animation, float time,
                  float since) const;

  const eng::SkeletonData& Data() const { return *data_; }

 private:
  std::shared_ptr<const eng::SkeletonData> data_;
  PictureSize pictureSize_;
};

}  // namespace rigview
