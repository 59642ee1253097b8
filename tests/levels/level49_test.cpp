// Level 49's own logic beyond its screenplay: the layouts the level refuses (radishes close enough to reach
// the farmer together, or a trap that scrolls away before it can catch him), the moles that always find their
// way home (not out of the player's hand, not lost after lying at another radish), and the whistle that
// plays whenever he walks and never while he pulls, falls or sets a trap. The level's real figures play on a
// bare gameplay hub with short recipes in place of its sounds.
#include <fmt/format.h>

#include "engine/assets/loader.hpp"
#include "engine/touch/pickable.hpp"
#include "kit/object_drag.hpp"
#include "level_world.hpp"

namespace {

// The farmer at x 0 (at y `farmerY`, out of every radish's reach when high); three radishes from `a` on,
// `space` apart (or the third at `third`), running from `start` to `end`; the field at `speed` units a
// second.
std::string LevelYaml(float a, float space, float start, float end, float speed, float third = 0,
                      float farmerY = 0) {
  std::string radishes;
  for (int i = 0; i < 3; ++i) {
    const float x = i == 2 && third != 0 ? third : a + space * float(i);
    radishes += fmt::format(R"(
  - name: R{0}
    position: [{1}, 0, 0]
    components:
      - BoxCollider: {{size: [2, 3], offset: [0, 1]}}
      - DropTarget:
          onDropped: [{{target: ., call: Level49CuCaiItem.DropCharacter}}]
      - Level49CuCaiItem: {{cuCaiCharacter: ~/R{0}/Radish, bayCharacter: ~/R{0}/Trap, objectDrop: ~/R{0}/Anchor, objectDrag: ~/R{0}/Mole}}
    children:
      - name: Radish
        components: [{{SkeletonAnimation: {{skeletonData: levels/49/radish.rig.yaml, animationName: Idle, loop: true}}}}, {{Character: {{}}}}]
      - name: Trap
        active: false
        components: [{{SkeletonAnimation: {{skeletonData: levels/49/trap.rig.yaml, animationName: Idle, loop: true}}}}, {{Character: {{}}}}]
      - {{name: Anchor, position: [0.3, 0, 0]}}
      - name: Mole
        position: [1.4, 0.5, 0]
        components:
          - BoxCollider: {{size: [1.2, 1.2]}}
          - ObjectDrag: {{speedMoveBack: 40}}
          - Pickable:
              onDragBegin: [{{target: ., call: ObjectDrag.StartDrag}}]
              onDragEnd: [{{target: ., call: ObjectDrag.EndDrag}}]
              onDroppedOn: [{{target: ., call: ObjectDrag.DontMoveBack}}]
        children: [{{name: Picture, components: [{{SpriteRenderer: {{size: [1, 1]}}}}]}}]
)",
                            i, x);
  }
  return fmt::format(R"(
name: Level49
components:
  - Level49:
      controllInteractiveInGame: "~"
      cuCaiItems: [~/R0, ~/R1, ~/R2]
      humanCharacter: ~/Farmer
      bGScrollMovement: ~/Field
      pointReplayScrollCuCai: ~/End
      pointStartScrollCuCai: ~/Start
      distanceNeared: 1.5
      distanceFared: 1.5
      fxBlood: ~/Blood
      characterCHint: ~/Sign
      bloodHumanDieArray: [{{bloodCharacter: ~/Splat, timeWaitShowBlood: 0}}]
      itemCollectEndLevelsConfig: [{{pointSpawn: ~/Start, timeDelay: 30}}]
  - ControllInteractiveInGame: {{}}
children:
  - name: Field
    components: [{{BGScrollMovement: {{typeScroll: Horizontal, speedMovement: {4}, isScrollRight: true}}}}]
    children: [{{name: Tile, components: [{{SpriteRenderer: {{size: [30, 2]}}}}]}}]
  - name: Farmer
    position: [0, {6}, 0]
    components: [{{SkeletonAnimation: {{skeletonData: levels/49/farmer.figure.yaml, animationName: Move, loop: true}}}}, {{Character: {{}}}}]
  - {{name: Start, position: [{2}, 0, 0]}}
  - {{name: End, position: [{3}, 0, 0]}}
  - {{name: Blood, active: false}}
  - {{name: Sign}}
  - name: Splat
    active: false
    components: [{{SkeletonAnimation: {{skeletonData: fx/splat/ground.rig.yaml, animationName: Splat, loop: false}}}}, {{Character: {{}}}}]
{5})",
                     a, space, start, end, speed, radishes, farmerY);
}

struct Level49Run : kit_test::LevelWorld {
  explicit Level49Run(const std::string& yaml)
      : LevelWorld({&AudioClipData::nhoCuCaiAudioClip, &AudioClipData::bayGapVaoAudioClip,
                    &AudioClipData::laHetKhiChetAudioClip, &AudioClipData::caNhoCanLienTucAudioClip},
                   {{&AudioClipData::huytSaoDaiAudioClip, "whistle"}}) {
    touch.SetMoveTolerance(2);  // the view is 100 px across: a finger's short drag is a few pixels here
    Open(yaml);
    for (int i = 0; i < 3; ++i) moles.push_back(Radish(i).Find("Mole"));
    Step();
  }
  std::vector<eng::Object*> moles;  // they change hands
  eng::Object& Radish(int i) { return *level->Find(fmt::format("R{}", i)); }
  eng::Object& Mole(int i) { return *moles.at(size_t(i)); }
  eng::Vec2 At(const eng::Object& o) const { return o.Position().xy(); }
  // A mole dropped on a radish by finger.
  void DropMole(int mole, int radish) { Drag(At(Mole(mole)), At(Radish(radish)) + eng::Vec2{0, 1}); }
  // Runs until the radish has scrolled out and started over on the right.
  void UntilStartsOver(int radish) {
    float last = Radish(radish).LocalPosition().x;
    ASSERT_TRUE(RunUntil(
        [&] {
          const float x = Radish(radish).LocalPosition().x;
          const bool jumped = x > last + 1;
          last = x;
          return jumped;
        },
        10));
  }
  bool Home(int mole) {
    eng::Object& m = Mole(mole);
    return m.ActiveSelf() && m.Parent() == &Radish(mole) && m.Get<ObjectDrag>()->collider2D->Enabled();
  }
  const std::string& Doing() { return Figure("Farmer").animAction; }
};

// The radishes stand 4 apart: 12 from the start (x 6) to the end (x -6) over three of them.
constexpr float kSpace = 4;

TEST(Level49, LayoutsWhereReactionsWouldMeetOrTheTrapWouldScrollAwayAreRefusedAtLoad) {
  struct Layout {
    const char* what;
    float a, space, start, end, third;
    const char* names;  // a word of the fault, or nullptr for a layout that loads
  };
  const Layout layouts[] = {
      {"well spaced", 3, kSpace, 6, -6, 0, nullptr},
      // 2.5 apart with a reach and a walk to the hole of 1.5 each: the next radish would reach him while he
      // still walks away from the last, and two reactions would fight over his animations.
      {"radishes within reach together", 3, 2.5f, 1.5f, -6, 0, "reach him together"},
      // Wrapped at -2, the trap left 2.5 behind him would be gone when the next radish comes.
      {"a trap scrolled out", 3, kSpace, 10, -2, 0, "scrolled out"},
      {"uneven radishes", 3, kSpace, 6, -6, 12, "apart"},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.what);
    const std::string yaml = LevelYaml(l.a, l.space, l.start, l.end, 1, l.third);
    if (!l.names) {
      EXPECT_NO_THROW(Level49Run run(yaml));
      continue;
    }
    try {
      Level49Run run(yaml);
      ADD_FAILURE() << "loaded";
    } catch (const eng::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(l.names), std::string::npos) << e.what();
    }
  }
}

TEST(Level49, EveryMoleComesHomeButNotOutOfTheHandThatHoldsIt) {
  // Radishes at -2, 2 and 6 going by at 2 units a second; the farmer stands high above them, out of reach,
  // so the field never stops.
  Level49Run run(LevelYaml(-2, kSpace, 6, -6, 2, 0, 10));

  // Mole 1 goes under its own radish; mole 0, dropped there too, is only left lying at its anchor.
  run.DropMole(1, 1);
  EXPECT_FALSE(run.Mole(1).ActiveSelf()) << "taken in";
  EXPECT_EQ(run.Figure("R1/Radish").animAction, "Idle2") << "the mole dives in and gnaws on";
  run.DropMole(0, 1);
  EXPECT_TRUE(run.Mole(0).ActiveSelf());
  EXPECT_EQ(run.Mole(0).Parent(), run.Radish(1).Find("Anchor"));

  // Radish 0 starts over first and takes its mole home from there; radish 1 after it has its own back, and
  // must not hide mole 0 from its hill on the way.
  run.UntilStartsOver(0);
  EXPECT_TRUE(run.Home(0));
  run.UntilStartsOver(1);
  EXPECT_TRUE(run.Home(1));
  EXPECT_TRUE(run.Home(0)) << "the mole that once lay at radish 1 was hidden from its own hill";

  // Radish 0 comes round again while the player holds its mole: the mole stays in the hand, and goes home
  // when let go.
  ASSERT_TRUE(run.RunUntil([&] { return run.Radish(0).LocalPosition().x < -4.5f; }, 10));
  const eng::Vec2 grip = run.At(run.Mole(0));
  run.touch.PointerDown(0, run.Px(grip));
  run.Step();
  run.touch.PointerMove(0, run.Px(grip + eng::Vec2{0, 2}));
  run.Step();
  ASSERT_TRUE(run.Mole(0).Get<eng::Pickable>()->Held());
  run.UntilStartsOver(0);
  EXPECT_NEAR(run.At(run.Mole(0)).y, grip.y + 2, 0.05f) << "the start-over took the mole out of the hand";
  run.touch.PointerUp(0, run.Px(grip + eng::Vec2{0, 2}));
  run.RunFor(1);
  EXPECT_TRUE(run.Home(0));
}

TEST(Level49, HeWhistlesWheneverHeWalksAndOnlyThenUntilHisOwnTrapCatchesHim) {
  Level49Run run(LevelYaml(3, kSpace, 6, -6, 8));
  run.DropMole(0, 0);  // before any trap: he only falls
  bool fell = false, setTrap = false;
  for (int frame = 0; !run.level->Get<LevelBase>()->isWined; ++frame) {
    ASSERT_LT(frame, 60 * 60) << "never won";
    const std::string& doing = run.Doing();
    if (doing == "Move")
      ASSERT_EQ(run.PlayingLoops("whistle"), 1) << "walking in silence at frame " << frame;
    else
      ASSERT_EQ(run.PlayingLoops("whistle"), 0) << "whistling through " << doing;
    fell |= doing == "NhoCuCai_DungDay";
    // Once the first trap is set, the next radish gets a mole too.
    if (doing == "DatBay" && !setTrap) {
      setTrap = true;
      run.DropMole(1, 1);
    }
    run.Frame();
  }
  EXPECT_TRUE(fell);
  EXPECT_EQ(run.Doing(), "NhoCuCai_Die");
  ASSERT_TRUE(run.RunUntil([&] { return run.Figure("R0/Trap").animAction == "Idle_Sap"; }, 5))
      << "the trap at the first radish snaps";
  EXPECT_EQ(run.PlayingLoops("whistle"), 0);
}

}  // namespace

TEST(Level49, ARadishComingInAtTheRightEdgeStaysDownInItsHoleUntilItIsWhollyInView) {
  // The view is 10 across about the origin: its right edge at x 5. Radishes at -2, 2 and 6, the farmer out
  // of reach above them, so the field never stops.
  Level49Run run(LevelYaml(-2, kSpace, 6, -6, 2, 0, 10));
  auto height = [&](int i) { return run.Radish(i).Find("Radish")->LocalScale().y; };
  auto x = [&](int i) { return run.Radish(i).Find("Radish")->Position().x; };
  run.RunFor(0.2);
  EXPECT_FLOAT_EQ(height(1), 1) << "a radish in view stands up";
  EXPECT_FLOAT_EQ(height(2), 0) << "one across the edge would show cut in half";

  // Partly in view it stays down; wholly in view it pops up, whole.
  ASSERT_TRUE(run.RunUntil([&] { return x(2) < 4.9f; }, 5));
  EXPECT_FLOAT_EQ(height(2), 0);
  ASSERT_TRUE(run.RunUntil([&] { return height(2) > 0; }, 5));
  EXPECT_LT(x(2), 4.3f) << "popped up before its leaves were in view";
  run.RunFor(0.6);
  EXPECT_FLOAT_EQ(height(2), 1);

  // Started over beyond the edge, it is down again.
  run.UntilStartsOver(0);
  run.Step();
  EXPECT_FLOAT_EQ(height(0), 0);
}
