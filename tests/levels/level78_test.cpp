// Level 78's own logic beyond its screenplay: whether the glass in the tree's fork wins is decided by his
// shot. From the bang to the end of its cycle it is refused and comes back (neither won nor lost); between
// shots it wins, and a refusal shows as a ricochet in the fork and a glass that bounces home. The glass
// handed to him mid-shot is drunk only when that shot is over, and the shooting then starts afresh. The
// level plays on a bare gameplay hub with its real hunter and short recipes in place of its sounds.
#include "level_world.hpp"

namespace {

constexpr const char* kLevel = R"(
name: Level78
components:
  - Level78:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Hunter
      cocNuocDrag: ~/Glass
      cocNuocOnHand: ~/OnHand
      ricochet: ~/Ricochet
      cocNuocPicture: ~/Glass/Picture
      bloodHumanDieArray: [{bloodCharacter: ~/Blood, timeWaitShowBlood: 0.1}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Hunter, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Hunter
    components:
      - SkeletonAnimation: {skeletonData: levels/78/hunter.figure.yaml, animationName: Ban_Sung}
      - Character: {}
  - name: OnHand
    active: false
  - name: Ricochet
    active: false
  - name: Blood
    active: false
    components: [{Character: {}}]
  - name: Glass
    position: [4, 0]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {speedMoveBack: 40}}]
    children:
      - {name: Picture, position: [0, 0.3]}
)";

struct Level78Run : kit_test::LevelWorld {
  Level78Run()
      : LevelWorld({&AudioClipData::tiengSungAudioClip, &AudioClipData::nhanVatCuoiKhiNhinKhoBauAudioClip,
                    &AudioClipData::uongNuocAudioClip, &AudioClipData::cayDoDeLenNhanVatAudioClip,
                    &AudioClipData::laHetHoangHotAudioClip}) {
    Open(kLevel);
    HearSounds();
  }
  bool Won() { return Script().GetObject().Get<LevelBase>()->isWined; }
  long Sounds() const { return Heard("oneShot"); }
};

TEST(Level78, TheForkWinsOnlyBetweenShotsAndTheDrinkWaitsForTheShot) {
  // His first cycle starts at 0.1 s: the bang at 1.9 s, the laugh at 2.15 s, the next cycle at 3.1 s.
  Level78Run run;
  run.RunFor(2.0);
  ASSERT_EQ(run.Sounds(), 1) << "the bang, and not yet the laugh";
  run.Call("CaseTrue");
  EXPECT_FALSE(run.Won()) << "mid-shot the fork is refused";
  EXPECT_TRUE(run.level->Find("Ricochet")->ActiveSelf()) << "and the refusal is seen: a ricochet in the fork";
  EXPECT_EQ(run.Figure("Hunter").animAction, "Ban_Sung");
  run.RunFor(0.4);
  const eng::Object& picture = *run.level->Find("Glass/Picture");
  EXPECT_GT(picture.LocalPosition().y, 0.5f) << "the knocked glass bounces up off the fork on its way home";
  run.RunFor(1.0);
  EXPECT_FLOAT_EQ(picture.LocalPosition().y, 0.3f) << "and is home drawn as it was, upright";
  EXPECT_FLOAT_EQ(picture.LocalRotation(), 0);

  run.RunFor(1.6);  // 5.0 s: the second cycle's shot is under way
  ASSERT_EQ(run.Sounds(), 3);
  run.Call("CaseFail");
  EXPECT_TRUE(run.level->Find("OnHand")->ActiveSelf()) << "the glass is in his hand at once";
  run.RunFor(0.5);
  EXPECT_EQ(run.Figure("Hunter").animAction, "Ban_Sung") << "he finishes the shot before he drinks";
  ASSERT_TRUE(run.RunUntil("Hunter", "Uong_Nuoc", 1));
  EXPECT_FALSE(run.level->Find("OnHand")->ActiveSelf());
  ASSERT_TRUE(run.RunUntil("Hunter", "Ban_Sung", 4)) << "and shoots on after the drink";
  EXPECT_FALSE(run.Won());

  run.RunFor(0.5);  // early in a fresh cycle, before its bang
  run.Call("CaseTrue");
  EXPECT_TRUE(run.Won());
  EXPECT_EQ(run.Figure("Hunter").animAction, "Chet");
}

}  // namespace
