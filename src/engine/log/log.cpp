/*
 * Sends each line to standard error and then to the listeners, with one shared state behind the
 * static methods.
 */
#include "engine/log/log.hpp"

#include <cstdio>
#include <utility>

namespace eng {

namespace {
struct LogState {
  bool enabled = true;
  bool console = true;
  int nextId = 0;
  std::vector<std::pair<int, Log::Listener>> listeners;
};
// Built on first use, so static initialisers in other units can log.
LogState& State() {
  static LogState s;
  return s;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  if (!s.enabled) return;
  if (s.console) {
    const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // The precision bounds the read, as a string_view need not end in a null.
    std::fprintf(stderr, "%s%.*s\n", tag, int(text.size()), text.data());
  }
  // Iterates over a copy, so a listener may add or remove listeners while it runs.
  for (auto& [id, fn] : std::vector(s.listeners)) fn(level, text);
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::Enabled() { return State().enabled; }
void Log::SetConsole(bool on) { State().console = on; }

int Log::AddListener(Listener listener) {
  auto& s = State();
  s.listeners.emplace_back(++s.nextId, std::move(listener));
  return s.nextId;
}

void Log::RemoveListener(int id) { std::erase_if(State().listeners, [id](const auto& p) { return p.first == id; }); }

}  // namespace eng
