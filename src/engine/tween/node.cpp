#include "engine/tween/node.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace eng::tween_detail {
namespace {

// Frame times add up in floats; a tween this close to a boundary counts as on it, so that thirty steps of
// 1/60 s finish a half-second tween on the thirtieth step.
constexpr double kEpsilon = 1e-5;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Runs a callback slot and clears its running mark even when the callback throws.
struct Invoking {
  Node& node;
  unsigned bit;
  Invoking(Node& n, unsigned b) : node(n), bit(b) { node.invoking |= bit; }
  ~Invoking() { node.invoking &= ~bit; }
};

}  // namespace

double Node::FullDuration() const { return loops < 0 ? kInfinity : duration * loops; }
double Node::TotalDuration() const { return delay + FullDuration(); }

float Node::Eased(double t) const {
  if (curve) return curve(float(t));
  return EaseValue(ease, float(t), shape);
}

int Node::LoopAt(double time) const {
  if (duration <= 0) return loops < 0 ? 0 : loops - 1;
  int loop = int(std::floor(time / duration + kEpsilon));
  if (loops >= 0 && loop >= loops) loop = loops - 1;
  return loop < 0 ? 0 : loop;
}

void Node::Invoke(TweenRef::Slot slot) {
  auto& fn = callbacks[size_t(slot)];
  if (!fn) return;
  Invoking guard(*this, 1u << unsigned(slot));
  fn();
}

void Node::Startup(Callbacks cb) {
  started = true;
  if (driver) {
    driver->Start({relative, from, snapping});
    if (speedBased) duration = duration > 0 ? driver->Distance() / duration : 0;
  }
  if (cb == Callbacks::Fire) Invoke(TweenRef::Slot::Start);
}

bool Node::MoveTo(double time, Callbacks cb) {
  Node& root = Root();
  const unsigned epochAtStart = root.epoch;
  const auto interrupted = [&] { return dead || root.epoch != epochAtStart; };
  if (!started) {
    Startup(cb);
    if (interrupted()) return false;
  }
  const double full = FullDuration();
  time = std::max(time, 0.0);
  if (time >= full - kEpsilon) time = full;
  if (rendered && time == position) return true;

  const bool forward = !rendered || time >= position;
  int loop = rendered ? LoopAt(position) : 0;
  const int last = LoopAt(time);
  // Cross the loop boundaries one at a time, so that each loop ends where it should and its callbacks run.
  while (forward ? loop < last : loop > last) {
    position = forward ? (loop + 1) * duration : loop * duration;
    if (!RenderAt(loop, forward ? duration : 0, cb, Render::Passing) || interrupted()) return false;
    if (forward && cb == Callbacks::Fire) {
      Invoke(TweenRef::Slot::StepComplete);
      if (interrupted()) return false;
    }
    loop += forward ? 1 : -1;
    EnterLoop(forward);
  }
  position = time;
  if (!RenderAt(last, time - last * duration, cb, Render::Final) || interrupted()) return false;

  const bool atEnd = time == full;
  if (atEnd && !complete) {
    complete = true;
    if (cb == Callbacks::Fire) {
      Invoke(TweenRef::Slot::StepComplete);
      if (interrupted()) return false;
      Invoke(TweenRef::Slot::Complete);
      if (interrupted()) return false;
    }
    if (parent && done) *done = true;
  } else if (!atEnd) {
    complete = false;
  }
  return true;
}

bool Node::GotoTotal(double time, Callbacks cb) {
  if (time < delay) return rendered ? MoveTo(0, cb) : true;
  return MoveTo(time - delay, cb);
}

bool Node::RenderAt(int loop, double inLoop, Callbacks cb, Render render) {
  const Node& root = Root();
  const unsigned epochAtStart = root.epoch;
  rendered = true;
  const bool fwd = Forward(loop);
  const double local = fwd ? inLoop : duration - inLoop;
  const double t = duration > 0 ? local / duration : (fwd ? 1 : 0);
  const float e = Eased(t);
  if (IsSequence()) {
    if (!RenderSequence(double(e) * duration, cb)) return false;
  } else if (TargetAlive()) {
    driver->Apply(e, loopType == LoopType::Incremental ? loop : 0);
  }
  if (cb == Callbacks::Fire && render == Render::Final) Invoke(TweenRef::Slot::Update);
  return !dead && root.epoch == epochAtStart;
}

bool Node::RenderSequence(double time, Callbacks cb) {
  const Node& root = Root();
  const unsigned epochAtStart = root.epoch;
  const auto interrupted = [&] { return dead || root.epoch != epochAtStart; };
  const double before = seqTime;
  const bool fire = cb == Callbacks::Fire;
  if (time >= before) {
    // Forward, in start order, so that a later tween of the same value starts from where the earlier one
    // ended.
    for (size_t i = 0; i < items.size(); ++i) {
      SeqItem& item = items[i];
      if (item.child) {
        if (!item.child->rendered && time < item.start) continue;
        if (!item.child->GotoTotal(time - item.start, cb) || interrupted()) return false;
      } else if (fire && before < item.start && item.start <= time) {
        seqTime = item.start;
        item.call();
        if (interrupted()) return false;
      }
    }
  } else {
    // Backward, in reverse order, so that the earliest tween of a value has the last word at the start.
    for (size_t i = items.size(); i-- > 0;) {
      SeqItem& item = items[i];
      if (item.child) {
        if (!item.child->rendered) continue;
        if (!item.child->GotoTotal(time - item.start, cb) || interrupted()) return false;
      } else if (fire && time <= item.start && item.start < before) {
        seqTime = item.start;
        item.call();
        if (interrupted()) return false;
      }
    }
  }
  seqTime = time;
  return true;
}

void Node::EnterLoop(bool forward) {
  if (!IsSequence() || loopType == LoopType::Yoyo) return;
  // A restarting sequence jumps silently to the other end of its timeline, where the next pass begins.
  if (forward) {
    RenderSequence(0, Callbacks::Skip);
    MarkFresh();
  } else {
    RenderSequence(duration, Callbacks::Skip);
    seqTime = duration + 1;
  }
}

void Node::MarkFresh() {
  if (!IsSequence()) return;
  seqTime = -1;
  for (auto& item : items)
    if (item.child) item.child->MarkFresh();
}

void Node::Rewind() {
  if (!rendered) return;
  if (position > 0) MoveTo(0, Callbacks::Skip);
  MarkFresh();
  complete = false;
}

void Node::MarkDead() {
  dead = true;
  Expire();
  if (done) *done = true;
  for (auto& item : items)
    if (item.child) item.child->MarkDead();
}

void Node::Kill(Callbacks cb) {
  if (dead) return;
  MarkDead();
  if (cb == Callbacks::Fire) Invoke(TweenRef::Slot::Kill);
}

void Pause(Node& node) { node.paused = true; }
void Play(Node& node) { node.paused = false; }

void Complete(Node& node, Callbacks cb) {
  if (node.dead) return;
  ++node.epoch;
  node.delayElapsed = node.delay;
  // An endless tween ends with the loop it is in.
  if (node.loops < 0) node.loops = node.rendered ? node.LoopAt(node.position) + 1 : 1;
  if (node.MoveTo(node.FullDuration(), cb) && node.complete) node.Kill(cb);
}

void Kill(Node& node, KillMode mode) {
  if (mode == KillMode::Complete) {
    Complete(node, Callbacks::Fire);
    if (node.dead) return;
  }
  node.Kill(Callbacks::Fire);
}

void Restart(Node& node) {
  if (node.dead) return;
  ++node.epoch;
  node.Rewind();
  node.delayElapsed = 0;
  node.paused = false;
}

void Goto(Node& node, double time, Callbacks cb) {
  if (node.dead) return;
  ++node.epoch;
  const unsigned epoch = node.epoch;
  node.delayElapsed = node.delay;
  if (node.rendered && time < node.position) node.Rewind();
  if (!node.MoveTo(time, cb) || node.dead || node.epoch != epoch) return;
  if (node.complete) node.Kill(cb);
}

}  // namespace eng::tween_detail
