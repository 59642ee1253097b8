// The shared effect figures and the hint hand, as the game plays them: what each animation is called,
// whether it loops, the events it fires, and how it ends. A loop must meet itself at the seam, a one-shot
// that the game leaves in place must end with nothing shown, and one meant to run into another must end
// in the other's first pose; the hint hand must touch its point when it says "press".
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/rig_library.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(GT_SOURCE_DIR) / "assets";

// What is drawn: the pictures actually seen, back to front.
std::vector<SkeletonDrawItem> Seen(const std::shared_ptr<const SkeletonData>& data,
                                   const std::string& animation, float time, Skeleton* posed = nullptr) {
  Skeleton own(data);
  Skeleton& skeleton = posed ? *posed : own;
  if (!animation.empty()) {
    AnimationState state(data);
    state.SetAnimation(0, animation, Loop::No);
    state.Update(time);
    state.Apply(skeleton);
  }
  skeleton.UpdateWorldTransform();
  std::vector<SkeletonDrawItem> items, seen;
  skeleton.AppendDrawItems(Affine{}, Color{}, DrawSettings{}, items);
  for (const SkeletonDrawItem& item : items) {
    const Affine& m = item.transform;
    if (item.tint.a > 0.004f && std::abs(m.a * m.d - m.b * m.c) > 1e-6f) seen.push_back(item);
  }
  return seen;
}

// Differences between two frames, empty when they look the same (within half a rig pixel).
std::string Compare(const std::vector<SkeletonDrawItem>& a, const std::vector<SkeletonDrawItem>& b) {
  if (a.size() != b.size()) return std::to_string(a.size()) + " pictures against " + std::to_string(b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    const Affine &p = a[i].transform, &q = b[i].transform;
    const float ppu = 100;  // the figures' pixels per unit
    const bool placed = std::abs(p.a - q.a) < 5e-3f && std::abs(p.b - q.b) < 5e-3f &&
                        std::abs(p.c - q.c) < 5e-3f && std::abs(p.d - q.d) < 5e-3f &&
                        std::abs(p.tx - q.tx) * ppu < 0.5f && std::abs(p.ty - q.ty) * ppu < 0.5f;
    const bool tinted =
        std::abs(a[i].tint.a - b[i].tint.a) < 0.01f && std::abs(a[i].tint.r - b[i].tint.r) < 0.01f &&
        std::abs(a[i].tint.g - b[i].tint.g) < 0.01f && std::abs(a[i].tint.b - b[i].tint.b) < 0.01f;
    if (a[i].image != b[i].image || !placed || !tinted)
      return "picture " + std::string(a[i].image) + " differs";
  }
  return {};
}

enum class Ends {
  Looping,   // meets its own start
  Vanished,  // nothing shown: the game may leave the figure where it is
  Holding,   // stays in its last pose until told otherwise
  Into,      // in the first pose of `next`
  Setup,     // in the setup pose, the look the figure has before anything plays
};

struct Clip {
  std::string name;
  Ends ends;
  std::vector<std::string> events;
  std::string next = {};
};

struct Figure {
  std::string file;
  std::vector<Clip> clips;
};

std::vector<Clip> HandClips(bool tutorial) {
  std::vector<Clip> clips = {{"Idle", Ends::Looping, {}},
                             {"Tap", Ends::Into, {"press", "release"}, "Idle"},
                             {"Drag", Ends::Into, {"press", "release"}, "Idle"},
                             {"Press", Ends::Into, {"press"}, "Release"},
                             {"Release", Ends::Into, {"release"}, "Idle"}};
  if (tutorial) clips.push_back({"TapLoop", Ends::Looping, {"press"}});
  return clips;
}

const std::vector<Figure>& Figures() {
  static const std::vector<Figure> figures = {
      {"fx/splat/ground.rig.yaml", {{"Splat", Ends::Setup, {"splat"}}}},
      {"fx/splat/wall.rig.yaml", {{"Splat", Ends::Setup, {"splat"}}}},
      {"fx/dust/dust.rig.yaml", {{"Puff", Ends::Vanished, {"puff"}}}},
      {"fx/smoke/smoke.rig.yaml",
       {{"Puff", Ends::Vanished, {"puff"}}, {"Poof", Ends::Vanished, {"poof"}}, {"Rise", Ends::Looping, {}}}},
      {"fx/stars/stars.rig.yaml", {{"Dizzy", Ends::Looping, {}}, {"Burst", Ends::Into, {"pop"}, "Dizzy"}}},
      {"fx/fire/fire.rig.yaml",
       {{"Burn", Ends::Looping, {}},
        {"Ignite", Ends::Into, {"ignite"}, "Burn"},
        {"Out", Ends::Vanished, {"out"}}}},
      {"fx/splash/splash.rig.yaml", {{"Splash", Ends::Vanished, {"splash"}}}},
      {"fx/sparks/sparks.rig.yaml", {{"Zap", Ends::Looping, {}}, {"Burst", Ends::Vanished, {"zap"}}}},
      {"fx/ghost/ghost.rig.yaml", {{"Rise", Ends::Vanished, {"rise", "wave"}}, {"Float", Ends::Looping, {}}}},
      {"fx/explosion/explosion.rig.yaml", {{"Boom", Ends::Vanished, {"boom"}}}},
      {"fx/zzz/zzz.rig.yaml", {{"Sleep", Ends::Looping, {}}}},
      {"fx/sweat/sweat.rig.yaml", {{"Drip", Ends::Looping, {}}, {"Pop", Ends::Holding, {}}}},
      {"fx/anger/anger.rig.yaml", {{"Throb", Ends::Looping, {}}, {"Pop", Ends::Into, {"pop"}, "Throb"}}},
      {"fx/question/question.rig.yaml", {{"Idle", Ends::Looping, {}}, {"Pop", Ends::Into, {"pop"}, "Idle"}}},
      {"fx/exclaim/exclaim.rig.yaml", {{"Idle", Ends::Looping, {}}, {"Pop", Ends::Into, {"pop"}, "Idle"}}},
      {"ui/hint/hand.rig.yaml", HandClips(false)},
      {"ui/hint/tutorial.figure.yaml", HandClips(true)},
  };
  return figures;
}

TEST(FxFigures, EveryFigureUnderTheEffectAndHintFoldersIsCovered) {
  std::set<std::string> onDisk, listed;
  for (const char* folder : {"fx", "ui/hint"})
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / folder)) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".rig.yaml") || name.ends_with(".figure.yaml"))
        onDisk.insert(fs::relative(entry.path(), kAssets).generic_string());
    }
  for (const Figure& f : Figures()) listed.insert(f.file);
  EXPECT_EQ(onDisk, listed);
}

TEST(FxFigures, AnimationsAreNamedFireTheirEventsAndEndAsTheGameExpects) {
  RigLibrary library(kAssets);
  for (const Figure& figure : Figures()) {
    SCOPED_TRACE(figure.file);
    const auto data = library.Load(figure.file);
    std::set<std::string> names, expected;
    for (const auto& [name, animation] : data->animations) names.insert(name);
    for (const Clip& clip : figure.clips) expected.insert(clip.name);
    EXPECT_EQ(names, expected);

    for (const Clip& clip : figure.clips) {
      SCOPED_TRACE(clip.name);
      const Animation& animation = data->GetAnimation(clip.name);
      std::vector<std::string> events;
      for (const AnimationEvent& e : animation.events) events.push_back(e.name);
      EXPECT_EQ(events, clip.events);
      ASSERT_GT(animation.duration, 0);

      const auto end = Seen(data, clip.name, animation.duration);
      switch (clip.ends) {
        case Ends::Looping:
          EXPECT_EQ(Compare(end, Seen(data, clip.name, 0)), "") << "the loop jumps at its seam";
          break;
        case Ends::Vanished:
          EXPECT_TRUE(end.empty()) << end.size() << " pictures still shown";
          break;
        case Ends::Holding:
          EXPECT_FALSE(end.empty());
          break;
        case Ends::Into:
          EXPECT_EQ(Compare(end, Seen(data, clip.next, 0)), "") << "does not run into " << clip.next;
          break;
        case Ends::Setup:
          EXPECT_EQ(Compare(end, Seen(data, "", 0)), "") << "does not settle in the setup pose";
          break;
      }
      // Halfway through, every animation shows something: none is an empty stub.
      EXPECT_FALSE(Seen(data, clip.name, animation.duration * 0.5f).empty());
    }
  }
}

TEST(FxFigures, TheHintHandTouchesItsPointOnPressAndHoversOffItOtherwise) {
  RigLibrary library(kAssets);
  const auto hand = library.Load("ui/hint/hand.rig.yaml");
  // The finger bone sits at the fingertip; the figure's origin is the point being shown.
  auto tip = [&](const std::string& animation, float time) {
    Skeleton skeleton(hand);
    Seen(hand, animation, time, &skeleton);
    const Affine& m = skeleton.FindBone("finger")->World();
    return Vec2{m.tx, m.ty};
  };
  for (const char* name : {"Tap", "Drag", "Press"}) {
    SCOPED_TRACE(name);
    const Animation& animation = hand->GetAnimation(name);
    const Vec2 atPress = tip(name, animation.events.front().time);
    EXPECT_LT(std::hypot(atPress.x, atPress.y), 1.f) << "pressed " << atPress.x << ", " << atPress.y;
    const Vec2 before = tip(name, 0);
    EXPECT_GT(std::hypot(before.x, before.y), 6.f) << "starts on the point";
  }
  const Vec2 held = tip("Press", hand->GetAnimation("Press").duration);
  EXPECT_LT(std::hypot(held.x, held.y), 1.f) << "lets go before it is told to";
  const Vec2 lifted = tip("Release", hand->GetAnimation("Release").duration);
  EXPECT_GT(std::hypot(lifted.x, lifted.y), 6.f) << "stays down after release";
}

}  // namespace
}  // namespace eng
