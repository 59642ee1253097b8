// Stands in for the analytics sender until the services land: every event becomes an `analytics` trace line.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/log/trace.hpp"

class AnalyticsEvents {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  static AnalyticsEvents& intance() {
    static AnalyticsEvents one;
    return one;
  }
  void LogEvent(const std::string& name, const Parameters& parameters = {}) {
    nlohmann::json fields = nlohmann::json::object();
    for (const auto& [k, v] : parameters) fields[k] = v;
    eng::Trace::Emit("analytics", name, fields);
  }
};
