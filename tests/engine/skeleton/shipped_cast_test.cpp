// The human cast as shipped: every figure loads with all its pictures, its skins are complete, its feet are
// on the ground, its walk and run keep the planted foot still, and it has the animations and events that
// levels play and listen for.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/render/svg_document.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/rig_library.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace eng {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(GT_SOURCE_DIR) / "assets";
const char* const kFigures[] = {"cast/man.figure.yaml", "cast/woman.figure.yaml", "cast/child.figure.yaml"};

// The sole lies 20 px below the ankle, in the foot bone's space.
constexpr Vec2 kSole{0, -20};

void Pose(Skeleton& skeleton, const std::string& animation, float time) {
  skeleton.SetToSetupPose();
  AnimationState state(skeleton.SharedData());
  state.SetAnimation(0, animation, Loop::Yes);
  state.Update(time);
  state.Apply(skeleton);
  skeleton.UpdateWorldTransform();
}

Vec2 Sole(Skeleton& skeleton, const char* foot) { return skeleton.GetBone(foot).World().Apply(kSole); }

TEST(ShippedCast, EveryFigureLoadsAndEveryPictureItNamesIsAWellFormedSvg) {
  RigLibrary library(kAssets);  // a missing picture fails the load
  std::set<std::string> images;
  for (const char* path : kFigures) {
    SCOPED_TRACE(path);
    const auto figure = library.Load(path);
    for (const SkinData& skin : figure->skins)
      for (const auto& slot : skin.slots)
        for (const auto& [name, picture] : slot) images.insert(picture.image);
    Skeleton skeleton(figure);
    skeleton.SetSkins(figure->wornSkins);
  }
  EXPECT_GT(images.size(), 200u);
  for (const std::string& key : images) {
    const SvgDocument svg = SvgDocument::Load((kAssets / key).string());
    EXPECT_GT(svg.size().x, 0) << key;
  }
}

TEST(ShippedCast, TonesRedrawEverySkinPartAndCostumesCoverHipsAndFeet) {
  RigLibrary library(kAssets);
  const auto rig = library.Load("cast/human/human.rig.yaml");
  const SkinData& bare = rig->skins.front();
  for (const SkinData& skin : rig->skins) {
    SCOPED_TRACE(skin.name);
    // A tone that lacked a picture would show the default (fair) one there: a pale hand on a dark arm.
    if (skin.name.starts_with("skin-")) {
      for (size_t slot = 0; slot < bare.slots.size(); ++slot) {
        for (const auto& [name, picture] : bare.slots[slot]) {
          if (picture.image.starts_with("cast/human/body/")) {
            EXPECT_NE(skin.Find(int(slot), name), nullptr) << rig->slots[slot].name << " / " << name;
          }
        }
      }
    }
    // A costume dresses the hips and both feet; without them the figure would show no shoes at all.
    const bool costume =
        skin.Find(rig->FindSlot("shirt"), "shirt") || skin.Find(rig->FindSlot("pelvis"), "pelvis");
    if (costume) {
      for (const char* slot : {"pelvis", "foot-f", "foot-b"}) {
        const int i = rig->FindSlot(slot);
        EXPECT_NE(skin.Find(i, rig->slots[size_t(i)].attachment), nullptr) << slot;
      }
    }
  }
}

TEST(ShippedCast, EveryFigureStandsWithItsSolesOnTheGround) {
  RigLibrary library(kAssets);
  for (const char* path : kFigures) {
    // Rig pixels. Both feet are down when standing and seated; while walking, at least one is.
    for (const std::string animation : {"Idle", "Sit_Loop", "Walk", "Run"}) {
      SCOPED_TRACE(std::string(path) + " " + animation);
      Skeleton skeleton(library.Load(path));
      Pose(skeleton, animation, 0);
      const float front = Sole(skeleton, "foot-f").y, back = Sole(skeleton, "foot-b").y;
      EXPECT_NEAR(std::min(front, back), 0, 2.0);  // a heel strike rocks the sole a little
      if (animation != "Walk" && animation != "Run") {
        EXPECT_NEAR(std::max(front, back), 0, 1.5);
      }
    }
  }
}

TEST(ShippedCast, APlantedFootStaysPutWhileTheFigureMovesAtItsDocumentedSpeed) {
  struct Case {
    const char* figure;
    const char* animation;
    float pixelsPerSecond;  // what the figure's comments tell a level to move it by
    float from, to;         // seconds during which the front foot is down
  };
  const Case cases[] = {
      {"cast/man.figure.yaml", "Walk", 160, 0.0f, 0.36f},
      {"cast/man.figure.yaml", "Run", 400, 0.0f, 0.13f},
      {"cast/woman.figure.yaml", "Walk", 152, 0.0f, 0.36f},
      {"cast/child.figure.yaml", "Walk", 105.6f, 0.0f, 0.36f},
  };
  RigLibrary library(kAssets);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.figure) + " " + c.animation);
    Skeleton skeleton(library.Load(c.figure));
    Pose(skeleton, c.animation, c.from);
    // The ankle: the sole rocks about it from heel to toe, but the ankle itself must not slide.
    const Vec2 start = skeleton.GetBone("foot-f").World().Apply({0, 0}) + Vec2{c.pixelsPerSecond * c.from, 0};
    for (float t = c.from; t <= c.to; t += 0.02f) {
      Pose(skeleton, c.animation, t);
      const Vec2 ankle = skeleton.GetBone("foot-f").World().Apply({0, 0});
      EXPECT_NEAR(ankle.x + c.pixelsPerSecond * t, start.x, 1.5) << "at " << t << " s";
      EXPECT_NEAR(ankle.y, start.y, 1.5) << "at " << t << " s";
    }
  }
}

TEST(ShippedCast, FiguresHaveTheAnimationsAndEventsLevelsUse) {
  struct Wanted {
    const char* animation;
    std::vector<const char*> events;
  };
  const Wanted wanted[] = {
      {"Idle", {}},
      {"Walk", {"step"}},
      {"Run", {"step"}},
      {"Sit", {"sit"}},
      {"Sit_Loop", {}},
      {"Sleep", {"snore"}},
      {"Doze", {"snore"}},
      {"Eat", {"bite", "swallow"}},
      {"Drink", {"gulp", "ahh"}},
      {"Laugh", {"ha"}},
      {"Happy", {"cheer"}},
      {"Wave", {"wave"}},
      {"Angry", {"stomp"}},
      {"Puzzled", {"hmm"}},
      {"Scared", {"scream"}},
      {"Scared_Loop", {}},
      {"Throw", {"throw"}},
      {"Pick", {"grab"}},
      {"Jump", {"jump", "land"}},
      {"Slip", {"slip", "land"}},
      {"Fall", {"trip", "hit"}},
      {"Shock", {"zap"}},
      {"Burn", {"ignite", "puff"}},
      {"Choke", {"cough"}},
      {"Die_Flat", {"hit"}},
      {"Die_KO", {"hit", "land"}},
      {"Die_Dizzy", {"land"}},
      {"Die_Ghost", {"land", "ghost"}},
      {"Dead", {}},
      {"Face_Angry", {}},
  };
  RigLibrary library(kAssets);
  for (const char* path : kFigures) {
    const auto figure = library.Load(path);
    // The root carries a figure's proportions: a clip that moved it would not shrink with a small figure.
    for (const auto& [name, animation] : figure->animations)
      for (const BoneTimeline& tl : animation.bones) EXPECT_NE(tl.bone, figure->FindBone("root")) << name;
    for (const Wanted& w : wanted) {
      SCOPED_TRACE(std::string(path) + " " + w.animation);
      const Animation* a = figure->FindAnimation(w.animation);
      ASSERT_NE(a, nullptr);
      for (const char* event : w.events) {
        const bool found = std::any_of(a->events.begin(), a->events.end(), [&](const AnimationEvent& e) {
          return e.name == event && e.time >= 0 && e.time <= a->duration;
        });
        EXPECT_TRUE(found) << "event " << event;
      }
    }
  }
}

}  // namespace
}  // namespace eng
