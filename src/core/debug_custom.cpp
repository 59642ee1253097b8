/*
 * Each severity tests the shared switch itself; a message that arrives while it is off is dropped,
 * not queued.
 */
#include "core/debug_custom.hpp"

#include "engine/log/log.hpp"

void DebugCustom::Log(std::string_view text) {
  if (isActionDebug) eng::Log::Info(text);
}
void DebugCustom::LogWarning(std::string_view text) {
  if (isActionDebug) eng::Log::Warning(text);
}
void DebugCustom::LogError(std::string_view text) {
  if (isActionDebug) eng::Log::Error(text);
}
