// Level 60's own logic beyond its screenplay: the oven sorts what it gets by the prop's name, and what the
// chicken does to her is decided by whether it was poisoned first; the bottle stays a fail before and after.
#include <string>

#include "engine/assets/event.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/touch/collider.hpp"
#include "level_world.hpp"

namespace {

// The names ObjectDragGa and ObjectDragChaiThuocDoc are part of what is tested, since the oven
// tells props apart by name. Spoon is named by no field of Level60, which makes it the prop to be
// ignored. Oven has no drop target here, so props reach it only through IntoTheOven.
constexpr const char* kLevel = R"(
name: Level60
components:
  - Level60:
      controllInteractiveInGame: "~"
      chickenCharacter: ~/ObjectDragGa/Figure
      loViSongCharacter: ~/Oven
      humanCharacter: ~/Woman
      diaCharacter: ~/Plate
      thuocDocDrag: ~/ObjectDragChaiThuocDoc
      chickenDrag: ~/ObjectDragGa
      chickenBoxDrop: ~/ObjectDragGa/PoisonSpot
      timeWaitShowThuocDoc: 0.3
      timeWaitShowOnDia: 0.3
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Woman, timeDelay: 0.3}]
      hintsRefsArray: [{pointTarget: ~/Oven}, {pointTarget: ~/Oven}]
  - ControllInteractiveInGame: {}
children:
  - name: Oven
    components:
      - SkeletonAnimation: {skeletonData: levels/60/oven.rig.yaml, animationName: Idel_close, loop: true}
      - Character: {}
  - name: Plate
    components:
      - SkeletonAnimation: {skeletonData: levels/60/plate.rig.yaml, animationName: Dia_Khong, loop: true}
      - Character: {}
  - name: Woman
    components:
      - SkeletonAnimation: {skeletonData: levels/60/woman.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: ObjectDragGa
    position: [-2, 0]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
    children:
      - name: Figure
        components:
          - SkeletonAnimation: {skeletonData: levels/60/chicken.rig.yaml, animationName: Idle, loop: true}
          - Character: {}
      - name: PoisonSpot
        components: [{BoxCollider: {size: [1.5, 1.5]}}, {DropTarget: {}}]
  - name: ObjectDragChaiThuocDoc
    position: [2, 0]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
  - name: Spoon
    position: [0, 3]
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
)";

struct Level60Run : kit_test::LevelWorld {
  Level60Run()
      : LevelWorld({&AudioClipData::loviSongAudioClip, &AudioClipData::nhanVatNuKeuLenKhiAnGaAudioClip,
                    &AudioClipData::nhanVatNuNgoDocChetAudioClip}) {
    Open(kLevel);
  }
  // The oven's drop target reporting a prop, as the touch input does.
  void IntoTheOven(const char* prop) {
    // DropBep needs to know which prop arrived, so it is invoked through the type registry with
    // the event's arguments filled in by hand. The prop is neither moved nor hidden here.
    const auto* type = eng::TypeRegistry::Instance().Find("Level60");
    eng::EventArgs args;
    args.object = level->Find(prop);
    args.finger = 0;
    type->FindOperation("DropBep")->invoke(Script(), {}, args);
  }
  bool Won() { return level->Get<LevelBase>()->isWined; }
  // Whatever she does with the dish, until she is back on "Happy" and the prop is in play again.
  std::string ServedAndAnswered() {
    // Call this right after IntoTheOven, while the plate still shows Dia_Khong; with a dish
    // already on it this wait would not prove that anything new was served.
    if (!RunUntil([&] { return Figure("Plate").animAction != "Dia_Khong"; }, 5)) return "nothing served";
    std::string answer;
    // The lambda records her animation at each check and stops at the first that is neither Idle
    // nor Happy. If she never reacts, the answer stays one of those two and the caller's
    // comparison fails.
    RunUntil([&] {
      answer = Figure("Woman").animAction;
      return answer != "Idle" && answer != "Happy";
    });
    RunUntil("Woman", "Happy", 6);
    return answer;
  }
};

// One run carries all the steps, so their order matters: both fails come before the poisoning, and
// the bottle is then served once more to show that it neither wins nor uses up the poisoned
// chicken.
TEST(Level60, TheOvenServesByNameAndOnlyThePoisonedChickenKillsHer) {
  Level60Run run;
  run.RunFor(0.5);

  run.IntoTheOven("Spoon");
  // Longer than either 0.3 wait set in kLevel, so a dish that is merely late is not mistaken for a
  // refusal.
  run.RunFor(1);
  EXPECT_EQ(run.Figure("Oven").animAction, "Idel_close") << "a prop of another name is ignored";
  EXPECT_EQ(run.Figure("Woman").animAction, "Idle");

  run.IntoTheOven("ObjectDragChaiThuocDoc");
  EXPECT_EQ(run.ServedAndAnswered(), "Lay_Chai_Thuoc_Doc");
  run.IntoTheOven("ObjectDragGa");
  EXPECT_EQ(run.ServedAndAnswered(), "Eat") << "the plain chicken is a fail";
  EXPECT_FALSE(run.Won());

  run.Call("DropThuocDocToGa");
  EXPECT_FALSE(run.level->Find("ObjectDragGa/PoisonSpot")->Get<eng::Collider>()->Enabled())
      << "the chicken takes the poison once";
  // The poisoning has to play out to its loop before anything else goes into the oven.
  ASSERT_TRUE(run.RunUntil("ObjectDragGa/Figure", "Do_Doc_Loop", 5));

  run.IntoTheOven("ObjectDragChaiThuocDoc");
  EXPECT_EQ(run.ServedAndAnswered(), "Lay_Chai_Thuoc_Doc") << "the bottle stays a fail after the poisoning";
  EXPECT_FALSE(run.Won());

  run.IntoTheOven("ObjectDragGa");
  // No frame runs between the drop and this check: the win counts from the moment the poisoned
  // chicken goes in, before she dies. ServedAndAnswered is not used here because it waits for her
  // to return to Happy.
  EXPECT_TRUE(run.Won());
  EXPECT_TRUE(run.RunUntil("Woman", "Die", 5));
}

}  // namespace
