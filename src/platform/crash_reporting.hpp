// The crash reporter: once started, it records what happened when the app ends abnormally.
#pragma once

namespace platform {

class CrashReporter {
 public:
  virtual ~CrashReporter() = default;
  virtual void Start() = 0;
  virtual bool Started() const = 0;
};

}  // namespace platform
