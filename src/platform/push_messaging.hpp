// The push-messaging service: it registers the device (a token), subscribes it to topics, asks the player
// for permission to show notifications, and raises an event for each message that reaches the running game.
// A real provider implements this; push_messaging_local.hpp is the stand-in.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/task.hpp"

namespace platform {

struct PushNotificationPart {
  std::string title;
  std::string body;
  std::optional<std::string> androidChannelId;  // present when the message carries Android parameters
};

struct PushMessage {
  std::string from;  // the sender, "/topics/NAME" for a topic message
  std::string link;
  std::optional<PushNotificationPart> notification;
  std::map<std::string, std::string> data;
};

class PushMessaging {
 public:
  using MessageHandler = std::function<void(const std::string& sender, const PushMessage& message)>;
  using TokenHandler = std::function<void(const std::string& sender, const std::string& token)>;

  virtual ~PushMessaging() = default;
  // One handler of each kind at a time; an empty function unsubscribes.
  virtual void SetMessageHandler(MessageHandler handler) = 0;
  virtual void SetTokenHandler(TokenHandler handler) = 0;
  virtual void SubscribeAsync(const std::string& topic, TaskCallback done) = 0;
  virtual void RequestPermissionAsync(TaskCallback done) = 0;
};

}  // namespace platform
