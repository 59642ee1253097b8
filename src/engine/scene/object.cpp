/*
 * Moves objects between owning lists, works out world placement from the parent links on demand,
 * and spreads activity and destruction down the subtree. Ownership sits in the parent's children
 * list or the scene's root list, so reparenting moves a unique_ptr from one to the other. Activity
 * is cached in each object and refreshed from the parent downwards, while world matrices are
 * computed anew on each call. Enable and disable calls go through the world; Awake and OnDestroy
 * are called directly from here.
 */
#include "engine/scene/object.hpp"

#include <algorithm>

#include "engine/scene/component.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"

namespace eng {

Object::Object(World& world, std::string name) : world_(world), id_(world.NextInstanceId()), name_(std::move(name)) {}

Object::~Object() {
  // Children first, so that a component's destructor never sees a half-destroyed subtree below it.
  children_.clear();
  components_.clear();
}

std::string Object::Path() const {
  std::string path = name_;
  for (const Object* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

// Walks to the root first, because scene_ is null on objects that have a parent.
Scene* Object::GetScene() const {
  const Object* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}


void Object::SetParent(Object* parent, Keep keep) {
  if (parent == parent_) return;
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // World placement and scene are read before the move, as both depend on the parent links about
  // to change.
  const Affine world = WorldMatrix();
  const float worldZ = Position().z;
  Scene* scene = GetScene();

  auto& from = parent_ ? parent_->children_ : scene->roots_;
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  // The pointer is taken out before the erase; erasing a filled slot would delete this object.
  std::unique_ptr<Object> self = std::move(*it);
  from.erase(it);

  if (parent) {
    parent->children_.push_back(std::move(self));
    scene_ = nullptr;
  } else {
    scene->roots_.push_back(std::move(self));
    scene_ = scene;
  }
  parent_ = parent;

  if (keep == Keep::WorldPosition) {
    const Affine parentWorld = parent ? parent->WorldMatrix() : Affine{};
    // World is parentWorld * local, so the inverse of the new parent's matrix yields the local
    // one. Depth is outside the matrix and is subtracted instead: world z 5 under a parent at z 2
    // becomes local z 3.
    const Affine local = parentWorld.Inverse() * world;
    const float parentZ = parent ? parent->Position().z : 0.f;
    localPosition_ = {local.tx, local.ty, worldZ - parentZ};
    localRotation_ = local.RotationDegrees();
    const Vec2 s = local.Scale();
    localScale_ = {s.x, s.y, localScale_.z};
  }
  RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

// Takes one name per round and follows the first live child that has it, without going back to try
// a sibling of the same name. An empty path returns this object.
Object* Object::Find(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty() && cur) {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Object* next = nullptr;
    for (auto& ch : cur->children_)
      if (!ch->destroyed_ && ch->name_ == head) {
        next = ch.get();
        break;
      }
    cur = next;
  }
  return const_cast<Object*>(cur);
}

Object* Object::FindDeep(std::string_view name) {
  if (name_ == name && !destroyed_) return this;
  for (auto& ch : children_)
    if (auto* f = ch->FindDeep(name)) return f;
  return nullptr;
}

int Object::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return int(i);
  return -1;
}

// The index is clamped to the list and counts positions after the removal: moving A to 2 in A, B,
// C gives B, C, A.
void Object::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  const int from = SiblingIndex();
  index = std::clamp(index, 0, int(list.size()) - 1);
  if (from < 0 || from == index) return;
  auto self = std::move(list[size_t(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::RefreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_ && !destroyed_;
  // Descendants depend on this object only through the cached flag, so an unchanged flag ends the
  // walk here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    // Loops by index because a handler may add components and make the vector reallocate.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component& c = *components_[i];
      if (!c.Alive()) continue;
      if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
      }
      if (!activeInHierarchy_) return;  // Awake switched us off again
      if (c.enabled_) world_.CallEnable(c);
    }
  } else {
    for (size_t i = 0; i < components_.size(); ++i) world_.CallDisable(*components_[i]);
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

void Object::Attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  // The owner must be set before Awake runs. On an inactive object Awake waits for RefreshActive.
  ref.object_ = this;
  components_.push_back(std::move(c));
  if (activeInHierarchy_) {
    ref.awoken_ = true;
    ref.Awake();
    if (ref.enabled_ && activeInHierarchy_) world_.CallEnable(ref);
  }
}

// Disables this object's components, then destroys the children, then runs OnDestroy here, so
// children hear it before their parent. Memory stays until the world frees it.
void Object::MarkDestroyed() {
  if (destroyed_) return;
  if (activeInHierarchy_) {
    for (size_t i = 0; i < components_.size(); ++i) world_.CallDisable(*components_[i]);
  }
  activeInHierarchy_ = false;
  destroyed_ = true;
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->MarkDestroyed();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    world_.Routines().StopAllOf(&c);
    // A component that was never awoken gets no OnDestroy.
    if (c.awoken_ && c.Alive()) c.OnDestroy();
    c.Expire();
  }
  Expire();
}

Affine Object::WorldMatrix() const {
  Affine m = LocalMatrix();
  for (const Object* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
  return m;
}

Vec3 Object::Position() const {
  const Affine m = WorldMatrix();
  float z = localPosition_.z;
  for (const Object* p = parent_; p; p = p->parent_) z += p->localPosition_.z;
  return {m.tx, m.ty, z};
}

void Object::SetPosition(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  const Vec2 local = parent_->WorldMatrix().Inverse().Apply(world.xy());
  localPosition_ = {local.x, local.y, world.z - parent_->Position().z};
}

// The sum is not wrapped: 350 degrees under a parent at 20 reads 370.
float Object::Rotation() const {
  float r = localRotation_;
  for (const Object* p = parent_; p; p = p->parent_) r += p->localRotation_;
  return r;
}

void Object::SetRotation(float worldDegrees) { localRotation_ = worldDegrees - (parent_ ? parent_->Rotation() : 0.f); }

Vec2 Object::LossyScale() const { return WorldMatrix().Scale(); }

}  // namespace eng
