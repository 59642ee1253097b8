#include "meta/item_collect_end_level.hpp"

#include "core/audio_manager.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/log/trace.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"

namespace {
const bool registered = eng::RegisterComponent<ItemCollectEndLevel>("ItemCollectEndLevel", [](auto& t) {
  t.Field("pointItemCollectEndLevelMoveTo", &ItemCollectEndLevel::pointItemCollectEndLevelMoveTo);
  t.Field("durationMoveTo", &ItemCollectEndLevel::durationMoveTo);
  t.Field("speedIdle", &ItemCollectEndLevel::speedIdle);
  t.Field("offsetIdle", &ItemCollectEndLevel::offsetIdle);
  t.Field("easeIdle", &ItemCollectEndLevel::easeIdle);
  t.Operation("Idle", &ItemCollectEndLevel::Idle);
  t.Operation("Hide", &ItemCollectEndLevel::Hide);
});
}  // namespace

std::string ItemCollectEndLevel::LoopId() const { return "Loop" + std::to_string(GetObject().InstanceId()); }

eng::Object& ItemCollectEndLevel::DisplayPoint() const {
  if (!pointItemCollectEndLevelMoveTo)
    throw std::logic_error("ItemCollectEndLevel '" + GetObject().Path() +
                           "': pointItemCollectEndLevelMoveTo is not set");
  return *pointItemCollectEndLevelMoveTo;
}

void ItemCollectEndLevel::Show(float x, float y, std::function<void()> callback) {
  if (auto* audio = AudioManager::Instance())
    audio->PlayOneShot(audio->Clips().tiengThitRoiRaTuNguoiAudioClip, 1, 0);
  eng::Object& me = GetObject();
  me.SetActive(true);
  me.SetPosition({x, y, 0});
  me.SetLocalScale({0, 0, 0});
  eng::Trace::Emit("animation", "ItemCollectEndLevel", {{"item", me.Name()}});
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  tweens.Kill(LoopId());
  // A bob left from an earlier showing would fight the new flight.
  tweens.Kill(me);
  // Different eases on the two axes bend the path into an arc.
  const eng::Vec3 to = DisplayPoint().Position();
  const eng::Handle<ItemCollectEndLevel> self(this);
  tweens.Sequence()
      .Append(tweens.MoveX(me, to.x, durationMoveTo).Ease(eng::Ease::InQuad))
      .Join(tweens.MoveY(me, to.y, durationMoveTo).Ease(eng::Ease::OutQuad))
      .Join(tweens.Scale(me, 1.f, durationMoveTo).Ease(eng::Ease::Linear))
      .Id(LoopId())
      .Target(me)
      .OnComplete([self, cb = std::move(callback)] {
        if (cb) cb();
        if (self) self->Idle();
      });
}

void ItemCollectEndLevel::Idle() {
  eng::Object& me = GetObject();
  GetWorld()
      .Get<eng::TweenSystem>()
      .MoveY(me, DisplayPoint().Position().y + offsetIdle, speedIdle)
      .SpeedBased()
      .Ease(easeIdle)
      .Loops(-1, eng::LoopType::Yoyo)
      .Target(me);
}

void ItemCollectEndLevel::MoveToMouth(eng::Vec2 mouth) {
  eng::Object& me = GetObject();
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  tweens.Kill(LoopId());
  tweens.Kill(me);
  const eng::Handle<ItemCollectEndLevel> self(this);
  tweens.Sequence()
      .Append(tweens.Move(me, {mouth.x, mouth.y, 0}, durationMoveTo).Ease(eng::Ease::Linear))
      .Join(tweens.Scale(me, 0.f, durationMoveTo))
      .Target(me)
      .OnComplete([self] {
        if (self) self->Hide();
      });
}

void ItemCollectEndLevel::Hide() { GetObject().SetActive(false); }
