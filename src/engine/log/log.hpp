// The engine log: plain lines with a level, switched on or off as a whole, and handed to listeners (the console,
// the developer tool's trace). Errors of content and of the platform are reported here too.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Log, Warning, Error };

class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(LogLevel::Log, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  // When off, nothing is written (the game's debug switch turns it off in release builds).
  static void SetEnabled(bool enabled);
  static bool Enabled();
  // Replaces the listeners; by default lines go to standard error.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
  static void SetConsole(bool on);
};

}  // namespace eng
