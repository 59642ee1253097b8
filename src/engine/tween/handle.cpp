// The handles' side: options, control and sequence building, all forwarding to the node when it is still
// there.
#include <algorithm>
#include <stdexcept>

#include "engine/tween/node.hpp"

namespace eng {

using tween_detail::Node;

// Null once the tween is gone. The methods below test it first, so a call through an old handle
// does nothing or returns a neutral value.
Node* TweenRef::Live() const { return node_.get(); }

bool TweenRef::IsActive() const { return Live() != nullptr; }

// Pausing acts on top-level nodes only, so a nested tween reports the state of its outermost
// sequence.
bool TweenRef::IsPlaying() const {
  const Node* n = Live();
  return n && !n->Root().paused;
}

float TweenRef::Duration() const {
  const Node* n = Live();
  return n ? float(n->duration) : 0.f;
}

// Runs over all loops without the delay, so it can exceed Duration(), which covers one loop.
float TweenRef::Elapsed() const {
  const Node* n = Live();
  return n ? float(n->position) : 0.f;
}

int TweenRef::CompletedLoops() const {
  const Node* n = Live();
  if (!n || !n->rendered) return 0;
  // LoopAt never goes past the last loop: three loops of 2 s at 6 s give 2, so a complete tween
  // reports its loop count instead.
  return n->complete ? n->loops : n->LoopAt(n->position);
}

// This and the controls below ignore a tween inside a sequence, since the sequence alone decides
// its position.
void TweenRef::Pause() const {
  if (Node* n = Live(); n && !n->parent) tween_detail::Pause(*n);
}
void TweenRef::Play() const {
  if (Node* n = Live(); n && !n->parent) tween_detail::Play(*n);
}
// Jumps to the end and then kills the tween. An endless one finishes its current loop: with 2 s
// loops at 5 s it ends at 6 s.
void TweenRef::Complete(Callbacks callbacks) const {
  if (Node* n = Live(); n && !n->parent) tween_detail::Complete(*n, callbacks);
}
void TweenRef::Kill(KillMode mode) const {
  if (Node* n = Live(); n && !n->parent) tween_detail::Kill(*n, mode);
}
// Rewinds without callbacks, waits out the delay again and clears the pause.
void TweenRef::Restart() const {
  if (Node* n = Live(); n && !n->parent) tween_detail::Restart(*n);
}
// `seconds` excludes the delay. Going back rewinds to 0 first and plays forward from there;
// landing on the end kills the tween.
void TweenRef::Goto(float seconds, Callbacks callbacks) const {
  if (Node* n = Live(); n && !n->parent) tween_detail::Goto(*n, seconds, callbacks);
}

WaitAwaiter TweenRef::Done() const {
  Node* n = Live();
  if (!n) return WaitUntil([] { return true; });
  // The flag is shared with the waiter, so it can still be read after the node is freed. Being
  // killed sets it too.
  if (!n->done) n->done = std::make_shared<bool>(false);
  return WaitUntil([d = n->done] { return *d; });
}

namespace {

// Timing shapes a sequence's timeline, which is laid out as items are added.
void RequireTop(const Node& n, const char* what) {
  if (n.parent)
    throw std::logic_error(std::string("set a tween's ") + what + " before adding it to a sequence");
}

}  // namespace

void TweenRef::SetEase(Ease ease, EaseShape shape) {
  if (Node* n = Live()) {
    n->ease = ease;
    n->shape = shape;
    // A custom curve takes precedence over the named ease, so it must be cleared for the new ease
    // to show.
    n->curve = nullptr;
  }
}

void TweenRef::SetEaseCurve(std::function<float(float)> curve) {
  if (Node* n = Live()) n->curve = std::move(curve);
}

void TweenRef::SetLoops(int count, LoopType type) {
  Node* n = Live();
  if (!n) return;
  RequireTop(*n, "loops");
  if (count == 0 || count < -1) throw std::logic_error("a tween loops once or more, or -1 for ever");
  n->loops = count;
  n->loopType = type;
}

void TweenRef::SetDelay(float seconds) {
  Node* n = Live();
  if (!n) return;
  RequireTop(*n, "delay");
  n->delay = std::max(0.f, seconds);
}

void TweenRef::SetId(std::string id) {
  if (Node* n = Live()) n->id = std::move(id);
}

void TweenRef::SetTarget(const Lifetime& target) {
  // Once this token expires, the tween's driver is no longer asked to write.
  if (Node* n = Live()) n->target = target.LifeToken();
}

void TweenRef::SetRealTime() {
  if (Node* n = Live()) n->realTime = true;
}

void TweenRef::SetCallback(Slot slot, std::function<void()> fn) {
  Node* n = Live();
  if (!n) return;
  // Assigning to the slot would destroy the function while it is executing. Other slots may still
  // be changed from inside a callback.
  if (n->invoking & (1u << unsigned(slot)))
    throw std::logic_error("a tween callback cannot replace itself while it runs");
  n->callbacks[size_t(slot)] = std::move(fn);
}

Tween& Tween::Relative() {
  // The driver receives this flag, like those of From and Snapping, once at its first start;
  // setting it later changes nothing, even after Restart.
  if (Node* n = Live()) n->relative = true;
  return *this;
}

Tween& Tween::From() {
  if (Node* n = Live()) n->from = true;
  return *this;
}

Tween& Tween::Snapping() {
  if (Node* n = Live()) n->snapping = true;
  return *this;
}

Tween& Tween::SpeedBased() {
  Node* n = Live();
  if (!n) return *this;
  RequireTop(*n, "speed");
  if (n->IsSequence()) throw std::logic_error("a sequence cannot be speed-based");
  // The duration is now read as a speed and converted at the first start: a distance of 10 at
  // speed 5 lasts 2 s.
  n->speedBased = true;
  return *this;
}

namespace {

void RequireOpen(const Node& seq) {
  if (seq.rendered || seq.started)
    throw std::logic_error("a sequence takes no new items once it has started");
  if (seq.parent) throw std::logic_error("a sequence inside another takes no new items");
}

// Checks everything before Add changes either node. As RequireOpen has already ruled out a parent
// for `seq`, refusing `seq` itself is enough to prevent cycles.
void RequireJoinable(const Node& seq, const Node* child) {
  if (!child) throw std::logic_error("a finished or killed tween cannot join a sequence");
  if (child == &seq || child->parent) throw std::logic_error("a tween belongs to one sequence at most");
  if (child->impl != seq.impl) throw std::logic_error("a tween joins a sequence of its own system only");
  if (child->started || child->rendered)
    throw std::logic_error("a tween that has started cannot join a sequence");
  // Its total length is infinite, and so would the sequence's be.
  if (child->loops < 0) throw std::logic_error("a tween that loops for ever cannot join a sequence");
  // Its length is unknown until it starts, but Add needs it now.
  if (child->speedBased) throw std::logic_error("a speed-based tween cannot join a sequence");
}

}  // namespace

void Sequence::Add(double at, const TweenRef* tween, std::function<void()> fn) {
  Node* seq = Live();
  if (!seq) return;
  RequireOpen(*seq);
  at = std::max(0.0, at);
  tween_detail::SeqItem item;
  item.start = at;
  if (tween) {
    Node* child = tween->Live();
    RequireJoinable(*seq, child);
    child->parent = seq;
    item.child = child;
    // Grows only when the child reaches past the end: 1 s inserted at 2.5 into a 3 s sequence
    // makes 3.5 s.
    seq->duration = std::max(seq->duration, at + child->TotalDuration());
    // Callbacks leave this alone, so Join lines up with the last tween added.
    seq->lastInsert = at;
  } else {
    item.call = std::move(fn);
    seq->duration = std::max(seq->duration, at);
  }
  // Items with equal starts keep the order in which they were added, which is also their playing
  // order.
  auto pos = std::upper_bound(seq->items.begin(), seq->items.end(), at,
                              [](double t, const tween_detail::SeqItem& i) { return t < i.start; });
  seq->items.insert(pos, std::move(item));
}

Sequence& Sequence::Append(const TweenRef& tween) {
  if (Node* seq = Live()) Add(seq->duration, &tween, {});
  return *this;
}

Sequence& Sequence::Join(const TweenRef& tween) {
  // With A lasting 2 s and B appended after it, a joined C starts at 2 s beside B.
  if (Node* seq = Live()) Add(seq->lastInsert, &tween, {});
  return *this;
}

Sequence& Sequence::Insert(float at, const TweenRef& tween) {
  Add(at, &tween, {});
  return *this;
}

Sequence& Sequence::Prepend(const TweenRef& tween) {
  Node* seq = Live();
  if (!seq) return *this;
  RequireOpen(*seq);
  // Checked before the shift below, so that a refused tween leaves the timeline as it was.
  RequireJoinable(*seq, tween.Live());
  PrependInterval(float(tween.Live()->TotalDuration()));
  Add(0, &tween, {});
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  Node* seq = Live();
  if (!seq) return *this;
  RequireOpen(*seq);
  // Only the end moves, so the gap appears before the next appended item; negative intervals count
  // as 0.
  seq->duration += std::max(0.f, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  Node* seq = Live();
  if (!seq) return *this;
  RequireOpen(*seq);
  const double shift = std::max(0.f, seconds);
  // Moving every start by the same amount keeps the items sorted, and `lastInsert` moves along so
  // that Join still finds its tween.
  for (auto& item : seq->items) item.start += shift;
  seq->duration += shift;
  seq->lastInsert += shift;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  // Takes no time: a tween appended next starts at the same moment, after this call in order.
  if (Node* seq = Live()) Add(seq->duration, nullptr, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  Add(at, nullptr, std::move(fn));
  return *this;
}

}  // namespace eng
