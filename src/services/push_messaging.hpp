// Connects the game to the push-messaging service: subscribes the device to the game's topic, asks the
// player for permission to show notifications, and writes what arrives (messages, a new registration) to the
// debug log. The game takes no action on a message; what is shown outside the game is the system's business.
#pragma once
#include <string>

#include "engine/scene/world.hpp"
#include "platform/push_messaging.hpp"

class PushMessaging : public eng::Component {
 public:
  std::string topic = "PrismelIncoming";

  // Called once by the services' start-up.
  void InitializeService();
  virtual void OnMessageReceived(const std::string& sender, const platform::PushMessage& message);
  virtual void OnTokenReceived(const std::string& sender, const std::string& token);
  // Logs how a service task ended; true only when it completed.
  bool LogTaskCompletion(const platform::TaskResult& task, const std::string& operation);
  void DebugLog(const std::string& text);

 protected:
  void OnDestroy() override;

 private:
  platform::PushMessaging* service_ = nullptr;  // set while the handlers are subscribed
};
