// What every local stand-in of an outside service is given: the folder it keeps its files in (the profile
// folder), how it should behave, the queue it answers on, and the calendar of the running game.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/main_queue.hpp"

namespace platform {

// ok: works; fail: the service answers with errors; slow: it answers after seconds; offline: no network.
enum class ServiceMode { Ok, Fail, Slow, Offline };

// Reads "ok", "fail", "slow" or "offline"; anything else throws std::invalid_argument naming the service.
ServiceMode ParseServiceMode(const std::string& service, const std::string& text);
const char* ServiceModeName(ServiceMode mode);

struct LocalContext {
  std::filesystem::path folder;
  ServiceMode mode = ServiceMode::Ok;
  MainQueue* queue = nullptr;
  std::function<int64_t()> utcMillis;              // now, milliseconds since the Unix epoch
  std::function<int(int64_t)> localOffsetMinutes;  // local time minus UTC at a UTC instant (ms)

  // How long the stand-in takes to answer: a moment, or seconds when it plays a slow network.
  double AnswerDelay() const { return mode == ServiceMode::Slow ? kSlowSeconds : kQuickSeconds; }
  void Later(std::function<void()> call) const;
  static constexpr double kQuickSeconds = 0.1;
  static constexpr double kSlowSeconds = 3.0;
};

// Appends one JSON value as a line to a file, creating the folder when needed. Returns false (and writes
// nothing) when the file cannot be opened.
bool AppendJsonLine(const std::filesystem::path& file, const std::string& line);

}  // namespace platform
