// The monster's figures as the game will use them: every look loads with its pictures, carries the
// animations, events and bones the feeding loop and the screens name, and loops without a jump.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/value.hpp"
#include "engine/assets/yaml_reader.hpp"
#include "engine/render/svg_document.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/draw_item.hpp"
#include "engine/skeleton/rig_library.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(GT_SOURCE_DIR) / "assets";
constexpr const char* kRig = "cast/monster/monster.rig.yaml";

struct Look {
  std::string name;  // as the shop icon is named
  std::string figure;
};

std::vector<Look> Looks() {
  std::vector<Look> looks{{"gobble", kRig}};
  for (const auto& e : fs::directory_iterator(kAssets / "cast/monster/skins"))
    if (e.path().string().ends_with(".figure.yaml"))
      looks.push_back({e.path().filename().string().substr(0, e.path().filename().string().find('.')),
                       "cast/monster/skins/" + e.path().filename().string()});
  return looks;
}

std::vector<std::string> AnimationNames() {
  std::vector<std::string> names{"Idle", "Eat", "VoiTay", "Fly", "Fly1", "Fly2", "Fly3", "WingsOpen"};
  for (int i = 1; i <= 11; ++i) names.push_back("Idle" + std::to_string(i));
  return names;
}

TEST(MonsterFigures, EveryLookCarriesWhatTheGameNames) {
  eng::RigLibrary library(kAssets);  // also checks that every picture a figure places exists
  const auto gobble = library.Load(kRig);
  const std::vector<Look> looks = Looks();
  ASSERT_GE(looks.size(), 7u) << "Gobble and at least six skins";
  std::set<std::string> bodies;
  for (const Look& look : looks) {
    SCOPED_TRACE(look.figure);
    const auto data = library.Load(look.figure);
    for (const eng::BoneData& b : gobble->bones) EXPECT_GE(data->FindBone(b.name), 0) << b.name;
    for (const eng::SlotData& s : gobble->slots) EXPECT_GE(data->FindSlot(s.name), 0) << s.name;
    for (const std::string& name : AnimationNames()) EXPECT_NE(data->FindAnimation(name), nullptr) << name;

    // The feeding loop sends the treats flying on "VoiTay" and counts them on "Eat": once each, in order.
    std::vector<std::string> eat;
    for (const eng::AnimationEvent& e : data->GetAnimation("Eat").events)
      if (e.name == "VoiTay" || e.name == "Eat") eat.push_back(e.name);
    EXPECT_EQ(eat, (std::vector<std::string>{"VoiTay", "Eat"}));

    const int body = data->FindSlot("body");
    const eng::AttachmentData* picture = data->skins.front().Find(body, data->slots[size_t(body)].attachment);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(bodies.insert(picture->image).second) << "a skin draws its own body, not another look's";
    EXPECT_TRUE(fs::is_regular_file(kAssets / "ui/skins" / (look.name + ".svg")))
        << "shop icon of " << look.name;
  }
}

// Every animation but the one-off feast and the wings' opening is looped somewhere (the screens loop all
// eleven idles), so its last pose must be its first, or the figure jumps once a cycle.
TEST(MonsterFigures, LoopsEndOnTheirFirstPose) {
  eng::RigLibrary library(kAssets);
  for (const Look& look : Looks()) {
    const auto data = library.Load(look.figure);
    for (const auto& [key, animation] : data->animations) {
      const std::string name = key;  // a lambda below needs its own copy of the binding
      if (name == "Eat" || name == "WingsOpen") continue;
      SCOPED_TRACE(look.figure + " " + name);
      auto pose = [&](float t) {
        eng::Skeleton skeleton(data);
        eng::AnimationState state(data);
        state.SetAnimation(0, name, eng::Loop::No);
        state.Update(t);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
        std::vector<eng::Affine> world;
        for (const eng::Bone& b : skeleton.Bones()) world.push_back(b.World());
        return world;
      };
      const auto first = pose(0), last = pose(animation.duration);
      for (size_t i = 0; i < first.size(); ++i) {
        const eng::Affine& a = first[i];
        const eng::Affine& b = last[i];
        const float turn =
            std::max({std::abs(a.a - b.a), std::abs(a.b - b.b), std::abs(a.c - b.c), std::abs(a.d - b.d)});
        const float shift = std::hypot(a.tx - b.tx, a.ty - b.ty);
        EXPECT_LT(turn, 0.01f) << data->bones[i].name;
        EXPECT_LT(shift, 0.5f) << data->bones[i].name << " (rig pixels)";
      }
    }
  }
}

// The corners of what each picture actually draws (its page may have room around the drawing), in the
// picture's own units, found once per picture from a small rasterisation.
struct InkedBoxes {
  std::map<std::string, std::array<eng::Vec2, 4>, std::less<>> boxes;
  const std::array<eng::Vec2, 4>& Corners(std::string_view image) {
    if (auto it = boxes.find(image); it != boxes.end()) return it->second;
    constexpr float kScale = 0.25f;
    const eng::Image raster =
        eng::SvgDocument::Load((kAssets / std::string(image)).string()).Rasterise(kScale);
    int x0 = raster.width(), y0 = raster.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < raster.height(); ++y)
      for (int x = 0; x < raster.width(); ++x)
        if (raster.At(x, y).a > 0)
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    const float l = x0 / kScale, t = y0 / kScale, r = (x1 + 1) / kScale, b = (y1 + 1) / kScale;
    return boxes[std::string(image)] = {eng::Vec2{l, t}, eng::Vec2{r, t}, eng::Vec2{l, b}, eng::Vec2{r, b}};
  }
};

// The gameplay scene sizes the monster so that its tallest reach stays under the level's stage; that reach
// is given there by hand, so every look, in every pose of the feast and of the flights (their wings opening
// on the track above), and with the treat icons over its head, must stay within it.
TEST(MonsterFigures, EveryLookStaysWithinTheReachTheSceneFitsTheMonsterTo) {
  const eng::Value scene = eng::ReadYamlFile(kAssets / "scenes/gameplay/monster.yaml");
  const eng::Value* fit = nullptr;
  for (const eng::Value& c : scene.Get("components").List())
    if (!fit) fit = c.Find("FitAboveScreenBottom");
  ASSERT_NE(fit, nullptr);
  const float reach = fit->Get("height").AsFloat();
  eng::RigLibrary library(kAssets);
  InkedBoxes inked;
  float tallest = 0;
  std::string where;
  for (const Look& look : Looks()) {
    const auto data = library.Load(look.figure);
    for (const char* name : {"Idle1", "Eat", "Idle6", "Idle4", "Fly1", "Fly2", "Fly3"}) {
      const bool flight = std::string_view(name).starts_with("Fly");
      const float duration = data->GetAnimation(name).duration;
      for (float t = 0; t <= duration; t += 1 / 30.f) {
        eng::Skeleton skeleton(data);
        eng::AnimationState state(data);
        state.SetAnimation(0, name, eng::Loop::No);
        if (flight) state.SetAnimation(1, "WingsOpen", eng::Loop::No);
        state.Update(t);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
        std::vector<eng::SkeletonDrawItem> items;
        skeleton.AppendDrawItems(eng::Affine{}, eng::Color{}, eng::DrawSettings{}, items);
        float top = 0;
        for (const eng::SkeletonDrawItem& item : items)
          for (eng::Vec2 corner : inked.Corners(item.image))
            top = std::max(top, item.transform.Apply(corner).y);
        for (const char* icon : {"item-1", "item-2", "item-3"})  // half the height of an icon at its pop
          top = std::max(
              top, skeleton.Bones()[size_t(data->FindBone(icon))].World().ty / data->pixelsPerUnit + 0.5f);
        if (top > tallest) tallest = top, where = fmt::format("{} {} at {:.2f} s", look.figure, name, t);
      }
    }
  }
  EXPECT_LE(tallest, reach) << where;
  EXPECT_GT(tallest, reach - 0.5f) << "the scene keeps the monster smaller than it need be; " << where;
}

// The monster's pictures, the treats, the shop icons and the door: each parses and draws something.
TEST(MonsterPictures, EveryPictureDraws) {
  int count = 0;
  for (const char* folder : {"cast/monster", "props/rewards", "ui/skins", "ui/door"})
    for (const auto& e : fs::recursive_directory_iterator(kAssets / folder)) {
      if (e.path().extension() != ".svg") continue;
      SCOPED_TRACE(e.path().string());
      const eng::SvgDocument doc = eng::SvgDocument::Load(e.path().string());
      const eng::Image image = doc.Rasterise(0.25f);
      bool inked = false;
      for (int y = 0; y < image.height() && !inked; ++y)
        for (int x = 0; x < image.width() && !inked; ++x) inked = image.At(x, y).a > 0;
      EXPECT_TRUE(inked);
      ++count;
    }
  EXPECT_GT(count, 100);
}

}  // namespace
