// The registry of content types: every component (and every plain record it holds) lists its fields and its
// bindable operations once, by name, and the loader builds objects from scene and template files through it.
//
//   eng::RegisterComponent<ObjectDrag>("ObjectDrag", [](auto& t) {
//     t.Field("speedMoveBack", &ObjectDrag::speedMoveBack);
//     t.Operation("EndDrag", &ObjectDrag::EndDrag);
//   });
//
// Field values are read with Codec<T>; a type the codec does not know fails to compile, an unknown or misspelt key
// in a file fails to load with its file and line.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/assets/codec.hpp"
#include "engine/assets/event.hpp"
#include "engine/scene/object.hpp"

namespace eng {

struct FieldInfo {
  std::string name;
  std::function<void(void* instance, const Value& value, BuildContext& ctx)> read;
};

struct OperationInfo {
  std::string name;
  enum class Takes { Nothing, Int, Float, Bool, Text, Object, ObjectAndFinger } takes = Takes::Nothing;
  std::function<void(Component&, const BoundArg&, const EventArgs&)> invoke;
};

struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  // Components only: adds a new instance to an object.
  std::function<Component&(Object&)> addTo;
  // Components only: this type's view of a component, or null when it is another type.
  std::function<void*(Component&)> cast;

  const FieldInfo* FindField(std::string_view n) const;
  const OperationInfo* FindOperation(std::string_view n) const;
};

class TypeRegistry {
 public:
  static TypeRegistry& Instance();
  TypeInfo& Add(std::string name);
  const TypeInfo* Find(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  std::unordered_map<std::string, std::unique_ptr<TypeInfo>> types_;
};

template <class T>
struct TypeOf {
  static inline const TypeInfo* info = nullptr;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // The type inherits the fields and operations of an already registered base.
  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.base = TypeOf<B>::info;
    return *this;
  }

  // The member may belong to a base of T (fields of a generic base such as a pool's element list).
  template <class M, class C>
    requires std::is_base_of_v<C, T>
  TypeBuilder& Field(std::string name, M C::*member) {
    info_.fields.push_back({std::move(name), [member](void* inst, const Value& v, BuildContext& ctx) {
                              Codec<M>::Read(v, static_cast<T*>(inst)->*member, ctx);
                            }});
    return *this;
  }

  template <class C = T>
    requires std::is_base_of_v<Component, C>
  TypeBuilder& Operation(std::string name, void (C::*fn)()) {
    return Op(std::move(name), OperationInfo::Takes::Nothing,
              [fn](Component& c, const BoundArg&, const EventArgs&) { (static_cast<C&>(c).*fn)(); });
  }
  template <class C = T>
  TypeBuilder& Operation(std::string name, void (C::*fn)(int)) {
    return Op(std::move(name), OperationInfo::Takes::Int, [fn](Component& c, const BoundArg& a, const EventArgs&) {
      (static_cast<C&>(c).*fn)(std::get<int>(a));
    });
  }
  template <class C = T>
  TypeBuilder& Operation(std::string name, void (C::*fn)(float)) {
    return Op(std::move(name), OperationInfo::Takes::Float, [fn](Component& c, const BoundArg& a, const EventArgs&) {
      (static_cast<C&>(c).*fn)(std::get<float>(a));
    });
  }
  template <class C = T>
  TypeBuilder& Operation(std::string name, void (C::*fn)(bool)) {
    return Op(std::move(name), OperationInfo::Takes::Bool, [fn](Component& c, const BoundArg& a, const EventArgs&) {
      (static_cast<C&>(c).*fn)(std::get<bool>(a));
    });
  }
  template <class C = T>
  TypeBuilder& Operation(std::string name, void (C::*fn)(const std::string&)) {
    return Op(std::move(name), OperationInfo::Takes::Text, [fn](Component& c, const BoundArg& a, const EventArgs&) {
      (static_cast<C&>(c).*fn)(std::get<std::string>(a));
    });
  }
  template <class C = T>
  TypeBuilder& Operation(std::string name, void (C::*fn)(Object&)) {
    return Op(std::move(name), OperationInfo::Takes::Object,
              [fn](Component& c, const BoundArg&, const EventArgs& e) {
                if (e.object) (static_cast<C&>(c).*fn)(*e.object);
              });
  }
  template <class C = T>
  TypeBuilder& Operation(std::string name, void (C::*fn)(Object&, int)) {
    return Op(std::move(name), OperationInfo::Takes::ObjectAndFinger,
              [fn](Component& c, const BoundArg&, const EventArgs& e) {
                if (e.object) (static_cast<C&>(c).*fn)(*e.object, e.finger);
              });
  }

 private:
  TypeBuilder& Op(std::string name, OperationInfo::Takes takes,
                  std::function<void(Component&, const BoundArg&, const EventArgs&)> fn) {
    info_.operations.push_back({std::move(name), takes, std::move(fn)});
    return *this;
  }
  TypeInfo& info_;
};

// Registers a component type under its content name. Call once, from a static initialiser in the type's own unit:
//   static const bool registered = eng::RegisterComponent<Level1>("Level1", [](auto& t) { ... });
template <class T, class F>
bool RegisterComponent(std::string name, F&& describe) {
  static_assert(std::is_base_of_v<Component, T>);
  TypeInfo& info = TypeRegistry::Instance().Add(std::move(name));
  info.addTo = [](Object& o) -> Component& { return o.Add<T>(); };
  info.cast = [](Component& c) -> void* { return dynamic_cast<T*>(&c); };
  TypeOf<T>::info = &info;
  TypeBuilder<T> builder(info);
  describe(builder);
  return true;
}

// Registers a plain record (a struct held by value in a component's fields).
template <class T, class F>
bool RegisterRecord(std::string name, F&& describe) {
  TypeInfo& info = TypeRegistry::Instance().Add(std::move(name));
  TypeOf<T>::info = &info;
  TypeBuilder<T> builder(info);
  describe(builder);
  return true;
}

}  // namespace eng
