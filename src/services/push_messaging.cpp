/*
 * Connects to the platform's push-messaging service and writes messages, token arrivals and task
 * results to the debug log. InitializeService installs the two handlers, subscribes to the topic
 * and then asks for permission; the outcome of both requests comes back through LogTaskCompletion.
 * The callbacks hold a handle and do nothing once the component is gone, and OnDestroy takes the
 * handlers off.
 */
#include "services/push_messaging.hpp"

#include "core/debug_custom.hpp"
#include "engine/assets/type_registry.hpp"

namespace {
const bool registered = eng::RegisterComponent<PushMessaging>(
    "PushMessaging", [](auto& t) { t.Field("topic", &PushMessaging::topic); });
}  // namespace

void PushMessaging::InitializeService() {
  auto* service = GetWorld().FindService<platform::PushMessaging>();
  if (!service) throw std::logic_error("PushMessaging: the app provides no push-messaging service");
  // Kept for OnDestroy, which does nothing if this method never got as far as finding a service.
  service_ = service;
  const eng::Handle<PushMessaging> self(this);
  // The handlers go in before the subscription is requested, so that a message or token which
  // follows from it finds them in place.
  service->SetMessageHandler([self](const std::string& sender, const platform::PushMessage& message) {
    if (self) self->OnMessageReceived(sender, message);
  });
  service->SetTokenHandler([self](const std::string& sender, const std::string& token) {
    if (self) self->OnTokenReceived(sender, token);
  });
  service->SubscribeAsync(topic, [self](const platform::TaskResult& task) {
    if (self) self->LogTaskCompletion(task, "SubscribeAsync");
  });
  // Logged without regard to how the subscription ends; its result has a log line of its own.
  DebugLog("Push Messaging Initialized");
  service->RequestPermissionAsync([self](const platform::TaskResult& task) {
    if (self) self->LogTaskCompletion(task, "RequestPermissionAsync");
  });
}

void PushMessaging::OnDestroy() {
  if (!service_) return;
  // Only the handlers are removed; the device's subscription to the topic is left as it is.
  service_->SetMessageHandler(nullptr);
  service_->SetTokenHandler(nullptr);
  service_ = nullptr;
}

bool PushMessaging::LogTaskCompletion(const platform::TaskResult& task, const std::string& operation) {
  switch (task.status) {
    case platform::TaskStatus::Canceled:
      DebugLog(operation + " canceled.");
      return false;
    case platform::TaskStatus::Faulted:
      DebugLog(operation + " encounted an error.");
      // A task can carry several errors, each logged on its own line. One with the code X reads
      // "Error.X: " and the message; one without a code is the message alone.
      for (const auto& e : task.errors)
        DebugLog((e.serviceCode.empty() ? std::string() : "Error." + e.serviceCode + ": ") + e.message);
      return false;
    case platform::TaskStatus::Completed:
      DebugLog(operation + " completed");
      return true;
  }
  // Reached only when the status is none of the three named values; that counts as not completed.
  return false;
}

void PushMessaging::OnMessageReceived(const std::string& sender, const platform::PushMessage& message) {
  DebugLog("Received a new message");
  // The notification part and its channel id are both optional, so each is tested before it is
  // read; a message may carry data alone.
  if (message.notification) {
    DebugLog("title: " + message.notification->title);
    DebugLog("body: " + message.notification->body);
    if (message.notification->androidChannelId)
      DebugLog("android channel_id: " + *message.notification->androidChannelId);
  }
  if (!sender.empty()) DebugLog("from: " + sender);
  if (!message.link.empty()) DebugLog("link: " + message.link);
  if (!message.data.empty()) {
    DebugLog("data:");
    for (const auto& [key, value] : message.data) DebugLog("  " + key + ": " + value);
  }
}

void PushMessaging::OnTokenReceived(const std::string&, const std::string&) {
  // The token is the device's address for messages: it stays out of the log.
  DebugLog("Received Registration Token");
}

void PushMessaging::DebugLog(const std::string& text) { DebugCustom::Log(text); }
