// Level 81's own logic beyond its screenplay. The roar of each run is stopped by a sequence once its clip's
// length has passed, in game time: when the game runs slowed down the roar has long ended in real time by
// then and its pooled player may be playing another sound, which that stop must never reach. And the rider
// stands frozen at the start while the monster is still about: a sign planted then must not leave his fall
// frozen too.
#include <fstream>

#include "level_world.hpp"

namespace {

constexpr const char* kLevel = R"(
name: Level81
components:
  - Level81:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Rider
      thongBaoDrag: ~/Sign
      thongBaoPlace: ~/Placed
      durationStartDriving: 0.5
      durationNextAction: 3
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Rider, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Rider
    components:
      - SkeletonAnimation: {skeletonData: levels/81/rider.figure.yaml, animationName: Move, loop: false}
      - Character: {}
  - name: Sign
    position: [3, -4]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}, {Pickable: {}}]
  - {name: Placed, active: false}
)";

AudioPlayer* PlayingSlot(const AudioManager& audio, const std::string& slot) {
  for (const auto& p : audio.listAudioPlayers)
    if (p && p->stateAudio == StateAudio::Playing && p->Clip().Slot() == slot) return p.get();
  return nullptr;
}

TEST(Level81, TheStopOfAnEndedRoarNeverReachesTheNextSoundOfItsPlayer) {
  kit_test::LevelWorld run({&AudioClipData::xeMotorDiToiAudioClip, &AudioClipData::laHetThamThietAudioClip});
  run.clips->xeMotorDiToiAudioClip = eng::AudioClipRef("xeMotorDiToiAudioClip", "blip");  // 0.3 s
  std::ofstream(run.dir / "sounds/long.yaml") << "layers: [{osc: sine, freq: 330, length: 2}]\nlength: 2\n";
  run.Open(kLevel);
  // Slowed to half speed, the roar's stop falls 0.6 s of real time after its start, the roar ends at 0.3.
  run.world.GetClock().SetTimeScale(0.5f);

  ASSERT_TRUE(run.RunUntil([&] { return PlayingSlot(*run.audio, "xeMotorDiToiAudioClip") != nullptr; }, 4));
  AudioPlayer* roar = PlayingSlot(*run.audio, "xeMotorDiToiAudioClip");
  ASSERT_TRUE(run.RunUntil([&] { return roar->stateAudio == StateAudio::Stop; }, 1));

  // The next one-shot gets the freed player while the roar's stop is still due.
  const AudioPlayerRef next = run.audio->PlayOneShotReturnRef(eng::AudioClipRef("next", "long"), 1, 0);
  ASSERT_EQ(next.get(), roar) << "the pool hands the freed player on";
  run.RunFor(0.6);
  EXPECT_EQ(next.State(), StateAudio::Playing) << "the late stop of the roar cut the next sound short";
  EXPECT_EQ(roar->Clip().Slot(), "next");
}

TEST(Level81, ASignPlantedWhileHeIsFrozenForTheMonsterStillSendsHimIntoThePit) {
  kit_test::LevelWorld run({&AudioClipData::xeMotorDiToiAudioClip, &AudioClipData::laHetThamThietAudioClip});
  run.SetNexting(true);
  run.Open(kLevel);
  run.RunFor(0.5);
  ASSERT_EQ(run.Figure("Rider").animAction, "Move");
  run.Call("CaseTrue");
  EXPECT_TRUE(run.RunUntil("Rider", "Die_Loop", 5)) << "his fall stayed frozen with him";
}

}  // namespace
