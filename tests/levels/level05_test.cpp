// Level 5's own logic beyond its screenplay: the bookkeeper's idle cycle counts his polishes (a nervous look
// up after the first, then after every second one) and turns him right first, then left and right in turn;
// his whistle is one player, heard only while he polishes, that a case pauses at once and the restarted cycle
// resumes. The level's real figure plays on a bare gameplay hub with short recipes in place of its sounds.
#include <fstream>

#include "../kit/kit_fixture.hpp"
#include "core/audio_manager.hpp"
#include "engine/anim/animator_system.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/skeleton/rig_library.hpp"
#include "kit/character.hpp"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(GT_SOURCE_DIR) / "assets";

const char* kLevel = R"(
name: Level5
components:
  - Level5:
      controllInteractiveInGame: "~"
      humanCharacter: ~/Man
      chaiXitDrag: ~/Spray
      goTreoObject: ~/Board
      timeWaitComplete: 0.2
      timeDelayGoTreo1: 0.3
      timeDelayGoTreo2: 0.38
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Board}]
  - ControllInteractiveInGame: {}
children:
  - name: Man
    components:
      - SkeletonAnimation: {skeletonData: levels/05/man.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Spray
    components:
      - BoxCollider: {size: [1, 1]}
      - ObjectDrag: {}
  - {name: Board}
  - name: Blood
    active: false
    components:
      - SkeletonAnimation: {skeletonData: fx/splat/ground.rig.yaml, animationName: Splat}
      - Character: {}
)";

struct Level5Run : kit_test::KitWorld {
  eng::RigLibrary rigs{[](const std::string& path) -> std::optional<std::string> {
                         std::ifstream in(kAssets / path);
                         if (!in) return std::nullopt;
                         return std::string(std::istreambuf_iterator<char>(in), {});
                       },
                       eng::RigLibrary::ImageExists()};
  eng::Mixer mixer{eng::AudioOutput::Offline};
  std::unique_ptr<eng::AudioLibrary> sounds;
  std::shared_ptr<AudioClipData> clips = std::make_shared<AudioClipData>();
  AudioManager* audio = nullptr;
  eng::Object* level = nullptr;
  eng::Component* script = nullptr;

  Level5Run() {
    std::filesystem::create_directories(dir / "sounds");
    std::ofstream(dir / "sounds/blip.yaml") << "layers: [{osc: sine, freq: 440, length: 0.3}]\nlength: 0.3\n";
    std::ofstream(dir / "sounds/hum.yaml")
        << "layers: [{osc: sine, freq: 110, length: 1}]\nlength: 1\nloop: true\n";
    sounds = std::make_unique<eng::AudioLibrary>(dir / "sounds");
    world.Install<eng::AnimatorSystem>();
    world.Provide(&rigs);
    world.Provide(&mixer);
    world.Provide(sounds.get());
    for (auto slot :
         {&AudioClipData::xoNuocRoiXuongDatAudioClip, &AudioClipData::ketSatRoiXuongDapDatAudioClip})
      (*clips).*slot = eng::AudioClipRef("oneShot", "blip");
    clips->huytSaoDaiAudioClip = eng::AudioClipRef("huytSaoDaiAudioClip", "hum");
    clips->doVatRoiTuCaoXuongAudioClip = eng::AudioClipRef("doVatRoiTuCaoXuongAudioClip", "hum");
    eng::Object& manager = world.CreateObject("AudioManager");
    manager.SetActive(false);
    audio = &manager.Add<AudioManager>();
    audio->audioClipData = clips;
    manager.SetActive(true);

    level = &Build(kLevel);
    script = level->Get<LevelBase>();
    UseLevel(*level);
  }

  Character& Man() { return *level->Find("Man")->Get<Character>(); }
  void Frame() {
    world.Step(1.0 / 60);
    mixer.Advance(1.0 / 60);
  }
  // Runs until the man has been asked for that animation (at most `seconds`).
  bool RunUntil(const std::string& animation, double seconds = 20) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (Man().animAction == animation) return true;
      Frame();
    }
    return false;
  }
  void Case(const char* name) {
    eng::TypeRegistry::Instance().Find("Level5")->FindOperation(name)->invoke(*script, {}, {});
  }
  // The whistle: the one looping player of the level that is not stopped.
  std::vector<AudioPlayer*> Loops() const {
    std::vector<AudioPlayer*> out;
    for (const auto& p : audio->listAudioPlayers)
      if (p && p->typeAudio == TypeAudio::SoundLoop && p->stateAudio != StateAudio::Stop)
        out.push_back(p.get());
    return out;
  }
};

TEST(Level5, HeLooksUpAfterTheFirstPolishThenAfterEverySecondOneAndTurnsRightFirst) {
  Level5Run run;
  std::vector<std::string> seen;
  std::vector<bool> facingRight;  // at the start of each polish after the first
  std::string last;
  for (int i = 0; i < 45 * 60; ++i) {
    run.Frame();
    const std::string& now = run.Man().animAction;
    if (now == last) continue;
    last = now;
    seen.push_back(now);
    if (now == "Cleaning_Glasses" && seen.size() > 2) facingRight.push_back(run.Man().isDirectRight);
  }
  const std::vector<std::string> expected = {"Idle",
                                             "Cleaning_Glasses",
                                             "Fear",
                                             "Idle",  // the opening
                                             "Cleaning_Glasses",
                                             "Idle",  // first of a pair
                                             "Cleaning_Glasses",
                                             "Fear",
                                             "Idle",  // second of a pair
                                             "Cleaning_Glasses",
                                             "Idle",
                                             "Cleaning_Glasses",
                                             "Fear",
                                             "Idle"};
  ASSERT_GE(seen.size(), expected.size());
  seen.resize(expected.size());
  EXPECT_EQ(seen, expected);
  ASSERT_GE(facingRight.size(), 4u);
  EXPECT_EQ(facingRight[0], true);
  EXPECT_EQ(facingRight[1], false);
  EXPECT_EQ(facingRight[2], true);
  EXPECT_EQ(facingRight[3], false);
}

TEST(Level5, TheWhistleIsOnePlayerPausedByACaseAndResumedAtTheNextPolish) {
  Level5Run run;
  ASSERT_TRUE(run.RunUntil("Cleaning_Glasses"));
  for (int i = 0; i < 30; ++i) run.Frame();
  ASSERT_EQ(run.Loops().size(), 1u);
  AudioPlayer* whistle = run.Loops().front();
  EXPECT_EQ(whistle->stateAudio, StateAudio::Playing);

  ASSERT_TRUE(run.RunUntil("Fear"));
  EXPECT_EQ(whistle->stateAudio, StateAudio::Pause) << "only heard while he polishes";

  ASSERT_TRUE(run.RunUntil("Cleaning_Glasses"));
  for (int i = 0; i < 30; ++i) run.Frame();
  ASSERT_EQ(run.Loops().size(), 1u);
  EXPECT_EQ(run.Loops().front(), whistle) << "the same player, resumed";
  EXPECT_EQ(whistle->stateAudio, StateAudio::Playing);

  run.Case("CaseFail");
  EXPECT_EQ(whistle->stateAudio, StateAudio::Pause) << "the spray pauses it at once";
  EXPECT_EQ(run.Man().animAction, "Spray");
  ASSERT_TRUE(run.RunUntil("Idle", 5)) << "the cycle starts over with Idle";
  for (int i = 0; i < 50; ++i) run.Frame();
  EXPECT_EQ(run.Man().animAction, "Idle");
  EXPECT_EQ(whistle->stateAudio, StateAudio::Pause);
  ASSERT_TRUE(run.RunUntil("Cleaning_Glasses", 3));
  for (int i = 0; i < 10; ++i) run.Frame();
  EXPECT_EQ(run.Loops().size(), 1u);
  EXPECT_EQ(whistle->stateAudio, StateAudio::Playing) << "the restarted cycle resumes the same player";

  run.Case("CaseTrue");
  EXPECT_EQ(whistle->stateAudio, StateAudio::Pause);
  EXPECT_EQ(run.Man().animAction, "Fall");
}

}  // namespace
