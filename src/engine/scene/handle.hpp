// Weak handles to scene objects, components and other engine-owned things. A handle reads as empty once its
// target is destroyed (or marked for destruction), so a callback or routine that outlives its target is harmless.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>

namespace eng {

// The liveness token that a target shares with every handle to it.
struct Life {
  bool alive = true;
};

// Base of everything a Handle may point at. Copying a target does not copy its identity.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) : life_(std::make_shared<Life>()) {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  ~Lifetime() { life_->alive = false; }

  bool Alive() const { return life_->alive; }
  const std::shared_ptr<Life>& LifeToken() const { return life_; }

 protected:
  // Handles read as empty from here on; the memory itself is freed later by the owner.
  void Expire() { life_->alive = false; }

 private:
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

// Thrown when code dereferences an empty handle: a programming error, reported loudly.
class EmptyHandleError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : ptr_(target), life_(target ? target->LifeToken() : nullptr) {}
  Handle(T& target) : Handle(&target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : ptr_(other.get()), life_(other.get() ? other.get()->LifeToken() : nullptr) {}

  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &Deref(); }
  T& operator*() const { return Deref(); }
  void reset() { *this = Handle(); }

  // Same target (both empty counts as the same).
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

  template <class U>
  Handle<U> As() const {
    return Handle<U>(dynamic_cast<U*>(get()));
  }

 private:
  T& Deref() const {
    T* p = get();
    if (!p) throw EmptyHandleError("use of an empty or destroyed handle");
    return *p;
  }

  T* ptr_ = nullptr;
  std::shared_ptr<Life> life_;
};

}  // namespace eng
