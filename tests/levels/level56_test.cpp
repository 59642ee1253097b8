// Level 56's sound beyond its screenplay: the song is thrown away by every drum solo and a fresh one starts
// after it, so there is never more than one song, however the drums come; and leaving gives back the music
// the song replaced, whether the song is on, a solo is under way or the guitar has been played. The level's
// real figures play on a bare gameplay hub with short recipes in place of its sounds.
#include <functional>
#include <utility>
#include <vector>

#include "level_world.hpp"

namespace {

// A solo of one second, and the blast one second after the guitar's first chord.
const char* kLevel = R"(
name: Level56
components:
  - Level56:
      controllInteractiveInGame: "~"
      caSyCharacter: ~/Singer
      boyCharacter: ~/Boy
      loaCharacter: ~/Speaker
      trongDrag: ~/Drum
      durationRock: 1
      timeDelayPlayGuitaHumanAction: 1
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}, {bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Point, timeDelay: 30}, {pointSpawn: ~/Point, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Singer
    components:
      - SkeletonAnimation: {skeletonData: levels/56/singer.figure.yaml, animationName: Sing, loop: true}
      - Character: {}
  - name: Boy
    components:
      - SkeletonAnimation: {skeletonData: levels/56/boy.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Speaker
    components:
      - SkeletonAnimation: {skeletonData: levels/56/speaker.rig.yaml, animationName: Loa_Idle, loop: true}
      - Character: {}
  - name: Drum
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
  - name: Blood
    active: false
    components:
      - SkeletonAnimation: {skeletonData: fx/splat/ground.rig.yaml, animationName: Splat}
      - Character: {}
  - {name: Point}
)";

struct Level56Run : kit_test::LevelWorld {
  Level56Run()
      : LevelWorld({&AudioClipData::danhTrongAudioClip, &AudioClipData::guitarDienAudioClip,
                    &AudioClipData::hoangHotAudioClip},
                   {{&AudioClipData::hatRockAudioClip, "song"}}) {
    audio->PlayMusic(Loop("audioMusicGameplay", "tune"), 1);
    Open(kLevel);
  }
  StateAudio Music() const { return audio->musicAudioPlayer->stateAudio; }
  int Songs() const { return PlayingLoops("song"); }
  int LoopsHeld() const { return Loops(StateAudio::Playing) + Loops(StateAudio::Pause); }
};

// One drum at a time, or a second one while the first solo is still on: each solo silences the song, and
// when the solos are over exactly one song plays.
TEST(Level56, EveryDrumSoloEndsInExactlyOneSong) {
  const std::vector<std::pair<const char*, double>> cases = {
      {"one solo after another", 1.5},
      {"a second drum halfway through the solo", 0.5},
  };
  for (const auto& [what, gap] : cases) {
    Level56Run run;
    run.RunFor(0.3);
    ASSERT_EQ(run.Songs(), 1) << what << ": the song plays from the start";
    ASSERT_EQ(run.Music(), StateAudio::Pause) << what << ": in place of the music";
    for (int drum = 0; drum < 2; ++drum) {
      run.Call("CaseFail");
      EXPECT_EQ(run.Songs(), 0) << what << ": the solo drowns the song at once";
      EXPECT_EQ(run.Figure("Singer").animAction, "Play_Rock") << what;
      run.RunFor(gap);
    }
    ASSERT_TRUE(run.RunUntil("Singer", "Sing", 3)) << what << ": he never went back to singing";
    run.RunFor(1.5);
    EXPECT_EQ(run.Songs(), 1) << what;
    EXPECT_EQ(run.LoopsHeld(), 1) << what << ": an old song lingers";
    EXPECT_EQ(run.Music(), StateAudio::Pause) << what << ": the music came back over the song";
  }
}

// However the level is left, the music comes back and no song is left playing, nor starts afterwards.
TEST(Level56, LeavingGivesBackTheMusicWhateverTheSongWasDoing) {
  const std::vector<std::pair<const char*, std::function<void(Level56Run&)>>> cases = {
      {"the song on", [](Level56Run&) {}},
      {"halfway through a solo",
       [](Level56Run& r) {
         r.Call("CaseFail");
         r.RunFor(0.5);
       }},
      {"after the guitar",
       [](Level56Run& r) {
         r.Call("CaseTrue");
         r.RunFor(2.0);
       }},
  };
  for (const auto& [what, before] : cases) {
    Level56Run run;
    run.RunFor(0.3);
    before(run);
    run.level->SetActive(false);
    EXPECT_EQ(run.Music(), StateAudio::Playing) << what;
    run.RunFor(1.5);
    EXPECT_EQ(run.LoopsHeld(), 0) << what << ": a song plays on";
  }
}

// The guitar: the blast throws the boy into the singer, who falls, and the loudspeaker calms down again.
TEST(Level56, TheBlastThrowsTheBoyIntoTheSinger) {
  Level56Run run;
  run.RunFor(0.3);
  run.Call("CaseTrue");
  EXPECT_EQ(run.Songs(), 0) << "the guitar takes the song's place";
  EXPECT_EQ(run.Figure("Speaker").animAction, "Loa_Music");
  ASSERT_TRUE(run.RunUntil("Boy", "Die", 2));
  ASSERT_TRUE(run.RunUntil("Singer", "Die", 3)) << "the boy never reached the singer";
  EXPECT_EQ(run.Figure("Speaker").animAction, "Loa_Idle");
  run.RunFor(4);
  EXPECT_EQ(run.LoopsHeld(), 0) << "the song came back after the win";
}

}  // namespace
