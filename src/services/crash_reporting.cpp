/*
 * Starts the platform's crash reporter on request and throws when the world provides none;
 * serviceInitialized turns true only after the reporter's Start has returned.
 */
#include "services/crash_reporting.hpp"

#include "engine/assets/type_registry.hpp"
#include "platform/crash_reporting.hpp"

namespace {
const bool registered = eng::RegisterComponent<CrashReporting>("CrashReporting", [](auto&) {});
}  // namespace

void CrashReporting::InitializeService() {
  auto* reporter = GetWorld().FindService<platform::CrashReporter>();
  if (!reporter) throw std::logic_error("CrashReporting: the app provides no crash reporter");
  reporter->Start();
  serviceInitialized = true;
}
