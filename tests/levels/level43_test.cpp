// Level 43's own logic beyond its screenplay, with the level's real figures on a bare gameplay hub: the apple
// handed over, then the potion poured while she is still puzzling over the apple, still ends in the beast's
// bite and the end of the level, whether the apple came before the first kiss or between two kisses. The
// fail reaction starts the kiss cycle again as it ends; neither that fresh cycle nor the one the apple
// stopped may keep the bite from coming or take its place. (Between two kisses the stopped cycle leaves its
// kiss behind: the potion's reaction would wait for that kiss to end, while the fresh cycle waits for the
// reaction.)
#include "level_world.hpp"

namespace {

const char* const kLevel = R"(
name: Level43
components:
  - Level43:
      controllInteractiveInGame: "~"
      girlCharacter: ~/Girl
      echCharacter: ~/Frog
      loNuocCharacter: ~/Flask
      quaiVatCharacter: ~/Beast
      waterCharacter: ~/Water
      fxBlood: ~/Blood
      chaiNuocCollider: ~/Potion
      taoDrag: ~/Apple
      timeDelayNextAction: 1
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Girl, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Water
    components:
      - SkeletonAnimation: {skeletonData: levels/43/water.rig.yaml, animationName: Idle_Water_BT, loop: true}
      - Character: {}
  - name: Frog
    components:
      - SkeletonAnimation: {skeletonData: levels/43/frog.rig.yaml, animationName: Nhay_Tren_Xuong, loop: false}
      - Character: {defaultLayer: 5}
  - name: Girl
    components:
      - SkeletonAnimation: {skeletonData: levels/43/girl.figure.yaml, animationName: Happy, loop: true}
      - Character: {}
  - name: Beast
    components:
      - SkeletonAnimation: {skeletonData: levels/43/beast.rig.yaml, animationName: Attack, loop: false}
      - Character: {}
  - name: Flask
    components:
      - SkeletonAnimation: {skeletonData: levels/43/flask.rig.yaml, animationName: Do_Start, loop: false}
      - Character: {}
  - {name: Blood, components: [{ParticleSystem: {playOnAwake: false, bursts: [{count: 4}]}}]}
  - name: Potion
    position: [3, -4]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
  - name: Apple
    position: [-3, -4]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
)";

TEST(Level43, ThePotionPouredWhileSheFrownsAtTheAppleStillBringsTheBeast) {
  const struct {
    const char* when;
    int kissesFirst;  // kiss cycles she goes through before the apple
  } cases[] = {{"before the first kiss", 0}, {"between two kisses", 1}};
  for (const auto& c : cases) {
    kit_test::LevelWorld run({&AudioClipData::nhanVatNuCuoi66AudioClip, &AudioClipData::tiengEchKeuAudioClip,
                              &AudioClipData::tiengHonAudioClip, &AudioClipData::nhanVatNuNgacNhienAudioClip,
                              &AudioClipData::nhanVatNuKhoHieuAudioClip, &AudioClipData::nemTaoDiAudioClip,
                              &AudioClipData::laHetKhiBiCanAudioClip});
    run.Open(kLevel);
    run.RunFor(0.3);
    for (int i = 0; i < c.kissesFirst; ++i) {
      ASSERT_TRUE(run.RunUntil("Girl", "Startle", 15)) << c.when;
      ASSERT_TRUE(run.RunUntil("Girl", "Happy", 5)) << c.when;
    }
    run.RunFor(0.2);

    run.level->Find("Apple")->SetActive(false);  // as the drop on her leaves it
    run.Call("CaseFail");
    ASSERT_TRUE(run.RunUntil("Girl", "Ask", 1)) << c.when;
    // Soon enough that the bite starts before the fail reaction has ended.
    run.RunFor(0.2);
    run.level->Find("Potion")->SetActive(false);  // as the pour leaves it
    run.Call("CaseTrue");

    // The beast bites; the level ends with it frozen over her, and she lies as the bite left her.
    ASSERT_TRUE(run.RunUntil("Girl", "Die", 20)) << c.when;
    EXPECT_TRUE(run.RunUntil([&] { return run.Figure("Beast").Skeleton().timeScale == 0; }, 10)) << c.when;
    EXPECT_EQ(run.Figure("Girl").animAction, "Die") << c.when;
  }
}

// The potion handed to her rather than poured: she fends it off only while she laughs between two kisses
// (her refusal is longer than that pause, so the next kiss cycle cuts it short), and a refusal asked for in
// the middle of a kiss changes nothing. Either way the kisses go on, and the pour still brings the beast.
TEST(Level43, TheRefusedPotionLeavesTheKissesGoing) {
  kit_test::LevelWorld run({&AudioClipData::nhanVatNuCuoi66AudioClip, &AudioClipData::tiengEchKeuAudioClip,
                            &AudioClipData::tiengHonAudioClip, &AudioClipData::nhanVatNuNgacNhienAudioClip,
                            &AudioClipData::laHetKhiBiCanAudioClip});
  run.Open(kLevel);
  run.RunFor(0.3);
  ASSERT_EQ(run.Figure("Girl").animAction, "Happy");
  const auto playing = [&] { return std::string(run.Figure("Girl").Skeleton().State().CurrentName(0)); };
  run.Call("RefusePotion");
  EXPECT_EQ(playing(), "Refuse");
  // The next cycle takes her from the refusal into her wondering and the kiss.
  ASSERT_TRUE(run.RunUntil("Girl", "Thought", 5));
  ASSERT_TRUE(run.RunUntil("Girl", "Kiss", 5));
  run.Call("RefusePotion");
  EXPECT_EQ(playing(), "Kiss");
  ASSERT_TRUE(run.RunUntil("Girl", "Startle", 5));
  ASSERT_TRUE(run.RunUntil("Girl", "Happy", 5));

  run.level->Find("Potion")->SetActive(false);  // as the pour leaves it
  run.Call("CaseTrue");
  ASSERT_TRUE(run.RunUntil("Girl", "Die", 20));
  EXPECT_TRUE(run.RunUntil([&] { return run.Figure("Beast").Skeleton().timeScale == 0; }, 10));
}

}  // namespace
