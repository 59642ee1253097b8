// Level 9's own logic beyond its screenplay: it is the first tutorial. While "completeTutorial1" is not set
// the level shows its hint by itself once the monster's sequence is over; once it is set the level shows
// none; and the win sets it for good, before anything else of the reaction. The level's real figures play on
// a bare gameplay hub with a short recipe in place of its sounds.
#include <fstream>

#include "../kit/kit_fixture.hpp"
#include "core/audio_manager.hpp"
#include "core/data_game.hpp"
#include "core/player_prefs.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/skeleton/rig_library.hpp"
#include "kit/character.hpp"
#include "kit/hint_controll.hpp"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(GT_SOURCE_DIR) / "assets";

const char* kLevel = R"(
name: Level9
components:
  - Level9:
      controllInteractiveInGame: "~"
      humanCharacter: ~/Man
      beCaCharacter: ~/Tank
      pointHumanMoveLeft: ~/Left
      pointHumanMoveCenter: ~/Center
      pointHumanMoveRight: ~/Right
      speedHuman: 2
      timeWaitMoveNext: 1
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Center}]
      hintsRefsArray: [{pointTarget: ~/Tank}]
  - ControllInteractiveInGame: {}
children:
  - name: Man
    components:
      - SkeletonAnimation: {skeletonData: levels/09/man.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Tank
    components:
      - SkeletonAnimation: {skeletonData: levels/09/tank.rig.yaml, animationName: Idle, loop: true}
      - Character: {}
  - {name: Left, position: [-2, 0]}
  - {name: Center, position: [0, 0]}
  - {name: Right, position: [2, 0]}
)";

// One run of the level from its activation, on a profile that has or has not done the tutorial.
struct Level9Run : kit_test::KitWorld {
  eng::RigLibrary rigs{[](const std::string& path) -> std::optional<std::string> {
                         std::ifstream in(kAssets / path);
                         if (!in) return std::nullopt;
                         return std::string(std::istreambuf_iterator<char>(in), {});
                       },
                       eng::RigLibrary::ImageExists()};
  eng::Mixer mixer{eng::AudioOutput::Offline};
  std::unique_ptr<eng::AudioLibrary> sounds;
  std::shared_ptr<AudioClipData> clips = std::make_shared<AudioClipData>();
  HintControll* hint = nullptr;
  eng::Object* level = nullptr;

  explicit Level9Run(bool tutorialDone) {
    if (tutorialDone) PlayerPrefs::SetInt(DataGame::completeTutorial1, 1);
    std::filesystem::create_directories(dir / "sounds");
    std::ofstream(dir / "sounds/blip.yaml") << "layers: [{osc: sine, freq: 440, length: 0.2}]\nlength: 0.2\n";
    sounds = std::make_unique<eng::AudioLibrary>(dir / "sounds");
    world.Provide(&rigs);
    world.Provide(&mixer);
    world.Provide(sounds.get());
    for (auto slot : {&AudioClipData::electricAudioClip, &AudioClipData::ngheDienThoaiAudioClip,
                      &AudioClipData::blaBlaAudioClip, &AudioClipData::beCaBiVoAudioClip,
                      &AudioClipData::nuocChayRaSanNhaAudioClip, &AudioClipData::giatDienAudioClip,
                      &AudioClipData::laHetKhiBiGiatDienAudioClip})
      (*clips).*slot = eng::AudioClipRef("oneShot", "blip");
    eng::Object& manager = world.CreateObject("AudioManager");
    manager.SetActive(false);
    manager.Add<AudioManager>().audioClipData = clips;
    manager.SetActive(true);
    hint = &world.CreateObject("Hint").Add<HintControll>();
    UseHint(*hint);

    SetNexting(true);  // the previous level's monster is still on its way out
    level = &Build(kLevel);
    UseLevel(*level);
  }

  eng::Component& Script() { return *level->Get<LevelBase>(); }
  void CaseTrue() {
    eng::TypeRegistry::Instance().Find("Level9")->FindOperation("CaseTrue")->invoke(Script(), {}, {});
  }
};

TEST(Level9, TheHintShowsByItselfOnlyUntilTheTutorialIsDone) {
  for (bool done : {false, true}) {
    Level9Run run(done);
    run.RunFor(1);
    EXPECT_FALSE(run.hint->isShowingHint) << "no hint while the monster's sequence runs";
    EXPECT_FALSE(run.Script().IsInvoking("PlayLoopSound")) << "nor a crackle";
    run.SetNexting(false);
    run.RunFor(0.2);
    EXPECT_EQ(run.hint->isShowingHint, !done)
        << (done ? "a done tutorial shows no hint" : "a first play shows its hint by itself");
    EXPECT_TRUE(run.Script().IsInvoking("PlayLoopSound")) << "the crackle repeats from then on";
  }
}

TEST(Level9, TheWinMarksTheTutorialDoneOnDiskAtOnce) {
  Level9Run run(false);
  run.SetNexting(false);
  run.RunFor(0.5);
  run.CaseTrue();
  eng::PrefStore reread(run.dir / "prefs.json");
  EXPECT_EQ(reread.GetInt(DataGame::completeTutorial1, 0), 1)
      << "saved before the reaction, so it holds even if the level is left during it";
  // The bare hub has no end items, so the run stops before the level's end.
  run.RunFor(4);
  EXPECT_EQ(run.level->Find("Man")->Get<Character>()->animAction, "Shock_Ware");
  EXPECT_EQ(run.level->Find("Tank")->Get<Character>()->animAction, "Nuoc_Dien");
}

}  // namespace
