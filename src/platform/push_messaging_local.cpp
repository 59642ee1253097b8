/*
 * Plays the push service with files: requests are answered through the queue, while messages come
 * from an inbox file polled by Advance. A topic joins topics_ only when its subscription is
 * answered, and the inbox stays unread until there is at least one. ReadInbox then takes the whole
 * file, has ParseMessage judge each line, logs it, and calls the message handler for those
 * addressed to this device.
 */
#include "platform/push_messaging_local.hpp"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

namespace platform {

namespace {

// A missing file and one that holds no JSON object both give an empty object, so callers can look
// up and add keys without further checks.
nlohmann::json ReadState(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return nlohmann::json::object();
  auto state = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  return state.is_object() ? state : nlohmann::json::object();
}

std::string Text(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::string LocalPushMessaging::Token() {
  auto state = ReadState(StateFile());
  if (!state.contains("token")) {
    // Made once per profile from the moment of registration, so that it stays the same on every launch.
    const int64_t now = context_.utcMillis ? context_.utcMillis() : 0;
    // The unsigned product wraps at 64 bits and is padded to 16 hex digits: a clock at 0 gives
    // "local-" and sixteen zeros, a clock at 1 gives "local-9e3779b97f4a7c15".
    state["token"] = fmt::format("local-{:016x}", uint64_t(now) * 0x9E3779B97F4A7C15ull);
    std::ofstream(StateFile()) << state.dump() << '\n';
  }
  return state["token"].get<std::string>();
}

void LocalPushMessaging::SetTokenHandler(TokenHandler handler) {
  onToken_ = std::move(handler);
  if (!onToken_ || context_.mode == ServiceMode::Offline || context_.mode == ServiceMode::Fail) return;
  context_.Later([this] {
    // Checked again because the handler may have been cleared or replaced during the delay; the
    // one set at that moment gets the token.
    if (onToken_) onToken_("local", Token());
  });
}

void LocalPushMessaging::SubscribeAsync(const std::string& topic, TaskCallback done) {
  TaskResult result;
  if (context_.mode == ServiceMode::Offline) result = TaskResult::Fault("", "no network connection");
  if (context_.mode == ServiceMode::Fail)
    result = TaskResult::Fault("InvalidArgument", "the topic was refused");
  context_.Later([this, topic, result, done = std::move(done)] {
    if (result.status == TaskStatus::Completed) topics_.insert(topic);
    if (done) done(result);
  });
}

void LocalPushMessaging::RequestPermissionAsync(TaskCallback done) {
  // Asking needs no network; the answer is kept, as the system keeps it.
  TaskResult result;
  if (context_.mode == ServiceMode::Fail)
    result = TaskResult::Fault("Unknown", "the permission request failed");
  context_.Later([this, result, done = std::move(done)] {
    if (result.status == TaskStatus::Completed) {
      // The state is read afresh and written back whole, so that a token already in the file
      // survives.
      auto state = ReadState(StateFile());
      state["permission"] = "granted";
      std::ofstream(StateFile()) << state.dump() << '\n';
    }
    if (done) done(result);
  });
}

void LocalPushMessaging::Advance(double seconds) {
  sincePoll_ += seconds;
  if (sincePoll_ < kInboxPollSeconds) return;
  // Starts again from zero and drops the excess. Frames of 0.4 s read on the third, at 1.2, and a
  // single frame of 5 s still reads once.
  sincePoll_ = 0;
  if (context_.mode != ServiceMode::Offline && !topics_.empty()) ReadInbox();
}

// The address goes out through `to`, which stays unchanged if the line is no JSON object. Missing
// or non-string text fields become empty, but a "notification" or "data" that is not an object
// rejects the whole line.
std::optional<PushMessage> LocalPushMessaging::ParseMessage(const std::string& line, std::string& to) {
  const auto j = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (!j.is_object()) return std::nullopt;
  PushMessage m;
  to = Text(j, "to");
  m.from = Text(j, "from");
  m.link = Text(j, "link");
  if (auto n = j.find("notification"); n != j.end()) {
    if (!n->is_object()) return std::nullopt;
    PushNotificationPart part{Text(*n, "title"), Text(*n, "body"), std::nullopt};
    if (auto a = n->find("android"); a != n->end() && a->is_object())
      part.androidChannelId = Text(*a, "channelId");
    m.notification = part;
  }
  if (auto d = j.find("data"); d != j.end()) {
    if (!d->is_object()) return std::nullopt;
    // Values that are not strings are kept as their JSON text: 5 becomes "5" and true becomes
    // "true".
    for (const auto& [k, v] : d->items()) m.data[k] = v.is_string() ? v.get<std::string>() : v.dump();
  }
  return m;
}

void LocalPushMessaging::ReadInbox() {
  std::vector<std::string> lines;
  {
    std::ifstream in(InboxFile());
    if (!in) return;
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) lines.push_back(line);
  }
  // The lines are in memory and the block above has closed the stream, so the file can go before
  // any handler runs.
  std::filesystem::remove(InboxFile());
  for (const auto& line : lines) {
    std::string to;
    const auto message = ParseMessage(line, to);
    if (!message) {
      AppendJsonLine(context_.folder / "push_rejected.jsonl", line);
      continue;
    }
    AppendJsonLine(context_.folder / "push_read.jsonl", line);
    const std::string prefix = "/topics/";
    // With only "news" subscribed, "/topics/news" is raised, as is a line without an address;
    // "/topics/sport" is logged as read but not raised.
    const bool forUs = to.empty() || (to.rfind(prefix, 0) == 0 && topics_.count(to.substr(prefix.size())));
    if (forUs && onMessage_) onMessage_(message->from, *message);
  }
}

}  // namespace platform
