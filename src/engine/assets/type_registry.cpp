/*
 * Keeps the content types by name and finds their fields and operations, following the chain of
 * base types.
 */
#include "engine/assets/type_registry.hpp"

#include <algorithm>
#include <stdexcept>

namespace eng {

// The type itself is searched before its bases, so its own field hides a base field of the same
// name.
const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& o : t->operations)
      if (o.name == n) return &o;
  return nullptr;
}

// Built on the first call, so static initialisers can register types whatever order their units
// run in.
TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::Add(std::string name) {
  auto& slot = types_[name];
  if (slot) throw std::logic_error("content type registered twice: " + name);
  // Held by pointer, so the TypeInfo addresses kept in TypeOf survive a rehash of the map.
  slot = std::make_unique<TypeInfo>();
  slot->name = std::move(name);
  return *slot;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = types_.find(std::string(name));
  return it == types_.end() ? nullptr : it->second.get();
}

std::vector<std::string> TypeRegistry::Names() const {
  std::vector<std::string> names;
  for (auto& [n, t] : types_) names.push_back(n);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace eng
