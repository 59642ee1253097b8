// Level 79's applause beyond its screenplay: the drum number's applause is held for its own length and then
// stopped by a late release. The comb's tomatoes silence it early, and the pool hands its player on to the
// next sound, so the late release must not reach whatever that player plays by then; and a second number
// while the first applause still rings leaves the first one to run out by itself. The level's real figure
// plays on a bare gameplay hub with short recipes in place of its sounds, and an applause long enough to
// outlast a drum number and the first verse of the song.
#include <fstream>

#include "level_world.hpp"

namespace {

constexpr double kApplause = 6;  // seconds: the number (3 s) and the song up to the tomatoes (1.9 s) fit in

constexpr const char* kLevel = R"(
name: Level79
components:
  - Level79:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Showman
      trongDrag: ~/Drum
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Showman, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Showman
    components:
      - SkeletonAnimation: {skeletonData: levels/79/showman.figure.yaml, animationName: Nhay, loop: true}
      - Character: {}
  - name: Drum
    position: [3, -1]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}, {Pickable: {}}]
  - {name: Blood, active: false, components: [{Character: {}}]}
)";

struct Level79Run : kit_test::LevelWorld {
  Level79Run()
      : LevelWorld({&AudioClipData::danhTrongAudioClip, &AudioClipData::nhanVatCamLuocHatAudioClip,
                    &AudioClipData::khanGiaLaOAudioClip, &AudioClipData::quaDuaRoiTrungDauAudioClip,
                    &AudioClipData::hoangMangCheDauAudioClip, &AudioClipData::nemCaChuaAudioClip}) {
    std::ofstream(dir / "sounds/clap.yaml") << "layers: [{noise: pink, length: 6}]\nlength: 6\n";
    std::ofstream(dir / "sounds/song.yaml") << "layers: [{osc: saw, freq: 330, length: 20}]\nlength: 20\n";
    clips->khanGiaVoTayAudioClip = eng::AudioClipRef("khanGiaVoTayAudioClip", "clap");
    Open(kLevel);
  }
  // The one-shot players now playing the slot.
  std::vector<AudioPlayer*> Playing(const std::string& slot) const {
    std::vector<AudioPlayer*> out;
    for (const auto& p : audio->listAudioPlayers)
      if (p && p->typeAudio == TypeAudio::Sound && p->stateAudio == StateAudio::Playing && p->Clip().Slot() == slot)
        out.push_back(p.get());
    return out;
  }
};

// The comb while the applause is held: the first tomato silences the hall's clapping, the pool gives the
// freed player to another sound, and the release that comes when the applause's length is up leaves that
// sound playing.
TEST(Level79, TheLateReleaseOfTheApplauseNeverStopsTheSoundItsPlayerPlaysNow) {
  Level79Run run;
  run.RunFor(0.5);
  const double drum = run.world.GetClock().Time();
  run.Call("CaseFail");
  ASSERT_EQ(run.Playing("khanGiaVoTayAudioClip").size(), 1u) << "the hall applauds the number";
  AudioPlayer* applause = run.Playing("khanGiaVoTayAudioClip").front();
  ASSERT_TRUE(run.RunUntil("Showman", "Nhay", 5)) << "the number never ended";

  run.Call("CaseTrue");
  ASSERT_TRUE(run.RunUntil([&] { return applause->stateAudio == StateAudio::Stop; }, 2.5))
      << "the tomatoes did not silence the applause";
  EXPECT_LT(run.world.GetClock().Time() - drum, kApplause) << "the applause ran out before the tomatoes came";

  // Other sounds of the game, until one of them is handed the applause's old player.
  const eng::AudioClipRef other("otherSound", "song");
  for (int i = 0; i < 20 && applause->stateAudio == StateAudio::Stop; ++i) run.audio->PlayOneShot(other);
  ASSERT_EQ(applause->Clip().Slot(), "otherSound") << "the pool never handed the player on";

  run.RunFor(drum + kApplause + 0.5 - run.world.GetClock().Time());
  EXPECT_EQ(applause->stateAudio, StateAudio::Playing) << "the applause's release stopped another sound";
  EXPECT_EQ(applause->Clip().Slot(), "otherSound");
}

// A second number while the first applause still rings: the first applause runs on, and both rounds end
// when their own length is up.
TEST(Level79, ASecondNumberLeavesTheFirstApplauseToRunOut) {
  Level79Run run;
  run.RunFor(0.5);
  run.Call("CaseFail");
  AudioPlayer* first = run.Playing("khanGiaVoTayAudioClip").front();
  ASSERT_TRUE(run.RunUntil("Showman", "Nhay", 5));
  run.Call("CaseFail");
  ASSERT_EQ(run.Playing("khanGiaVoTayAudioClip").size(), 2u) << "the first applause was cut off";
  EXPECT_EQ(first->stateAudio, StateAudio::Playing);
  ASSERT_TRUE(run.RunUntil("Showman", "Nhay", 5));
  ASSERT_TRUE(run.RunUntil([&] { return run.Playing("khanGiaVoTayAudioClip").size() == 1; }, kApplause));
  EXPECT_EQ(first->stateAudio, StateAudio::Stop) << "the first applause should have ended first";
  EXPECT_TRUE(run.RunUntil([&] { return run.Playing("khanGiaVoTayAudioClip").empty(); }, kApplause))
      << "the second applause was never released";
}

}  // namespace
