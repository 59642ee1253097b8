/*
 * Loads rigs and figures through RigLibrary, from the sample folder or from YAML held in memory,
 * and checks the data, the poses and the errors that come back. A file becomes shared
 * SkeletonData; a Skeleton built on it holds one pose, and an AnimationState writes into that
 * pose. Bone matrices are in rig pixels, while draw items are in world units, 100 pixels to the
 * unit. The error tests load one small faulty rig or figure at a time and compare the file, line
 * and name carried by the ContentError.
 */
#include "engine/skeleton/rig_library.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/content_error.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "rig_files.hpp"

namespace eng {
namespace {

// The draw order holds indices into the slots, so the names come out back to front, whatever order
// the slots are stored in.
std::vector<std::string> SlotNames(const SkeletonData& d) {
  std::vector<std::string> names;
  for (int i : d.drawOrder) names.push_back(d.slots[size_t(i)].name);
  return names;
}

// The tolerance is absolute and in the caller's own unit: 1e-4 is a hundredth of a rig pixel for a
// world position, but a ten-thousandth of one for a bone's setup position.
void ExpectNear(Vec2 got, Vec2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4) << what;
}

TEST(RigLibrary, TheSampleArmPlacesItsPicturesOnItsBones) {
  RigLibrary library(test::SampleFolder());  // checks every picture exists as an SVG
  std::shared_ptr<const SkeletonData> arm = library.Load("arm.rig.yaml");
  EXPECT_EQ(arm, library.Load("arm.rig.yaml")) << "read once, then shared";
  EXPECT_EQ(SlotNames(*arm), (std::vector<std::string>{"upper", "lower", "hand"}));

  Skeleton skeleton(arm);
  AnimationState state(arm);
  state.SetAnimation(0, "Raise", Loop::No);
  state.Update(0.5f);
  state.Apply(skeleton);
  // The draw items are placed by world matrices, so these must be worked out after Apply has
  // changed the bones; otherwise the pictures would still stand in the earlier pose.
  skeleton.UpdateWorldTransform();
  EXPECT_FLOAT_EQ(skeleton.FindBone("upper")->rotation, 45);

  std::vector<SkeletonDrawItem> items;
  skeleton.AppendDrawItems(Affine{}, Color{}, {}, items);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[2].image, "arm/hand-open.svg");
  // Rig pixels are world units / 100. The upper arm's pivot sits on the shoulder; the hand's pivot 90 px
  // along the forearm, which starts at the elbow 100 px along the raised upper arm.
  const float c = std::cos(45 * kDegToRad), s = std::sin(45 * kDegToRad);
  // The points handed to Apply are picture pixels counted from the top-left corner, so (15, 15) is
  // the upper arm's pivot. At 45 degrees c and s are both about 0.707, which puts the elbow at
  // (0.707, 0.707) and, with the forearm straight, the wrist at (1.344, 1.344).
  ExpectNear(items[0].transform.Apply({15, 15}), {0, 0}, "shoulder");
  ExpectNear(items[1].transform.Apply({13, 13}), {c, s}, "elbow");
  ExpectNear(items[2].transform.Apply({16, 16}), {1.9f * c, 1.9f * s}, "wrist");
  // Down in the picture is down in the bone: 10 px below the hand's pivot is 0.1 units to the arm's right.
  ExpectNear(items[2].transform.Apply({16, 26}), {1.9f * c + 0.1f * s, 1.9f * s - 0.1f * c},
             "picture y down");

  // Punch takes over track 0 from Raise. No world update follows this time, because the attachment
  // name and the draw order are read from the skeleton itself and not through bone matrices.
  state.SetAnimation(0, "Punch", Loop::No);
  state.Update(0.1f);
  state.Apply(skeleton);
  EXPECT_EQ(skeleton.FindSlot("hand")->AttachmentName(), "fist");
  // The numbers are slot indices, back to front. Upper is 0, lower 1 and hand 2, so this reads
  // upper, hand, lower.
  EXPECT_EQ(skeleton.DrawOrder(), (std::vector<int>{0, 2, 1})) << "the fist goes behind the forearm";
}

TEST(RigLibrary, AFigureExtendsTheRigWithPartsACostumeAndAnAnimationBuiltFromAClip) {
  RigLibrary library(test::SampleFolder());
  std::shared_ptr<const SkeletonData> figure = library.Load("arm-with-bottle.figure.yaml");
  EXPECT_EQ(figure->source, "arm-with-bottle.figure.yaml");
  EXPECT_EQ(SlotNames(*figure), (std::vector<std::string>{"upper", "lower", "bottle", "hand"}));
  // A bone stores its parent as an index into the same list, so the two sides compare indices, not
  // names. Hung from the forearm, the bottle moves with the elbow.
  EXPECT_EQ(figure->bones[size_t(figure->FindBone("bottle"))].parent, figure->FindBone("lower"));
  EXPECT_EQ(figure->wornSkins, std::vector<std::string>{"gloved"});

  // The rig it extends is untouched.
  std::shared_ptr<const SkeletonData> arm = library.Load("arm.rig.yaml");
  // The library hands the same data to everyone who asks for the arm. A figure that extended it in
  // place would give each of them a fourth slot and a Carry animation, so the arm is looked at
  // after the figure has been loaded.
  EXPECT_EQ(arm->slots.size(), 3u);
  EXPECT_EQ(arm->FindAnimation("Carry"), nullptr);

  // Inherited animations see the added slot: Punch's draw-order key keeps the bottle where it stands.
  const Animation& punch = figure->GetAnimation("Punch");
  // A wrong count stops the test here, since the next check indexes the list. The plain arm's key
  // gives {0, 2, 1}; the inherited one must name all four of the figure's slots, or the bottle
  // would have no place in the order.
  ASSERT_EQ(punch.drawOrder.size(), 1u);
  EXPECT_EQ(punch.drawOrder[0].order, (std::vector<int>{0, 2, 1, 3}));

  // Carry = the swing clip (upper arm, a "step" event) with the elbow held bent, plus an event of its own.
  const Animation& carry = figure->GetAnimation("Carry");
  EXPECT_FLOAT_EQ(carry.duration, 1);
  ASSERT_EQ(carry.events.size(), 2u);
  EXPECT_EQ(carry.events[0].name, "step");
  EXPECT_EQ(carry.events[1].name, "slosh");
  EXPECT_EQ(carry.events[1].floatValue, 0.25f);

  Skeleton skeleton(figure);
  // The hand's picture is looked up through the worn skins, so the costume has to be on before the
  // last checks: it turns arm/hand-open.svg into arm/glove-open.svg.
  skeleton.SetSkins(figure->wornSkins);
  AnimationState state(figure);
  state.SetAnimation(0, "Carry", Loop::Yes);
  // Half of Carry's one-second duration, so the looping entry has not wrapped and the angles below
  // are those in the middle of the first pass.
  state.Update(0.5f);
  state.Apply(skeleton);
  EXPECT_FLOAT_EQ(skeleton.FindBone("upper")->rotation, 30) << "from the clip";
  EXPECT_FLOAT_EQ(skeleton.FindBone("lower")->rotation, 70) << "the figure's own key replaces the clip's";
  EXPECT_EQ(skeleton.FindSlot("hand")->Attachment()->image, "arm/glove-open.svg") << "the costume it wears";
  EXPECT_EQ(skeleton.FindSlot("bottle")->Attachment()->image, "arm/bottle.svg");
}

// Proportions overwrite just the fields they name. The head is given a new y and scale and keeps x
// 3 and rotation 5 from the rig; a scale may be one number for both axes or a pair.
TEST(RigLibrary, AFigurePlacesInheritedBonesAnewWithoutChangingTheRig) {
  auto library = test::MemoryLibrary({
      {"man.rig.yaml",
       "bones:\n  - {name: root}\n  - {name: head, parent: root, x: 3, y: 100, rotation: 5}\n"
       "  - {name: hat, parent: head, y: 40}\n"},
      {"child.yaml",
       "extends: ./man.rig.yaml\nproportions:\n  root: {scale: 0.5}\n  head: {y: 80, scale: [1.2, 1.3]}\n"},
  });
  const auto child = library->Load("child.yaml");
  const BoneData& head = child->bones[size_t(child->FindBone("head"))];
  ExpectNear(head.position, {3, 80}, "only y was written");
  EXPECT_FLOAT_EQ(head.rotation, 5);
  ExpectNear(head.scale, {1.2f, 1.3f}, "head scale");

  // The hat's matrix is read with no update call in between, so a new skeleton must already have
  // world matrices for its setup pose. In rig pixels, the halved root puts the head at (1.5, 40).
  // The hat's 40 px grow to 52 by the head's y scale, turn by 5 degrees and are halved to about
  // (-2.27, 25.90), which puts the hat near (-0.77, 65.90).
  Skeleton skeleton(child);
  // The hat rides 40 px above the head, which stands 80 px up: both shrink with the root.
  ExpectNear(skeleton.FindBone("hat")->World().Apply({0, 0}),
             Vec2{3, 80} * 0.5f + Rotate({0, 40 * 1.3f}, 5) * 0.5f, "hat");
  const auto man = library->Load("man.rig.yaml");
  ExpectNear(man->bones[size_t(man->FindBone("head"))].position, {3, 100}, "the rig keeps its head");
  EXPECT_FLOAT_EQ(man->bones[0].scale.x, 1);
}

// The smallest rig the faulty files below add to; its lines are 1 to 7.
const std::string kBase = R"(bones:
  - {name: a}
  - {name: b, parent: a}
slots:
  - {name: s, bone: b, attachment: one}
attachments:
  s: {one: {image: one}}
)";

TEST(RigLibrary, BadContentNamesTheFileTheLineAndTheName) {
  // One faulty set of files, by path, and the place the error must point to. The line counts from
  // 1 in the file at fault, which need not be the file that was loaded.
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;
    const char* file;
    int line;
    const char* name;
  };
  const std::string bones = "bones:\n  - {name: a}\n";
  const std::string clipsBase = kBase + "clips: [./lib.clips.yaml]\n";
  const Case cases[] = {
      {"unknown section", {{"rig.yaml", kBase + "bonez: []\n"}}, "rig.yaml", 8, "bonez"},
      {"bone without a name", {{"rig.yaml", "bones:\n  - {x: 1}\n"}}, "rig.yaml", 2, "name"},
      {"unknown parent", {{"rig.yaml", bones + "  - {name: b, parent: hipp}\n"}}, "rig.yaml", 3, "hipp"},
      {"bone twice", {{"rig.yaml", bones + "  - {name: a}\n"}}, "rig.yaml", 3, "a"},
      {"slot on no bone", {{"rig.yaml", bones + "slots:\n  - {name: s, bone: c}\n"}}, "rig.yaml", 4, "c"},
      {"setup picture missing",
       {{"rig.yaml", bones + "slots:\n  - {name: s, bone: a, attachment: one}\n"}},
       "rig.yaml",
       4,
       "one"},
      {"misspelt picture field",
       {{"rig.yaml",
         bones +
             "slots:\n  - {name: s, bone: a}\nattachments:\n  s:\n    one: {image: one, pivit: [1, 2]}\n"}},
       "rig.yaml",
       7,
       "pivit"},
      {"unknown skin worn", {{"rig.yaml", kBase + "skin: nurse\n"}}, "rig.yaml", 8, "nurse"},
      {"mix of an unknown animation",
       {{"rig.yaml", kBase + "mixes:\n  - {from: Idle, to: Run, duration: 0.2}\n"}},
       "rig.yaml",
       9,
       "Idle"},
      {"keys on an unknown bone",
       {{"rig.yaml", kBase + "animations:\n  A: {bones: {c: {rotate: [{time: 0, angle: 1}]}}}\n"}},
       "rig.yaml",
       9,
       "c"},
      {"misspelt animation section",
       {{"rig.yaml", kBase + "animations:\n  A: {bone: {}}\n"}},
       "rig.yaml",
       9,
       "bone"},
      {"key showing an unknown picture",
       {{"rig.yaml",
         kBase + "animations:\n  A:\n    slots:\n      s:\n        attachment: [{time: 0, name: fist}]\n"}},
       "rig.yaml",
       12,
       "fist"},
      {"unknown ease",
       {{"rig.yaml",
         kBase + "animations:\n  A: {bones: {a: {rotate: [{time: 0, angle: 1, ease: bouncy}]}}}\n"}},
       "rig.yaml",
       9,
       "bouncy"},
      {"keys going back in time",
       {{"rig.yaml",
         kBase + "animations:\n  A:\n    bones:\n      a:\n        rotate:\n          - {time: 1, angle: 0}\n"
                 "          - {time: 0.5, angle: 9}\n"}},
       "rig.yaml",
       14,
       "time"},
      {"proportions of an unknown bone",
       {{"base.yaml", kBase}, {"fig.yaml", "extends: ./base.yaml\nproportions:\n  hed: {scale: 2}\n"}},
       "fig.yaml",
       3,
       "hed"},
      {"misspelt proportion",
       {{"base.yaml", kBase}, {"fig.yaml", "extends: ./base.yaml\nproportions:\n  a: {scael: 2}\n"}},
       "fig.yaml",
       3,
       "scael"},
      {"extends a missing file",
       {{"fig.yaml", "extends: cast/none.rig.yaml\n"}},
       "fig.yaml",
       1,
       "cast/none.rig.yaml"},
      {"extends itself", {{"fig.yaml", "extends: ./fig.yaml\n"}}, "fig.yaml", 1, "fig.yaml"},
      {"unknown clip",
       {{"base.yaml", clipsBase},
        {"lib.clips.yaml", "clips:\n  walk: {duration: 1}\n"},
        {"fig.yaml", "extends: ./base.yaml\nanimations:\n  Run: {clip: run}\n"}},
       "fig.yaml",
       3,
       "run"},
      {"clip keying a bone the figure lacks",
       {{"base.yaml", clipsBase},
        {"lib.clips.yaml", "clips:\n  walk:\n    bones:\n      leg: {rotate: [{time: 0, angle: 5}]}\n"},
        {"fig.yaml", "extends: ./base.yaml\nanimations:\n  Walk: {clip: walk}\n"}},
       "lib.clips.yaml",
       4,
       "leg"},
  };
  for (const Case& c : cases) {
    const std::string top = c.files.count("fig.yaml") ? "fig.yaml" : "rig.yaml";
    try {
      // Each case has a library of its own, so no file read for one case can be reused in the
      // next, although they share the same few names.
      test::MemoryLibrary(c.files)->Load(top);
      // Records the failure without leaving the test, so the remaining cases still run. An
      // exception other than ContentError is not caught here and ends the whole test.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), c.file) << c.what << ": " << e.what();
      EXPECT_EQ(e.Line(), c.line) << c.what << ": " << e.what();
      EXPECT_EQ(e.Name(), c.name) << c.what << ": " << e.what();
    }
  }
}

TEST(RigLibrary, AMissingPictureIsNamedWithItsFolder) {
  RigLibrary library([](const std::string&) { return std::string("images: pics\n") + kBase; },
                     [](const std::string& key) { return key != "pics/one.svg"; });
  try {
    library.Load("rig.yaml");
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.Line(), 8);
    EXPECT_EQ(e.Name(), "pics/one.svg");
  }
}

}  // namespace
}  // namespace eng
