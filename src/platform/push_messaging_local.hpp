// The push-messaging service on this machine. The device's token and permission are kept in push.state.json
// in the profile folder; messages are JSON lines that anyone may append to push_inbox.jsonl
// ({"from": ..., "link": ..., "notification": {"title", "body", "android": {"channelId"}}, "data": {...}});
// while the game runs, each new line addressed to a subscribed topic ("to": "/topics/NAME", or no "to" at
// all) is raised as a message, then moved to push_read.jsonl. A line that is not such an object is set aside
// in push_rejected.jsonl. "fail" faults both requests with a service error; "offline" faults the
// subscription and delivers nothing; "slow" answers after seconds.
#pragma once
#include <set>

#include "platform/local_context.hpp"
#include "platform/push_messaging.hpp"

namespace platform {

class LocalPushMessaging : public PushMessaging {
 public:
  static constexpr double kInboxPollSeconds = 1.0;

  explicit LocalPushMessaging(LocalContext context) : context_(std::move(context)) {}
  void SetMessageHandler(MessageHandler handler) override { onMessage_ = std::move(handler); }
  void SetTokenHandler(TokenHandler handler) override;
  void SubscribeAsync(const std::string& topic, TaskCallback done) override;
  void RequestPermissionAsync(TaskCallback done) override;
  // Called every frame with its real time: reads the inbox once a second.
  void Advance(double seconds);

  std::filesystem::path InboxFile() const { return context_.folder / "push_inbox.jsonl"; }
  std::filesystem::path StateFile() const { return context_.folder / "push.state.json"; }
  const std::set<std::string>& Topics() const { return topics_; }
  // Parses one inbox line; empty when it is not a message.
  static std::optional<PushMessage> ParseMessage(const std::string& line, std::string& to);

 private:
  void ReadInbox();
  std::string Token();
  LocalContext context_;
  MessageHandler onMessage_;
  TokenHandler onToken_;
  std::set<std::string> topics_;
  double sincePoll_ = 0;
};

}  // namespace platform
