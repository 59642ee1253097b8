// A small world for the puzzle kit's tests: tweens and touch input installed, a camera at
// the origin showing 10 x 10 units on a 100 x 100 pixel viewport, a fresh preference file, and
// the game's links (the monster's flag, the touch root, the current level) under the test's control.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "core/game_context.hpp"
#include "engine/assets/loader.hpp"
#include "engine/assets/yaml_reader.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/touch/collider.hpp"
#include "engine/touch/touch_input.hpp"
#include "engine/tween/tween.hpp"
#include "kit/game_links.hpp"

namespace kit_test {

struct KitWorld {
  std::filesystem::path dir;
  std::unique_ptr<eng::PrefStore> prefs;
  eng::World world;
  eng::Scene& scene = world.CreateScene("Test");
  eng::TweenSystem& tweens;
  eng::TouchInput& touch;
  eng::Camera* camera = nullptr;
  eng::Object& touchRoot;

  KitWorld();
  ~KitWorld();

  // Frames of 1/60 s for that many seconds of real time.
  void RunFor(double seconds);
  void Step(int frames = 1);
  eng::Object& Build(const std::string& yaml);
  eng::Object& Box(std::string name, eng::Vec2 at, eng::Object* parent = nullptr, eng::Vec2 size = {1, 1});
  kit::StandInLinks& Links() { return kit::StandIn(); }
  eng::Vec2 Px(eng::Vec2 worldPoint) const { return touch.WorldToScreen(worldPoint); }
  // Finger 0 from one world point to another, one frame a step, then lifted.
  void Drag(eng::Vec2 from, eng::Vec2 to);
};

struct KitFixture : ::testing::Test, KitWorld {};

inline std::filesystem::path FreshDir() {
  static int count = 0;
  auto dir = std::filesystem::temp_directory_path() /
             ("gt_kit_test_" + std::to_string(::getpid()) + "_" + std::to_string(++count));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline KitWorld::KitWorld()
    : dir(FreshDir()),
      prefs(std::make_unique<eng::PrefStore>(dir / "prefs.json")),
      tweens(world.Install<eng::TweenSystem>()),
      touch(world.Install<eng::TouchInput>(world)),
      touchRoot(world.CreateObject("TouchInput")) {
  world.Provide(prefs.get());
  eng::Object& cam = world.CreateObject("camera");
  cam.SetLocalPosition({0, 0, -10});
  camera = &cam.Add<eng::Camera>();
  camera->orthographicSize = 5;
  touch.SetCamera(camera);
  touch.SetViewport({100, 100});
  GameContext::Set(&world);
  kit::StandIn() = {};
  kit::StandIn().touchRoot = touchRoot;
}

inline KitWorld::~KitWorld() {
  kit::StandIn() = {};
  GameContext::Set(nullptr);
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

inline void KitWorld::RunFor(double seconds) {
  for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) world.Step(1.0 / 60);
}

inline void KitWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) world.Step(1.0 / 60);
}

inline eng::Object& KitWorld::Build(const std::string& yaml) {
  auto t = std::make_shared<eng::ObjectTemplate>(eng::ReadYamlText(yaml, "test.yaml"), "test.yaml");
  return eng::BuildFromTemplate(world, t, {});
}

inline eng::Object& KitWorld::Box(std::string name, eng::Vec2 at, eng::Object* parent, eng::Vec2 size) {
  eng::Object& o = world.CreateObject(std::move(name), parent);
  o.SetPosition({at, 0});
  o.Add<eng::BoxCollider>().size = size;
  return o;
}

inline void KitWorld::Drag(eng::Vec2 from, eng::Vec2 to) {
  touch.PointerDown(0, Px(from));
  Step();
  touch.PointerMove(0, Px(eng::Lerp(from, to, 0.5f)));
  Step();
  touch.PointerMove(0, Px(to));
  Step();
  touch.PointerUp(0, Px(to));
  Step();
}

}  // namespace kit_test
