// Events wired in content: a list of bound calls (target component, operation, fixed arguments) that a
// component invokes when something happens, optionally handing over the objects involved (a drop zone passes the
// dropped object). The bindings are written in scene and template files, never in code.
#pragma once
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/handle.hpp"

namespace eng {

class Component;
class Object;

// What the firing side hands over; operations that take objects receive them from here.
struct EventArgs {
  Object* object = nullptr;  // the dropped, dragged or touched object
  int finger = -1;           // the finger (pointer id) involved, when there is one
};

using BoundArg = std::variant<std::monostate, int, float, bool, std::string>;

struct BoundCall {
  Handle<Component> target;
  std::string operation;  // for traces and messages
  BoundArg arg;
  std::function<void(Component&, const BoundArg&, const EventArgs&)> invoke;
};

class Event {
 public:
  void Invoke(const EventArgs& args = {}) const {
    // Copy: a call may rewire or destroy the owner of this event.
    const auto calls = calls_;
    for (const auto& c : calls)
      if (Component* t = c.target.get()) c.invoke(*t, c.arg, args);
    for (const auto& fn : std::vector(listeners_)) fn(args);
  }
  void Bind(BoundCall call) { calls_.push_back(std::move(call)); }
  // Code-side listeners (engine components wiring each other); content uses bindings.
  void AddListener(std::function<void(const EventArgs&)> fn) { listeners_.push_back(std::move(fn)); }
  void Clear() {
    calls_.clear();
    listeners_.clear();
  }
  bool Empty() const { return calls_.empty() && listeners_.empty(); }
  const std::vector<BoundCall>& Calls() const { return calls_; }

 private:
  std::vector<BoundCall> calls_;
  std::vector<std::function<void(const EventArgs&)>> listeners_;
};

}  // namespace eng
