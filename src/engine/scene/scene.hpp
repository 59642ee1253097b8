// A scene is a named set of root objects, loaded additively beside the others.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Object;
class World;

class Scene {
 public:
  Scene(World& world, std::string name) : world_(world), name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }
  // A root object by name, or a path below it ("GamePlay/Canvas/Home"); nullptr when missing.
  Object* Find(std::string_view path) const;
  World& GetWorld() const { return world_; }

 private:
  friend class Object;
  friend class World;
  World& world_;
  std::string name_;
  std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace eng
