// The trace: one line per thing that happened that a test or a developer wants to follow (an animation started,
// a sound played, an analytics event, a preference write, an ad, a toast, a screen shown). Sources emit without
// knowing who listens; the developer tool prints the lines as JSON with the time of the game clock.
#pragma once
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class Trace {
 public:
  using Sink = std::function<void(std::string_view kind, std::string_view name, const nlohmann::json& fields)>;

  static bool Active() { return static_cast<bool>(SinkRef()); }
  static void Emit(std::string_view kind, std::string_view name, const nlohmann::json& fields = nlohmann::json::object()) {
    if (auto& s = SinkRef()) s(kind, name, fields);
  }
  static void SetSink(Sink sink) { SinkRef() = std::move(sink); }

 private:
  static Sink& SinkRef() {
    static Sink sink;
    return sink;
  }
};

}  // namespace eng
