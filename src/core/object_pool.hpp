// The pool of reusable scene objects: element 0 is the template and is never handed out; a request takes the
// first inactive element from index 1 on, or a new copy of the template when none is free. An element can go
// back on its own after a delay in real time; an element returned or deactivated earlier loses that timer.
#pragma once
#include <string>
#include <vector>

#include "core/coroutine_everywhere.hpp"
#include "engine/assets/loader.hpp"
#include "engine/tween/tween.hpp"

template <class T>
class GenericObjectPool : public eng::Component {
 public:
  std::vector<eng::Handle<T>> pooling;

  T* GetObjectInPooling() {
    T* chosen = nullptr;
    for (size_t i = 1; i < pooling.size() && !chosen; ++i)
      if (T* e = pooling[i].get(); e && !e->GetObject().ActiveSelf()) chosen = e;
    if (!chosen && !pooling.empty() && pooling[0]) chosen = CreateObjectInPooling(*pooling[0]);
    if (chosen) chosen->GetObject().SetActive(true);
    return chosen;
  }

  T* GetObjectInPooling(float durationReturn) {
    T* e = GetObjectInPooling();
    if (e) ReturnObjectToPooling(*e, durationReturn);
    return e;
  }

  void ReturnObjectToPooling(T& objectUsed) {
    objectUsed.GetObject().SetParent(&GetObject(), eng::Object::Keep::WorldPosition);
    objectUsed.GetObject().SetActive(false);
  }

  void ReturnObjectToPooling(T& objectUsed, float delay) {
    StartRoutine(HandleAfterDisable(&objectUsed));
    const std::string id = DelayId(objectUsed);
    auto& tweens = GetWorld().template Get<eng::TweenSystem>();
    tweens.Sequence()
        .AppendInterval(delay)
        .AppendCallback([self = eng::Handle<GenericObjectPool>(this), e = eng::Handle<T>(&objectUsed)] {
          if (self && e) self->ReturnObjectToPooling(*e);
        })
        .Id(id)
        .RealTime();
  }

  void ReturnAllObjectToPooling() {
    for (auto& h : std::vector(pooling))
      if (T* e = h.get()) ReturnObjectToPooling(*e);
  }

  T* CreateObjectInPooling(T& source) {
    eng::Object& src = source.GetObject();
    eng::BuildOptions options;
    options.parent = &GetObject();
    eng::Object* copy = eng::Instantiate(GetWorld(), src, options);
    if (!copy) return nullptr;
    const eng::Vec2 s = src.LossyScale();
    copy->SetLocalScale({s.x, s.y, 1});
    copy->SetPosition(src.Position());
    copy->SetActive(false);
    T* element = copy->template Get<T>();
    pooling.emplace_back(element);
    return element;
  }

  std::vector<T*> CreateObjectInPooling(T& source, int countInit) {
    std::vector<T*> made;
    for (int i = 0; i < countInit; ++i) made.push_back(CreateObjectInPooling(source));
    return made;
  }

  T* GetPrefabInfor() const { return pooling.empty() ? nullptr : pooling[0].get(); }

 protected:
  void Awake() override { ReturnAllObjectToPooling(); }

  eng::Routine HandleAfterDisable(T* objectUsed) {
    const eng::Handle<T> element(objectUsed);
    co_await eng::WaitUntil([element] { return !element || !element->GetObject().ActiveSelf(); });
    if (element) GetWorld().template Get<eng::TweenSystem>().Kill(DelayId(*element));
  }

 private:
  static std::string DelayId(const T& e) { return std::to_string(e.GetObject().InstanceId()) + "DelayReturnPooling"; }
};
