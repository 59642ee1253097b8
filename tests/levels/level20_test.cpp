// Level 20's own logic beyond its screenplay, played by touch on a bare gameplay hub with the level's real
// figure: a bottle dropped on the holder trades places with the one in it and the drinker pours from it at
// his next pour, not before; the holder takes nothing while he pours; and once the chili sauce has won, the
// two bottles the win hands back can be picked up but never get into the holder again, so no loss follows the
// win.
#include <fmt/format.h>

#include "engine/log/trace.hpp"
#include "level_world.hpp"

namespace {

// A bottle the finger can pick up; dropped on a target, it stays and tells the level which one it was.
std::string Bottle(const char* name, const char* position, const char* outcome, const char* indent) {
  return fmt::format(R"(
{0}- name: {1}
{0}  position: {2}
{0}  components:
{0}    - BoxCollider: {{size: [1, 1.4], offset: [0, 0.7]}}
{0}    - ObjectDrag: {{speedMoveBack: 20}}
{0}    - Pickable:
{0}        onDragBegin: [{{target: ., call: ObjectDrag.StartDrag}}]
{0}        onDragEnd: [{{target: ., call: ObjectDrag.EndDrag}}]
{0}        onDroppedOn: [{{target: ., call: ObjectDrag.DontMoveBack}}, {{target: "~", call: Level20.{3}}}])",
                     indent, name, position, outcome);
}

// The holder at (-2, -1) with its drop target over it; the water at (1, -1) and the chili sauce at (3, -1).
const std::string kLevel = R"(
name: Level20
components:
  - Level20:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Man
      chaiRuouSlot: ~/Holder
      chaiRuouDrag: ~/Holder/Wine
      chaiNuocDrag: ~/Water
      chaiTuongOtDrag: ~/Chili
      boxDrop: ~/Box
      timeWaitNextDrink1: 0.5
      timeWaitNextDrink2: 0.9
      timeWaitTatChaiRuou: 0.55
      timeWaitMoChaiRuou: 1.6
      timeWaitHatNuocIdle: 0.5
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}, {bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Man, timeDelay: 9}, {pointSpawn: ~/Man, timeDelay: 9}]
  - ControllInteractiveInGame: {}
children:
  - name: Man
    position: [-3.5, -4]
    components:
      - SkeletonAnimation: {skeletonData: levels/20/man.figure.yaml, animationName: Idle2, loop: true}
      - Character: {}
  - name: Holder
    position: [-2, -1]
    children:)" + Bottle("Wine", "[0, 0]", "CaseFailChaiRuou", "      ") +
                           R"(
  - name: Box
    active: false
    position: [-2, -0.5]
    components: [{BoxCollider: {size: [2, 3]}}, {DropTarget: {}}])" +
                           Bottle("Water", "[1, -1]", "CaseFail", "  ") +
                           Bottle("Chili", "[3, -1]", "CaseTrue", "  ") + R"(
  - {name: Blood, active: false, components: [{Character: {}}]}
)";

struct Level20Run : kit_test::LevelWorld {
  int losses = 0;
  std::vector<std::string> acts;  // every animation the drinker was told to play, in order

  Level20Run() : LevelWorld({}, {{&AudioClipData::nhacTrongBarAudioClip, "nhacTrongBarAudioClip"}}) {
    eng::Trace::SetSink([this](std::string_view kind, std::string_view name, const nlohmann::json&) {
      if (kind == "analytics" && name.starts_with("LOSE_LEVEL")) ++losses;
      if (kind == "animation") acts.emplace_back(name);
    });
    Open(kLevel);
  }
  ~Level20Run() { eng::Trace::SetSink({}); }

  eng::Object& Get(const char* path) { return *level->Find(path); }
  eng::Object* InHolder() {
    const auto& children = level->Find("Holder")->Children();
    return children.empty() ? nullptr : children.front().get();
  }
  eng::Vec2 At(eng::Object& o) { return o.Position().xy(); }
  // Runs until the drinker is told to play that animation (at most `seconds`).
  bool RunUntil(const std::string& act, double seconds = 15) {
    const size_t seen = acts.size();
    return LevelWorld::RunUntil(
        [&] { return std::find(acts.begin() + long(seen), acts.end(), act) != acts.end(); }, seconds);
  }
  // Picks a bottle up and lets go of it over the holder.
  void DropOnHolder(eng::Object& bottle) { Drag(At(bottle) + eng::Vec2{0, 0.5f}, {-2, -0.4f}); }
};

TEST(Level20, ABottleDroppedOnTheHolderTradesPlacesWithItsBottleAndIsPouredAtTheNextPour) {
  Level20Run run;
  eng::Object& wine = run.Get("Holder/Wine");
  eng::Object& water = run.Get("Water");
  ASSERT_TRUE(run.RunUntil("Rot_Ruou"));
  run.RunFor(0.2);
  run.DropOnHolder(water);  // mid-pour: the holder takes nothing
  run.RunFor(1);
  EXPECT_EQ(run.InHolder(), &wine);
  EXPECT_EQ(run.losses, 0);
  EXPECT_NEAR(run.At(water).x, 1, 1e-3) << "refused, it goes back where it stood";

  ASSERT_TRUE(run.RunUntil("Idle1"));
  run.DropOnHolder(water);
  EXPECT_EQ(run.losses, 1);
  EXPECT_EQ(run.InHolder(), &water);
  EXPECT_NEAR(run.At(wine).x, 1, 1e-3) << "the wine lands where the water was picked up";
  EXPECT_EQ(run.acts.back(), "Idle1") << "he finishes the drink he is at";
  ASSERT_TRUE(run.RunUntil("Rot_NuocLoc"));
  ASSERT_TRUE(run.RunUntil("HatNuoc"));
  ASSERT_TRUE(run.RunUntil("Rot_NuocLoc")) << "he spits at every pour while the water is in the holder";

  ASSERT_TRUE(run.RunUntil("Idle_HatNuoc"));
  run.DropOnHolder(wine);
  EXPECT_EQ(run.losses, 2);
  EXPECT_EQ(run.InHolder(), &wine);
  EXPECT_NEAR(run.At(water).x, 1, 1e-3) << "the two keep trading the same places";
  ASSERT_TRUE(run.RunUntil("Rot_Ruou"));
  ASSERT_TRUE(run.RunUntil("Idle1"));
}

TEST(Level20, NoLossFollowsTheWinThoughTheOtherTwoBottlesCanBePickedUpAgain) {
  Level20Run run;
  eng::Object& wine = run.Get("Holder/Wine");
  eng::Object& water = run.Get("Water");
  eng::Object& chili = run.Get("Chili");
  ASSERT_TRUE(run.RunUntil("Idle1"));
  run.DropOnHolder(chili);
  ASSERT_EQ(run.InHolder(), &chili);
  EXPECT_EQ(run.losses, 0);

  // The win hands the wine and the water back to the player's finger; the holder no longer takes them.
  for (const char* act : {"Idle2", "Rot_TuongOt", "Uong_TuongOt"}) {
    ASSERT_TRUE(run.LevelWorld::RunUntil("Man", act)) << act;
    run.RunFor(0.3);
    run.DropOnHolder(water);
    run.DropOnHolder(wine);
    run.RunFor(0.5);
    EXPECT_EQ(run.losses, 0) << "during " << act;
    EXPECT_EQ(run.InHolder(), &chili) << "during " << act;
    EXPECT_NEAR(run.At(water).x, 1, 1e-3) << "during " << act;
    EXPECT_NEAR(run.At(wine).x, 3, 1e-3) << "during " << act;
  }
  EXPECT_TRUE(run.LevelWorld::RunUntil("Man", "Shoot"));
}

}  // namespace
