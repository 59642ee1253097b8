// A small home-screen world for the settings and update popups: both built from their scene files, an audio
// manager on an offline mixer with a click sound, the game manager with its project settings, and a plain
// home screen with a settings button. Preferences written before Boot are what the game finds on launch.
#pragma once
#include "core/audio_manager.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/audio/mixer.hpp"
#include "meta/setting_ui.hpp"
#include "meta/update_ui.hpp"
#include "meta_fixture.hpp"

namespace meta_test {

struct PopupsWorld : TraceLog {
  std::filesystem::path dir;
  std::unique_ptr<eng::PrefStore> prefs;
  std::unique_ptr<eng::AssetDb> db;
  eng::Mixer mixer{eng::AudioOutput::Offline};
  std::unique_ptr<eng::AudioLibrary> library;
  NoMetrics metrics;
  std::unique_ptr<eng::World> world;
  std::shared_ptr<InformationProject> info = std::make_shared<InformationProject>();

  AudioManager* audio = nullptr;
  SettingUI* settings = nullptr;
  UpdateUI* update = nullptr;
  HomeUI* home = nullptr;

  PopupsWorld() : dir(ScratchAssets("popups")) {
    std::filesystem::create_directories(dir / "sounds");
    std::ofstream(dir / "sounds/click.yaml")
        << "layers: [{osc: sine, freq: 880, length: 0.1}]\nlength: 0.1\n";
    library = std::make_unique<eng::AudioLibrary>(dir / "sounds");
    prefs = std::make_unique<eng::PrefStore>(dir / "prefs.json");
    db = std::make_unique<eng::AssetDb>(dir);
    eng::Trace::SetSink([this](std::string_view kind, std::string_view name, const nlohmann::json& fields) {
      trace.push_back({std::string(kind), std::string(name), fields});
    });
    world = std::make_unique<eng::World>();
    world->CreateScene("GamePlay");
    world->Install<eng::TweenSystem>();
    world->Install<eng::UiSystem>(metrics);
    world->Install<eng::AnimatorSystem>();
    world->Provide(prefs.get());
    world->Provide(db.get());
    world->Provide(&mixer);
    world->Provide(library.get());
    GameContext::Set(world.get());
    PlayerPrefs::SetInt("firstOpen", 1);  // a later launch: the game opens on the home screen
    info->bundleVersion = "1.4.2";
    info->dateBuildSave = "2026-03-09";
    info->applicationIdentifier = "games.example";
    info->versionCode = 20;
  }
  ~PopupsWorld() {
    world.reset();
    GameContext::Set(nullptr);
    eng::Trace::SetSink(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  void Boot() {
    auto& w = *world;
    eng::Object& root = w.CreateObject("Game");
    root.SetActive(false);
    auto clips = std::make_shared<AudioClipData>();
    clips->clickButtonAudioClip = eng::AudioClipRef("clickButtonAudioClip", "click");
    audio = &w.CreateObject("AudioManager", &root).Add<AudioManager>();
    audio->audioClipData = clips;
    eng::Object& canvas = w.CreateObject("Canvas", &root);
    canvas.Add<eng::Canvas>();
    canvas.Add<eng::RectTransform>();
    eng::Object& homeObject = w.CreateObject("HomeUI", &canvas);
    home = &homeObject.Add<HomeUI>();
    eng::Object& cog = w.CreateObject("Setting", &homeObject);
    home->buttonSetting = &cog.Add<eng::Button>();
    eng::BuildOptions options = db->Options();
    options.parent = &canvas;
    settings =
        eng::BuildFromTemplate(w, db->Template("scenes/gameplay/settings.yaml"), options).Get<SettingUI>();
    update = eng::BuildFromTemplate(w, db->Template("scenes/gameplay/update.yaml"), options).Get<UpdateUI>();
    auto* gm = &w.CreateObject("GameManager", &root).Add<Morvane::Dev::GameManager>();
    gm->informationProject = info;
    gm->homeUI = home;
    gm->settingUI = settings;
    gm->updateUI = update;
    root.SetActive(true);
    RunFor(0.1);
  }

  void RunFor(double seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) {
      world->Step(1.0 / 60);
      mixer.Advance(1.0 / 60);
    }
  }
  // The position of the last trace line of that kind and name; -1 when there is none.
  int LastIndex(std::string_view kind, std::string_view name) const {
    for (int i = int(trace.size()) - 1; i >= 0; --i)
      if (trace[i].kind == kind && trace[i].name == name) return i;
    return -1;
  }
  bool Open(const UIBase& screen) const { return screen.isOpenning; }
};

struct PopupsFixture : ::testing::Test, PopupsWorld {};

}  // namespace meta_test
