// Inside the tween system: the node that every tween and sequence is, the timeline that moves it, and the
// driver that turns a tween's eased progress into a value on its target. Only the tween sources include this.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.hpp"

namespace eng::tween_detail {

// What a driver learns when its tween first plays.
struct StartInfo {
  bool relative = false;
  bool from = false;
  bool snapping = false;
};

// Turns eased progress into a value: reads the start when the tween first plays, then writes on every frame.
class Driver {
 public:
  virtual ~Driver() = default;
  virtual void Start(const StartInfo& info) = 0;
  // How far the value travels over one loop, for speed-based timing.
  virtual double Distance() const { return 0; }
  // `e` is the eased progress of the loop; `loop` counts finished loops for incremental looping, else 0.
  virtual void Apply(float e, int loop) = 0;
};

struct Node;

struct SeqItem {
  double start = 0;
  Node* child = nullptr;       // a tween or sequence owned by the system, or
  std::function<void()> call;  // a call at `start`
};

struct Node : Lifetime {
  enum class Kind { Tweener, Sequence };
  Node(Impl& impl, Kind kind) : impl(&impl), kind(kind) {}
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  Impl* impl;
  Kind kind;
  Node* parent = nullptr;
  std::unique_ptr<Driver> driver;
  std::vector<SeqItem> items;  // sorted by start, stable
  double lastInsert = 0;

  // Options.
  Ease ease = Ease::Linear;
  EaseShape shape;
  std::function<float(float)> curve;
  double duration = 0;  // one loop; for a speed-based tween the speed until it starts
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool relative = false, from = false, snapping = false, speedBased = false, realTime = false;
  std::string id;
  std::shared_ptr<Life> target;
  std::array<std::function<void()>, 5> callbacks;

  // State.
  double position = 0;  // seconds played since the delay, over all loops
  double delayElapsed = 0;
  double seqTime = -1;    // a sequence's own time last rendered; below 0 before a fresh pass
  bool started = false;   // start values read, OnStart called
  bool rendered = false;  // drawn at least once, so it holds a place on its parent's timeline
  bool complete = false;
  bool paused = false;
  bool dead = false;
  unsigned epoch = 0;     // bumped by every jump from outside, so that an interrupted pass stops
  unsigned invoking = 0;  // callback slots running now (a running callback is not replaced)
  std::shared_ptr<bool> done;

  bool IsSequence() const { return kind == Kind::Sequence; }
  Node& Root() {
    Node* n = this;
    while (n->parent) n = n->parent;
    return *n;
  }
  const Node& Root() const { return const_cast<Node*>(this)->Root(); }
  double FullDuration() const;   // all loops, without the delay (infinite for endless loops)
  double TotalDuration() const;  // with the delay
  bool TargetAlive() const { return !target || target->alive; }

  // Timeline. MoveTo goes to `time` after the delay; GotoTotal counts the delay too (a sequence's children).
  // Both return false when a callback on the way killed or moved the tween.
  bool MoveTo(double time, Callbacks cb);
  bool GotoTotal(double time, Callbacks cb);
  void Invoke(TweenRef::Slot slot);
  // Removes the tween and everything in it; handles read inactive from here on.
  void Kill(Callbacks cb);
  // Goes silently back to the start, so that a sequence's calls at time 0 run again.
  void Rewind();
  // The loop that `time` falls in.
  int LoopAt(double time) const;

 private:
  bool Forward(int loop) const { return !(loopType == LoopType::Yoyo && loop % 2 == 1); }
  void Startup(Callbacks cb);
  // OnUpdate runs once a move, after its last render, not at the loop ends it passes on the way.
  enum class Render { Passing, Final };
  bool RenderAt(int loop, double inLoop, Callbacks cb, Render render);
  bool RenderSequence(double time, Callbacks cb);
  void EnterLoop(bool forward);
  void MarkFresh();
  void MarkDead();
  float Eased(double t) const;
};

// The system's state behind its header.
struct Impl {
  Impl(uint64_t seed) : rng(seed) {}
  ~Impl();

  std::vector<std::unique_ptr<Node>> nodes;  // every live node, top-level and nested, in creation order
  std::vector<std::unique_ptr<Node>> graveyard;
  Ease defaultEase = Ease::OutQuad;
  EaseShape defaultShape;
  uint64_t rng;

  Node& Create(Node::Kind kind);
  Node& CreateTweener(std::unique_ptr<Driver> driver, float duration);
  // Advances the top-level tweens by a frame, then frees the dead ones.
  void Advance(double gameSeconds, double realSeconds);
  // A number in 0..1 from the shake generator.
  float Random();

  // Bulk control over the top-level tweens that match.
  template <class Match, class Act>
  int ForEach(Match match, Act act) {
    int count = 0;
    const size_t n = nodes.size();
    for (size_t i = 0; i < n; ++i) {
      Node* node = nodes[i].get();
      if (node->dead || node->parent || !match(*node)) continue;
      ++count;
      act(*node);
    }
    return count;
  }
};

// Top-level control, shared by handles and bulk calls.
void Pause(Node& node);
void Play(Node& node);
void Complete(Node& node, Callbacks cb);
void Kill(Node& node, KillMode mode);
void Restart(Node& node);
void Goto(Node& node, double time, Callbacks cb);

}  // namespace eng::tween_detail
