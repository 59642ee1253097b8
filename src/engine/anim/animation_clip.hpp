// A keyframe clip: curves that move named properties of the animated object and its children (found by a
// relative path), and named events at given times. Clips are data, read from an animator controller file and
// shared by every animator that plays them.
#pragma once
#include <string>
#include <vector>

#include "engine/anim/animatable.hpp"
#include "engine/anim/key_ease.hpp"

namespace eng {

struct Keyframe {
  float time = 0;
  float value = 0;
  ClipEase ease = ClipEase::Linear;  // how the value travels to the next key
};

struct AnimationCurve {
  std::string path;       // from the animator's object, "a/b"; empty for the object itself
  std::string component;  // the Animatable to use when several offer the property; empty for any
  std::string property;   // "position.x", "alpha", "active"...
  AnimatableKind kind = AnimatableKind::Float;
  std::vector<Keyframe> keys;  // ascending times, at least one
  int line = 0;                // where the curve is written, for messages

  // The value at `time` (seconds into the clip): the first key's before it, the last key's after it.
  float Sample(float time) const;
};

struct AnimationEventKey {
  float time = 0;
  std::string name;
  int line = 0;
};

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds; 0 for a still pose
  bool loop = false;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEventKey> events;  // ascending times
  int line = 0;
};

}  // namespace eng
