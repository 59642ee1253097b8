// Level 61's own logic beyond its screenplay: what the man throws next is chosen by what was last dropped
// on him, and the thing he held goes back on the table at once; the bread's prop can only be picked once he
// has swapped it away; his drop target is shut during every throw and before the first whistle (a vase
// dropped that early would win a level whose idle routine then gives up, and the killing throw would never
// come); and the catch of the vase alone is heard.
#include "engine/touch/collider.hpp"
#include "level_world.hpp"

namespace {

constexpr const char* kLevel = R"(
name: Level61
components:
  - Level61:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Man
      banhMiDrag: ~/Bread
      daoDrag: ~/Knife
      daoTrenTay: ~/HandKnife
      loHoaTrenTay: ~/HandVase
      banhTrenTay: ~/HandBread
      boxDropCollider: ~/Drop
      timeNextAction: 1.5
      fxBlood: ~/Blood
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Man, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Man
    components:
      - SkeletonAnimation: {skeletonData: levels/61/thrower.figure.yaml, animationName: Huyt_Sao, loop: true}
      - Character: {}
  - {name: Drop, components: [{BoxCollider: {size: [2, 4]}}, {DropTarget: {}}]}
  - name: Bread
    active: false
    position: [2, -1]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}, {Pickable: {}}]
  - name: Knife
    position: [3, -1]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}, {Pickable: {}}]
  - {name: HandBread}
  - {name: HandKnife, active: false}
  - {name: HandVase, active: false}
  - {name: Blood, active: false}
)";

struct Level61Run : kit_test::LevelWorld {
  Level61Run()
      : LevelWorld({&AudioClipData::nemTaoDiAudioClip, &AudioClipData::hoangHotAudioClip,
                    &AudioClipData::nhanVatHetAudioClip}) {
    clips->quaiVatBatDuocBinhHoaAudioClip = eng::AudioClipRef("quaiVatBatDuocBinhHoaAudioClip", "blip");
    clips->quaiVatCanAudioClip = eng::AudioClipRef("quaiVatCanAudioClip", "blip");
    HearSounds();
    Open(kLevel);
  }
  eng::Object& Part(const char* name) { return *level->Find(name); }
  bool DropOpen() { return Part("Drop").Get<eng::Collider>()->Enabled(); }
  // What the template does with a prop dropped on him: it goes into his hand, out of the scene.
  void DropOnHim(const char* prop, const char* operation) {
    Part(prop).SetActive(false);
    Call(operation);
  }
  long CatchesHeard() const { return Heard("quaiVatBatDuocBinhHoaAudioClip"); }
};

TEST(Level61, EachSwapPutsWhatHeHeldBackOnTheTableAndIsWhatHeThrowsNext) {
  Level61Run run;
  run.Frame();
  EXPECT_FALSE(run.DropOpen()) << "nothing reaches him before his first whistle";
  ASSERT_TRUE(run.RunUntil("Man", "Nem_Banh", 2));
  EXPECT_FALSE(run.DropOpen()) << "shut while he throws";
  ASSERT_TRUE(run.RunUntil("Man", "Huyt_Sao", 4));
  EXPECT_TRUE(run.DropOpen());
  EXPECT_TRUE(run.Part("HandBread").ActiveSelf());
  EXPECT_FALSE(run.Part("Bread").ActiveSelf()) << "the bread is in his hand, not on the table";

  run.DropOnHim("Knife", "DropDao");
  EXPECT_TRUE(run.Part("Bread").ActiveSelf()) << "the bread back on the table at once";
  EXPECT_TRUE(run.Part("Bread").Get<eng::Collider>()->Enabled()) << "and pickable";
  EXPECT_TRUE(run.Part("HandKnife").ActiveSelf());
  EXPECT_FALSE(run.Part("HandBread").ActiveSelf());
  ASSERT_TRUE(run.RunUntil("Man", "Nem_Dao", 3));
  EXPECT_FALSE(run.Part("HandKnife").ActiveSelf()) << "the knife is in the air";
  ASSERT_TRUE(run.RunUntil("Man", "Huyt_Sao", 4));
  EXPECT_TRUE(run.Part("HandKnife").ActiveSelf()) << "caught again";

  run.DropOnHim("Bread", "DropBanh");
  EXPECT_TRUE(run.Part("Knife").ActiveSelf()) << "the knife back on the table";
  ASSERT_TRUE(run.RunUntil("Man", "Nem_Banh", 3));
  EXPECT_EQ(run.CatchesHeard(), 0) << "only the vase's catch is heard";
}

TEST(Level61, TheVaseHandedOverWhileHeHoldsTheKnifeIsHisNextThrowAndTheBeastBitesHim) {
  Level61Run run;
  ASSERT_TRUE(run.RunUntil("Man", "Nem_Banh", 2));
  ASSERT_TRUE(run.RunUntil("Man", "Huyt_Sao", 4));
  run.DropOnHim("Knife", "DropDao");
  ASSERT_TRUE(run.RunUntil("Man", "Nem_Dao", 3));
  ASSERT_TRUE(run.RunUntil("Man", "Huyt_Sao", 4));

  run.Call("CaseTrue");
  EXPECT_TRUE(run.Part("Knife").ActiveSelf()) << "the knife he held back on the table";
  EXPECT_TRUE(run.Part("HandVase").ActiveSelf());
  EXPECT_TRUE(run.level->Get<LevelBase>()->isWined);
  EXPECT_EQ(run.Figure("Man").animAction, "Huyt_Sao") << "he whistles on until his next throw";
  ASSERT_TRUE(run.RunUntil("Man", "Nem_Hoa", 3));
  ASSERT_TRUE(run.RunUntil("Man", "Die", 4));
  EXPECT_EQ(run.CatchesHeard(), 1);
  ASSERT_TRUE(run.RunUntil("Man", "Die_Loop", 4));
  EXPECT_TRUE(run.Part("Blood").ActiveSelf());
  EXPECT_EQ(run.Heard("quaiVatCanAudioClip"), 1);
}

}  // namespace
