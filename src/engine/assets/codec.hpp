// Codec<T> reads one field value of type T from content. Numbers, texts, vectors, colours, lists, enums,
// registered records, events and references to objects or components are known here; asset references (sprites,
// skeletons, sounds) add their own specialisations beside their types.
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/assets/build_context.hpp"
#include "engine/assets/content_error.hpp"
#include "engine/assets/event.hpp"
#include "engine/assets/value.hpp"
#include "engine/math/vec.hpp"
#include "engine/scene/object.hpp"

namespace eng {

struct TypeInfo;
template <class T>
struct TypeOf;

// Names of an enum's values in content: eng::EnumNames<TypeAudio>::Set({{"Sound", TypeAudio::Sound}, ...}).
template <class E>
struct EnumNames {
  static inline std::vector<std::pair<std::string, E>> names;
  static bool Set(std::vector<std::pair<std::string, E>> n) {
    names = std::move(n);
    return true;
  }
};

// Reads a registered record's fields from a map (defined in the loader).
void ReadRecordFields(const TypeInfo& info, void* instance, const Value& value, BuildContext& ctx);
// Reads an event's bindings (defined in the loader).
void ReadEvent(const Value& value, Event& out, BuildContext& ctx);
// Finds the first component of a registered type on an object, or throws naming the object and the type.
void* FindComponentOf(const TypeInfo& info, Object& object, const Value& at);

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T, class Enable = void>
struct Codec {
  static void Read(const Value& v, T& out, BuildContext& ctx) {
    // A data-asset field read here would silently take the record reader instead of the data asset's file.
    static_assert(!IsSharedPtr<T>::value, "a std::shared_ptr<const T> field needs engine/assets/data_asset.hpp");
    if constexpr (std::is_enum_v<T>) {
      const std::string& s = v.AsString();
      for (auto& [name, value] : EnumNames<T>::names)
        if (name == s) {
          out = value;
          return;
        }
      std::string valid;
      for (auto& [name, value] : EnumNames<T>::names) valid += (valid.empty() ? "" : ", ") + name;
      throw v.Error(s, "unknown value '" + s + "' (one of: " + valid + ")");
    } else {
      const TypeInfo* info = TypeOf<T>::info;
      if (!info) throw v.Error("", "no content type registered for this field");
      ReadRecordFields(*info, &out, v, ctx);
    }
  }
};

template <>
struct Codec<bool> {
  static void Read(const Value& v, bool& out, BuildContext&) { out = v.AsBool(); }
};
template <>
struct Codec<int> {
  static void Read(const Value& v, int& out, BuildContext&) { out = v.AsInt(); }
};
template <>
struct Codec<float> {
  static void Read(const Value& v, float& out, BuildContext&) { out = float(v.AsFloat()); }
};
template <>
struct Codec<double> {
  static void Read(const Value& v, double& out, BuildContext&) { out = v.AsFloat(); }
};
template <>
struct Codec<std::string> {
  static void Read(const Value& v, std::string& out, BuildContext&) { out = v.AsString(); }
};

// [x, y] or {x: , y: }.
template <>
struct Codec<Vec2> {
  static void Read(const Value& v, Vec2& out, BuildContext& ctx);
};
// [x, y] or [x, y, z]; z defaults to 0.
template <>
struct Codec<Vec3> {
  static void Read(const Value& v, Vec3& out, BuildContext& ctx);
};
// "#RRGGBB" or "#RRGGBBAA".
template <>
struct Codec<Color> {
  static void Read(const Value& v, Color& out, BuildContext& ctx);
};
template <>
struct Codec<Event> {
  static void Read(const Value& v, Event& out, BuildContext& ctx) { ReadEvent(v, out, ctx); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Value& v, std::vector<T>& out, BuildContext& ctx) {
    out.clear();
    const auto& items = v.List();
    out.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) Codec<T>::Read(items[i], out[i], ctx);
  }
};

// A reference to an object, resolved once the tree is built; null leaves it empty.
template <>
struct Codec<Handle<Object>> {
  static void Read(const Value& v, Handle<Object>& out, BuildContext& ctx) {
    out.reset();
    if (v.IsNull()) return;
    ctx.Defer([&out, &v, &ctx] { out = ctx.ResolveObject(v); });
  }
};

// A reference to a component: the object's first component of that type.
template <class C>
struct Codec<Handle<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static void Read(const Value& v, Handle<C>& out, BuildContext& ctx) {
    out.reset();
    if (v.IsNull()) return;
    ctx.Defer([&out, &v, &ctx] {
      Object& o = ctx.ResolveObject(v);
      if (const TypeInfo* info = TypeOf<C>::info) {
        out = static_cast<C*>(FindComponentOf(*info, o, v));
      } else if (C* c = o.Get<C>()) {
        out = c;
      } else {
        throw v.Error(o.Name(), "object '" + o.Name() + "' lacks the component asked for");
      }
    });
  }
};

}  // namespace eng
