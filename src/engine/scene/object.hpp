// Scene objects: a named node with a 2D transform (position with a depth z, rotation about z, scale), an active
// switch, children and components. Objects are owned by their parent or their scene and reached elsewhere
// through Handle<Object>, which reads empty once the object is destroyed.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

namespace eng {

class Component;
class Scene;
class World;

class Object : public Lifetime {
 public:
  Object(World& world, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  World& GetWorld() const { return world_; }
  int InstanceId() const { return id_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Slash-separated names from the scene root, for traces and error messages.
  std::string Path() const;

  // Hierarchy.
  Object* Parent() const { return parent_; }
  Scene* GetScene() const;
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  // Moves this object under `parent` (nullptr: the root of its scene). Keeps its world placement unless told not to.
  enum class Keep { WorldPosition, LocalPosition };
  void SetParent(Object* parent, Keep keep = Keep::WorldPosition);
  // Finds a descendant by a slash-separated relative path of names ("door/handle"); nullptr when missing.
  Object* Find(std::string_view path) const;
  // Depth-first search of the subtree (this object included) for the first object with the name.
  Object* FindDeep(std::string_view name);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // Activity: an object is active in the hierarchy when it and all its ancestors are active.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool Destroyed() const { return destroyed_; }

  // Transform. Rotation is in degrees about z (counter-clockwise, y up).
  Vec3 LocalPosition() const { return localPosition_; }
  float LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  Affine LocalMatrix() const { return Affine::TRS(localPosition_.xy(), localRotation_, localScale_.xy()); }
  Affine WorldMatrix() const;
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  float Rotation() const;
  void SetRotation(float worldDegrees);
  Vec2 LossyScale() const;
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
  Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  template <class T>
  T* Get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->Alive()) return t;
    return nullptr;
  }
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = Get<T>()) return t;
    for (auto& ch : children_)
      if (!ch->destroyed_)
        if (auto* t = ch->GetInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->Alive()) out.push_back(t);
    for (auto& ch : children_)
      if (!ch->destroyed_) ch->GetAllInChildren(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Where the object came from when it was built from content (opaque to the scene; the loader reads it back to
  // build copies).
  const std::shared_ptr<const void>& Source() const { return source_; }
  void SetSource(std::shared_ptr<const void> source) { source_ = std::move(source); }

 private:
  friend class World;
  friend class Scene;
  friend class Component;
  void Attach(std::unique_ptr<Component> c);
  void RefreshActive(bool parentActive);
  void MarkDestroyed();

  World& world_;
  int id_;
  std::string name_;
  Object* parent_ = nullptr;
  Scene* scene_ = nullptr;  // for root objects; children ask their root
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  std::shared_ptr<const void> source_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
};

}  // namespace eng
