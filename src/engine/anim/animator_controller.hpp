// An animator controller: the clips of one animated thing, the states that play them, the state it starts in
// and whether it runs on game time or real time. Written as YAML:
//
//   default: Idle              # optional: played whenever the animator is enabled
//   updateMode: unscaled       # normal (game time, the default) or unscaled (real time)
//   states:                    # optional: without it every clip is a state of its own name
//     Show: {clip: show, next: Idle}   # `next` follows when a clip that does not loop ends
//     Idle: {clip: idle, speed: 1}
//   clips:
//     show:
//       length: 0.4            # optional: the last key or event time
//       loop: false
//       curves:
//         - {path: Panel, property: scale.x, keys: [[0, 0.6, outBack], [0.4, 1]]}
//         - {path: Panel, component: CanvasGroup, property: alpha, keys: [[0, 0], [0.2, 1]]}
//         - {path: Glow, property: color, keys: [[0, "#FFFFFF00"], [0.4, "#FFC93C"]]}
//         - {path: Badge, property: active, keys: [[0, false], [0.2, true]]}
//       events:
//         - {time: 0.4, name: Opened}
//
// A key is [time, value] or [time, value, ease]; the ease shapes the way to the next key (linear by default).
// Bool values are held from key to key. Every fault is a ContentError at its line.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"

namespace eng {

class Value;

enum class AnimatorUpdateMode {
  Normal,    // game time: follows the time scale
  Unscaled,  // real time: runs on while the game is paused
};

struct AnimatorState {
  std::string name;
  int clip = 0;  // index into the controller's clips
  float speed = 1;
  std::string next;  // state that follows when a clip that does not loop ends; empty to hold the last pose
  int line = 0;
};

struct AnimatorController {
  std::string file;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::string defaultState;  // empty: the animator waits for PlayState
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  const AnimatorState* FindState(std::string_view name) const;
  const AnimationClip* FindClip(std::string_view name) const;
};

// Throws ContentError for anything malformed: unknown keys, unsorted keys, a state naming a missing clip...
AnimatorController ReadAnimatorController(const Value& document);
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::filesystem::path& file);

}  // namespace eng
