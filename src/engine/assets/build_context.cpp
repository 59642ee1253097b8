/*
 * Holds back work that needs the finished object tree, and resolves the object paths written in
 * content. Each deferred step runs with the current object it was deferred under, so relative
 * paths mean the same as where they were written.
 */
#include "engine/assets/build_context.hpp"

#include "engine/assets/value.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"

namespace eng {

void BuildContext::Defer(std::function<void()> fn) { deferred_.emplace_back(current_, std::move(fn)); }

void BuildContext::RunDeferred() {
  // A deferred step may defer more (a record inside a list of records); run until none is left.
  for (size_t i = 0; i < deferred_.size(); ++i) {
    current_ = deferred_[i].first;
    // Moved out before the call, and reached by index, because a step that defers more can
    // reallocate the vector.
    auto fn = std::move(deferred_[i].second);
    fn();
  }
  deferred_.clear();
}

Object& BuildContext::ResolveObject(const Value& node) const {
  const std::string& path = node.AsString();
  Object* found = nullptr;
  if (path == ".") {
    found = current_;
  } else if (path == "~") {
    found = root_;
  } else if (path.starts_with("/")) {
    found = world_.FindObject(std::string_view(path).substr(1));
  } else if (path.starts_with("./")) {
    found = current_->Find(std::string_view(path).substr(2));
  } else if (path == ".." || path.starts_with("../")) {
    std::string_view rest = path;
    Object* base = current_;
    // Each round climbs one parent and drops "../": "../../a" becomes "../a", then "a", which is
    // looked up from the grandparent. Climbing past the top leaves null and ends in the error
    // below.
    while (base && (rest == ".." || rest.starts_with("../"))) {
      base = base->Parent();
      rest = rest.size() > 2 ? rest.substr(3) : std::string_view{};
    }
    found = base ? (rest.empty() ? base : base->Find(rest)) : nullptr;
  } else if (path.starts_with("~/")) {
    found = root_->Find(std::string_view(path).substr(2));
  } else {
    found = root_->Find(path);
  }
  if (!found) throw node.Error(path, "no object at '" + path + "'");
  return *found;
}

}  // namespace eng
