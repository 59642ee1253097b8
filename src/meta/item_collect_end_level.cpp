/*
 * Flies an item to its display point, lets it bob there, and later sends it into a mouth and hides
 * it. Show runs the flight and goes on to Idle by itself; MoveToMouth cuts off whichever of the
 * two is running. The item and its picture are tweened apart, and ResetPicture puts the picture
 * back to its resting pose before each new flight.
 */
#include "meta/item_collect_end_level.hpp"

#include <cmath>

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
  t.Field("picture", &ItemCollectEndLevel::picture);
  t.Field("arc", &ItemCollectEndLevel::arc);
  t.Field("swell", &ItemCollectEndLevel::swell);
  t.Field("trail", &ItemCollectEndLevel::trail);
  t.Operation("Idle", &ItemCollectEndLevel::Idle);
  t.Operation("Hide", &ItemCollectEndLevel::Hide);
});
}  // namespace

// Built from the instance id, so killing by it stops this item's flight and not another's.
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
  ResetPicture();
  eng::Trace::Emit("animation", "ItemCollectEndLevel", {{"item", me.Name()}});
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  tweens.Kill(LoopId());
  // A bob left from an earlier showing would fight the new flight.
  tweens.Kill(me);
  // Different eases on the two axes bend the path into an arc.
  const eng::Vec3 to = DisplayPoint().Position();
  const eng::Handle<ItemCollectEndLevel> self(this);
  // Halfway through the time the item has covered a quarter of the way across but three quarters
  // of the way up or down, while its size has reached one half.
  tweens.Sequence()
      .Append(tweens.MoveX(me, to.x, durationMoveTo).Ease(eng::Ease::InQuad))
      .Join(tweens.MoveY(me, to.y, durationMoveTo).Ease(eng::Ease::OutQuad))
      .Join(tweens.Scale(me, 1.f, durationMoveTo).Ease(eng::Ease::Linear))
      .Id(LoopId())
      .Target(me)
      .OnComplete([self, cb = std::move(callback)] {
        if (cb) cb();
        // Tested after the callback, which may have removed the item.
        if (self) self->Idle();
      });
}

// Bobs without end between the display point's height and offsetIdle from it. Being speed based,
// speedIdle is a speed and not a duration, so a larger offset takes longer.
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
  // The flight goes by its id and the bob by its target; either one left running would pull
  // against the new move.
  tweens.Kill(LoopId());
  tweens.Kill(me);
  const eng::Handle<ItemCollectEndLevel> self(this);
  tweens.Sequence()
      .Append(tweens.Move(me, {mouth.x, mouth.y, 0}, durationMoveTo).Ease(eng::Ease::Linear))
      .Join(tweens.Scale(me, 0.f, durationMoveTo))
      .Target(me)
      .OnComplete([self] {
        if (!self) return;
        if (self->trail) self->trail->Stop();
        self->Hide();
      });
  if (trail) {
    // Stopped before it is played, so a trail still running starts afresh.
    trail->Stop();
    trail->Play();
  }
  if (!picture) return;
  // The item itself goes straight in; its picture bows out along a half sine and grows, so what is seen
  // curves in and stays readable until the shrink of the item wins at the very end.
  ResetPicture();
  const eng::Handle<eng::Object> drawn = picture;
  const eng::Vec3 at = picturePosition_, size = pictureScale_;
  const eng::Vec2 bow = arc;
  // With a swell of 1.5 this is 0.5: the picture is 1.25 times its resting size halfway and 1.5
  // times at the end.
  const float grow = swell - 1;
  tweens
      .Value<float>(0, 1, durationMoveTo,
                    [drawn, at, size, bow, grow](float u) {
                      if (!drawn) return;
                      // 0 at the start, 1 halfway and back to about 0 at the end, so the picture
                      // swings out by the full arc and returns to the item's path.
                      const float out = std::sin(u * 3.14159265f);
                      drawn->SetLocalPosition({at.x + bow.x * out, at.y + bow.y * out, at.z});
                      drawn->SetLocalScale({size.x * (1 + grow * u), size.y * (1 + grow * u), size.z});
                    })
      .Ease(eng::Ease::Linear)
      .Target(*picture);
}

void ItemCollectEndLevel::ResetPicture() {
  if (!picture) return;
  // The resting pose is read once, on the first call, before this class has moved the picture.
  // Read again later, it could pick up a pose from the middle of a bow.
  if (!pictureRestKnown_) {
    picturePosition_ = picture->LocalPosition();
    pictureScale_ = picture->LocalScale();
    pictureRestKnown_ = true;
  }
  // Killed before the pose is restored, or a running bow would overwrite it on its next step.
  GetWorld().Get<eng::TweenSystem>().Kill(*picture);
  picture->SetLocalPosition(picturePosition_);
  picture->SetLocalScale(pictureScale_);
}

void ItemCollectEndLevel::Hide() { GetObject().SetActive(false); }
