// A small gameplay scene for the monster, the end items and the screens: the game manager with its touch root
// and blocker, the level controller with two plain levels to slide between, the monster on a figure read from
// memory (its feast with the clap and the chomp), the three end items, a plain home screen, the real HUD and
// level-complete screen built from their scene files, a skin catalogue of four ad skins, the flying coins and
// a wheel screen that hands back at once. Trace lines are collected.
#pragma once
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/game_context.hpp"
#include "core/game_manager.hpp"
#include "core/gameplay_controller.hpp"
#include "core/level_base.hpp"
#include "core/player_prefs.hpp"
#include "engine/anim/animator_system.hpp"
#include "engine/assets/asset_db.hpp"
#include "engine/assets/loader.hpp"
#include "engine/assets/scene_manager.hpp"
#include "engine/draw/picture_library.hpp"
#include "engine/draw/sorting_layers.hpp"
#include "engine/log/trace.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/render/raster_queue.hpp"
#include "engine/skeleton/rig_library.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_metrics.hpp"
#include "engine/ui/ui_system.hpp"
#include "meta/complete_ui.hpp"
#include "meta/effect_coin.hpp"
#include "meta/gameplay_ui.hpp"
#include "meta/monster_character.hpp"
#include "services/ads_manager.hpp"

namespace meta_test {

// Timings of the test feast: the clap at 0.3 s, the chomp at 0.6 s, the end at 1 s.
inline const char* kMonsterRig = R"(
bones:
  - {name: root}
  - {name: mouth-point, parent: root, y: 300}
animations:
  Idle1: {duration: 1}
  Idle4: {duration: 1}
  Idle6: {duration: 0.5}
  Eat: {duration: 1, events: [{time: 0.3, name: VoiTay}, {time: 0.6, name: Eat}]}
  Fly1: {duration: 1}
  Fly2: {duration: 1}
  Fly3: {duration: 1}
  WingsOpen: {duration: 0.4}
)";

// The screens' figure: the eleven idles.
inline const char* kScreenRig = R"(
bones: [{name: root}]
animations:
  Idle1: {duration: 1}
  Idle2: {duration: 1}
  Idle3: {duration: 1}
  Idle4: {duration: 1}
  Idle5: {duration: 1}
  Idle6: {duration: 1}
  Idle7: {duration: 1}
  Idle8: {duration: 1}
  Idle9: {duration: 1}
  Idle10: {duration: 1}
  Idle11: {duration: 1}
)";

// The HUD is laid out but never drawn here.
struct NoMetrics : eng::UiMetrics {
  std::optional<eng::Vec2> PictureSize(std::string_view) const override { return std::nullopt; }
  eng::Vec2 MeasureText(const eng::TextQuery&) const override { return {}; }
};

struct Trace {
  std::string kind, name;
  nlohmann::json fields;
};

// The trace lines a test world collected, and questions about them.
struct TraceLog {
  std::vector<Trace> trace;

  int Count(std::string_view kind, std::string_view name) const {
    return int(std::count_if(trace.begin(), trace.end(),
                             [&](const Trace& t) { return t.kind == kind && t.name == name; }));
  }
  // The names of the trace lines of a kind, in order.
  std::vector<std::string> Names(std::string_view kind) const {
    std::vector<std::string> out;
    for (const Trace& t : trace)
      if (t.kind == kind) out.push_back(t.name);
    return out;
  }
};

// A scratch asset folder for one test world, named after it and this process and emptied first: the game's
// key list, and its UI pictures and scene files linked in.
inline std::filesystem::path ScratchAssets(const std::string& name) {
  const std::filesystem::path source = std::filesystem::path(GT_SOURCE_DIR) / "assets";
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("gt_" + name + "_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "data");
  std::filesystem::copy_file(source / "data/keys.yaml", dir / "data/keys.yaml");
  std::filesystem::create_directory_symlink(source / "ui", dir / "ui");
  std::filesystem::create_directory_symlink(source / "scenes", dir / "scenes");
  return dir;
}

// The prize wheels as the level-complete screen sees them here: opened, they hand back at once.
struct WheelsThatHandBack : SpinWheelUI {
  void Show() override {
    if (auto done = std::exchange(callbackFinish, nullptr)) done();
  }
};

struct MetaWorld : TraceLog {
  std::filesystem::path dir;
  std::unique_ptr<eng::PrefStore> prefs;
  std::unique_ptr<eng::AssetDb> db;
  eng::SortingLayers layers;
  eng::RigLibrary rigs{[](const std::string& path) {
                         // The screens' figures (the cast's, as the scene files name them) play the idles.
                         const bool screen = path == "screen.rig.yaml" || path.starts_with("cast/");
                         return std::optional<std::string>(screen ? kScreenRig : kMonsterRig);
                       },
                       eng::RigLibrary::ImageExists()};
  NoMetrics metrics;
  eng::RasterQueue raster{1};
  std::unique_ptr<eng::PictureLibrary> pictures;
  std::unique_ptr<eng::World> world;

  Morvane::Dev::GameManager* gm = nullptr;
  Morvane::Dev::GameplayController* controller = nullptr;
  MonsterCharacter* monster = nullptr;
  GameplayUI* hud = nullptr;
  HomeUI* home = nullptr;
  CompleteUI* complete = nullptr;
  SpinWheelUI* wheels = nullptr;
  EffectCoin* coins = nullptr;
  HintControll* hint = nullptr;
  eng::Object* touchRoot = nullptr;
  eng::Object* blocker = nullptr;
  eng::Object* mouth = nullptr;
  ItemCollectEndLevel* items[3] = {};

  explicit MetaWorld(int levelOpenTo = 3)
      : dir(ScratchAssets("meta")),
        layers(eng::SortingLayers::Load(std::filesystem::path(GT_SOURCE_DIR) /
                                        "assets/data/sorting_layers.yaml")) {
    const std::filesystem::path source = std::filesystem::path(GT_SOURCE_DIR) / "assets";
    std::filesystem::create_directory_symlink(source / "fx", dir / "fx");
    std::ofstream(dir / "screen_coins.yaml")
        << "name: Coins\ncomponents: [RectTransform: {}, EffectCoin: {objectTemplate: "
           "./Coin, countObject: 5, speedMove1: 3000, speedMove2: 3000, delayMoveUp: 0.05}]\n"
           "children: [{name: Coin, active: false, components: [RectTransform: {}, "
           "Image: {}]}]\n";
    for (int n = 1; n <= 4; ++n) {
      std::filesystem::create_directories(dir / fmt::format("levels/{:02}", n));
      std::ofstream(dir / fmt::format("levels/{:02}/level.yaml", n)) << fmt::format(
          "name: Level{}\ncomponents: [{{LevelBase: {{detailLevelStr: \"Banner {}\", hintsRefsArray: "
          "[{{pointTarget: .}}]}}}}]\n",
          n, n);
    }
    prefs = std::make_unique<eng::PrefStore>(dir / "prefs.json");
    db = std::make_unique<eng::AssetDb>(dir);
    pictures = std::make_unique<eng::PictureLibrary>(dir, raster, nullptr, 1.f);
    eng::Trace::SetSink([this](std::string_view kind, std::string_view name, const nlohmann::json& fields) {
      trace.push_back({std::string(kind), std::string(name), fields});
    });
    AdsManager::intance().rewardWatched = true;
    world = std::make_unique<eng::World>();
    world->CreateScene("GamePlay");
    world->Install<eng::TweenSystem>();
    world->Install<eng::UiSystem>(metrics);
    world->Install<eng::AnimatorSystem>();
    world->Install<eng::SceneManager>(*db);
    world->Provide(prefs.get());
    world->Provide(db.get());
    world->Provide(&layers);
    world->Provide(&rigs);
    world->Provide(pictures.get());
    GameContext::Set(world.get());
    Boot(levelOpenTo);
  }
  ~MetaWorld() {
    world.reset();
    GameContext::Set(nullptr);
    eng::Trace::SetSink(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  void Boot(int levelOpenTo) {
    auto& w = *world;
    eng::Object& root = w.CreateObject("Game");
    root.SetActive(false);
    touchRoot = &w.CreateObject("TouchInput", &root);
    eng::Object& canvas = w.CreateObject("Canvas", &root);
    canvas.Add<eng::Canvas>();
    canvas.Add<eng::RectTransform>();
    blocker = &w.CreateObject("Blocker", &canvas);
    blocker->SetActive(false);
    eng::BuildOptions options = db->Options();
    options.parent = &canvas;
    hud = eng::BuildFromTemplate(w, db->Template("scenes/gameplay/hud.yaml"), options).Get<GameplayUI>();
    home = &w.CreateObject("HomeUI", &canvas).Add<HomeUI>();
    complete =
        eng::BuildFromTemplate(w, db->Template("scenes/gameplay/complete.yaml"), options).Get<CompleteUI>();
    wheels = &w.CreateObject("SpinWheelUI", &canvas).Add<WheelsThatHandBack>();
    coins = eng::BuildFromTemplate(w, db->Template("screen_coins.yaml"), options).Get<EffectCoin>();
    eng::Object& levels = w.CreateObject("Levels", &root);
    controller = &levels.Add<Morvane::Dev::GameplayController>();
    controller->timeMoveNextLevel = 0.5f;
    eng::Object& pointNext = w.CreateObject("PointNext", &root);
    pointNext.SetLocalPosition({20, 0, 0});
    eng::Object& pointMove = w.CreateObject("PointMove", &root);
    pointMove.SetLocalPosition({-20, 0, 0});
    controller->pointLevelNext = &pointNext;
    controller->pointMoveNextLevel = &pointMove;

    eng::Object& monsterObject = w.CreateObject("Monster", &root);
    monsterObject.SetActive(false);
    monsterObject.SetPosition({0, -6, 0});
    monsterObject.Add<eng::SkeletonAnimation>(rigs.Load("monster.rig.yaml"), "Idle1", eng::Loop::Yes);
    monster = &monsterObject.Add<MonsterCharacter>();
    monster->durationShow = 0.2f;
    mouth = &w.CreateObject("Mouth", &monsterObject);
    mouth->SetLocalPosition({0, 3, 0});
    eng::Object& row = w.CreateObject("Icons", &monsterObject);
    auto& icons = row.Add<ItemCollectControllOnMonster>();
    for (int i = 0; i < 3; ++i) {
      eng::Object& icon = w.CreateObject(fmt::format("Icon{}", i + 1), &row);
      auto& on = icon.Add<ItemCollectOnMonster>();
      on.inActiveSR = &icon.Add<eng::SpriteRenderer>();
      eng::Object& lit = w.CreateObject("Lit", &icon);
      lit.SetActive(false);
      on.activeSR = &lit.Add<eng::SpriteRenderer>();
      icons.itemCollectOnMonsters.emplace_back(&on);
    }
    monster->pointMouth = mouth;
    monster->itemCollectControllOnMonster = &icons;
    controller->monterCharacter = monster;
    eng::Handle<ItemCollectEndLevel>* slots[] = {&controller->itemCollectEndLevel1,
                                                 &controller->itemCollectEndLevel2,
                                                 &controller->itemCollectEndLevel3};
    for (int i = 0; i < 3; ++i) {
      eng::Object& item = w.CreateObject(fmt::format("Item{}", i + 1), &root);
      item.SetActive(false);
      items[i] = &item.Add<ItemCollectEndLevel>();
      eng::Object& spot = w.CreateObject(fmt::format("Spot{}", i + 1), &root);
      spot.SetPosition({float(i - 1) * 2.5f, 5.5f, 0});
      items[i]->pointItemCollectEndLevelMoveTo = &spot;
      items[i]->durationMoveTo = 0.3f;
      *slots[i] = items[i];
    }

    hint = &w.CreateObject("Hint", &root).Add<HintControll>();
    gm = &w.CreateObject("GameManager", &root).Add<Morvane::Dev::GameManager>();
    auto info = std::make_shared<InformationProject>();
    info->levelOpenTo = levelOpenTo;
    gm->informationProject = info;
    gm->gameplayController = controller;
    gm->touchInputObject = touchRoot;
    gm->ignoreRaycastUI = blocker;
    gm->gameplayUI = hud;
    gm->homeUI = home;
    gm->completeUI = complete;
    gm->spinWheelUI = wheels;
    gm->getGoldFX = coins;
    gm->skinDatas = Skins();
    gm->hintControll = hint;
    PlayerPrefs::SetInt("firstOpen", 1);  // start on the home screen, the current level loaded hidden
    root.SetActive(true);
    RunFor(0.1);
  }

  // Four ad skins in shop order 10 to 13, with ids 10 to 13, and the starting skin 0.
  std::shared_ptr<const SkinDatas> Skins() {
    auto skins = std::make_shared<SkinDatas>();
    for (int id : {0, 10, 11, 12, 13}) {
      SkinDataInfor skin;
      skin.name = fmt::format("Skin{}", id);
      skin.id = id;
      skin.numberSortShow = id;
      skin.sprite.file = "ui/skins/slime.svg";
      skin.skeletonDataAsset = rigs.Load("screen.rig.yaml");
      skins->skinDataInfors.push_back(skin);
    }
    skins->countSkinShow = 5;
    // Skin 0 is worn from the start.
    PlayerPrefs::SetInt("skinState_0", 3);
    return skins;
  }

  void RunFor(double seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) world->Step(1.0 / 60);
  }
  // Starts play on the current level as the home screen's Play button does.
  void Play() {
    controller->ShowLevelCurrent();
    hud->Show();
    RunFor(0.1);
  }
  std::string CurrentLevelName() const {
    return controller->levelCurrent ? controller->levelCurrent->GetObject().Name() : "";
  }
};

struct MetaFixture : ::testing::Test, MetaWorld {};

// A click on one of the HUD's buttons, through its wiring.
inline void Click(const eng::Handle<eng::Button>& button) { button->onClick.Invoke(); }

}  // namespace meta_test
