// Level 27's sound beyond its screenplay: the sea takes the music's place while the level is shown, even when
// the level starts as the screens switch tracks, and leaving gives the music back whatever became of the sea.
// Its real figure plays on a bare gameplay hub with short recipes in place of its sounds.
#include <functional>

#include "level_world.hpp"

namespace {

const char* kLevel = R"(
name: Level27
components:
  - Level27:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Man
      chaiRuouDrag: ~/Wine
      kinhLupDrag: ~/Glass
      fxFireSmall: ~/Fire
      fxFireBig: ~/Fire
      fxFireBigExtra: ~/Fire
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Man}]
  - ControllInteractiveInGame: {}
children:
  - name: Man
    components:
      - SkeletonAnimation: {skeletonData: levels/27/man.figure.yaml, animationName: Idle1, loop: true}
      - Character: {}
  - name: Wine
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
  - name: Glass
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
  - name: Fire
    components: [{ParticleSystem: {playOnAwake: false, looping: true}}]
)";

struct Level27Run : kit_test::LevelWorld {
  Level27Run() : LevelWorld({}, {{&AudioClipData::bgBienAudioClip, "bgBienAudioClip"}}) {
    audio->PlayMusic(Loop("audioMusicGameplay"), 1);
    Open(kLevel);
  }
  StateAudio Music() const { return audio->musicAudioPlayer->stateAudio; }
  int LoopsHeld() const { return Loops(StateAudio::Playing) + Loops(StateAudio::Pause); }
};

// However the level is left (by the home button with the sea still on, or after every loop was stopped, as
// the level-complete screen does), the music it paused comes back and the sea is gone.
TEST(Level27, LeavingGivesBackTheMusicWhateverBecameOfTheSea) {
  const std::vector<std::pair<const char*, std::function<void(AudioManager&)>>> cases = {
      {"the sea still on", [](AudioManager&) {}},
      {"every loop stopped first", [](AudioManager& a) { a.Stop(TypeAudio::SoundLoop); }},
      {"every loop paused first", [](AudioManager& a) { a.Pause(TypeAudio::SoundLoop); }},
  };
  for (const auto& [what, before] : cases) {
    Level27Run run;
    run.RunFor(0.3);
    ASSERT_EQ(run.Music(), StateAudio::Pause) << what << ": the sea takes the music's place";
    ASSERT_EQ(run.LoopsHeld(), 1) << what;
    before(*run.audio);
    run.level->SetActive(false);
    EXPECT_EQ(run.Music(), StateAudio::Playing) << what;
    EXPECT_EQ(run.LoopsHeld(), 0) << what << ": the sea plays on";
  }
}

// Shown from the home screen, the level starts while the gameplay track is still fading in; the track's
// switch must not start the music again over the sea.
TEST(Level27, TheSeaWaitsForATrackStillFadingIn) {
  Level27Run run;
  run.audio->PlayMusicFade(kit_test::LevelWorld::Loop("audioMusicMain", "tune"), 1, 0.5f);
  run.RunFor(1.0);
  EXPECT_EQ(run.Music(), StateAudio::Pause);
  EXPECT_EQ(run.LoopsHeld(), 1);
}

}  // namespace
