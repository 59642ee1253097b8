// Level 58's own logic beyond its screenplay: on his stroll the dumbbell is refused without a word and
// glides home, and the hint hand waits until he is back (or until the level is left); and the cushion counts
// as flat from the moment the nail goes in, before it has finished going down.
#include "kit/hint_controll.hpp"
#include "level_world.hpp"

namespace {

constexpr const char* kLevel = R"(
name: Level58
components:
  - Level58:
      controllInteractiveInGame: "~"
      humanCharacter: ~/Oldman
      demHoiCharacter: ~/Cushion
      taDrag: ~/Weight
      timeWaitWalkGay: 1.0
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Oldman, timeDelay: 30}]
      hintsRefsArray: [{pointTarget: ~/Cushion}, {pointTarget: ~/Oldman}]
  - ControllInteractiveInGame: {}
children:
  - name: Oldman
    components:
      - SkeletonAnimation: {skeletonData: levels/58/oldman.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Cushion
    position: [3, -4]
    components:
      - SkeletonAnimation: {skeletonData: levels/58/cushion.rig.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Weight
    position: [0, -4]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {speedMoveBack: 12}}, {Pickable: {}}]
)";

struct Level58Run : kit_test::LevelWorld {
  HintControll* hint = nullptr;
  Level58Run()
      : LevelWorld({&AudioClipData::dapXuongDemRoiNayLenAudioClip, &AudioClipData::khinhKhiCauRoiAudioClip,
                    &AudioClipData::nhanVatChamDatAudioClip}) {
    hint = &world.CreateObject("Hint").Add<HintControll>();
    UseHint(*hint);
    Open(kLevel);
  }
  eng::Object& Weight() { return *level->Find("Weight"); }
};

TEST(Level58, OnHisStrollTheWeightGlidesHomeUnreportedAndTheHintWaitsForHim) {
  Level58Run run;
  ASSERT_TRUE(run.RunUntil("Oldman", "Walk_Gay", 3));
  EXPECT_TRUE(run.hint->isIgnoreShowHint);
  run.Weight().SetLocalPosition({-2, 2, 0});  // where the finger let go of it
  run.Call("DropTa");
  run.RunFor(0.8);  // 6.3 units at 12 a second
  EXPECT_TRUE(run.Weight().ActiveSelf());
  EXPECT_NEAR(run.Weight().LocalPosition().x, 0, 0.01) << "home again";
  EXPECT_NEAR(run.Weight().LocalPosition().y, -4, 0.01);
  EXPECT_EQ(run.Heard("khinhKhiCauRoiAudioClip"), 0);
  ASSERT_TRUE(run.RunUntil("Oldman", "Idle", 4)) << "the stroll goes on to its end";
  EXPECT_FALSE(run.hint->isIgnoreShowHint);

  ASSERT_TRUE(run.RunUntil("Oldman", "Walk_Gay", 3));
  EXPECT_TRUE(run.hint->isIgnoreShowHint);
  run.level->SetActive(false);
  EXPECT_FALSE(run.hint->isIgnoreShowHint) << "leaving mid-stroll lets the hint go";
}

TEST(Level58, TheCushionIsFlatFromTheMomentTheNailGoesIn) {
  Level58Run run;
  run.RunFor(0.3);
  run.Call("DropDinh");
  ASSERT_TRUE(run.RunUntil("Cushion", "Phao_Xi", 1));
  run.Call("DropTa");  // while it is still going down
  EXPECT_TRUE(run.RunUntil("Oldman", "Walk_Ta_Die", 1));
}

}  // namespace
