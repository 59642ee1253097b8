// Level 62's own logic beyond its screenplay: the genie takes no drink until he is out of his lamp and his
// bubble has fully grown, at the start and after every fail; and the script holds no drink, so the lamp
// oil he drank must come back on the tray by the template's own means (the tray's "Refill", whose "Back"
// puts the can back in play), pickable and handed over as before - and a drink let go beside him goes back
// to the tray.
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/touch/collider.hpp"
#include "level_world.hpp"

namespace {

constexpr const char* kLevel = R"(
name: Level62
components:
  - Level62:
      controllInteractiveInGame: "~"
      humanCharacter: ~/Genie
      voicePopup: ~/Bubble
      durationShowVoicePopup: 0.35
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Genie, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Genie
    components:
      - SkeletonAnimation: {skeletonData: levels/62/genie.figure.yaml, animationName: ThanDenXuatHien, loop: false}
      - Character: {}
  - {name: Bubble}
  - name: Drop
    position: [-2, 0]
    components: [{BoxCollider: {size: [2, 4]}}, {DropTarget: {}}]
  - name: tray
    position: [2, 0]
    components:
      - Animator:
          events:
            Back:
              - {target: ~/tray/oil, call: ObjectDrag.SetActive}
              - {target: ~/tray/oil, call: ObjectDrag.CanMoveBack}
              - {target: ~/tray/oil, call: ObjectDrag.EndDragInstant}
    children:
      - name: oil
        position: [0, 2]
        components:
          - BoxCollider: {size: [1, 1]}
          - ObjectDrag: {speedMoveBack: 12}
          - Pickable:
              onDragBegin: [{target: ., call: ObjectDrag.StartDrag}]
              onDragEnd: [{target: ., call: ObjectDrag.EndDrag}]
              onDroppedOn:
                - {target: ., call: ObjectDrag.DontMoveBack}
                - {target: ., call: ObjectDrag.SetInActive}
                - {target: ~/tray, call: Animator.Play, arg: Refill}
                - {target: "~", call: Level62.CaseFail}
        children: [{name: picture}]
      - name: water
        position: [0, -2]
        components:
          - BoxCollider: {size: [1, 1]}
          - ObjectDrag: {speedMoveBack: 12}
          - Pickable:
              onDragBegin: [{target: ., call: ObjectDrag.StartDrag}]
              onDragEnd: [{target: ., call: ObjectDrag.EndDrag}]
              onDroppedOn:
                - {target: ., call: ObjectDrag.DontMoveBack}
                - {target: ., call: ObjectDrag.SetInActive}
                - {target: "~", call: Level62.CaseTrue}
        children: [{name: picture}]
)";

struct Level62Run : kit_test::LevelWorld {
  Level62Run()
      : LevelWorld({&AudioClipData::thanDenXuatHienAudioClip, &AudioClipData::uongNuocAudioClip,
                    &AudioClipData::hoangHotAudioClip}) {
    Open(kLevel, [](eng::Object& level) {
      level.Find("tray")->Get<eng::Animator>()->SetController(
          eng::LoadAnimatorController(kit_test::kGameAssets / "levels/62/tray.anim.yaml"));
    });
  }
  eng::Object& Part(const char* path) { return *level->Find(path); }
  bool Takes() { return Part("Drop").Get<eng::Collider>()->Enabled(); }
  float Bubble() { return Part("Bubble").LocalScale().x; }
  // Waits for him to be out with his bubble grown.
  bool WaitsForADrink() {
    return RunUntil([&] { return Figure("Genie").animAction == "Idle2" && Bubble() >= 1 && Takes(); }, 6);
  }
  void Hand(const char* drink) { Drag(Part(drink).Position().xy(), Part("Drop").Position().xy()); }
};

TEST(Level62, HeTakesADrinkOnlyOnceHisBubbleHasGrownAndTheOilHeDrankIsBackOnTheTray) {
  Level62Run run;
  run.RunFor(1.0);
  EXPECT_EQ(run.Bubble(), 0) << "no bubble while he comes out";
  EXPECT_FALSE(run.Takes());
  EXPECT_FALSE(run.Part("tray/oil").Get<eng::Collider>()->Enabled()) << "nor can a drink be picked up";
  ASSERT_TRUE(run.WaitsForADrink());

  const eng::Vec2 home = run.Part("tray/oil").Position().xy();
  for (int round = 0; round < 2; ++round) {
    run.Hand("tray/oil");
    ASSERT_TRUE(run.RunUntil("Genie", "Drink", 0.2)) << "round " << round;
    EXPECT_FALSE(run.Part("tray/oil").ActiveSelf()) << "in his hand";
    EXPECT_EQ(run.Bubble(), 0);
    ASSERT_TRUE(run.RunUntil("Genie", "ThanDenXuatHien", 4)) << "round " << round;
    run.RunFor(0.3);
    EXPECT_TRUE(run.Part("tray/oil").ActiveSelf()) << "the can is back on the tray, round " << round;
    EXPECT_NEAR(run.Part("tray/oil").Position().x, home.x, 1e-3);
    EXPECT_NEAR(run.Part("tray/oil").Position().y, home.y, 1e-3);
    EXPECT_FALSE(run.Takes()) << "not while he comes out again";
    ASSERT_TRUE(run.WaitsForADrink()) << "round " << round;
  }

  // Let go beside him, the water goes back to the tray and nothing happens.
  const eng::Vec2 waterHome = run.Part("tray/water").Position().xy();
  run.Drag(waterHome, {-4.5f, 3.5f});
  run.RunFor(1.0);
  EXPECT_EQ(run.Figure("Genie").animAction, "Idle2");
  EXPECT_NEAR(run.Part("tray/water").Position().x, waterHome.x, 1e-3);
  EXPECT_TRUE(run.Takes());

  run.Hand("tray/water");
  ASSERT_TRUE(run.RunUntil("Genie", "Die_Start", 0.2));
  EXPECT_TRUE(run.level->Get<LevelBase>()->isWined);
  run.RunFor(4);
  EXPECT_FALSE(run.Part("tray/water").ActiveSelf()) << "drunk";
  EXPECT_EQ(run.Bubble(), 0);
}

}  // namespace
