// The analytics platform on this machine, with no network. Events become JSON lines appended to
// analytics.jsonl in the profile folder, numbered by session; offline they wait in analytics.pending.jsonl
// and are sent on the next launch that is online. Ad revenue goes to attribution.jsonl, the crash reporter
// notes its start in crash_reports.jsonl, and the dependency check answers after a moment (after seconds when
// slow; "fail" makes it report the platform unavailable).
#pragma once
#include <cstdint>
#include <filesystem>

#include "platform/analytics.hpp"
#include "platform/crash_reporting.hpp"
#include "platform/local_context.hpp"
#include "platform/service_dependencies.hpp"

namespace platform {

class LocalAnalytics : public Analytics {
 public:
  explicit LocalAnalytics(LocalContext context);
  void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
  void SetSessionTimeout(int seconds) override { timeoutSeconds_ = seconds; }
  void LogEvent(const std::string& name, const EventParameters& parameters) override;

  std::filesystem::path SentFile() const { return context_.folder / "analytics.jsonl"; }
  std::filesystem::path PendingFile() const { return context_.folder / "analytics.pending.jsonl"; }
  int Session() const { return session_; }

 private:
  void SendPending();
  LocalContext context_;
  bool collecting_ = true;
  int timeoutSeconds_ = 30 * 60;
  int session_ = 0;
  int64_t lastEventUtc_ = -1;
};

class LocalAttribution : public Attribution {
 public:
  explicit LocalAttribution(LocalContext context) : context_(std::move(context)) {}
  void ReportAdRevenue(const AdRevenue& revenue) override;
  std::filesystem::path File() const { return context_.folder / "attribution.jsonl"; }

 private:
  LocalContext context_;
};

class LocalCrashReporter : public CrashReporter {
 public:
  explicit LocalCrashReporter(LocalContext context) : context_(std::move(context)) {}
  void Start() override;
  bool Started() const override { return started_; }

 private:
  LocalContext context_;
  bool started_ = false;
};

class LocalServiceDependencies : public ServiceDependencies {
 public:
  explicit LocalServiceDependencies(LocalContext context) : context_(std::move(context)) {}
  void CheckAndFix(std::function<void(DependencyStatus)> done) override;

 private:
  LocalContext context_;
};

}  // namespace platform
