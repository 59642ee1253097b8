// The check that the analytics platform's services (crash reporting, analytics, remote settings, push
// messaging) can run on this device, fixing what it can first. It answers later, on the main thread.
#pragma once
#include <functional>

namespace platform {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdateRequired,
  UnavailableOther,
};

const char* DependencyStatusName(DependencyStatus status);

class ServiceDependencies {
 public:
  virtual ~ServiceDependencies() = default;
  virtual void CheckAndFix(std::function<void(DependencyStatus)> done) = 0;
};

}  // namespace platform
