// Level 55's own logic beyond its screenplay: her runs show and hide the drop target by their own events,
// and a run counts as done at its first event, so the next one may restart the animation before the run is
// over. Each run must bring the target back before the next one starts, or she can never be handed anything
// again: the real figure does, run after run, and a template whose pause between runs is too short for that
// is refused as the level is built. The level plays on a bare gameplay hub with short recipes in place of
// its sounds.
#include <fmt/format.h>

#include <string>

#include "engine/assets/content_error.hpp"
#include "level_world.hpp"

namespace {

std::string LevelYaml(const char* timeDelayNext) {
  return fmt::format(R"(
name: Level55
components:
  - Level55:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Skier
      xengDrag: ~/Shovel
      dropBoxObject: ~/OnHer
      timeDelayNext: {}
      fxBlood: ~/Blood
      itemCollectEndLevelsConfig: [{{pointSpawn: ~/Skier, timeDelay: 30}}]
  - ControllInteractiveInGame: {{}}
children:
  - name: Skier
    components:
      - SkeletonAnimation: {{skeletonData: levels/55/skier.figure.yaml, animationName: Skiing_Start}}
      - Character: {{}}
  - name: OnHer
    position: [0, 2, 0]
    components: [{{BoxCollider: {{size: [2, 4], isTrigger: true}}}}, {{DropTarget: {{}}}}]
  - name: Shovel
    position: [4, 0, 0]
    components:
      - BoxCollider: {{size: [1, 1]}}
      - ObjectDrag: {{speedMoveBack: 40}}
      - Pickable:
          onDragBegin: [{{target: ., call: ObjectDrag.StartDrag}}]
          onDragEnd: [{{target: ., call: ObjectDrag.EndDrag}}]
          onDroppedOn: [{{target: ., call: ObjectDrag.SetInActive}}, {{target: "~", call: Level55.CaseFail}}]
  - name: Blood
    active: false
    components: [{{ParticleSystem: {{playOnAwake: false}}}}]
)",
                     timeDelayNext);
}

struct Level55Run : kit_test::LevelWorld {
  Level55Run()
      : LevelWorld({&AudioClipData::gayVangLenTroiAudioClip, &AudioClipData::nhanVatNuNgaXuongChetAudioClip,
                    &AudioClipData::biDamXuyenQuaNguoiAudioClip}) {}
  bool TargetShown() const { return level->Find("OnHer")->ActiveSelf(); }
  // Runs on, counting how often the target comes back after being hidden.
  int ReturnsOfTheTarget(double seconds) {
    int returns = 0;
    bool shown = TargetShown();
    for (int i = 0; i < seconds * 60; ++i) {
      Frame();
      if (TargetShown() && !shown) ++returns;
      shown = TargetShown();
    }
    return returns;
  }
};

TEST(Level55, EveryRunBringsTheTargetBackBeforeTheNextOneEvenAfterAFail) {
  Level55Run run;
  run.Open(LevelYaml("6.5"));
  EXPECT_FALSE(run.TargetShown()) << "hidden from the start, while she skis in";
  ASSERT_TRUE(run.RunUntil([&] { return run.TargetShown(); }, 3)) << "shown once she stops on the deck";

  EXPECT_GE(run.ReturnsOfTheTarget(35), 4) << "hidden as she pushes off, back as she stops, run after run";

  ASSERT_TRUE(run.RunUntil([&] { return run.TargetShown(); }, 8));
  run.Drag({4, 0}, {0, 1});
  ASSERT_EQ(run.Figure("Skier").animAction, "Shovel_Snow");
  ASSERT_TRUE(run.RunUntil("Skier", "Skiing_Loop", 10)) << "the runs go on after the shovel";
  EXPECT_GE(run.ReturnsOfTheTarget(28), 3);
}

TEST(Level55, APauseBetweenRunsTooShortForHerToGetBackIsRefusedAsTheLevelIsBuilt) {
  // Her loop pushes off at 0.3 s and is back on the deck at 4.2 s: a next run 3 s after the push-off would
  // cut every run short before the target comes back.
  Level55Run run;
  try {
    run.Open(LevelYaml("3"));
    ADD_FAILURE() << "built";
  } catch (const eng::ContentError& e) {
    EXPECT_NE(e.Name().find("timeDelayNext"), std::string::npos) << e.Name();
  }
}

}  // namespace
