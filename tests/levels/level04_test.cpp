// Level 4's own logic beyond its screenplay: a touch on the basket takes one apple out and shuts every box
// until the finger lets go (after the win they stay shut), an apple let go off the man goes back into the
// pool while the offered apple keeps out of sight until it is home, and the thrown peel ends ten units left
// of where it lay when the road set off again, whatever carries it there. The level's real figure plays on a
// bare gameplay hub with short recipes in place of its sounds.
#include <fstream>

#include "engine/touch/collider.hpp"
#include "kit/spawn_with_finger.hpp"
#include "level_world.hpp"

namespace {

// The basket's box at (-2, 0), the man's drop target at (2, 0); the peel lands at x 3.
std::string LevelYaml(float speedMoveOutBanana) {
  return R"(
name: Level4
components:
  - Level4:
      controllInteractiveInGame: "~"
      appleSpawner: ~/Spawner
      downToPick: ~/Pointer
      boxGetAppleArray: [~/Basket]
      humanCharacter: ~/Man
      bGScrollMovement: ~/Road
      bananaObject: ~/Peel
      pointEndBanana: ~/PeelEnd
      speedThrowBanana: 20
      speedMoveOutBanana: )" +
         std::to_string(speedMoveOutBanana) + R"(
      waitingThrowBanana: 0.16
      waitingFall: 0.5
      waitingComplete: 30
      timeWaitBananaMoveOut: 0.1
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/PeelEnd}]
  - ControllInteractiveInGame: {}
  - FingerSelector: {scope: "~"}
children:
  - name: Road
    components: [{BGScrollMovement: {typeScroll: Horizontal, speedMovement: 2, isScrollRight: true}}]
    children: [{name: Tile, components: [{SpriteRenderer: {size: [20, 2]}}]}]
  - name: Man
    position: [2, -1, 0]
    components:
      - SkeletonAnimation: {skeletonData: levels/04/man.figure.yaml, animationName: Walk_Banana, loop: true}
      - Character: {}
  - {name: Peel, active: false, position: [2, 0, 0]}
  - {name: PeelEnd, position: [3, -1, 0]}
  - name: Pointer
    children: [{name: Offer, scale: [2, 2, 1], components: [{SpriteRenderer: {size: [0.5, 0.5]}}]}]
  - name: Basket
    position: [-2, 0, 0]
    components:
      - BoxCollider: {size: [1.5, 1.5]}
      - FingerSelectable:
          onSelected: [{target: "~", call: Level4.SelectBoxGetApple}]
          onDeselected: [{target: "~", call: Level4.DisSelect}]
  - name: Spawner
    components: [{PooledSpawnWithFinger: {prefab: ./Apple}}]
    children:
      - name: Apple
        active: false
        components:
          - CircleCollider: {radius: 0.3}
          - ObjectDrag: {speedMoveBack: 40}
          - Pickable:
              onDragBegin: [{target: ., call: ObjectDrag.StartDrag}]
              onDroppedOn: [{target: ., call: ObjectDrag.DontMoveBack}, {target: ., call: ObjectDrag.SetInActive}]
              onReleased: [{target: ., call: ObjectDrag.EndDrag}]
  - name: Target
    position: [2, 0, 0]
    components:
      - BoxCollider: {size: [1.5, 1.5]}
      - DropTarget: {onDropped: [{target: "~", call: Level4.CaseTrue}]}
  - name: Blood
    active: false
    components:
      - SkeletonAnimation: {skeletonData: fx/splat/ground.rig.yaml, animationName: Splat}
      - Character: {}
)";
}

struct Level4Run : kit_test::LevelWorld {
  explicit Level4Run(float speedMoveOutBanana = 9)
      : LevelWorld({&AudioClipData::nemVoChuoiBayXuongDatAudioClip, &AudioClipData::anTaoAudioClip,
                    &AudioClipData::laHetKhiTruotNgaAudioClip}) {
    Open(LevelYaml(speedMoveOutBanana));
    Step();
  }

  bool BasketOpen() { return level->Find("Basket")->Get<eng::Collider>()->Enabled(); }
  bool PointerShown() { return level->Find("Pointer")->ActiveSelf(); }
  float OfferSize() { return level->Find("Pointer/Offer")->LocalScale().x; }
  std::vector<eng::Object*> ApplesOut() {
    std::vector<eng::Object*> out;
    for (auto& a : level->Find("Spawner")->Get<SpawnWithFinger>()->listPoolingObjectSpawn)
      if (a && a->ActiveSelf()) out.push_back(a.get());
    return out;
  }
};

TEST(Level4, AnAppleInHandShutsTheBasketUntilLetGoAndAfterTheWinItStaysShut) {
  Level4Run run;
  run.touch.PointerDown(0, run.Px({-2, 0}));
  run.Step();
  EXPECT_FALSE(run.BasketOpen());
  EXPECT_FALSE(run.PointerShown());
  ASSERT_EQ(run.ApplesOut().size(), 1u) << "one apple under the finger";
  eng::Object* apple = run.ApplesOut().front();
  run.touch.PointerDown(1, run.Px({-2, 0}));
  run.Step();
  EXPECT_EQ(run.ApplesOut().size(), 1u) << "a second finger on the shut basket takes nothing";
  run.touch.PointerUp(1, run.Px({-2, 0}));
  run.touch.PointerMove(0, run.Px({0, 3}));
  run.Step();
  run.touch.PointerUp(0, run.Px({0, 3}));
  run.Step();
  EXPECT_TRUE(run.BasketOpen());
  EXPECT_TRUE(run.PointerShown());
  EXPECT_EQ(run.OfferSize(), 0) << "the offered apple waits for the one gliding home";
  run.RunFor(0.5);
  EXPECT_TRUE(run.ApplesOut().empty()) << "let go off him, the apple went back into the basket";
  EXPECT_NEAR(run.OfferSize(), 2, 1e-3) << "and the offered one popped back up at its own size";

  run.Drag({-2, 0}, {2, 0});
  ASSERT_EQ(run.level->Find("Spawner")->Get<SpawnWithFinger>()->listPoolingObjectSpawn.size(), 1u)
      << "the same apple handed out again";
  EXPECT_FALSE(apple->ActiveSelf()) << "eaten: the man has it";
  EXPECT_EQ(run.level->Find("Man")->Get<Character>()->animAction, "Throw");
  EXPECT_FALSE(run.BasketOpen()) << "after the win the basket stays shut";
  EXPECT_FALSE(run.PointerShown());
}

TEST(Level4, ThePeelEndsTenUnitsLeftOfWhereTheRoadSetOffAgain) {
  for (float speed : {3.f, 30.f}) {
    Level4Run run(speed);
    run.Drag({-2, 0}, {2, 0});
    run.RunFor(12);  // the win's ending, which the bare hub cannot show, is still far off
    EXPECT_NEAR(run.level->Find("Peel")->Position().x, 3 - 10, 0.05) << "slid away at " << speed;
  }
}

}  // namespace
