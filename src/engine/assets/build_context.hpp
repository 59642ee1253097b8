// What a loader knows while it builds objects from a file: the file (for messages), the root being built, the
// object whose fields are being read, and the references that wait until every object of the tree exists.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Object;
class Value;
class World;

class BuildContext {
 public:
  BuildContext(World& world, std::string file) : world_(world), file_(std::move(file)) {}

  World& GetWorld() const { return world_; }
  const std::string& File() const { return file_; }
  Object& Root() const { return *root_; }
  bool HasRoot() const { return root_ != nullptr; }
  Object& Current() const { return *current_; }
  void SetRoot(Object& root) { root_ = &root; }
  void SetCurrent(Object& current) { current_ = &current; }

  // Runs `fn` once the whole tree is built, with Current() as it was when deferred.
  void Defer(std::function<void()> fn);
  void RunDeferred();

  // Resolves a reference written in content: "a/b" from the root of the file, "./a" or "../a" from the object
  // being read, "." for that object itself, "/Scene/a/b" from a loaded scene. Throws ContentError at the node.
  Object& ResolveObject(const Value& path) const;

 private:
  World& world_;
  std::string file_;
  Object* root_ = nullptr;
  Object* current_ = nullptr;
  std::vector<std::pair<Object*, std::function<void()>>> deferred_;
};

}  // namespace eng
