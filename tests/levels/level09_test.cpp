// Level 9's own logic beyond its screenplay: it is the first tutorial. While "completeTutorial1" is not set
// the level shows its hint by itself once the monster's sequence is over; once it is set the level shows
// none; and the win sets it for good, before anything else of the reaction. The level's real figures play on
// a bare gameplay hub with a short recipe in place of its sounds.
#include <fstream>

#include "core/data_game.hpp"
#include "core/player_prefs.hpp"
#include "kit/hint_controll.hpp"
#include "level_world.hpp"

namespace {

const char* kLevel = R"(
name: Level9
components:
  - Level9:
      controllInteractiveInGame: "~"
      humanCharacter: ~/Man
      beCaCharacter: ~/Tank
      pointHumanMoveLeft: ~/Left
      pointHumanMoveCenter: ~/Center
      pointHumanMoveRight: ~/Right
      speedHuman: 2
      timeWaitMoveNext: 1
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Center}]
      hintsRefsArray: [{pointTarget: ~/Tank}]
  - ControllInteractiveInGame: {}
children:
  - name: Man
    components:
      - SkeletonAnimation: {skeletonData: levels/09/man.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Tank
    components:
      - SkeletonAnimation: {skeletonData: levels/09/tank.rig.yaml, animationName: Idle, loop: true}
      - Character: {}
  - {name: Left, position: [-2, 0]}
  - {name: Center, position: [0, 0]}
  - {name: Right, position: [2, 0]}
)";

// One run of the level from its activation, on a profile that has or has not done the tutorial.
struct Level9Run : kit_test::LevelWorld {
  HintControll* hint = nullptr;

  explicit Level9Run(bool tutorialDone)
      : LevelWorld({&AudioClipData::electricAudioClip, &AudioClipData::ngheDienThoaiAudioClip,
                    &AudioClipData::blaBlaAudioClip, &AudioClipData::beCaBiVoAudioClip,
                    &AudioClipData::nuocChayRaSanNhaAudioClip, &AudioClipData::giatDienAudioClip,
                    &AudioClipData::laHetKhiBiGiatDienAudioClip}) {
    if (tutorialDone) PlayerPrefs::SetInt(DataGame::completeTutorial1, 1);
    hint = &world.CreateObject("Hint").Add<HintControll>();
    UseHint(*hint);
    SetNexting(true);  // the previous level's monster is still on its way out
    Open(kLevel);
  }

  void CaseTrue() { Call("CaseTrue"); }
};

TEST(Level9, TheHintShowsByItselfOnlyUntilTheTutorialIsDone) {
  for (bool done : {false, true}) {
    Level9Run run(done);
    run.RunFor(1);
    EXPECT_FALSE(run.hint->isShowingHint) << "no hint while the monster's sequence runs";
    EXPECT_FALSE(run.Script().IsInvoking("PlayLoopSound")) << "nor a crackle";
    run.SetNexting(false);
    run.RunFor(0.2);
    EXPECT_EQ(run.hint->isShowingHint, !done)
        << (done ? "a done tutorial shows no hint" : "a first play shows its hint by itself");
    EXPECT_TRUE(run.Script().IsInvoking("PlayLoopSound")) << "the crackle repeats from then on";
  }
}

TEST(Level9, TheWinMarksTheTutorialDoneOnDiskAtOnce) {
  Level9Run run(false);
  run.SetNexting(false);
  run.RunFor(0.5);
  run.CaseTrue();
  eng::PrefStore reread(run.dir / "prefs.json");
  EXPECT_EQ(reread.GetInt(DataGame::completeTutorial1, 0), 1)
      << "saved before the reaction, so it holds even if the level is left during it";
  // The bare hub has no end items, so the run stops before the level's end.
  run.RunFor(4);
  EXPECT_EQ(run.level->Find("Man")->Get<Character>()->animAction, "Shock_Ware");
  EXPECT_EQ(run.level->Find("Tank")->Get<Character>()->animAction, "Nuoc_Dien");
}

}  // namespace
