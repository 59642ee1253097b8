// Holds the running tweens to no heap allocation per frame, by counting every allocation the program makes.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// The sanitizer build keeps its own allocator, so the count is only taken in the plain build (gcc and clang
// say that they sanitise in different ways).
#if defined(__SANITIZE_ADDRESS__)
#define GT_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GT_ADDRESS_SANITIZER 1
#endif
#endif

#if !defined(GT_ADDRESS_SANITIZER)
void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace eng {
namespace {

TEST(TweenSteadyState, RunningTweensAllocateNothingFromFrameToFrame) {
#if defined(GT_ADDRESS_SANITIZER)
  GTEST_SKIP() << "allocations are counted in the plain build";
#endif
  World world;
  world.CreateScene("Test");
  auto& tween = world.Install<TweenSystem>();
  Object& a = world.CreateObject("a");
  Object& b = world.CreateObject("b");
  Object& c = world.CreateObject("c");
  int updates = 0, calls = 0, counted = 0;
  tween.MoveLocal(a, {5, 0, 0}, 1).Loops(-1, LoopType::Yoyo).OnUpdate([&] { ++updates; });
  tween.ShakePosition(b, 0.5f, 0.2f).Loops(-1);
  tween
      .Path(c, {{1, 0, 0}, {1, 1, 0}, {0, 2, 0}}, 1,
            {.shape = PathShape::Smooth, .orient = Orient::AlongPath})
      .Loops(-1, LoopType::Yoyo);
  tween.Sequence()
      .Append(tween.Scale(a, 2.f, 0.3f))
      .AppendInterval(0.1f)
      .AppendCallback([&] { ++calls; })
      .Append(tween.RotateLocal(b, 90, 0.2f))
      .Loops(-1, LoopType::Restart);
  tween.Value(0, 100, 1, [&](int v) { counted = v; }).Loops(-1, LoopType::Incremental).RealTime();
  for (int i = 0; i < 10; ++i) world.Step(1.0 / 60);  // start values read, lists settled

  const long before = gAllocations;
  for (int i = 0; i < 240; ++i) world.Step(1.0 / 60);
  EXPECT_EQ(gAllocations - before, 0);
  EXPECT_EQ(updates, 250);
  EXPECT_GE(calls, 6);
  EXPECT_GT(counted, 300);
}

}  // namespace
}  // namespace eng
