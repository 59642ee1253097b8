// A small world for the puzzle kit's tests: tweens and touch input installed, a camera at the origin showing
// 10 x 10 units on a 100 x 100 pixel viewport, a fresh preference file, and a bare gameplay hub (the game
// manager with its touch root, the gameplay controller, the monster) whose flag and current level the tests
// set.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "core/game_context.hpp"
#include "core/game_manager.hpp"
#include "core/gameplay_controller.hpp"
#include "core/level_base.hpp"
#include "engine/assets/loader.hpp"
#include "engine/assets/yaml_reader.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/touch/collider.hpp"
#include "engine/touch/touch_input.hpp"
#include "engine/tween/tween.hpp"
#include "kit/scale_camera_with_screen.hpp"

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
  Morvane::Dev::GameManager* gm = nullptr;
  Morvane::Dev::GameplayController* controller = nullptr;
  MonsterCharacter* monster = nullptr;

  KitWorld();
  ~KitWorld();

  // Frames of 1/60 s for that many seconds of real time.
  void RunFor(double seconds);
  void Step(int frames = 1);
  eng::Object& Build(const std::string& yaml);
  eng::Object& Box(std::string name, eng::Vec2 at, eng::Object* parent = nullptr, eng::Vec2 size = {1, 1});
  // The monster's end-of-level flag.
  void SetNexting(bool on);
  // Makes `level` the current level (a bare level contract on it), with its interaction switch.
  LevelBase& UseLevel(eng::Object& level, ControllInteractiveInGame* rules = nullptr);
  void NoLevel();
  // The screen fitter and the hint hand the game manager holds.
  void UseScreenFitter(ScaleCameraWithScreen& fitter);
  void UseHint(HintControll& hint);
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
  eng::Object& hub = world.CreateObject("Game");
  hub.SetActive(false);
  touchRoot.SetParent(&hub);
  controller = &world.CreateObject("Levels", &hub).Add<Morvane::Dev::GameplayController>();
  monster = &world.CreateObject("Monster", &hub).Add<MonsterCharacter>();
  controller->monterCharacter = monster;
  gm = &world.CreateObject("GameManager", &hub).Add<Morvane::Dev::GameManager>();
  gm->isEditLevel = true;  // nothing is loaded; the tests choose the current level
  gm->gameplayController = controller;
  gm->touchInputObject = touchRoot;
  hub.SetActive(true);
  world.Step(0);  // the hub's Start, which clears the current level
}

inline void KitWorld::SetNexting(bool on) { monster->isNextingLevel = on; }
inline void KitWorld::NoLevel() { controller->levelCurrent.reset(); }
inline void KitWorld::UseScreenFitter(ScaleCameraWithScreen& fitter) { gm->scaleCameraWithScreen = fitter; }
inline void KitWorld::UseHint(HintControll& hint) { gm->hintControll = hint; }

inline LevelBase& KitWorld::UseLevel(eng::Object& level, ControllInteractiveInGame* rules) {
  LevelBase* contract = level.Get<LevelBase>();
  if (!contract) contract = &level.Add<LevelBase>();
  if (rules) contract->controllInteractiveInGame = rules;
  controller->levelCurrent = contract;
  return *contract;
}

inline KitWorld::~KitWorld() {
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
