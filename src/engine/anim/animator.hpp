// The keyframe animator: plays the states of an animator controller on its object and the children the clips
// name, on game time or real time, and fires the clips' named events through content-bound Events. Screens
// use it for their "Show" and "Hide", toasts and buttons for their little motions. It advances only while it
// is enabled on an active object; each time it is enabled it starts over in the controller's default state.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/anim/property_lookup.hpp"
#include "engine/assets/event.hpp"
#include "engine/scene/component.hpp"

namespace eng {

class Animator : public Component {
 public:
  // Set in content (or through SetController); a change takes effect at the next play or frame.
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1;
  // Fired by clip events of each name; content binds operations here, code may add listeners.
  std::map<std::string, Event, std::less<>> events;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return controller.get(); }

  // Starts a state from a point of its clip (0 = the start, 1 = the end). Only layer 0 exists. An unknown
  // state is a ContentError naming the controller file: a misspelt state would otherwise stall a screen.
  void PlayState(std::string_view state, int layer = 0, float normalizedTime = 0);
  bool HasState(std::string_view state) const;
  std::vector<std::string> StateNames() const;

  // Seconds of the clip of that name; 0 when there is none (callers that need it check HasClip or ClipNames).
  float ClipLength(std::string_view clip) const;
  bool HasClip(std::string_view clip) const;
  std::vector<std::string> ClipNames() const;

  // The playing state: its name (empty before the first), and how far its clip is (1 = one run; a looping
  // clip counts on past 1, a clip that does not loop stops there).
  const std::string& CurrentStateName() const { return stateName_; }
  bool IsInState(std::string_view state) const { return stateName_ == state; }
  float NormalizedTime() const;

  float Speed() const { return speed; }
  void SetSpeed(float s) { speed = s; }
  AnimatorUpdateMode UpdateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

  Event& EventNamed(const std::string& name) { return events[name]; }
  // For content: plays a state from its start.
  void Play(const std::string& state) { PlayState(state); }

  // One frame; the animator system calls it with the frame's game and real seconds.
  void Advance(float gameSeconds, float realSeconds);

 protected:
  void OnEnable() override;

 private:
  struct Binding {
    Handle<Object> object;
    Handle<Component> owner;
    bool onComponent = false;  // false: one of the object's own values
    AnimatableProperty property;
    const AnimationCurve* curve = nullptr;
  };

  // Takes up a controller that was set or changed since the last look.
  void Sync();
  const AnimatorState& StateOrThrow(std::string_view state) const;
  void Enter(const AnimatorState& state, double time);
  const std::vector<Binding>& Bind(int clipIndex);
  void ApplyPose();
  // Fires the events between the two clip times; false when an event changed the state or ended the animator.
  bool FireEvents(double from, double to, bool includeFrom);

  std::shared_ptr<const AnimatorController> controller_;  // the one the bindings and state belong to
  std::vector<std::vector<Binding>> bindings_;            // by clip, made the first time a clip plays
  std::vector<bool> bound_;
  const AnimatorState* state_ = nullptr;
  std::string stateName_;
  double time_ = 0;     // seconds into the state; a looping clip keeps counting
  bool fresh_ = false;  // entered since the last frame: events at the start time are still due
  unsigned entered_ = 0;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  bool registered_ = false;
};

}  // namespace eng
