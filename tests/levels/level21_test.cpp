// Level 21's own logic beyond its screenplay: each way of walking up to the treasure has one looping player,
// made by the first reaction that needs it, paused when he stops and resumed by the next reaction of the same
// kind; and a disguise comes back to the floor only once he has finished acting in it.
#include "kit/object_drag.hpp"
#include "level_world.hpp"

namespace {

const char* kLevel = R"(
name: Level21
components:
  - Level21:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Thief
      matNaDrag: ~/Mask
      aoChoangDrag: ~/Cloak
      bloodObject: ~/Blood
      timeAttack: 3
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Thief}]
  - ControllInteractiveInGame: {}
children:
  - name: Thief
    components:
      - SkeletonAnimation: {skeletonData: levels/21/thief.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Mask
    position: [-2, -3]
    components:
      - BoxCollider: {size: [1, 1]}
      - ObjectDrag: {}
  - name: Cloak
    position: [0, -3]
    components:
      - BoxCollider: {size: [1, 1]}
      - ObjectDrag: {}
  - {name: Blood, active: false}
)";

struct Level21Run : kit_test::LevelWorld {
  Level21Run()
      : LevelWorld({&AudioClipData::thaKhoBauVaoBaloAudioClip, &AudioClipData::khoacAoAudioClip},
                   {{&AudioClipData::giamChanNheAudioClip, "giamChanNheAudioClip"},
                    {&AudioClipData::nhanVatDiLaiAudioClip, "nhanVatDiLaiAudioClip"}}) {
    Open(kLevel);
  }
  eng::Object& Mask() { return *level->Find("Mask"); }
  // A drop on the thief: the prop is taken from the floor, then the case runs.
  void Hand(const char* prop, const char* operation) {
    level->Find(prop)->Get<ObjectDrag>()->DontMoveBack();
    level->Find(prop)->SetActive(false);
    Call(operation);
  }
  void RunFor(double seconds) {
    for (int i = 0; i < seconds * 60; ++i) Frame();
  }
  const char* Act() { return Figure("Thief").animAction.c_str(); }
};

TEST(Level21, EachWayOfWalkingIsOnePlayerPausedBetweenItsReactions) {
  Level21Run run;
  run.Frame();
  run.Hand("Mask", "CaseFailMatNa");
  ASSERT_EQ(run.Loops().size(), 1u);
  AudioPlayer* tiptoe = run.Loops().front();
  EXPECT_EQ(tiptoe->stateAudio, StateAudio::Playing);
  run.RunFor(2.4);
  EXPECT_EQ(tiptoe->stateAudio, StateAudio::Pause) << "he tiptoes for 2.3 s";

  run.RunFor(5.2);  // past the bagging at 7.0 s, before the act ends
  EXPECT_STREQ(run.Act(), "KeoMatNa");
  EXPECT_FALSE(run.Mask().ActiveSelf()) << "he still wears it";
  ASSERT_TRUE(run.RunUntil("Thief", "Idle", 2));
  EXPECT_TRUE(run.Mask().ActiveSelf());
  EXPECT_EQ(run.Mask().LocalPosition().xy(), (eng::Vec2{-2, -3})) << "back on the floor where it lay";

  run.Hand("Mask", "CaseFailMatNa");
  ASSERT_EQ(run.Loops().size(), 1u) << "the second time resumes the first player";
  EXPECT_EQ(run.Loops().front(), tiptoe);
  EXPECT_EQ(tiptoe->stateAudio, StateAudio::Playing);
  ASSERT_TRUE(run.RunUntil("Thief", "Idle", 9));

  run.Hand("Cloak", "CaseFailAoChoang");
  ASSERT_EQ(run.Loops().size(), 2u) << "the cloak's steps are a player of their own";
  EXPECT_EQ(tiptoe->stateAudio, StateAudio::Pause);
  run.RunFor(3.1);
  for (AudioPlayer* p : run.Loops()) EXPECT_EQ(p->stateAudio, StateAudio::Pause);
}

}  // namespace
