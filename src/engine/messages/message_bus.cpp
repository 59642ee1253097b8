#include "engine/messages/message_bus.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace eng {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Reset();
    registry_ = std::move(other.registry_);
    name_ = std::move(other.name_);
    listener_ = std::move(other.listener_);
  }
  return *this;
}

bool Subscription::Active() const {
  auto listener = listener_.lock();
  return listener && listener->active && !registry_.expired();
}

void Subscription::Reset() {
  auto listener = listener_.lock();
  auto registry = registry_.lock();
  listener_.reset();
  registry_.reset();
  if (!listener) return;
  // A delivery in progress holds its own copy of the list, so marking is what stops the call; removing only
  // frees the slot.
  listener->active = false;
  if (!registry) return;
  auto it = registry->listeners.find(name_);
  if (it == registry->listeners.end()) return;
  std::erase(it->second, listener);
  if (it->second.empty()) registry->listeners.erase(it);
}

Subscription MessageBus::Listen(std::string name, std::function<void(const MessageValue&)> fn) {
  auto listener = std::make_shared<detail::MessageListener>();
  listener->fn = std::move(fn);
  auto it = registry_->listeners.find(name);
  if (it == registry_->listeners.end())
    it = registry_->listeners.emplace(name, std::vector<std::shared_ptr<detail::MessageListener>>{}).first;
  it->second.push_back(listener);
  return Subscription(registry_, std::move(name), listener);
}

void MessageBus::Send(std::string_view name, MessageValue value) {
  auto it = registry_->listeners.find(name);
  if (it == registry_->listeners.end()) return;
  // A snapshot: listeners added during delivery wait for the next message, and removing one cannot disturb
  // the loop or free the function that is running.
  const auto snapshot = it->second;
  for (const auto& listener : snapshot) {
    if (listener->active) listener->fn(value);
  }
}

size_t MessageBus::ListenerCount(std::string_view name) const {
  auto it = registry_->listeners.find(name);
  return it == registry_->listeners.end() ? 0 : it->second.size();
}

void MessageBus::ThrowTypeMismatch(const std::string& name, size_t sent, size_t expected) {
  static constexpr const char* kTypes[] = {"an int", "a float", "a bool", "a text"};
  throw MessageTypeError(fmt::format("message '{}' carried {} where its listener takes {}", name,
                                     kTypes[sent], kTypes[expected]));
}

}  // namespace eng
