// Level 64's own logic beyond its screenplay: what he holds decides which prop goes back to its place when
// he is handed another, and the blows that are heard are those of the attack he is making now - the punch
// of the fist fight, the bat's or the brick's, never two at once.
#include <string>

#include "kit/object_drag.hpp"
#include "level_world.hpp"

namespace {

constexpr const char* kLevel = R"(
name: Level64
components:
  - Level64:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Brawler
      gayBongChayDrag: ~/Bat
      gachDrag: ~/Brick
      bloodFX: ~/Blood
      bloodEndFX: ~/BloodEnd
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Spawn, timeDelay: 0}]
  - ControllInteractiveInGame: {}
children:
  - name: Brawler
    components:
      - SkeletonAnimation: {skeletonData: levels/64/brawler.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Bat
    position: [-3, -4]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
  - name: Brick
    position: [0, -4]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
  - name: Blood
    components: [{ParticleSystem: {playOnAwake: false}}]
  - name: BloodEnd
    components: [{ParticleSystem: {playOnAwake: false}}]
  - name: Spawn
)";

constexpr const char* kPunch = "damNhauAudioClip";
constexpr const char* kBat = "camGayDanhAudioClip";
constexpr const char* kBrick = "camDaDapAudioClip";
constexpr const char* kReading = "nhanVatNoiLucDocSachAudioClip";

struct Level64Run : kit_test::LevelWorld {
  Level64Run() : LevelWorld({}) {
    clips->damNhauAudioClip = eng::AudioClipRef(kPunch, "blip");
    clips->camGayDanhAudioClip = eng::AudioClipRef(kBat, "blip");
    clips->camDaDapAudioClip = eng::AudioClipRef(kBrick, "blip");
    clips->nhanVatNoiLucDocSachAudioClip = eng::AudioClipRef(kReading, "blip");
    HearSounds();
    Open(kLevel);
  }
  eng::Object& Prop(const char* name) { return *level->Find(name); }
  // What the template does with a prop dropped on him: it stays off where it was let go.
  void Drop(const char* prop, const char* operation) {
    Prop(prop).SetLocalPosition({1.5f, 0.5f, 0});
    Prop(prop).SetActive(false);
    Call(operation);
  }
  bool AtHome(const char* prop) {
    const eng::Vec3 p = Prop(prop).LocalPosition();
    const eng::Vec2 home = Prop(prop).Get<ObjectDrag>()->posStart;
    return Prop(prop).ActiveSelf() && p.x == home.x && p.y == home.y;
  }
  // How often each blow is heard over the next few seconds.
  struct Blows {
    long punch, bat, brick;
  };
  Blows BlowsOver(double seconds) {
    const double from = world.GetClock().Time();
    RunFor(seconds);
    return {long(HeardSince(kPunch, from).size()), long(HeardSince(kBat, from).size()),
            long(HeardSince(kBrick, from).size())};
  }
};

TEST(Level64, TheHeldPropGoesBackWhenHeIsHandedAnotherAndOnlyThen) {
  Level64Run run;
  run.RunFor(1);
  run.Drop("Bat", "CaseFailGayBongChay");
  run.RunFor(1);
  EXPECT_FALSE(run.Prop("Bat").ActiveSelf()) << "he holds the bat";

  // The bat again: nothing goes back, and the swing starts over.
  run.Drop("Bat", "CaseFailGayBongChay");
  EXPECT_FALSE(run.Prop("Bat").ActiveSelf()) << "the bat handed twice";
  EXPECT_EQ(run.Figure("Brawler").animAction, "Vut_GayBongChay");

  run.Drop("Brick", "CaseFailGach");
  EXPECT_TRUE(run.AtHome("Bat")) << "the bat is back in its place at once";
  EXPECT_FALSE(run.Prop("Brick").ActiveSelf()) << "he holds the brick";
  EXPECT_EQ(run.Figure("Brawler").animAction, "Dap_Gach");

  run.Call("CaseTrue");
  EXPECT_TRUE(run.AtHome("Brick")) << "the brick is back before he takes the book";
  EXPECT_TRUE(run.AtHome("Bat"));
  EXPECT_EQ(run.Figure("Brawler").animAction, "CamSach");
}

TEST(Level64, OnlyTheBlowsOfTheAttackHeMakesNowAreHeard) {
  Level64Run run;
  const Level64Run::Blows fight = run.BlowsOver(3);
  EXPECT_GT(fight.punch, 2) << "the fist fight";
  EXPECT_EQ(fight.bat + fight.brick, 0);

  run.Drop("Bat", "CaseFailGayBongChay");
  const Level64Run::Blows bat = run.BlowsOver(2.9);
  EXPECT_EQ(bat.punch, 0) << "the punches end with the fist fight";
  EXPECT_GE(bat.bat, 2);
  EXPECT_EQ(bat.brick, 0);

  // The bat twice over: its blows come at the pace of one swing, not of two handlers.
  run.Drop("Bat", "CaseFailGayBongChay");
  const Level64Run::Blows batAgain = run.BlowsOver(2.9);
  EXPECT_EQ(batAgain.bat, bat.bat);

  run.Drop("Brick", "CaseFailGach");
  const Level64Run::Blows brick = run.BlowsOver(3);
  EXPECT_EQ(brick.punch + brick.bat, 0) << "the bat's blows end with the bat";
  EXPECT_GE(brick.brick, 2);

  run.Call("CaseTrue");
  // The bare hub has no end items: the run stops before he goes down.
  const Level64Run::Blows reading = run.BlowsOver(3);
  EXPECT_EQ(reading.punch + reading.bat + reading.brick, 0) << "he only reads";
  EXPECT_EQ(run.Heard(kReading), 1);
}

}  // namespace
