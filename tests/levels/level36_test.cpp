// Level 36's state beyond its screenplay: what he holds and where he works. Only the machete at the palm
// ends the level, whichever comes first - the machete in his hands or the walk to the palm - and it ends
// only once he is there and hacking; every other pair of tool and tree leaves him working on and the level
// open. The level's real figures play on a bare gameplay hub with short recipes in place of its sounds.
#include <string>
#include <vector>

#include "core/level_base.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "kit/character.hpp"
#include "level_world.hpp"

namespace {

const char* const kLevel = R"(
name: Level36
components:
  - Level36:
      controllInteractiveInGame: "~"
      treeSmallCharacter: ~/Sapling
      treeBigCharacter: ~/Palm
      humanCharacter: ~/Man
      cuaDrag: ~/Saw
      daoDrag: ~/Machete
      bienCamDrag: ~/Sign
      treeSmallDrop: ~/SmallDrop
      treeBigDrop: ~/BigDrop
      pointHumanMoveToBigTree: ~/AtPalm
      pointHumanMoveToSmallTree: ~/AtSapling
      speedHuman: 4
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/AtPalm, timeDelay: 30}]
      hintsRefsArray: [{pointTarget: ~/SmallDrop}]
  - ControllInteractiveInGame: {}
children:
  - name: Sapling
    position: [-4, 0, 0]
    components:
      - SkeletonAnimation: {skeletonData: levels/36/sapling.rig.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Palm
    position: [4, 0, 0]
    components:
      - SkeletonAnimation: {skeletonData: levels/36/palm.rig.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Man
    position: [-2, 0, 0]
    components:
      - SkeletonAnimation: {skeletonData: levels/36/man.figure.yaml, animationName: Cua_Cay, loop: true}
      - Character: {isDirectRight: false}
  - {name: AtSapling, position: [-2, 0, 0]}
  - {name: AtPalm, position: [2, 0, 0]}
  - name: Saw
    active: false
    components: [{BoxCollider: {size: [0.5, 0.5]}}, {ObjectDrag: {}}]
  - name: Machete
    components: [{BoxCollider: {size: [0.5, 0.5]}}, {ObjectDrag: {}}]
  - name: Sign
    components: [{BoxCollider: {size: [0.5, 0.5]}}, {ObjectDrag: {}}]
  - {name: SmallDrop, active: false}
  - {name: BigDrop, active: false}
  - name: Blood
    active: false
    components:
      - SkeletonAnimation: {skeletonData: fx/splat/ground.rig.yaml, animationName: Splat}
      - Character: {}
)";

struct Level36Run : kit_test::LevelWorld {
  Level36Run()
      : LevelWorld({&AudioClipData::daoChatCayAudioClip, &AudioClipData::nhanVatKhoHieuAudioClip,
                    &AudioClipData::quaDuaRoiXuongCayAudioClip, &AudioClipData::quaDuaRoiTrungDauAudioClip},
                   {{&AudioClipData::cuaCayAudioClip, "saw"}}) {
    Open(kLevel);
    RunFor(0.2);
  }
  bool Won() { return level->Get<LevelBase>()->isWined; }
  float ManX() const { return level->Find("Man")->LocalPosition().x; }
  // The gesture played over his work, if any ("" when none).
  std::string Over() const {
    return std::string(level->Find("Man")->Get<Character>()->Skeleton().State().CurrentName(1));
  }
  // The sign planted at his tree, and the walk to the other one.
  void SendToOtherTree() {
    Call("StartDragBienCam");
    Call("DropBienCam");
    Call("EndDragBienCam");
    RunUntil("Man", "Cua_Cay", 6) || RunUntil("Man", "Chat_Cay", 6);
  }
};

// The saw bounces off the palm's hard trunk: only the saw at the palm plays that over his sawing, and a tool
// swapped or a walk begun in the middle of it cuts it short.
TEST(Level36, OnlyTheSawAtThePalmBouncesOffAndAnythingElseCutsTheBounceShort) {
  Level36Run run;
  EXPECT_EQ(run.Over(), "") << "the saw at the young tree";
  run.Call("DropDao");
  EXPECT_EQ(run.Over(), "") << "the machete at the young tree";
  run.Call("DropCua");
  run.SendToOtherTree();
  EXPECT_EQ(run.Over(), "Cua_Bat") << "the saw at the palm";
  run.SendToOtherTree();
  EXPECT_EQ(run.Over(), "") << "walked back to the young tree";
  run.SendToOtherTree();
  EXPECT_EQ(run.Over(), "Cua_Bat") << "the saw at the palm again";
  run.RunFor(0.5);
  run.Call("DropDao");
  EXPECT_EQ(run.Over(), "") << "the machete at the palm";
}

TEST(Level36, OnlyTheMacheteAtThePalmEndsItWhicheverComesFirst) {
  struct Case {
    std::vector<const char*> moves;  // "DropCua", "DropDao", or "Sign"
    bool wins;
  };
  const Case cases[] = {
      {{"DropDao"}, false},                     // the machete at the young tree
      {{"Sign"}, false},                        // the saw at the palm
      {{"DropDao", "DropCua", "Sign"}, false},  // the machete given back for the saw before the walk
      {{"Sign", "DropDao"}, true},              // the machete handed over at the palm
      {{"DropDao", "Sign"}, true},              // sent to the palm with the machete in his hands
  };
  for (const Case& c : cases) {
    Level36Run run;
    std::string what;
    for (const char* move : c.moves) {
      what += std::string(move) + " ";
      if (run.Won()) break;
      if (std::string(move) == "Sign")
        run.SendToOtherTree();
      else
        run.Call(move);
      run.RunFor(0.5);
    }
    run.RunFor(3);
    EXPECT_EQ(run.Won(), c.wins) << what;
    if (!c.wins) continue;
    // He is at the palm, under the coconuts, when it falls on him.
    EXPECT_TRUE(run.RunUntil("Man", "Die_Loop", 4)) << what;
    EXPECT_NEAR(run.ManX(), 2, 1e-3) << what;
  }
}

}  // namespace
