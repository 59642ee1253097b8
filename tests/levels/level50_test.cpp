// Level 50's own logic beyond its screenplay: a pot dropped at the wrong moment leaves pot and cover out of
// reach, and only the street's next stretch brings them back (its loop calls the two resets); and the pot
// makes her dodge only while she is inside the jump window, both ends included, onto the shut cover or down
// the open hole, where the hole's mask hides her and nothing else. The level's real figures play on a bare
// gameplay hub with short recipes in place of its sounds.
#include <cmath>

#include "engine/draw/renderer_component.hpp"
#include "kit/bg_scroll_movement.hpp"
#include "level_world.hpp"

namespace {

// A street of 8-unit stretches sliding at 4 units a second (a stretch every 2 s), the woman at x 0. The
// manhole lies at x 5 when a stretch starts, the window spans x 5.5 to 6.5 of the street, the pot hangs at
// x 6.5. `loop` is the street's event at each new stretch.
std::string LevelYaml(const std::string& loop) {
  return R"(
name: Level50
components:
  - Level50:
      controllInteractiveInGame: "~"
      humanCharacter: ~/Woman
      chauCayCharacter: ~/Street/Pot/Figure
      napCong: ~/Street/Manhole/Cover
      napCongPickObject: ~/Street/Manhole/Landing
      miengCongAC: ~/Street/Manhole/Cover
      chauHoaAC: ~/Street/Pot
      miengCongCollider: ~/Street/Manhole/Cover
      chauHoaCollider: ~/Street/Pot
      pointLeftHumanJump: ~/Street/WindowLeft
      pointRightHumanJump: ~/Street/WindowRight
      bGScrollMovement: ~/Street
      pointHumanJumpDie: ~/Street/Manhole/Down
      maskHuman: ~/Street/Mask
      speedSlideNapCong: 10
      timeDelayHumanNeChauCay: 0.2
      jumpPower: 1
      jumpPowerJumpDie: 2
      durationJump: 0.3
      easeJump: Linear
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Street/Manhole, timeDelay: 30}]
      hintsRefsArray: [{pointTarget: ~/Street/Manhole/Cover}, {pointTarget: ~/Street/Pot}]
  - ControllInteractiveInGame: {}
children:
  - name: Street
    components:
      - BGScrollMovement:
          typeScroll: Horizontal
          speedMovement: 4
          isScrollRight: true
          callbackReplayScrollMovement: )" +
         loop + R"(
    children:
      - {name: Tile, components: [{SpriteRenderer: {size: [16, 2]}}]}
      - name: Manhole
        position: [5, -2, 0]
        children:
          - {name: Cover, components: [{BoxCollider: {size: [1, 1]}}, {Animator: {}}]}
          - {name: Landing, position: [0, 0.1, 0]}
          - {name: Down, position: [0, -3, 0]}
      - {name: Mask, active: false}
      - {name: WindowLeft, position: [5.5, 0, 0]}
      - {name: WindowRight, position: [6.5, 0, 0]}
      - name: Pot
        position: [6.5, 3, 0]
        components: [{BoxCollider: {size: [1, 1]}}, {Animator: {}}]
        children:
          - {name: Figure, components: [{SkeletonAnimation: {skeletonData: levels/50/pot.rig.yaml, animationName: Idle1, loop: true}}, {Character: {}}]}
  - name: Woman
    components:
      - SkeletonAnimation: {skeletonData: levels/50/woman.figure.yaml, animationName: Move, loop: true}
      - Character: {}
)";
}

// As the game's template wires it: each new stretch shuts the cover and hangs a whole pot.
const char* const kResetsOnLoop =
    "[{target: \"~\", call: Level50.ResetNapCong}, {target: \"~\", call: Level50.ResetChauCay}]";

struct Level50Run : kit_test::LevelWorld {
  explicit Level50Run(const std::string& loop = kResetsOnLoop)
      : LevelWorld({&AudioClipData::buocChanAudioClip, &AudioClipData::loHoaRoiVoAudioClip,
                    &AudioClipData::nhanVatNuHoangMangAudioClip,
                    &AudioClipData::nhanVatNuHetLucRoiXuongAudioClip}) {
    Open(LevelYaml(loop));
    Step();
  }
  eng::Object& Part(const char* path) { return *level->Find(path); }
  bool Tappable(const char* path) { return Part(path).Get<eng::Collider>()->Enabled(); }
  float StreetX() { return Part("Street").LocalPosition().x; }
  float WindowX(const char* end) { return Part(end).Position().x; }
  float HerX() { return Part("Woman").Position().x; }
  bool Won() { return level->Get<LevelBase>()->isWined; }
  // Runs until the street starts a new stretch (it jumps back to its start).
  bool RunToNextStretch() {
    float last = StreetX();
    return RunUntil([&] {
      const float x = StreetX();
      const bool restarted = x > last + 1;
      last = x;
      return restarted;
    });
  }
};

TEST(Level50, AMissIsForgivenOnceTheStreetComesRoundAndTheNextStretchCanBeWon) {
  Level50Run run;
  // As after the slide in from the level before: every drawing set to be drawn outside masks.
  run.level->Get<LevelBase>()->SetMaskOutSize();
  ASSERT_TRUE(run.RunUntil("Woman", "Move"));

  // The pot dropped at once, while the window is still far ahead of her: it breaks and nothing else.
  run.Call("ClickChauCay");
  run.RunFor(0.5);
  EXPECT_EQ(run.Figure("Street/Pot/Figure").animAction, "Idle2");
  EXPECT_EQ(run.Figure("Woman").animAction, "Move");
  EXPECT_FALSE(run.Tappable("Street/Pot"));
  EXPECT_FALSE(run.Tappable("Street/Manhole/Cover")) << "the dropped pot takes the cover out of reach too";

  // The next stretch: a whole pot and a shut cover, both in reach again.
  ASSERT_TRUE(run.RunToNextStretch());
  run.Step();
  EXPECT_TRUE(run.Tappable("Street/Pot")) << "one miss would end all tries";
  EXPECT_TRUE(run.Tappable("Street/Manhole/Cover")) << "one miss would end all tries";
  EXPECT_EQ(run.Figure("Street/Pot/Figure").animAction, "Idle1");

  // ... and this stretch wins: the cover opened, the pot dropped so that she is in the window as it lands.
  run.Call("ClickNapCong");
  ASSERT_TRUE(run.RunUntil([&] { return run.WindowX("Street/WindowLeft") - 4 * 0.2f <= run.HerX() - 0.3f; }));
  run.Call("ClickChauCay");
  ASSERT_TRUE(run.RunUntil("Woman", "Jump", 1));
  EXPECT_TRUE(run.Won());
  EXPECT_TRUE(run.Part("Street/Mask").ActiveSelf());
  // The hole's mask hides her going down it, and cuts nothing out of the street.
  EXPECT_EQ(run.Part("Woman").Get<eng::RendererComponent>()->maskInteraction,
            eng::MaskInteraction::VisibleOutsideMask);
  EXPECT_EQ(run.Part("Street/Tile").Get<eng::RendererComponent>()->maskInteraction,
            eng::MaskInteraction::None);
}

// The street is paused and she is put at the window's ends or just past them, so that the test at the end
// of the pot's delay finds her exactly there.
TEST(Level50, ThePotMakesHerDodgeOnlyInsideTheWindowOntoTheShutCoverOrDownTheOpenHole) {
  struct Case {
    const char* where;
    float offset;  // from the window end
    const char* end;
    bool open;
    bool dodges;
  };
  const Case cases[] = {
      {"on the left end, cover shut", 0, "Street/WindowLeft", false, true},
      {"on the right end, cover open", 0, "Street/WindowRight", true, true},
      {"just left of the window, cover open", -0.05f, "Street/WindowLeft", true, false},
      {"just right of the window, cover open", 0.05f, "Street/WindowRight", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Level50Run run;
    ASSERT_TRUE(run.RunUntil("Woman", "Move"));
    if (c.open) run.Call("ClickNapCong");
    run.Part("Street").Get<BGScrollMovement>()->PauseMovement();
    eng::Object& her = run.Part("Woman");
    const eng::Vec3 start = her.LocalPosition();
    her.SetPosition({run.WindowX(c.end) + c.offset, start.y, 0});

    run.Call("ClickChauCay");
    run.RunFor(0.3);
    EXPECT_EQ(run.Figure("Woman").animAction == "Jump", c.dodges);
    EXPECT_EQ(run.Won(), c.dodges && c.open);
    if (!c.dodges || c.open) continue;

    // Shut: she lands on the cover, gets her breath back, steps back up onto her own line and walks on along
    // it as the street moves again, then walks back to her place; nothing is won.
    ASSERT_TRUE(run.RunUntil("Woman", "Idle", 2));
    EXPECT_NEAR(her.Position().x, run.Part("Street/Manhole/Landing").Position().x, 0.01f);
    ASSERT_TRUE(run.RunUntil("Woman", "Move", 2));
    run.RunFor(0.4);
    EXPECT_NEAR(her.LocalPosition().y, start.y, 1e-3f);
    ASSERT_TRUE(run.RunUntil([&] { return std::abs(her.LocalPosition().x - start.x) < 1e-3f; }, 6));
    EXPECT_FALSE(run.Won());
  }
}

}  // namespace
