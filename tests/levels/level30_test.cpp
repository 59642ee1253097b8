// Level 30's own logic beyond its screenplay. The cut: the pole's arm sweeps his top half off, so the cut
// (the sound, the splat and the halves) comes when the pole reaches him, whatever the pace of the land it
// keeps: a slow train used to show him cut in two before the pole came, a fast one long after it had gone
// by. The drinks: the first after the bottle is let go is taken from its far place, the others from beside
// him, and none starts while the bottle is held. The level's real figure plays on a bare gameplay hub with
// a short recipe in place of its cut.
#include "engine/log/trace.hpp"
#include "level_world.hpp"

namespace {

// The rider at x 0, the pole waiting at x 6 and leaving at x -6, the land going by at `speed`; a drink every
// `drinkNext` seconds.
std::string LevelYaml(float speed, float drinkNext = 30) {
  return R"(
name: Level30
components:
  - Level30:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Rider
      chaiNuocDrag: ~/Bottle
      pointPlaceChaiNuocGanNguoi: ~/Near
      colliderDrag: ~/Bottle
      cotDienObject: ~/Pole
      pointCotDienMoveOutLeft: ~/PoleOut
      bGScrollMovement: ~/Land
      meshRendererSortWin: ~/Pole/Arm
      timeDrinkNext: )" +
         std::to_string(drinkNext) + R"(
      timeWaitGetChaiNuocOXa: 0.6
      timeWaitGetChaiNuocOGan: 0.35
      timeWaitPlaceChaiNuocOXa: 1.7
      timeWaitPlaceChaiNuocOGan: 1.4
      timeWaitShowCotDien: 0.3
      timeWaitShowNextCotDien: 1
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Near, timeDelay: 30}]  # never within the test
  - ControllInteractiveInGame: {}
children:
  - name: Land
    components: [{BGScrollMovement: {typeScroll: Horizontal, speedMovement: )" +
         std::to_string(speed) + R"(, isScrollRight: true}}]
    children: [{name: Tile, components: [{SpriteRenderer: {size: [20, 2]}}]}]
  - name: Pole
    position: [6, 0, 0]
    children: [{name: Arm, components: [{SpriteRenderer: {size: [2, 0.2]}}]}]
  - {name: PoleOut, position: [-6, 0, 0]}
  - name: Rider
    components:
      - SkeletonAnimation: {skeletonData: levels/30/rider.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Bottle
    position: [3, -3, 0]
    components:
      - BoxCollider: {size: [0.5, 0.5]}
      - ObjectDrag: {}
      - Pickable:
          onDragBegin: [{target: "~", call: Level30.DragStartChaiNuoc}]
          onDragEnd: [{target: "~", call: Level30.DragEndChaiNuoc}]
  - {name: Near, position: [1, -3, 0]}
  - name: Pin
    position: [3, 3, 0]
    components:
      - BoxCollider: {size: [0.5, 0.5]}
      - ObjectDrag: {}
      - Pickable: {onDragBegin: [{target: ., call: ObjectDrag.StartDrag}]}
  - name: Target
    position: [-3, 3, 0]
    components:
      - BoxCollider: {size: [1.5, 1.5]}
      - DropTarget: {onDropped: [{target: "~", call: Level30.CaseTrue}]}
  - name: Blood
    active: false
    components:
      - SkeletonAnimation: {skeletonData: fx/splat/ground.rig.yaml, animationName: Splat}
      - Character: {}
)";
}

struct Level30Run : kit_test::LevelWorld {
  int cutSounds = 0;

  explicit Level30Run(float speed, float drinkNext = 30) : LevelWorld({&AudioClipData::catLamDoiAudioClip}) {
    eng::Trace::SetSink([this](std::string_view kind, std::string_view, const nlohmann::json&) {
      if (kind == "sound") ++cutSounds;  // the cut is the only sound the run has
    });
    Open(LevelYaml(speed, drinkNext));
    Step();
  }
  ~Level30Run() { eng::Trace::SetSink({}); }

  bool Cut() const {
    return level->Find("Rider")->Get<Character>()->animAction == "Die_Loop" ||
           level->Find("Blood")->ActiveSelf() || cutSounds > 0;
  }
  float PoleX() const { return level->Find("Pole")->LocalPosition().x; }
  const std::string& Doing() { return Figure("Rider").animAction; }
  eng::Vec2 BottleAt() const { return level->Find("Bottle")->LocalPosition().xy(); }
  // Runs until he has finished the drink under way and sits back.
  void FinishDrink() {
    for (int frame = 0; frame < 5 * 60 && Doing() != "Idle"; ++frame) Step();
  }
};

TEST(Level30, HeIsCutInTwoJustAsThePoleReachesHimAtAnyPace) {
  for (float speed : {3.f, 12.f}) {
    Level30Run run(speed);
    run.Drag({3, 3}, {-3, 3});  // the pin
    ASSERT_EQ(run.Doing(), "StandUp") << "at " << speed;
    float poleAtCut = 99;
    for (int frame = 0; frame < 6 * 60 && !run.Cut(); ++frame) {
      poleAtCut = run.PoleX();
      run.Step();
    }
    ASSERT_TRUE(run.Cut()) << "never cut at " << speed;
    // Up to the frame before the cut the pole had not gone by him (x 0); on the frame of the cut it is level
    // with him or just past.
    EXPECT_GE(poleAtCut, -1e-3f) << "the pole had already gone by him at " << speed;
    EXPECT_LE(run.PoleX(), 0) << "cut before the pole came at " << speed;
    run.Step();
    EXPECT_EQ(run.Doing(), "Die_Loop");
    EXPECT_TRUE(run.level->Find("Blood")->ActiveSelf());
    EXPECT_EQ(run.cutSounds, 1) << "one cut, at " << speed;
  }
}

TEST(Level30, TheFirstDrinkAfterTheBottleIsLetGoIsFromItsFarPlaceAndNoneStartsWhileItIsHeld) {
  Level30Run run(6, 0.5f);
  run.RunFor(0.6);
  EXPECT_EQ(run.Doing(), "Drink") << "the first drink: the bottle at its far place";
  run.FinishDrink();
  EXPECT_NEAR(run.BottleAt().x, 1, 1e-3) << "put down near him";
  run.RunFor(0.6);
  EXPECT_EQ(run.Doing(), "Drink_Loop") << "from beside him";
  run.FinishDrink();

  // Held through his pause and well beyond it: he waits for the bottle.
  run.touch.PointerDown(0, run.Px({1, -3}));
  run.Step();
  run.touch.PointerMove(0, run.Px({2, 2}));
  run.RunFor(2);
  EXPECT_EQ(run.Doing(), "Idle");
  run.touch.PointerUp(0, run.Px({2, 2}));
  run.Step();
  EXPECT_NEAR(run.BottleAt().x, 3, 1e-3) << "let go, it is back at its far place at once";
  EXPECT_NEAR(run.BottleAt().y, -3, 1e-3);
  run.Step(2);
  EXPECT_EQ(run.Doing(), "Drink") << "the drink starts on release, from the far place";
}

}  // namespace
