// Named broadcast messages that carry one value (a number, a flag or a text), for news that many parts of the
// game want without knowing who sends it: a gold counter listens to "goldTotal" while its screen is shown.
// Delivery is synchronous, on the game thread. Listeners may unsubscribe themselves or others, subscribe new
// ones or send further messages while a message is being delivered; a listener added during a delivery first
// hears the next message.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

using MessageValue = std::variant<int, float, bool, std::string>;

// Thrown when a typed listener receives a value of another type: sender and listener disagree, a programming
// error worth stopping for.
class MessageTypeError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {
struct MessageListener {
  std::function<void(const MessageValue&)> fn;
  bool active = true;
};
struct MessageRegistry {
  std::map<std::string, std::vector<std::shared_ptr<MessageListener>>, std::less<>> listeners;
};
}  // namespace detail

// Keeps a listener subscribed while it lives. Moving it keeps the subscription; destroying or resetting it
// ends the subscription. It may outlive the bus harmlessly.
class Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& other) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset();
  bool Active() const;

 private:
  friend class MessageBus;
  Subscription(std::weak_ptr<detail::MessageRegistry> registry, std::string name,
               std::weak_ptr<detail::MessageListener> listener)
      : registry_(std::move(registry)), name_(std::move(name)), listener_(std::move(listener)) {}

  std::weak_ptr<detail::MessageRegistry> registry_;
  std::string name_;
  std::weak_ptr<detail::MessageListener> listener_;
};

class MessageBus {
 public:
  MessageBus() = default;
  MessageBus(const MessageBus&) = delete;
  MessageBus& operator=(const MessageBus&) = delete;

  // Calls every listener of `name` that was subscribed when the call began, in the order they subscribed.
  void Send(std::string_view name, MessageValue value);
  void Send(std::string_view name, const char* text) { Send(name, MessageValue(std::string(text))); }

  [[nodiscard]] Subscription Listen(std::string name, std::function<void(const MessageValue&)> fn);

  // A listener for one type of value; a value of another type throws MessageTypeError naming the message.
  template <class T>
  [[nodiscard]] Subscription Listen(std::string name, std::function<void(const T&)> fn) {
    return Listen(name, [name, fn = std::move(fn)](const MessageValue& value) {
      const T* typed = std::get_if<T>(&value);
      if (!typed) ThrowTypeMismatch(name, value.index(), MessageValue(std::in_place_type<T>).index());
      fn(*typed);
    });
  }

  size_t ListenerCount(std::string_view name) const;

 private:
  [[noreturn]] static void ThrowTypeMismatch(const std::string& name, size_t sent, size_t expected);

  std::shared_ptr<detail::MessageRegistry> registry_ = std::make_shared<detail::MessageRegistry>();
};

}  // namespace eng
