/*
 * Runs the frame and manages the lifetime of scenes, objects and components. Step ticks the
 * systems by phase, with starts, updates and routines slotted between them, and then frees what
 * was destroyed. Destroy only marks an object and queues its raw pointer, so the memory lasts
 * until FlushDestroyed. Enabling a component queues its Start and registers it for updates through
 * handles, which the Run methods skip once they read empty.
 */
#include "engine/scene/world.hpp"

#include <algorithm>
#include <stdexcept>

namespace eng {

World::World() = default;

// Objects are torn down while the scenes and systems still exist, so OnDestroy handlers can reach
// them.
World::~World() {
  routines_.StopAll();
  for (auto& s : scenes_)
    for (auto& r : s->roots_) r->MarkDestroyed();
  scenes_.clear();
  systems_.clear();
}

Scene& World::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(*this, std::move(name)));
  if (!activeScene_) activeScene_ = scenes_.back().get();
  return *scenes_.back();
}

Scene* World::FindScene(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

void World::UnloadScene(Scene& scene) {
  for (auto& r : scene.roots_) Destroy(*r);
  // The flush must come before the scene is erased, because pendingFree_ holds raw pointers to its
  // objects.
  FlushDestroyed();
  std::erase_if(scenes_, [&](const auto& s) { return s.get() == &scene; });
  if (activeScene_ == &scene) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

Scene& World::ActiveScene() const {
  if (!activeScene_) throw std::logic_error("the world has no scene");
  return *activeScene_;
}

// The first segment is tried as a scene name; if that finds nothing, the whole path is tried in
// each scene in creation order.
Object* World::FindObject(std::string_view path) const {
  const size_t slash = path.find('/');
  if (slash != std::string_view::npos)
    if (Scene* s = FindScene(path.substr(0, slash)))
      if (Object* o = s->Find(path.substr(slash + 1))) return o;
  for (auto& s : scenes_)
    if (Object* o = s->Find(path)) return o;
  return nullptr;
}

Object& World::CreateObject(std::string name, Object* parent, Scene* scene) {
  auto obj = std::make_unique<Object>(*this, std::move(name));
  Object& ref = *obj;
  if (parent) {
    ref.parent_ = parent;
    parent->children_.push_back(std::move(obj));
    // The object has no components yet, so this only sets the flag that Attach reads later.
    ref.RefreshActive(parent->activeInHierarchy_);
  } else {
    Scene& s = scene ? *scene : ActiveScene();
    ref.scene_ = &s;
    s.roots_.push_back(std::move(obj));
    ref.RefreshActive(true);
  }
  return ref;
}

void World::Destroy(Object& object) {
  if (object.destroyed_) return;
  object.MarkDestroyed();
  pendingFree_.push_back(&object);
}

void World::AddSystem(std::unique_ptr<System> s) {
  // Step relies on this sorting. The upper bound puts a new system after those of equal phase,
  // which keeps installation order.
  auto it = std::upper_bound(systems_.begin(), systems_.end(), s->GetPhase(),
                             [](Phase p, const auto& sys) { return int(p) < int(sys->GetPhase()); });
  systems_.insert(it, std::move(s));
}

void World::CallEnable(Component& c) {
  if (c.enabledCalled_ || !c.Alive()) return;
  c.enabledCalled_ = true;
  c.OnEnable();
  // OnEnable may have disabled or destroyed the component, in which case it must not be registered
  // or queued.
  if (!c.Alive() || !c.enabledCalled_) return;
  if ((c.wantsUpdate_ || c.wantsLateUpdate_) && !c.updateRegistered_) RegisterUpdate(c);
  if (!c.started_) QueueStart(c);
}

void World::CallDisable(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  c.OnDisable();
  routines_.StopAllOf(&c);
}

void World::QueueStart(Component& c) {
  if (c.startQueued_) return;
  c.startQueued_ = true;
  startQueue_.emplace_back(&c);
}

void World::RegisterUpdate(Component& c) {
  c.updateRegistered_ = true;
  if (c.wantsUpdate_) updaters_.emplace_back(&c);
  if (c.wantsLateUpdate_) lateUpdaters_.emplace_back(&c);
}

void World::RunStarts() {
  // Repeats until the queue is empty, so components queued by a Start also start in this pass.
  while (!startQueue_.empty()) {
    auto batch = std::move(startQueue_);
    startQueue_.clear();
    for (auto& h : batch) {
      Component* c = h.get();
      if (!c) continue;
      c->startQueued_ = false;
      // An inactive component leaves the queue unstarted; CallEnable queues it again when it is
      // next enabled.
      if (c->started_ || !c->IsActiveAndEnabled()) continue;
      c->started_ = true;
      c->Start();
      if (c->Alive() && (c->wantsUpdate_ || c->wantsLateUpdate_) && !c->updateRegistered_) RegisterUpdate(*c);
    }
  }
}

void World::RunUpdates(float dt) {
  // The count is fixed up front, so components registered during the loop wait for the next frame.
  // Indexing survives a reallocation, and disabled components keep their place.
  const size_t n = updaters_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updaters_[i].get();
    if (c && c->started_ && c->IsActiveAndEnabled()) c->Update(dt);
  }
  std::erase_if(updaters_, [](const Handle<Component>& h) { return !h; });
}

void World::RunLateUpdates(float dt) {
  const size_t n = lateUpdaters_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = lateUpdaters_[i].get();
    if (c && c->started_ && c->IsActiveAndEnabled()) c->LateUpdate(dt);
  }
  std::erase_if(lateUpdaters_, [](const Handle<Component>& h) { return !h; });
}

void World::FlushDestroyed() {
  if (pendingFree_.empty()) return;
  auto pending = std::move(pendingFree_);
  pendingFree_.clear();
  // Free only the topmost destroyed objects; their subtrees go with them.
  std::vector<Object*> tops;
  // The tops are all chosen before anything is freed, since this walk reads the parents of pending
  // objects.
  for (Object* o : pending) {
    bool underDestroyed = false;
    for (Object* p = o->parent_; p; p = p->parent_)
      if (p->destroyed_) underDestroyed = true;
    if (!underDestroyed && std::find(tops.begin(), tops.end(), o) == tops.end()) tops.push_back(o);
  }
  for (Object* o : tops) {
    auto& list = o->parent_ ? o->parent_->children_ : o->GetScene()->roots_;
    std::erase_if(list, [o](const auto& p) { return p.get() == o; });
  }
}

void World::Step(double seconds) {
  clock_.Advance(seconds);
  // The index runs on through the three loops: phase 100 ticks before Start, 400 after the
  // routines, 600 after LateUpdate.
  size_t i = 0;
  for (; i < systems_.size() && int(systems_[i]->GetPhase()) < int(Phase::Routines); ++i) systems_[i]->Tick(*this);
  RunStarts();
  RunUpdates(clock_.DeltaTime());
  routines_.Tick();
  for (; i < systems_.size() && int(systems_[i]->GetPhase()) < int(Phase::Late); ++i) systems_[i]->Tick(*this);
  RunLateUpdates(clock_.DeltaTime());
  for (; i < systems_.size(); ++i) systems_[i]->Tick(*this);
  // Components enabled since the first pass start now and get their first Update next frame.
  RunStarts();
  FlushDestroyed();
}

}  // namespace eng
