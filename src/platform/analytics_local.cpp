/*
 * Writes analytics events, ad revenue and the crash reporter's start as JSON lines, stamped by the
 * context's clock or with 0 when there is none. An analytics service that is not offline first
 * moves the lines left by an offline run to the sent file, then appends its own there.
 */
#include "platform/analytics_local.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

nlohmann::json ToJson(const EventParameters& parameters) {
  nlohmann::json out = nlohmann::json::object();
  // Each value keeps its own type, so an integer stays an integer in the JSON; a repeated name
  // keeps the last value.
  for (const auto& parameter : parameters)
    std::visit([&](const auto& v) { out[parameter.first] = v; }, parameter.second);
  return out;
}

}  // namespace

LocalAnalytics::LocalAnalytics(LocalContext context) : context_(std::move(context)) {
  if (context_.mode != ServiceMode::Offline) SendPending();
}

void LocalAnalytics::SendPending() {
  std::ifstream in(PendingFile());
  if (!in) return;
  std::string line;
  bool all = true;
  // The append stands left of && so that it runs for every line even after one has failed; a
  // single failure keeps the pending file.
  while (std::getline(in, line))
    if (!line.empty()) all = AppendJsonLine(SentFile(), line) && all;
  in.close();
  if (all) std::filesystem::remove(PendingFile());
}

void LocalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
  if (!collecting_) return;
  const int64_t now = context_.utcMillis ? context_.utcMillis() : 0;
  // With the default 1800 s, a gap of 1,800,000 ms opens a new session and 1,799,999 ms does not.
  // The first event opens session 1.
  if (session_ == 0 || (lastEventUtc_ >= 0 && now - lastEventUtc_ >= int64_t(timeoutSeconds_) * 1000))
    ++session_;
  lastEventUtc_ = now;
  const nlohmann::json line = {
      {"utc", now}, {"session", session_}, {"name", name}, {"params", ToJson(parameters)}};
  AppendJsonLine(context_.mode == ServiceMode::Offline ? PendingFile() : SentFile(), line.dump());
}

void LocalAttribution::ReportAdRevenue(const AdRevenue& revenue) {
  const int64_t now = context_.utcMillis ? context_.utcMillis() : 0;
  const nlohmann::json line = {
      {"utc", now}, {"source", revenue.source}, {"revenue", revenue.revenue}, {"currency", revenue.currency}};
  AppendJsonLine(File(), line.dump());
}

void LocalCrashReporter::Start() {
  if (started_) return;
  started_ = true;
  const int64_t now = context_.utcMillis ? context_.utcMillis() : 0;
  AppendJsonLine(context_.folder / "crash_reports.jsonl",
                 nlohmann::json{{"utc", now}, {"started", true}}.dump());
}

void LocalServiceDependencies::CheckAndFix(std::function<void(DependencyStatus)> done) {
  const DependencyStatus status =
      context_.mode == ServiceMode::Fail ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
  context_.Later([done = std::move(done), status] {
    if (done) done(status);
  });
}

}  // namespace platform
