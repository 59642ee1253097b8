// Builds scene objects from content. A file holds one object tree:
//
//   name: Level1                 # the object's name
//   active: true                 # optional (default true)
//   position: [0, -2.5, 0]       # optional local position, rotation (degrees) and scale
//   rotation: 0
//   scale: [1, 1]
//   components:                  # each entry is { TypeName: { field: value, ... } }
//     - Level1: { detailLevelStr: "Make him dance", humanCharacter: human }
//     - SpriteRenderer: { sprite: props/ball.svg, order: 3 }
//   children:                    # objects below this one, in the same form
//     - name: human
//     - use: cast/door.yaml      # a copy of another file's tree; its own keys here override name and placement
//       name: door
//
// Components are created through the type registry; field values are read by their codecs; references to other
// objects are resolved after the whole tree exists. The tree is built inactive and activated at the end, so every
// Awake sees a complete tree with all fields set.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/value.hpp"

namespace eng {

class Object;
class Scene;
class World;

// A parsed object tree that can be built any number of times.
class ObjectTemplate {
 public:
  ObjectTemplate(Value root, std::filesystem::path file) : root_(std::move(root)), file_(std::move(file)) {}
  const Value& Root() const { return root_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  Value root_;
  std::filesystem::path file_;
};

struct BuildOptions {
  Object* parent = nullptr;  // build under this object ...
  Scene* scene = nullptr;    // ... or at the root of this scene (default: the active scene)
  bool activate = true;      // apply the file's own active flag at the end (false: leave the root inactive)
  // Reads other files named by `use:`, relative to the asset root.
  std::function<std::shared_ptr<const ObjectTemplate>(const std::string& relativePath)> resolveUse;
};

// Builds the tree. Throws ContentError naming the file and line of the first fault; nothing is left behind then.
Object& BuildFromTemplate(World& world, const std::shared_ptr<const ObjectTemplate>& tmpl,
                          const BuildOptions& options);

// The template an object was built from, so it can be built again (copies of pooled items).
std::shared_ptr<const ObjectTemplate> SourceTemplateOf(const Object& object);

// Builds a new copy of an object that came from content; nullptr when the object was not built from content.
Object* Instantiate(World& world, const Object& original, const BuildOptions& options);

}  // namespace eng
