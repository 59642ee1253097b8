/*
 * Plays controller states by sampling clip curves into properties and firing clip events.
 * PlayState and Advance begin with Sync, which drops the state and bindings once the public
 * controller has changed. Enter records a state and applies its pose at once; from then on Advance
 * moves the time, writes the pose, fires the events passed and may enter the following state.
 * Setters and event handlers can call back into the animator, so Enter raises entered_ to let
 * loops already running see that their state has been replaced.
 */
#include "engine/anim/animator.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/anim/animator_system.hpp"
#include "engine/assets/content_error.hpp"
#include "engine/scene/world.hpp"

namespace eng {

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
  controller = std::move(c);
  Sync();
  // While disabled nothing is played here; OnEnable starts the default state later.
  if (controller_ && IsActiveAndEnabled() && !controller_->defaultState.empty())
    PlayState(controller_->defaultState);
}

// state_ and the bindings point into the old controller's data, which controller_ keeps alive
// until this swap, so they are dropped together with it. The update mode is taken from the new
// controller and replaces one set earlier through SetUpdateMode.
void Animator::Sync() {
  if (controller_ == controller) return;
  controller_ = controller;
  const size_t clips = controller_ ? controller_->clips.size() : 0;
  bindings_.assign(clips, {});
  bound_.assign(clips, false);
  state_ = nullptr;
  stateName_.clear();
  time_ = 0;
  if (controller_) updateMode_ = controller_->updateMode;
}

void Animator::OnEnable() {
  // Enabling can happen many times, but the system must hold this animator once.
  if (!registered_) {
    GetWorld().Get<AnimatorSystem>().Register(*this);
    registered_ = true;
  }
  Sync();
  if (controller_ && !controller_->defaultState.empty()) PlayState(controller_->defaultState);
}

const AnimatorState& Animator::StateOrThrow(std::string_view state) const {
  if (!controller_)
    throw ContentError(
        "", 0, std::string(state),
        fmt::format("the animator of '{}' has no controller to play '{}'", GetObject().Path(), state));
  if (const AnimatorState* s = controller_->FindState(state)) return *s;
  throw ContentError(controller_->file, 0, std::string(state),
                     fmt::format("no state '{}' (asked for by '{}'; states: {})", state, GetObject().Path(),
                                 fmt::join(StateNames(), ", ")));
}

void Animator::PlayState(std::string_view state, int layer, float normalizedTime) {
  if (layer != 0) throw std::logic_error(fmt::format("animators have one layer; asked for layer {}", layer));
  Sync();
  const AnimatorState& s = StateOrThrow(state);
  // Turns the fraction into seconds: 0.5 of a 2 s clip starts at 1 s. Negative fractions start at
  // 0.
  Enter(s, double(std::max(0.f, normalizedTime)) * controller_->clips[size_t(s.clip)].length);
}

// Asks the public controller, so the answer already fits one that was just assigned and not yet
// taken up by Sync.
bool Animator::HasState(std::string_view state) const { return controller && controller->FindState(state); }

std::vector<std::string> Animator::StateNames() const {
  std::vector<std::string> names;
  if (controller)
    for (const auto& s : controller->states) names.push_back(s.name);
  return names;
}

float Animator::ClipLength(std::string_view clip) const {
  const AnimationClip* c = controller ? controller->FindClip(clip) : nullptr;
  return c ? c->length : 0.f;
}

bool Animator::HasClip(std::string_view clip) const { return controller && controller->FindClip(clip); }

std::vector<std::string> Animator::ClipNames() const {
  std::vector<std::string> names;
  if (controller)
    for (const auto& c : controller->clips) names.push_back(c.name);
  return names;
}

float Animator::NormalizedTime() const {
  if (!state_) return 0;
  const AnimationClip& clip = controller_->clips[size_t(state_->clip)];
  // A still pose has no length to divide by and counts as finished.
  if (clip.length <= 0) return 1;
  const double n = time_ / clip.length;
  // At 3 s into a 2 s clip a loop reports 1.5, a single run 1.
  return float(clip.loop ? n : std::min(n, 1.0));
}

// The counter and fresh_ are set before the pose is applied, because a setter in ApplyPose may
// enter yet another state, whose values must then stand.
void Animator::Enter(const AnimatorState& state, double time) {
  state_ = &state;
  stateName_ = state.name;
  time_ = time;
  fresh_ = true;
  ++entered_;
  ApplyPose();
}

// Resolves a clip's curves to live properties on its first play and keeps them for later plays.
// The result is stored only when every curve has resolved, so after an error the next play tries
// again.
const std::vector<Animator::Binding>& Animator::Bind(int clipIndex) {
  const size_t i = size_t(clipIndex);
  if (bound_[i]) return bindings_[i];
  const AnimationClip& clip = controller_->clips[i];
  std::vector<Binding> made;
  for (const AnimationCurve& curve : clip.curves) {
    Object* target = curve.path.empty() ? &GetObject() : GetObject().Find(curve.path);
    if (!target)
      throw ContentError(controller_->file, curve.line, curve.path,
                         fmt::format("clip '{}' animates '{}', which '{}' does not have", clip.name,
                                     curve.path, GetObject().Path()));
    PropertyLookup lookup = FindAnimatableProperty(*target, curve.component, curve.property);
    if (!lookup.found)
      throw ContentError(controller_->file, curve.line, curve.property,
                         fmt::format("clip '{}': {}", clip.name, lookup.problem));
    // Only this direction is refused: on/off keys may drive a number, but interpolated keys may
    // not drive an on/off property.
    if (lookup.found->property.kind == AnimatableKind::Bool && curve.kind != AnimatableKind::Bool)
      throw ContentError(controller_->file, curve.line, curve.property,
                         fmt::format("clip '{}': '{}' is on or off; its keys must be true or false",
                                     clip.name, curve.property));
    // Remembers whether there was an owner at all. Later an empty owner handle alone could not
    // tell a destroyed component from a value of the object itself.
    const bool onComponent = bool(lookup.found->owner);
    made.push_back({Handle<Object>(target), lookup.found->owner, onComponent,
                    std::move(lookup.found->property), &curve});
  }
  bindings_[i] = std::move(made);
  bound_[i] = true;
  return bindings_[i];
}

void Animator::ApplyPose() {
  const AnimationClip& clip = controller_->clips[size_t(state_->clip)];
  float t = float(time_);
  // Wraps the ever-growing time into the clip: 5 s into a 2 s loop samples at 1 s.
  if (clip.loop && clip.length > 0) t = float(std::fmod(time_, double(clip.length)));
  if (!clip.loop) t = std::min(t, clip.length);
  const size_t index = size_t(state_->clip);
  Bind(state_->clip);
  // Setting "active" runs handlers, which may play another state here or end this animator: then this pose
  // is no longer wanted.
  const unsigned token = entered_;
  // Sync does not raise entered_, so a swap to a controller without a default state shows only in
  // this pointer.
  const AnimatorController* playing = controller_.get();
  for (size_t i = 0; i < bindings_[index].size(); ++i) {
    const Binding& b = bindings_[index][i];
    if (!b.object || (b.onComponent && !b.owner)) continue;  // its target is gone: nothing to move
    b.property.set(b.curve->Sample(t));
    if (!Alive() || entered_ != token || controller_.get() != playing) return;
  }
}

void Animator::Advance(float gameSeconds, float realSeconds) {
  Sync();
  if (!state_) return;
  const AnimationClip& clip = controller_->clips[size_t(state_->clip)];
  // The animator's and the state's speeds multiply: 0.5 and 2 give normal pace.
  const float dt =
      (updateMode_ == AnimatorUpdateMode::Unscaled ? realSeconds : gameSeconds) * speed * state_->speed;
  const double from = time_;
  // Time never runs backwards; a negative speed holds the pose.
  double to = time_ + std::max(0.f, dt);
  if (!clip.loop) to = std::min(to, double(clip.length));
  const bool includeFrom = fresh_;
  // Cleared before anything below can call Enter, which sets it again for the new state's own
  // start.
  fresh_ = false;
  time_ = to;
  ApplyPose();
  // Events come after the pose, so handlers see the object as it looks at this time.
  if (!FireEvents(from, to, includeFrom)) return;
  // The following state starts at 0 and time beyond the clip's end is dropped. A still pose moves
  // on in its first frame.
  if (!clip.loop && to >= clip.length && !state_->next.empty()) Enter(StateOrThrow(state_->next), 0);
}

// Covers the times after `from` up to and including `to`, so an event on a frame boundary fires
// once; `from` itself counts only in a state's first frame.
bool Animator::FireEvents(double from, double to, bool includeFrom) {
  const AnimationClip& clip = controller_->clips[size_t(state_->clip)];
  if (clip.events.empty()) return true;
  const unsigned token = entered_;
  const bool repeats = clip.loop && clip.length > 0;
  const double length = clip.length;
  // A long frame can span several runs. With a 2 s loop going from 1.5 to 4.5, runs 0 to 2 are
  // searched, and an event at 0.5 fires for 2.5 and 4.5.
  const long firstRun = repeats ? long(std::floor(from / length)) : 0;
  const long lastRun = repeats ? long(std::floor(to / length)) : 0;
  for (long run = firstRun; run <= lastRun; ++run)
    for (const AnimationEventKey& e : clip.events) {
      const double t = e.time + double(run) * length;
      if (t > to || t < from || (t == from && !includeFrom)) continue;
      auto it = events.find(e.name);
      if (it == events.end() || it->second.Empty())
        throw ContentError(controller_->file, e.line, e.name,
                           fmt::format("clip '{}' fires '{}', but the animator of '{}' binds nothing to it",
                                       clip.name, e.name, GetObject().Path()));
      it->second.Invoke(EventArgs{&GetObject()});
      // The remaining events belong to a state that is no longer playing. Returning false also
      // keeps Advance from entering the following state over the handler's choice.
      if (!Alive() || entered_ != token || !IsActiveAndEnabled()) return false;
    }
  return true;
}

}  // namespace eng
