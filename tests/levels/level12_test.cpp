// Level 12's own logic beyond its screenplay: the idle cycle and the two cases share the state of his run
// through flags instead of stopping one another. A song must hold him where he stands wherever in the cycle
// the comb arrives, and the soap's side of the floor and the death it leads to depend on where he is and
// which way he runs at the drop. The level's real figure plays on a bare gameplay hub with short recipes in
// place of its sounds.
#include <fstream>
#include <functional>

#include "core/data_game.hpp"
#include "core/player_prefs.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "level_world.hpp"

namespace {

// Every field of the level; his figure from the game's own files, the rest bare objects. He waits at -3,
// the toilet is at 3 and the soap's dividing line at 0.
const char* kLevel = R"(
name: Level12
components:
  - Level12:
      controllInteractiveInGame: "~"
      humanCharacter: ~/man
      pointBonCau: ~/Toilet
      pointDie: ~/Die
      pointWait: ~/Wait
      luocDrag: ~/Comb
      soapObjectBonCau: ~/SoapToilet
      soapObjectSanNha: ~/SoapFloor
      speedHuman: 4
      timeWait: 1
      timeWaitSit: 1
      timeWaitChangeDirectSitToUp: 0.5
      timeWaitTurnOffSoapBonCau: 0.2
      timeWaitTurnOffSoapNenNha: 0.2
      speedSoapOut: 10
      tutorialGuide: ~/Lesson
      trailBonCau: ~/TrailToilet
      trailSanNha: ~/TrailFloor
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}, {bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Die}]
  - ControllInteractiveInGame: {}
  - Animator: {}
children:
  - {name: Wait, position: [-3, 0, 0]}
  - {name: Toilet, position: [3, 0, 0]}
  - {name: Die, position: [0, 0, 0]}
  - name: man
    components:
      - SkeletonAnimation: {skeletonData: levels/12/man.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
    children:
      - {name: rumbleBack, active: false}
  - {name: notAgain, active: false}
  - name: Comb
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
  - {name: SoapToilet, active: false}
  - {name: SoapFloor, active: false}
  - {name: Lesson, active: false}
  - {name: TrailToilet, active: false}
  - {name: TrailFloor, active: false}
  - name: Blood
    active: false
    components:
      - SkeletonAnimation: {skeletonData: fx/splat/ground.rig.yaml, animationName: Splat}
      - Character: {}
)";

// One run of the level from its activation; one at a time, as the sound manager is one per game.
struct Level12Run : kit_test::LevelWorld {
  Level12Run()
      : LevelWorld({&AudioClipData::dauBungAudioClip, &AudioClipData::thoPhaoKhiDuocDiVeSinhAudioClip,
                    &AudioClipData::diVeSinhXongDungDayAudioClip, &AudioClipData::nhanVatCamLuocHatAudioClip,
                    &AudioClipData::hetKhiBiTruotNgaAudioClip,
                    &AudioClipData::nhanVatNamNgaDapXuongDatAudioClip}) {
    // Not the first play: the level's own hint stays out of the way.
    PlayerPrefs::SetInt(DataGame::completeTutorial2, 1);
    Open(kLevel, [](eng::Object& level) {
      level.Get<eng::Animator>()->SetController(
          eng::LoadAnimatorController(kit_test::kGameAssets / "levels/12/gag.anim.yaml"));
    });
    RunUntil([this] { return ManX() < -2.9f; },
             1);  // his first frames: the prologue, and he is at the hall end
  }

  Character& Man() { return Figure("man"); }
  float ManX() { return level->Find("man")->LocalPosition().x; }
  using LevelWorld::RunUntil;
  bool RunUntil(const std::string& animation, double seconds = 20) {
    return LevelWorld::RunUntil("man", animation, seconds);
  }
  bool Shown(const char* soap) { return level->Find(soap)->ActiveSelf(); }
};

// A moment of the cycle: he has just started this animation, and then (when set) has gone past that x in
// the direction of his run.
struct Moment {
  const char* animation;
  float past = 0;
  bool hasPast = false;
  const char* name;
  double after = 0;  // seconds more
};

bool ReachMoment(Level12Run& run, const Moment& m) {
  if (!run.RunUntil(m.animation)) return false;
  for (int i = 0; i < m.after * 60; ++i) run.Frame();
  if (!m.hasPast) return true;
  const float from = run.ManX();
  return run.RunUntil([&] { return (run.ManX() - m.past) * (m.past - from) > 0; });
}

TEST(Level12, HeNeverRunsWhileHeSingsWhereverInTheCycleTheCombArrives) {
  const Moment moments[] = {
      {"Idle", 0, false, "waiting at the hall end", 0.5},
      {"Run_Nhan_Nho", -1, true, "on his dash to the toilet"},
      {"Sit_Down_Loop", 0, false, "sitting"},
      {"Run_Happy", 0, false, "getting up, before he turns back"},
      {"Run_Happy", 1, true, "on his way back"},
  };
  for (const Moment& m : moments) {
    Level12Run run;
    ASSERT_TRUE(ReachMoment(run, m)) << m.name;
    run.Call("DropFail");
    // The song may wait for him to get off the seat, but it comes.
    ASSERT_TRUE(run.RunUntil("Sing", 5)) << m.name;
    const float x = run.ManX();
    while (run.Man().animAction == "Sing") {
      EXPECT_FLOAT_EQ(run.ManX(), x) << "he moved while singing, the comb dropped " << m.name;
      if (run.ManX() != x) break;
      run.Frame();
    }
    // After the song the cycle goes on: he gets back to the toilet or to the hall end and sits or waits.
    const char* next = m.animation == std::string("Idle") || m.animation == std::string("Run_Nhan_Nho")
                           ? "Sit_Down_Loop"
                           : "Idle";
    EXPECT_TRUE(run.RunUntil(next, 10)) << "the cycle stalled after the song, the comb dropped " << m.name;
  }
}

TEST(Level12, TheSoapLandsOnHisSideOfTheFloorAndHeDiesOnItAtHisNextDeparture) {
  struct Case {
    Moment moment;
    const char* soap;
    const char* death;
  };
  const Case cases[] = {
      {{"Idle", 0, false, "as the level opens"}, "SoapToilet", "Die"},
      {{"Idle", 0, false, "waiting at the hall end", 0.5}, "SoapToilet", "Die"},
      {{"Run_Nhan_Nho", -1.5f, true, "on his dash, before the middle"}, "SoapToilet", "Die"},
      {{"Run_Nhan_Nho", 1, true, "on his dash, past the middle"}, "SoapFloor", "Nga_Bat_Ki"},
      {{"Sit_Down_Loop", 0, false, "sitting"}, "SoapFloor", "Nga_Bat_Ki"},
      {{"Run_Happy", 1, true, "on his way back, before the middle"}, "SoapFloor", "Nga_Bat_Ki"},
      {{"Run_Happy", -1, true, "on his way back, past the middle"}, "SoapToilet", "Die"},
  };
  for (const Case& c : cases) {
    Level12Run run;
    ASSERT_TRUE(ReachMoment(run, c.moment)) << c.moment.name;
    run.Call("DropTrue");
    run.SetNexting(true);  // the bare hub has no end items: the death's item call then does nothing
    EXPECT_TRUE(run.Shown(c.soap)) << c.moment.name;
    EXPECT_FALSE(run.Shown(c.soap == std::string("SoapToilet") ? "SoapFloor" : "SoapToilet"))
        << c.moment.name;
    ASSERT_TRUE(run.RunUntil(
        [&] { return run.Man().animAction == "Die" || run.Man().animAction == "Nga_Bat_Ki"; }, 10))
        << c.moment.name;
    EXPECT_EQ(run.Man().animAction, c.death) << c.moment.name;
    EXPECT_NEAR(run.ManX(), 0, 1e-3) << "he falls at the death point, the soap dropped " << c.moment.name;
  }
}

}  // namespace
