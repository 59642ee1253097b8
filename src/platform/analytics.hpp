// The analytics service (events the game reports about play) and the attribution service (where ad revenue is
// reported for marketing). A real provider implements these; analytics_local.hpp is the stand-in.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// A parameter's value: a real number, an integer or a text.
using EventValue = std::variant<double, int64_t, std::string>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  // After this long without an event, the next event starts a new session.
  virtual void SetSessionTimeout(int seconds) = 0;
  // Events logged before the service is ready are kept and handed on once it is.
  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

struct AdRevenue {
  std::string source;    // the ad network that served the ad
  double revenue = 0;    // in `currency`
  std::string currency;  // ISO code, "USD"
};

class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace platform
