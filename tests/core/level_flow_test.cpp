// The level flow end to end on a small gameplay scene: the manager's start and gold, the controller's loads
// and transition (late, failed and refused ones included), the level contract's end of level, and the script
// frame.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/game_context.hpp"
#include "core/game_manager.hpp"
#include "core/gameplay_controller.hpp"
#include "core/level_script.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/asset_db.hpp"
#include "engine/assets/content_error.hpp"
#include "engine/assets/scene_manager.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/draw/sorting_layers.hpp"
#include "engine/log/trace.hpp"
#include "engine/messages/message_bus.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/scene/camera.hpp"
#include "engine/skeleton/rig_library.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/touch/touch_input.hpp"
#include "engine/ui/canvas_group.hpp"
#include "services/ads_manager.hpp"
#include "services/rate_controller.hpp"
#include "services/remote_settings.hpp"

using Morvane::Dev::GameManager;
using Morvane::Dev::GameplayController;

namespace {

// A level whose idle cycle marks the figure "Idle", and whose reactions wait for an animation that only
// completes while it is still the figure's current one (replacing it would leave the reaction waiting).
class FlowTestLevel : public LevelScript {
 public:
  // Names the clip in play. The idle cycle and the reactions all write it, and Play compares it
  // with the name it started, so a late overwrite shows up as a reaction that stays waiting.
  std::string animation = "Start";
  int cycles = 0;
  // The -1 here and in enabledAt means "not yet"; both otherwise hold world clock seconds, so
  // their difference is the length of the prologue.
  double cycleStartedAt = -1;
  int reactionsEnded = 0;
  double enabledAt = -1;

  // Win takes effect at once, while the first end item and CompleteLevel follow when the 0.3 s
  // "Win" clip has ended undisturbed. A test therefore has to run the world for more than 0.3 s
  // before it looks for the end of the level.
  void CaseTrue() {
    Win();
    StartReaction(Play("Win", [this] {
      ShowItemCollectEndLevel1();
      CompleteLevel();
    }));
  }
  // The reaction hands the figure back to "Idle" itself, and since the level isn't won, the idle
  // cycle may still start afterwards.
  void CaseFail() {
    Lose();
    StartReaction(Play("Fail", [this] { animation = "Idle"; }));
  }

 protected:
  // Runs on every activation, so enabledAt holds the latest one. The base handler goes first, and
  // the time is the same because the clock moves with the world's steps.
  void OnEnable() override {
    LevelScript::OnEnable();
    enabledAt = GetWorld().GetClock().Time();
  }
  // Prologue yields false when the cycle must not start, and then neither the counter nor the
  // animation is touched. A cycle that does start overwrites the animation, which would strand a
  // reaction still waiting for its clip.
  eng::Routine ActionGame() override {
    if (!co_await Prologue()) co_return;
    ++cycles;
    cycleStartedAt = GetWorld().GetClock().Time();
    animation = "Idle";
  }

 private:
  // A coroutine that outlives the call that started it, so the name and the continuation are taken
  // by value; references to the caller's temporaries would dangle at the first suspension.
  eng::Routine Play(std::string name, std::function<void()> then) {
    animation = name;
    eng::Flag done;
    // The tween system holds the callback and can fire it after the level has been destroyed. The
    // handle then tests false, where a captured raw this would be read after its end.
    const eng::Handle<FlowTestLevel> self(this);
    // The check comes once, 0.3 s after the start. If another clip has taken over by then, the
    // flag stays unset, the wait below doesn't end, and neither the continuation nor
    // reactionsEnded runs.
    GetWorld().Get<eng::TweenSystem>().Sequence().AppendInterval(0.3f).AppendCallback(
        [self, name, done]() mutable {
          if (self && self->animation == name) done.Set();
        });
    co_await done;
    then();
    ++reactionsEnded;
  }
};

// Initialising this constant registers the type before the tests run. The string is the component
// key that WriteLevel puts into level.yaml, so the two must stay the same.
const bool registered = RegisterLevel<FlowTestLevel>("FlowTestLevel", [](auto& t) {
  t.Operation("CaseTrue", &FlowTestLevel::CaseTrue);
  t.Operation("CaseFail", &FlowTestLevel::CaseFail);
});

// Holds back every template that names a ".slow" file until released, or fails it.
struct SlowProvider : eng::DependencyProvider {
  // The provider belongs to the fixture and not to the world, so both switches survive NewWorld; a
  // test that loops over cases has to reset them itself.
  bool ready = false;
  bool failed = false;
  void Want(const std::string&) override {}
  // The failure is tested before readiness, so setting failed wins even when ready is set too.
  // Throwing makes the load fail, whereas returning false just keeps it pending.
  bool Ready(const std::string& ref) const override {
    if (failed) throw eng::ContentError("levels", 1, ref, "the test failed this load");
    return ready;
  }
};

// The monster's animations, its feast long enough that no test here sees the monster get past it.
const char* kMonsterRig = R"(
bones: [{name: root}]
animations:
  Idle1: {duration: 1}
  Idle4: {duration: 1}
  Idle6: {duration: 1}
  Eat: {duration: 60}
  Fly1: {duration: 1}
  Fly2: {duration: 1}
  Fly3: {duration: 1}
  WingsOpen: {duration: 0.4}
)";

// The store's review flow, answering at once: it runs, or the device has no store.
struct ScriptedReview : platform::InAppReview {
  // False by default, so a rating request fails unless a test sets this.
  bool storePresent = false;
  // The callback runs before this function returns, so the whole review exchange finishes inside
  // the caller's frame and the tests need no extra steps for it.
  void RequestReviewFlow(std::function<void(platform::ReviewError, platform::ReviewInfo)> done) override {
    done(storePresent ? platform::ReviewError::None : platform::ReviewError::StoreNotFound, {1});
  }
  void LaunchReviewFlow(const platform::ReviewInfo&,
                        std::function<void(platform::ReviewError)> done) override {
    done(platform::ReviewError::None);
  }
};

// The switches in which the boots differ. The defaults give an ordinary game with levels open up
// to 84, far above the numbers the tests write to disk.
struct Boot {
  bool editLevel = false;
  int levelOpenTo = 84;
  bool marketing = false;
};

// Owns the services that the world sees through raw pointers. Preferences, message bus, layers and
// the review stub outlive a single world, so calling NewWorld and then BootScene acts as a
// relaunch of the game with its stored data intact.
struct FlowFixture : ::testing::Test {
  // The process id keeps test processes that run side by side out of each other's files.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("gt_level_flow_test_" + std::to_string(::getpid()));
  std::unique_ptr<eng::World> world;
  std::unique_ptr<eng::PrefStore> prefs;
  std::unique_ptr<eng::AssetDb> db;
  std::unique_ptr<eng::SortingLayers> layers;
  eng::MessageBus bus;
  SlowProvider slow;
  ScriptedReview review;
  // The reader returns the same rig text for any name, so loading "monster.rig.yaml" needs no file
  // on disk.
  eng::RigLibrary rigs{[](const std::string&) { return std::optional<std::string>(kMonsterRig); },
                       eng::RigLibrary::ImageExists()};
  bool faultsExpected = false;  // a test of failed loads sets this
  // Kind and name of each trace event, copied because the sink receives views. Tests that loop
  // over cases clear it, so that Count sees the current case alone.
  std::vector<std::pair<std::string, std::string>> trace;
  std::vector<int> goldMessages;
  eng::Subscription goldListener;

  // This pointer and those below refer to objects owned by the world. NewWorld leaves them
  // dangling until BootScene fills them again.
  GameManager* gm = nullptr;
  GameplayController* controller = nullptr;
  MonsterCharacter* monster = nullptr;
  GameplayUI* hud = nullptr;
  HomeUI* home = nullptr;
  HintControll* hint = nullptr;
  eng::Object* touchRoot = nullptr;
  eng::Object* blocker = nullptr;
  eng::Object* door = nullptr;

  FlowFixture() {
    // Clears what an earlier run with the same process id may have left, so that the preferences
    // start out empty.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "assets" / "data");
    // The asset database is rooted in this temporary folder, so the project's key table is copied
    // in, while the level folders beside it are written by the tests.
    std::filesystem::copy_file(std::filesystem::path(GT_SOURCE_DIR) / "assets/data/keys.yaml",
                               dir / "assets/data/keys.yaml");
    prefs = std::make_unique<eng::PrefStore>(dir / "prefs.json");
    layers = std::make_unique<eng::SortingLayers>(
        eng::SortingLayers::Load(std::filesystem::path(GT_SOURCE_DIR) / "assets/data/sorting_layers.yaml"));
    // The sink captures this, which is why the destructor has to remove it before the fixture's
    // members go away.
    eng::Trace::SetSink([this](std::string_view kind, std::string_view name, const nlohmann::json& fields) {
      // Makes a level fault fail whichever test is running, even one that asserts nothing about
      // loads.
      if (name == "LevelFault" && !faultsExpected) ADD_FAILURE() << fields.dump();
      trace.emplace_back(kind, name);
    });
    // The ads counter and the remote settings live for the whole process. Without a reset, a
    // transition in one test would change the count that the next one expects.
    AdsManager::intance().count_PlayLevel_Show_Inter_Remote = 0;
    RemoteSettings::Clear();
    WriteLevel(1);
    WriteLevel(2);
    NewWorld();
  }
  // The world must go first, by hand: it's declared before the services, so the implicit reverse
  // order would destroy it after the database, preferences and layers it points to. The sink is
  // still set at that point and catches events from the teardown.
  ~FlowFixture() override {
    GameContext::Set(nullptr);
    world.reset();
    eng::Trace::SetSink(nullptr);
    std::filesystem::remove_all(dir);
  }

  // The context is cleared before the world it points to dies, and the world dies before the
  // database is replaced, because it holds that database by raw pointer. The preferences are left
  // alone, so values stored earlier are there for the next boot.
  void NewWorld() {
    GameContext::Set(nullptr);
    world.reset();
    // A new database starts without anything the old one had loaded, so level files rewritten
    // between two cases are read afresh.
    db = std::make_unique<eng::AssetDb>(dir / "assets");
    db->AddProvider(".slow", &slow);
    world = std::make_unique<eng::World>();
    world->CreateScene("GamePlay");
    world->Install<eng::TweenSystem>();
    world->Install<eng::SceneManager>(*db);
    world->Provide(prefs.get());
    world->Provide(db.get());
    world->Provide(&bus);
    world->Provide(layers.get());
    world->Provide<platform::InAppReview>(&review);
    // Published once the systems and services are in place, so code that reaches them through the
    // context finds a complete world.
    GameContext::Set(world.get());
    goldListener = bus.Listen<int>("goldTotal", [this](const int& v) { goldMessages.push_back(v); });
  }

  // A level template: the test script, a banner, end items, a sprite and a finger selector.
  static constexpr const char* oneItem = "[{pointSpawn: ./Spawn, timeDelay: 0.5}]";
  // Writes or replaces the template of level n; for n = 7 that is levels/07/level.yaml with the
  // root name Level7. The script text is pasted inside the component's flow map, so it has to
  // begin with a comma, and the children text must carry the two-space indent of the list it
  // extends.
  void WriteLevel(int n, const std::string& script = "", const std::string& children = "",
                  const std::string& items = oneItem) {
    const auto folder = dir / "assets" / "levels" / fmt::format("{:02}", n);
    std::filesystem::create_directories(folder);
    // The unnamed stream closes at the end of this statement, so the file is complete before a
    // load can read it. Doubled braces in the format come out as single YAML braces.
    std::ofstream(folder / "level.yaml") << fmt::format(R"(name: Level{0}
components:
  - FlowTestLevel: {{detailLevelStr: "Banner {0}", itemCollectEndLevelsConfig: {3}{1}}}
children:
  - name: Spawn
    position: [1, 2, 0]
  - name: Prop
    components: [{{SpriteRenderer: {{}}}}]
  - name: Selector
    components: [{{FingerSelector: {{}}}}]
{2})",
                                                        n, script, children, items);
  }

  // Builds the whole gameplay scene by hand and then switches it on. Level numbers and stored
  // values have to be written before this call, since the manager reads them as it starts.
  void BootScene(Boot b = {}) {
    auto& w = *world;
    eng::Object& root = w.CreateObject("Game");
    // The root stays inactive while the objects are wired, so no component starts with its
    // references still empty. Activating it on the last line starts them all together.
    root.SetActive(false);
    touchRoot = &w.CreateObject("TouchRoot", &root);
    // Begins switched off, so a test that finds it active knows that the game turned input on.
    touchRoot->SetActive(false);
    blocker = &w.CreateObject("Blocker", &root);
    blocker->SetActive(false);
    eng::Object& hudObject = w.CreateObject("GameplayUI", &root);
    hud = &hudObject.Add<GameplayUI>();
    hud->textNumberLevel = &w.CreateObject("Level", &hudObject).Add<eng::UiText>();
    hud->textDetailLevel = &w.CreateObject("Banner", &hudObject).Add<eng::UiText>();
    // Loops over the addresses of the two HUD fields, so that each new component can be written
    // back into its field; comparing the address also picks the object's name.
    for (auto* button : {&hud->hintStateCG, &hud->skipStateCG}) {
      eng::Object& o = w.CreateObject(button == &hud->hintStateCG ? "Hint" : "Skip", &hudObject);
      o.Add<eng::CanvasGroup>();
      *button = &o.Add<StateCanvasGroup>();
    }
    home = &w.CreateObject("HomeUI", &root).Add<HomeUI>();
    hint = &w.CreateObject("HintHand", &root).Add<HintControll>();
    // The two points mirror each other: a next level placed at x = 20 reaches the centre when the
    // Levels parent has slid to x = -20.
    eng::Object& pointNext = w.CreateObject("PointNext", &root);
    pointNext.SetLocalPosition({20, 0, 0});
    eng::Object& pointMove = w.CreateObject("PointMove", &root);
    pointMove.SetLocalPosition({-20, 0, 0});
    eng::Object& levels = w.CreateObject("Levels", &root);
    controller = &levels.Add<GameplayController>();
    door = &w.CreateObject("Door", &levels);
    // An offset that isn't zero, so the transition test can tell whether the door came back to its
    // own place.
    door->SetLocalPosition({10, 1, 0});
    eng::Object& edit = w.CreateObject("EditLevels", &levels);
    // The name Level3 lets the tests tell this scene-built level from a loaded one, which at the
    // default start would be Level1.
    if (b.editLevel) w.CreateObject("Level3", &edit).Add<FlowTestLevel>();
    eng::Object& monsterObject = w.CreateObject("Monster", &root);
    monsterObject.SetActive(false);
    monsterObject.Add<eng::SkeletonAnimation>(rigs.Load("monster.rig.yaml"), "Idle1", eng::Loop::Yes);
    monster = &monsterObject.Add<MonsterCharacter>();
    monster->durationShow = 0;  // the feast starts as the monster is called
    monster->pointMouth = &w.CreateObject("Mouth", &monsterObject);
    monster->itemCollectControllOnMonster =
        &w.CreateObject("Icons", &monsterObject).Add<ItemCollectControllOnMonster>();
    // One second for the slide; the waits in the transition tests are chosen around this value.
    controller->timeMoveNextLevel = 1;
    controller->pointLevelNext = &pointNext;
    controller->pointMoveNextLevel = &pointMove;
    controller->doorNextLevel = door;
    controller->monterCharacter = monster;
    controller->editLevelsObject = &edit;
    for (auto* item : {&controller->itemCollectEndLevel1, &controller->itemCollectEndLevel2,
                       &controller->itemCollectEndLevel3}) {
      *item = &w.CreateObject("Item", &root).Add<ItemCollectEndLevel>();
      (*item)->pointItemCollectEndLevelMoveTo = &w.CreateObject("ItemSpot", &root);
      (*item)->durationMoveTo = 0;  // the items arrive as soon as they are shown
    }
    gm = &w.CreateObject("GameManager", &root).Add<GameManager>();
    auto info = std::make_shared<InformationProject>();
    info->levelOpenTo = b.levelOpenTo;
    info->setDataMKT = b.marketing;
    gm->informationProject = info;
    auto skins = std::make_shared<SkinDatas>();
    skins->countSkinShow = 4;
    // Listed out of order on purpose of lookup: the position in the list differs from the id, so
    // code that mixed up the two would touch the wrong skin.
    for (int id : {3, 0, 1, 2}) skins->skinDataInfors.push_back({.id = id, .numberSortShow = id});
    gm->skinDatas = skins;
    gm->isEditLevel = b.editLevel;
    gm->gameplayController = controller;
    gm->touchInputObject = touchRoot;
    gm->ignoreRaycastUI = blocker;
    gm->gameplayUI = hud;
    gm->homeUI = home;
    gm->hintControll = hint;
    root.SetActive(true);
  }

  // Advances the world in fixed frames of 1/60 s, with the count rounded to the nearest frame:
  // 0.02 s gives 1 frame, 0.03 s gives 2 and 0.05 s gives 3. Adding 0.5 also keeps a product such
  // as 20.999 from losing a frame.
  void Run(double seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) world->Step(1.0 / 60);
  }
  int Count(std::string_view kind, std::string_view name) const {
    return int(std::count_if(trace.begin(), trace.end(),
                             [&](auto& t) { return t.first == kind && t.second == name; }));
  }
  // Null when no level is loaded or when the current one is of another type.
  FlowTestLevel* Current() const { return dynamic_cast<FlowTestLevel*>(controller->levelCurrent.get()); }
  // Gives the template's path relative to the assets folder, with forward slashes, so it compares
  // equal on each platform; no template gives an empty string.
  std::string FileOf(const std::shared_ptr<const eng::ObjectTemplate>& t) const {
    return t ? t->File().lexically_relative(dir / "assets").generic_string() : "";
  }
  // Plays the level out the way the end-of-level sequence does once the monster eats: advance, then slide on.
  void EatAndSlide(std::function<void()> finished = {}) {
    // Stores the new level number before the slide is requested, so the progress is kept even if
    // the next level then fails to load.
    controller->UpdateDataNextLevel();
    controller->NextLevel(std::move(finished));
  }
};

// --- game manager ---

TEST_F(FlowFixture, GoldIsClampedBroadcastAndStored) {
  // The first row would reach 30 - 50 = -20 and must stop at 0; the last lands on 0 exactly,
  // without clamping.
  struct Case {
    int total, add, expected;
  } cases[] = {{30, -50, 0}, {0, 120, 120}, {500, -500, 0}};
  BootScene();
  for (const Case& c : cases) {
    // A direct write neither stores nor broadcasts, so the single message and the stored value
    // checked below come from UpdateGoldTotal.
    gm->goldTotal = c.total;
    goldMessages.clear();
    gm->UpdateGoldTotal(c.add);
    EXPECT_EQ(gm->goldTotal, c.expected) << c.total << " + " << c.add;
    EXPECT_EQ(goldMessages, std::vector<int>{c.expected});
    EXPECT_EQ(PlayerPrefs::GetInt("goldTotal", -1), c.expected);
  }
}

TEST_F(FlowFixture, GoldCountedOverTimeArrivesThroughSeveralBroadcasts) {
  BootScene();
  gm->goldTotal = 1000;
  eng::Object& icon = world->CreateObject("GoldIcon");
  gm->UpdateGoldTotalWithTime(-200, 0.5f, &icon);
  // Half of the 0.5 s count, so the total must lie strictly between 1000 and 800. The next run
  // goes to 0.6 s, past its end.
  Run(0.25);
  EXPECT_GT(gm->goldTotal, 800);
  EXPECT_LT(gm->goldTotal, 1000);
  Run(0.35);
  EXPECT_EQ(gm->goldTotal, 800);
  EXPECT_GT(goldMessages.size(), 2u);
  EXPECT_EQ(goldMessages.back(), 800);
  EXPECT_EQ(PlayerPrefs::GetInt("goldTotal"), 800);
  EXPECT_EQ(icon.LocalScale().x, 1.f) << "the punch settles";
}

TEST_F(FlowFixture, MarketingGiftOnceOnTheFirstLaunch) {
  PlayerPrefs::SetInt("goldTotal", 55);
  PlayerPrefs::SetInt("idSkinCurrent", 1);
  BootScene({.marketing = true});
  EXPECT_EQ(gm->goldTotal, 100000) << "the gift replaces whatever was stored";
  EXPECT_EQ(PlayerPrefs::GetInt("isSettedMKTData"), 1);
  for (int id : {0, 2, 3}) EXPECT_EQ(PlayerPrefs::GetInt(fmt::format("skinState_{}", id)), 2) << id;
  EXPECT_FALSE(PlayerPrefs::HasKey("skinState_1")) << "the equipped skin keeps its state";

  // Values unlike those of the gift, so that giving it a second time would show.
  PlayerPrefs::SetInt("goldTotal", 7);
  PlayerPrefs::SetInt("skinState_2", 1);
  NewWorld();
  BootScene({.marketing = true});
  EXPECT_EQ(gm->goldTotal, 7) << "a second launch gives nothing";
  EXPECT_EQ(PlayerPrefs::GetInt("skinState_2"), 1);
}

TEST_F(FlowFixture, StartOpensOnTheFirstLevelHomeOrTheTestLevel) {
  struct Case {
    const char* name;
    bool firstOpenStored, editLevel;
    // The last flag stands for a template loaded from disk: it's also what decides whether the
    // following level gets preloaded. In level-test mode the level comes from the scene, so it's
    // shown without being loaded.
    bool homeShown, levelShown, levelLoaded;
  } cases[] = {
      {"first launch", false, false, false, true, true},
      {"later launch", true, false, true, false, true},
      {"level-test mode", false, true, false, true, false},
  };
  WriteLevel(1);
  WriteLevel(2);
  for (const Case& c : cases) {
    prefs->DeleteAll();
    trace.clear();
    if (c.firstOpenStored) PlayerPrefs::SetInt("firstOpen", 1);
    NewWorld();
    BootScene({.editLevel = c.editLevel});
    Run(0.5);
    EXPECT_EQ(Count("screen", "HomeUI") == 1 && home->isOpenning, c.homeShown) << c.name;
    // On a later launch the level exists but is hidden behind the home screen, so its existence
    // and its visibility are checked separately.
    EXPECT_EQ(bool(controller->levelCurrent), c.levelShown || c.levelLoaded) << c.name;
    if (controller->levelCurrent)
      EXPECT_EQ(controller->levelCurrent->GetObject().ActiveInHierarchy(), c.levelShown) << c.name;
    EXPECT_EQ(bool(controller->levelNextLoaded), c.levelLoaded) << c.name << ": the next level is preloaded";
    EXPECT_EQ(PlayerPrefs::HasKey("firstOpen"), !c.editLevel) << c.name;
    if (c.editLevel)
      EXPECT_EQ(controller->levelCurrent->GetObject().Name(), "Level3");
    else
      EXPECT_TRUE(touchRoot->ActiveSelf()) << c.name;
  }
}

TEST_F(FlowFixture, ALiftedFingerPlaysTheTapEffectWhereItLifts) {
  auto& touch = world->Install<eng::TouchInput>(*world);
  BootScene();
  eng::Object& cam = world->CreateObject("Camera");
  cam.SetPosition({0, 0, -10});
  auto& camera = cam.Add<eng::Camera>();
  // Half the view height is 5, so the 100 by 100 viewport covers 10 by 10 units. Pixel (75, 25) is
  // then (0.75 - 0.5) * 10 = 2.5 to the right and, with y counted from the top, 2.5 up.
  camera.orthographicSize = 5;
  touch.SetCamera(&camera);
  touch.SetViewport({100, 100});
  eng::Object& fx = world->CreateObject("FxClick");
  // Starts away from the target on all three axes; the z of 4 shows that the effect is put on the
  // plane z = 0.
  fx.SetPosition({9, 9, 4});
  gm->fxClick = &fx.Add<eng::ParticleSystem>();
  Run(0.1);
  touch.PointerDown(0, {75, 25});
  touch.PointerUp(0, {75, 25});
  Run(0.05);
  EXPECT_NEAR(fx.Position().x, 2.5f, 1e-4);
  EXPECT_NEAR(fx.Position().y, 2.5f, 1e-4);
  EXPECT_EQ(fx.Position().z, 0.f);
  EXPECT_TRUE(gm->fxClick->IsPlaying());
}

// --- gameplay controller ---

TEST_F(FlowFixture, LevelSevenLoadsByKeyPreloadsEightAndLogsItsFirstShowingOnce) {
  WriteLevel(7);
  WriteLevel(8);
  PlayerPrefs::SetInt("currentLevel", 7);
  PlayerPrefs::SetInt("firstOpen", 1);
  BootScene();
  Run(0.2);
  ASSERT_TRUE(controller->levelCurrent);
  EXPECT_EQ(controller->levelCurrent->GetObject().Name(), "Level7");
  EXPECT_EQ(FileOf(controller->levelNextLoaded), "levels/08/level.yaml");
  EXPECT_FALSE(controller->isNextingLevel);
  EXPECT_EQ(hud->textNumberLevel->text, "Level 07");
  bool shown = false;
  // No frame runs between the call and the check, so for a level already loaded the callback has
  // to arrive before the call returns.
  controller->ShowLevelCurrent([&](bool ok) { shown = ok; });
  EXPECT_TRUE(shown);
  EXPECT_EQ(hud->textDetailLevel->text, "Banner 7");
  EXPECT_EQ(PlayerPrefs::GetInt("FIRST_PLAY_LEVEL_007"), 1);
  // Shown a second time to prove that the stored FIRST_PLAY_LEVEL_007 key suppresses another
  // analytics event.
  controller->ShowLevelCurrent();
  EXPECT_EQ(Count("analytics", "FIRST_PLAY_LEVEL_007"), 1);
}

TEST_F(FlowFixture, TheLastPlayableLevelPreloadsNothingAndBeyondItNothingLoads) {
  struct Case {
    int current;
    bool loads;
  } cases[] = {{5, true}, {6, false}};
  WriteLevel(5);
  // Level 6 exists on disk, so what keeps it from loading is the bound of 5 and not a missing
  // file.
  WriteLevel(6);
  for (const Case& c : cases) {
    prefs->DeleteAll();
    PlayerPrefs::SetInt("firstOpen", 1);
    PlayerPrefs::SetInt("currentLevel", c.current);
    NewWorld();
    BootScene({.levelOpenTo = 5});
    // A marker text: when nothing loads, the HUD number must not be rewritten either.
    hud->textNumberLevel->text = "untouched";
    controller->GameplayShow(false);
    Run(0.2);
    EXPECT_EQ(bool(controller->levelCurrent), c.loads) << c.current;
    EXPECT_FALSE(controller->levelNextLoaded) << c.current;
    EXPECT_EQ(hud->textNumberLevel->text, c.loads ? "Level 05" : "untouched");
  }
}

TEST_F(FlowFixture, TheTransitionSlidesOnceAndLeavesEverythingInPlace) {
  for (int n : {1, 2, 3}) WriteLevel(n);
  BootScene();
  Run(0.2);
  FlowTestLevel* first = Current();
  ASSERT_TRUE(first);
  // The handle turns false when the object is destroyed, which lets the test check for that
  // without touching the raw pointer again.
  const eng::Handle<FlowTestLevel> firstAlive(first);
  int finished = 0;
  EatAndSlide([&] { ++finished; });
  // Arrives while the first slide is under way. Its callback must be dropped and not queued, so
  // the counter ends at 1.
  controller->NextLevel([&] { ++finished; });
  ASSERT_TRUE(controller->levelNext);
  FlowTestLevel* next = dynamic_cast<FlowTestLevel*>(controller->levelNext.get());
  EXPECT_TRUE(door->ActiveSelf());
  ASSERT_TRUE(first->touchSelectByFinger);
  EXPECT_FALSE(first->touchSelectByFinger->Enabled()) << "the old level takes no finger during the slide";
  ASSERT_FALSE(next->listRenderInLevel.empty());
  ASSERT_TRUE(next->listRenderInLevel[0]);
  EXPECT_EQ(next->listRenderInLevel.at(0)->sortingLayer.index, layers->Find("SceneNext").index);
  EXPECT_EQ(next->listSpriteRenderInLevel.at(0)->maskInteraction, eng::MaskInteraction::VisibleOutsideMask);
  Run(0.5);
  // The way is 20 units long; -5 is a loose bound that doesn't tie the test to a particular
  // easing.
  EXPECT_LT(controller->GetObject().Position().x, -5) << "half way";
  Run(0.6);
  EXPECT_EQ(finished, 1) << "the second request was ignored";
  EXPECT_EQ(controller->levelCurrent.get(), next);
  EXPECT_FALSE(firstAlive) << "the old level is gone";
  // The parent moved during the slide, so both it and the new level have to return to zero
  // together; resetting just one would leave the level off centre or let the offset grow with each
  // transition.
  EXPECT_EQ(controller->GetObject().Position(), (eng::Vec3{0, 0, 0}));
  EXPECT_EQ(next->GetObject().LocalPosition(), (eng::Vec3{0, 0, 0}));
  EXPECT_EQ(next->listRenderInLevel.at(0)->sortingLayer.index, layers->Find("SceneCurrent").index);
  EXPECT_EQ(next->listSpriteRenderInLevel.at(0)->maskInteraction, eng::MaskInteraction::VisibleOutsideMask)
      << "the level keeps the outside-mask setting";
  EXPECT_FALSE(door->ActiveSelf());
  EXPECT_EQ(door->LocalPosition(), (eng::Vec3{10, 1, 0}));
  EXPECT_EQ(AdsManager::intance().count_PlayLevel_Show_Inter_Remote, 1);
  EXPECT_EQ(hud->textNumberLevel->text, "Level 02");
  EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 2);
  EXPECT_EQ(Count("analytics", "FIRST_PLAY_LEVEL_002"), 1);
  Run(0.1);
  EXPECT_EQ(FileOf(controller->levelNextLoaded), "levels/03/level.yaml");
  EXPECT_FALSE(controller->isNextingLevel);
}

TEST_F(FlowFixture, ALateNextTemplateIsAwaitedAndAFailedOrOverdueOneReturnsHome) {
  struct Case {
    const char* name;
    double releaseAfter;  // < 0: never
    bool fail;
    bool slides;
  } cases[] = {
      {"late but within the bound", 1.0, false, true},
      {"failed", -1, true, false},
      {"overdue", -1, false, false},
  };
  faultsExpected = true;
  WriteLevel(3);
  // The extra child names "x.slow", which puts the whole level 2 template in the hands of
  // SlowProvider. Level 3 is an ordinary one for the preload that follows a successful slide.
  WriteLevel(2, "", "  - name: Slow\n    components: [{FlowTestLevel: {detailLevelStr: x.slow}}]\n");
  for (const Case& c : cases) {
    prefs->DeleteAll();
    trace.clear();
    slow.ready = false;
    slow.failed = false;
    NewWorld();
    BootScene();
    // The bound on the wait for a late template. A release after 1 s is inside it, while the
    // overdue case runs for 3 s and passes it.
    controller->timeWaitLateLevel = 2;
    Run(0.2);
    ASSERT_FALSE(controller->levelNextLoaded) << c.name << ": level 2 is held back";
    // The flag and the blocker are set by hand, as if the monster were eating, so that the way
    // home has both of them to undo.
    monster->isNextingLevel = true;  // the end-of-level sequence runs behind the blocker
    blocker->SetActive(true);
    int finished = 0;
    EatAndSlide([&] { ++finished; });
    // Set after the transition was requested, so the failure reaches a controller that is already
    // waiting.
    slow.failed = c.fail;
    if (c.releaseAfter >= 0) {
      Run(c.releaseAfter);
      slow.ready = true;
    }
    // Long enough for the 2 s bound to expire, or for the released template to land and slide for
    // 1 s.
    Run(3);
    EXPECT_EQ(finished, c.slides ? 1 : 0) << c.name;
    EXPECT_EQ(Count("log", "TransitionFailed"), c.slides ? 0 : 1) << c.name;
    EXPECT_TRUE(touchRoot->ActiveSelf()) << c.name << ": input is on";
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 2) << c.name << ": progress is kept";
    if (c.slides) {
      EXPECT_EQ(controller->levelCurrent->GetObject().Name(), "Level2") << c.name;
      continue;
    }
    EXPECT_FALSE(blocker->ActiveSelf()) << c.name;
    EXPECT_FALSE(monster->isNextingLevel) << c.name;
    EXPECT_TRUE(home->isOpenning) << c.name << ": back home";
    EXPECT_FALSE(controller->levelNext) << c.name;
  }
}

TEST_F(FlowFixture, ATransitionWithNothingToLoadReturnsHomeAndLevelTestModeRefuses) {
  WriteLevel(1);
  // Level 2 lies on disk from the constructor, but with 1 as the last open level it isn't
  // preloaded and the transition has no template to wait for.
  BootScene({.levelOpenTo = 1});
  Run(0.2);
  int finished = 0;
  controller->NextLevel([&] { ++finished; });
  Run(0.2);
  EXPECT_EQ(Count("log", "TransitionFailed"), 1) << "no template after the last level: home at once";
  EXPECT_TRUE(home->isOpenning);

  NewWorld();
  BootScene({.editLevel = true});
  Run(0.2);
  // Drops the TransitionFailed event of the first half, so the zero expected at the end speaks for
  // level-test mode alone.
  trace.clear();
  controller->GameplayShow(true);
  controller->NextLevel([&] { ++finished; });
  Run(2);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(controller->levelCurrent->GetObject().Name(), "Level3") << "nothing loaded in level-test mode";
  EXPECT_EQ(Count("log", "TransitionFailed"), 0);
}

TEST_F(FlowFixture, TheDebugJumpCallsBackOnceItsTemplateHasLanded) {
  WriteLevel(1);
  WriteLevel(4);
  BootScene();
  Run(0.2);
  int loaded = 0;
  controller->LoadAsysLevel(4, 0, [&] { ++loaded; });
  // Raised as soon as the load is requested, before a frame has run.
  EXPECT_TRUE(controller->isNextingLevel);
  Run(0.2);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(FileOf(controller->levelNextLoaded), "levels/04/level.yaml");
}

// --- level contract ---

TEST_F(FlowFixture, TheMonsterComesOnlyWhenEveryConfiguredItemIsIn) {
  struct Case {
    const char* name;
    int configured;
    bool callSecond;
    bool monsterShown;
  } cases[] = {
      {"one item", 1, false, true},
      {"two items, only the first shown", 2, false, false},
      {"two items", 2, true, true},
  };
  for (const Case& c : cases) {
    prefs->DeleteAll();
    trace.clear();
    // Rewrites level 1 for this case; NewWorld must follow, as it builds the database that reads
    // the new file.
    WriteLevel(1, "", "",
               c.configured == 1
                   ? oneItem
                   : "[{pointSpawn: ./Spawn, timeDelay: 0.5}, {pointSpawn: ./Spawn, timeDelay: 0.1}]");
    WriteLevel(2);
    NewWorld();
    BootScene();
    Run(0.2);
    FlowTestLevel* level = Current();
    level->ShowItemCollectEndLevel1();
    if (c.callSecond) level->ShowItemCollectEndLevel2();
    EXPECT_TRUE(blocker->ActiveSelf()) << c.name << ": the first item raises the blocker at once";
    EXPECT_FALSE(hud->hintStateCG->isState) << c.name;
    EXPECT_FALSE(level->controllInteractiveInGame
                     ? level->controllInteractiveInGame->isActivePickInteractiveAndDrop
                     : false)
        << c.name;
    // Item 1 is due after 0.5 s, so at 0.6 s it's in but the monster isn't yet. At 0.8 s the
    // monster must have come, if the configured items are complete.
    Run(0.6);
    EXPECT_EQ(Count("animation", "MonsterShow"), 0) << c.name << ": 0.2 s after the items";
    Run(0.2);
    EXPECT_EQ(Count("animation", "MonsterShow"), c.monsterShown ? 1 : 0) << c.name;
    EXPECT_EQ(monster->isNextingLevel, c.monsterShown) << c.name;
    // A repeated call. With the monster already at work it adds no item, so the count stays at 1
    // or 2 as configured; in the incomplete case item 1 plays again and makes 2.
    level->ShowItemCollectEndLevel1();
    Run(1);
    EXPECT_EQ(Count("animation", "ItemCollectEndLevel"), c.monsterShown ? c.configured : 2)
        << c.name << ": item 1 again, unless the sequence already runs";
  }
}

TEST_F(FlowFixture, TheRateRuleAsksForARatingAfterTheSkinRowLevel) {
  struct Case {
    const char* name;
    // The rule applies when the level is the mark plus one: 7 with mark 6 uses the mark up and
    // leaves -1, while 9 leaves it at 6.
    int level, mark;
    bool firstShownBefore;
    bool rated;
    bool rateShown, adShown;
    // The turn counter after the win. A first chance adds two, which brings up the rating and
    // resets the counter to 0; a later chance adds one and stays at 1, so an ad is shown instead.
    int markAfter, countAfter;
  } cases[] = {
      {"first chance counts twice, rating fails", 7, 6, false, false, true, true, -1, 0},
      {"first chance, rated", 7, 6, false, true, true, false, -1, 0},
      {"later chance counts once", 7, 6, true, false, false, true, -1, 1},
      {"another level", 9, 6, false, false, false, true, 6, 0},
  };
  for (const Case& c : cases) {
    prefs->DeleteAll();
    trace.clear();
    PlayerPrefs::SetInt("currentLevel", c.level);
    PlayerPrefs::SetInt("levelShowUnlockSkin", c.mark);
    if (c.firstShownBefore) PlayerPrefs::SetInt("showRateFirst", 1);
    // Without a store the rating fails and the interstitial takes its place; with one the rating
    // succeeds and the ad is left out.
    review.storePresent = c.rated;
    WriteLevel(c.level);
    WriteLevel(c.level + 1);
    NewWorld();
    BootScene();
    Run(0.2);
    Current()->CaseTrue();
    // Covers the 0.3 s clip, the item's 0.5 s delay and the short wait before the monster.
    Run(1.5);
    EXPECT_EQ(Count("screen", "RateShow"), c.rateShown ? 1 : 0) << c.name;
    EXPECT_EQ(Count("ad", "ShowInterstitial"), c.adShown ? 1 : 0) << c.name;
    EXPECT_EQ(Count("animation", "MonsterShow"), 1) << c.name;
    EXPECT_EQ(PlayerPrefs::GetInt("levelShowUnlockSkin"), c.markAfter) << c.name;
    EXPECT_EQ(PlayerPrefs::GetInt("countTurnCanShowRateAfterShowUnLockLevel"), c.countAfter) << c.name;
    EXPECT_EQ(PlayerPrefs::HasKey("showRateFirst"), c.firstShownBefore || c.level == c.mark + 1) << c.name;
  }
}

TEST_F(FlowFixture, WinLoseAndHintSteps) {
  WriteLevel(8);
  // Two hint steps, so that finishing step 0 leaves step 1, whose target is Prop, as the next to
  // show.
  WriteLevel(7, ", hintsRefsArray: [{pointTarget: ./Spawn}, {pointTarget: ./Prop}]");
  PlayerPrefs::SetInt("currentLevel", 7);
  BootScene();
  Run(0.2);
  FlowTestLevel* level = Current();
  level->Lose();
  EXPECT_EQ(Count("analytics", "LOSE_LEVEL_007"), 1);

  struct Case {
    bool buttonOn;
    const char* shown;
  } cases[] = {{false, "tap -> Prop"}, {true, ""}};
  for (const Case& c : cases) {
    // Step 0 is reopened and the hand put away on each pass, so the first case can't decide the
    // second.
    level->hintsRefsArray[0].isDone = false;
    hud->hintStateCG->isState = c.buttonOn;
    hint->StopHint();
    level->SetStateHint(0, true);
    // A non-empty text means that the hand must be showing: finishing a step leads on to the next
    // one when the hint button is off, and shows nothing when it's still on.
    EXPECT_EQ(hint->isShowingHint, *c.shown != 0) << c.buttonOn;
  }
  // Step 0 was finished in the loop, so with this one no step is left open.
  level->hintsRefsArray[1].isDone = true;
  hint->StopHint();
  hud->hintStateCG->isState = true;
  level->ShowHint();
  EXPECT_FALSE(hint->isShowingHint) << "every step done: nothing to show";
  EXPECT_TRUE(hud->hintStateCG->isState) << "and the button keeps its state";

  hint->isIgnoreShowHint = true;
  level->Win();
  EXPECT_TRUE(level->isWined);
  EXPECT_FALSE(hud->skipStateCG->isState);
  level->GetObject().SetActive(false);
  EXPECT_FALSE(hint->isIgnoreShowHint) << "the deactivation handler releases the hint hand";
}

// --- level script frame ---

TEST_F(FlowFixture, TheIdleCycleStartsAfterThePrologue) {
  WriteLevel(3);
  BootScene();
  Run(0.2);
  FlowTestLevel* level = Current();
  // The prologue lasts 0.05 s, which is 3 frames; the tolerance of one and a half frames allows
  // for the step on which the routine wakes up.
  EXPECT_NEAR(level->cycleStartedAt - level->enabledAt, 0.05, 1.5 / 60)
      << "shown at once on the first launch";

  level->GetObject().SetActive(false);
  level->cycles = 0;
  level->GetObject().SetActive(true);
  // Two frames, about 0.033 s, so the level is switched off while its prologue is still waiting.
  Run(0.03);
  level->GetObject().SetActive(false);
  Run(0.2);
  EXPECT_EQ(level->cycles, 0) << "deactivated within 0.05 s: no cycle";

  // Raised by hand before the slide, so the new level's prologue finds a busy monster for as long
  // as the test likes.
  monster->isNextingLevel = true;
  EatAndSlide();
  auto* next = dynamic_cast<FlowTestLevel*>(controller->levelNext.get());
  // Well past the 1 s slide, so what holds the cycle back now is the monster and no longer the
  // movement.
  Run(1.5);
  EXPECT_EQ(next->cycles, 0) << "a level that slid in waits for the monster";
  monster->isNextingLevel = false;
  Run(0.05);
  EXPECT_EQ(next->cycles, 1);

  next->CaseTrue();
  // Longer than the 0.3 s clip, so the win reaction is over before the level is switched off and
  // on again.
  Run(0.5);
  next->GetObject().SetActive(false);
  next->GetObject().SetActive(true);
  Run(0.5);
  EXPECT_EQ(next->cycles, 1) << "a won level does not start its cycle again";
}

TEST_F(FlowFixture, AnOutcomeDuringThePrologueKeepsTheAnimationItWaitsFor) {
  struct Case {
    const char* name;
    bool win;
    int cyclesAfter;
  } cases[] = {{"true case", true, 0}, {"fail case", false, 1}};
  WriteLevel(1);
  WriteLevel(2);
  // With this key stored the boot opens on the home screen and the level stays hidden, so its
  // prologue begins at the ShowLevelCurrent call below. The loop doesn't clear the preferences, so
  // once is enough.
  PlayerPrefs::SetInt("firstOpen", 1);
  for (const Case& c : cases) {
    NewWorld();
    BootScene();
    Run(0.2);
    FlowTestLevel* level = Current();
    controller->ShowLevelCurrent();
    // One frame, inside the 0.05 s prologue, so the outcome comes before the idle cycle could
    // start.
    Run(0.02);
    if (c.win)
      level->CaseTrue();
    else
      level->CaseFail();
    Run(1.5);
    // A cycle starting at 0.05 s would set "Idle", the check at 0.3 s would then miss its clip,
    // and this count would stay at 0.
    EXPECT_EQ(level->reactionsEnded, 1) << c.name << ": the reaction was not talked over";
    EXPECT_EQ(level->cycles, c.cyclesAfter) << c.name << ": the cycle goes on only after a fail";
    if (c.win) {
      EXPECT_EQ(level->animation, "Win") << c.name;
      EXPECT_EQ(Count("animation", "MonsterShow"), 1) << c.name;
    }
  }
}

}  // namespace
