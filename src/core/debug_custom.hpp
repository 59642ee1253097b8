// The game's own log: writes through the engine log only while the debug switch is on.
#pragma once
#include <fmt/format.h>

#include <string_view>

struct DebugCustom {
  static inline bool isActionDebug = false;

  static void SetAction(bool isAction) { isActionDebug = isAction; }
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  template <class... Args>
  static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    if (isActionDebug) Log(fmt::format(format, std::forward<Args>(args)...));
  }
};
