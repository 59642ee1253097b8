/*
 * Steps a World by hand and checks what its objects and components do at each change of state.
 * Recorder components write their callbacks to a log shared by the fixture, and a test compares
 * that log after an activation, a step or a destruction, clearing it in between. The rest follows
 * handles past the death of their target, placement through a change of parent, and a component
 * that destroys its own object in mid-frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.hpp"

namespace eng {
namespace {

// Records every lifecycle call so the order can be compared.
struct Recorder : Component {
  explicit Recorder(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) { WantUpdate(); }
  void Awake() override { log_.push_back(tag_ + ".Awake"); }
  void OnEnable() override { log_.push_back(tag_ + ".OnEnable"); }
  void Start() override { log_.push_back(tag_ + ".Start"); }
  void Update(float) override {
    // Logs the first update alone, so a test may step many frames without the log growing.
    if (!updatedOnce_) log_.push_back(tag_ + ".Update");
    updatedOnce_ = true;
  }
  void OnDisable() override { log_.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { log_.push_back(tag_ + ".OnDestroy"); }
  std::vector<std::string>& log_;
  std::string tag_;
  bool updatedOnce_ = false;
};

struct WorldFixture : ::testing::Test {
  World world;
  Scene& scene = world.CreateScene("Test");
  std::vector<std::string> log;
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0 / 60);
  }
};

TEST_F(WorldFixture, CallbacksRunInOrderAndInactiveObjectsWaitForActivation) {
  Object& root = world.CreateObject("root");
  root.SetActive(false);
  Object& child = world.CreateObject("child", &root);
  root.Add<Recorder>(log, "root");
  child.Add<Recorder>(log, "child");
  Step();
  EXPECT_TRUE(log.empty()) << "nothing may run on an inactive object";

  root.SetActive(true);
  // SetActive delivers Awake and OnEnable before it returns, going down from parent to child;
  // Start waits for the next Step.
  EXPECT_EQ(log, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  log.clear();
  Step();
  // Both Starts come before the first Update, across objects and not just within one.
  EXPECT_EQ(log, (std::vector<std::string>{"root.Start", "child.Start", "root.Update", "child.Update"}));
  log.clear();

  root.SetActive(false);
  root.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"root.OnDisable", "child.OnDisable", "root.OnEnable", "child.OnEnable"}));
  log.clear();

  world.Destroy(root);
  // Disabling goes from the parent down, destruction from the child up.
  EXPECT_EQ(log, (std::vector<std::string>{"root.OnDisable", "child.OnDisable", "child.OnDestroy", "root.OnDestroy"}));
}

TEST_F(WorldFixture, HandlesReadEmptyOnceTheTargetIsDestroyed) {
  Object& obj = world.CreateObject("obj");
  Handle<Object> h = obj;
  Handle<Recorder> rec = &obj.Add<Recorder>(log, "r");
  world.Destroy(obj);
  EXPECT_FALSE(h);
  EXPECT_FALSE(rec);
  EXPECT_EQ(scene.Find("obj"), nullptr);
  Step();  // memory freed here
  EXPECT_FALSE(h);
  EXPECT_THROW(h->Name(), EmptyHandleError);
}

TEST_F(WorldFixture, ReparentingKeepsWorldPlacement) {
  Object& a = world.CreateObject("a");
  a.SetLocalPosition({2, 1});
  a.SetLocalRotation(90);
  a.SetLocalScale({2, 2, 1});
  Object& b = world.CreateObject("b");
  b.SetLocalPosition({5, 5});
  // With no Keep argument the world position stays: the offset from a, (3, 4), has to be turned
  // back by 90 degrees and halved to become b's local position.
  b.SetParent(&a);
  EXPECT_NEAR(b.Position().x, 5, 1e-4);
  EXPECT_NEAR(b.Position().y, 5, 1e-4);
  EXPECT_EQ(a.Find("b"), &b);
  b.SetParent(nullptr, Object::Keep::LocalPosition);
  EXPECT_EQ(scene.Find("b"), &b);
}

// An owner that destroys its own object from inside its update: the frame must stay valid to the end.
struct SelfDestroyer : Component {
  SelfDestroyer() { WantUpdate(); }
  void Update(float) override {
    GetWorld().Destroy(GetObject());
    touched = GetObject().Name();  // still safe: memory is freed at the end of the frame
  }
  std::string touched;
};

TEST_F(WorldFixture, OwnerDestroyedInsideItsOwnCallback) {
  Object& o = world.CreateObject("doomed");
  Handle<SelfDestroyer> h = &o.Add<SelfDestroyer>();
  // The first step runs the Update that destroys the object; the second shows that the world runs
  // on without it.
  Step(2);
  EXPECT_FALSE(h);
  EXPECT_TRUE(scene.Roots().empty());
}

}  // namespace
}  // namespace eng
