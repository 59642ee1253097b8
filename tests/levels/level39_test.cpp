// Level 39's own logic beyond its screenplay: as she bites the poisoned apple the girl turns to face away
// from the middle of the meadow, whichever way she was skipping, and at the very middle she faces left.
#include <fmt/format.h>

#include "level_world.hpp"

namespace {

std::string Level(float girlX) {
  return fmt::format(R"(
name: Level39
components:
  - Level39:
      controllInteractiveInGame: "~"
      girlCharacter: ~/Girl
      boxGetApple: ~/Tree
      appleSpawner: ~/Spawner
      downToPick: ~/Arrow
      girlObjectMoveToPath: ~/Girl
      appleOnTree: ~/TreeApple
      itemCollectEndLevelsConfig: [{{pointSpawn: ~/Girl}}]
  - ControllInteractiveInGame: {{}}
children:
  - name: Girl
    position: [{}, -4]
    components:
      - SkeletonAnimation: {{skeletonData: levels/39/girl.figure.yaml, animationName: Run, loop: true}}
      - Character: {{}}
      - PathTween: {{waypoints: [[6, -4, 0]], duration: 2, speedBased: true, loopType: Restart, autoPlay: false}}
      - ObjectMoveToPath: {{}}
  - name: Tree
    components: [{{BoxCollider: {{size: [1, 1]}}}}]
  - name: Spawner
    components: [{{PooledSpawnWithFinger: {{prefab: ./Apple}}}}]
    children:
      - {{name: Apple, active: false}}
  - {{name: Arrow}}
  - {{name: TreeApple}}
)",
                     girlX);
}

TEST(Level39, SheTurnsAwayFromTheMiddleOfTheMeadowAsSheBites) {
  const struct {
    float x;
    float facing;  // the girl's scale along x: 1 faces right, -1 left
  } cases[] = {{-2.5f, -1}, {0, -1}, {0.01f, 1}, {3, 1}};
  for (const auto& c : cases) {
    kit_test::LevelWorld run({&AudioClipData::choiDuaCungDanBuomAudioClip, &AudioClipData::anTaoNgoDocAudioClip,
                              &AudioClipData::nhanVatNuNgoDocChetAudioClip});
    run.Open(Level(c.x));
    run.Frame();
    run.Call("CaseTrue");
    EXPECT_EQ(run.Figure("Girl").GetObject().LocalScale().x, c.facing) << "at x " << c.x;
    EXPECT_EQ(run.Figure("Girl").animAction, "Eat_Tao2");
  }
}

}  // namespace
