// How content names an animator's controller (a file below the asset root, read once and shared) and binds
// operations to its clip events by name:
//   - Animator: { controller: ui/panel.anim.yaml, events: { Hidden: [{target: ., call: Screen.OnHidden}] } }
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/anim/animator_controller.hpp"
#include "engine/assets/codec.hpp"

namespace eng {

template <>
struct Codec<std::shared_ptr<const AnimatorController>> {
  static void Read(const Value& v, std::shared_ptr<const AnimatorController>& out, BuildContext& ctx);
};

template <>
struct Codec<std::map<std::string, Event, std::less<>>> {
  static void Read(const Value& v, std::map<std::string, Event, std::less<>>& out, BuildContext& ctx);
};

}  // namespace eng
