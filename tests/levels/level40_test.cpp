// Level 40's own logic beyond its screenplay: the sack can be tapped at any moment, but the gulls only come
// once the canoe is back in the upper lane, so they never find him halfway through a dodge; after the tap no
// further rock is dodged; and on the sack every other gull pecks at the fish. The level's real figures play
// on a bare gameplay hub with short recipes in place of its sounds.
#include "level_world.hpp"

namespace {

// The canoe in the upper lane at y 0 and a lower lane at y -2; the rock starting at x 6, the dodge starting
// at x 3, the rock leaving at x -6 and meeting the bow at x 2; a river at 3 units a second.
constexpr const char* kLevelYaml = R"(
name: Level40
components:
  - Level40:
      controllInteractiveInGame: "~"
      canoCharacter: ~/Canoe
      honDaObject: ~/Rock
      pointHonDaMoveLeft: ~/RockOut
      pointHonDaMoveNe: ~/RockDodge
      pointHonDaMoveCollision: ~/RockCrash
      pointCanoTop: ~/Top
      pointCanoDown: ~/Down
      pointBirdMoveToHuman: ~/AtHim
      pointBirdMoveToBag: ~/OnSack
      birdsObject: ~/Gulls
      birdsCharacter: [~/Gulls/G0, ~/Gulls/G1, ~/Gulls/G2]
      bGScrollMovement: ~/River
      stateObjectTouch: ~/Canoe/Sack
      speedBirdMove: 20
      speedCanoMove: 8
      timeDelayDaMoveTo: 1
      timeDelayCanoOnDown: 2
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Top, timeDelay: 30}, {pointSpawn: ~/Top, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: River
    components: [{BGScrollMovement: {typeScroll: Horizontal, speedMovement: 3, isScrollRight: true}}]
    children: [{name: Tile, components: [{SpriteRenderer: {size: [20, 2]}}]}]
  - {name: Rock, position: [6, 0, 0]}
  - {name: RockOut, position: [-6, 0, 0]}
  - {name: RockDodge, position: [3, 0, 0]}
  - {name: RockCrash, position: [2, 0, 0]}
  - {name: Top, position: [0, 0, 0]}
  - {name: Down, position: [0, -2, 0]}
  - {name: AtHim, position: [0, 3, 0]}
  - {name: OnSack, position: [-1, 1, 0]}
  - name: Canoe
    components:
      - SkeletonAnimation: {skeletonData: levels/40/canoeist.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
    children:
      - name: Sack
        position: [-1, 0.5, 0]
        components: [{BoxCollider: {size: [1, 1]}}, {StateObjectTouch: {}}]
  - name: Gulls
    active: false
    position: [-6, 6, 0]
    children:
      - {name: G0, components: [{SkeletonAnimation: {skeletonData: levels/40/gull.figure.yaml, animationName: Fly, loop: true}}, {Character: {}}]}
      - {name: G1, components: [{SkeletonAnimation: {skeletonData: levels/40/gull.figure.yaml, animationName: Fly, loop: true}}, {Character: {}}]}
      - {name: G2, components: [{SkeletonAnimation: {skeletonData: levels/40/gull.figure.yaml, animationName: Fly, loop: true}}, {Character: {}}]}
)";

struct Level40Run : kit_test::LevelWorld {
  Level40Run()
      : LevelWorld({&AudioClipData::socNhayDiAudioClip, &AudioClipData::hoangMangCheDauAudioClip,
                    &AudioClipData::damVaoDaAudioClip},
                   {{&AudioClipData::canoChayLuotTrenSongBienAudioClip, "canoe"},
                    {&AudioClipData::danChimVoCanhBayDenAudioClip, "wings"}}) {
    Open(kLevelYaml);
    Step();
  }
  float CanoeY() const { return level->Find("Canoe")->LocalPosition().y; }
  float RockX() const { return level->Find("Rock")->LocalPosition().x; }
  bool GullsOut() const { return level->Find("Gulls")->ActiveSelf(); }
};

TEST(Level40, TheGullsComeOnlyOnceTheCanoeIsBackUpAndNoRockIsDodgedAfterTheTap) {
  // Tapped in the lower lane, halfway through a dodge; and tapped up top, in the pause between two rocks.
  for (const bool midDodge : {true, false}) {
    Level40Run run;
    ASSERT_TRUE(run.RunUntil([&] { return run.CanoeY() < -1.9f; }, 5)) << "no dodge";
    if (!midDodge) ASSERT_TRUE(run.RunUntil([&] { return run.CanoeY() > -1e-3f; }, 5));
    run.Call("ClickTui");
    EXPECT_EQ(run.Figure("Canoe").animAction, "Idle_MoTui") << "the sack opens at once";
    EXPECT_FALSE(run.level->Find("Canoe/Sack")->ActiveSelf());

    // The gulls wait for him to be back in the upper lane.
    for (int frame = 0; !run.GullsOut(); ++frame) {
      ASSERT_LT(frame, 10 * 60) << "the gulls never came";
      if (run.CanoeY() < -1e-3f) ASSERT_TRUE(midDodge) << "he went down again after the tap";
      run.Frame();
    }
    EXPECT_NEAR(run.CanoeY(), 0, 1e-3) << "the gulls came with him out of the upper lane";
    EXPECT_EQ(run.PlayingLoops("wings"), 1);

    // From here on the canoe holds the upper lane until the rock meets the bow.
    ASSERT_TRUE(run.RunUntil([&] {
      EXPECT_NEAR(run.CanoeY(), 0, 1e-3);
      return run.Figure("Canoe").animAction == "Die_Loop" || run.Figure("Canoe").animAction == "Die";
    }));
    EXPECT_NEAR(run.RockX(), 2, 1e-3) << "the rock stands at the bow";
  }
}

TEST(Level40, OnTheSackEveryOtherGullPecksAndTheRiverAndItsLoopsStop) {
  Level40Run run;
  run.RunFor(0.3);
  eng::Object& gulls = *run.level->Find("Gulls");
  const auto doing = [&](const char* gull) { return gulls.Find(gull)->Get<Character>()->animAction; };
  run.Call("ClickTui");
  ASSERT_TRUE(run.RunUntil([&] { return doing("G2") == "MoCa"; }));
  EXPECT_EQ(doing("G0"), "MoCa");
  EXPECT_EQ(doing("G1"), "Idle");
  EXPECT_EQ(gulls.Parent(), run.level->Find("Canoe")) << "they ride on with the canoe";
  EXPECT_EQ(run.PlayingLoops("wings"), 0) << "the wingbeats end as they land";
  ASSERT_TRUE(run.RunUntil([&] { return run.PlayingLoops("canoe") == 0; }, 3)) << "the crash stops the canoe";

  // The canoe's loop is paused, not stopped; leaving keeps it silent.
  EXPECT_EQ(run.Loops(StateAudio::Pause), 1);
  run.level->SetActive(false);
  run.Step();
  EXPECT_EQ(run.PlayingLoops("canoe"), 0);
}

}  // namespace
