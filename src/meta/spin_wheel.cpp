/*
 * Runs one showing of a prize wheel, from the slots popping in to the won prize being paid. Show
 * resets the per-showing flags and starts the idle turn; a subclass's Spin button leads to
 * SpinNow, which picks an entry, and the SpinTheWheel routine turns the disc to its slot and lifts
 * the prize out. Claim pays it and Hide hands control back through the finish callback. Start must
 * have run first, as it measures the rest angle and slot step that the spin's target is built
 * from.
 */
#include "meta/spin_wheel.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "core/audio_manager.hpp"
#include "core/debug_custom.hpp"
#include "core/game_manager.hpp"
#include "core/list_extension.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "meta/spin_wheel_ui.hpp"
#include "services/analytics_events.hpp"

namespace {

void PlayOneShot(eng::AudioClipRef AudioClipData::*clip) {
  if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(audio->Clips().*clip, 1, 0);
}

void SetState(const eng::Handle<StateCanvasGroup>& state, bool on, float fade) {
  if (state) state->SetState(on, fade);
}

// Brings an angle into 0..360: fmod keeps the sign of its input, so -90 stays -90 and becomes 270,
// while 450 gives 90.
float Normalised(float degrees) {
  const float a = std::fmod(degrees, 360.f);
  return a < 0 ? a + 360.f : a;
}

// UI objects are put in place by their RectTransform at every layout, so a UI object is moved through its
// anchored position: the one that puts its origin at `local` in its parent.
eng::Vec2 AnchoredFor(eng::Object& object, eng::Vec2 local) {
  auto* rt = object.Get<eng::RectTransform>();
  if (!rt) return local;
  // The layout is applied first so that LocalPosition matches anchoredPosition; their difference
  // is the offset between the two. With a local position of (100, 50) and an anchored one of (10,
  // 20) it is (90, 30), so a target of (0, 90) needs the anchored position (-90, 60).
  rt->Replace();
  const eng::Vec2 base = object.LocalPosition().xy() - rt->anchoredPosition;
  return local - base;
}

void PlaceAt(eng::Object& object, eng::Vec2 local) {
  if (auto* rt = object.Get<eng::RectTransform>()) {
    rt->anchoredPosition = AnchoredFor(object, local);
    rt->Replace();
  } else {
    object.SetLocalPosition({local, object.LocalPosition().z});
  }
}

eng::Tween MoveTo(eng::TweenSystem& tweens, eng::Object& object, eng::Vec2 local, float duration) {
  auto* rt = object.Get<eng::RectTransform>();
  if (!rt) return tweens.MoveLocal(object, {local, object.LocalPosition().z}, duration);
  const eng::Handle<eng::RectTransform> h(*rt);
  return tweens
      .To<eng::Vec2>([h] { return h ? h->anchoredPosition : eng::Vec2{}; },
                     [h](eng::Vec2 v) {
                       if (!h) return;
                       h->anchoredPosition = v;
                       h->Replace();
                     },
                     AnchoredFor(object, local), duration)
      .Target(*rt);
}

}  // namespace

// Example: chances of 50, 30 and 20 give running sums of 50, 80 and 100, so roll 49 picks entry 0,
// roll 50 entry 1 and roll 99 entry 2. The comparison is strict, so an entry with chance 0 is not
// picked unless it is the fallback.
int SpinWheel::PickIndex(const std::vector<ItemSpin>& entries, int roll) {
  float sum = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    sum += entries[i].dropRate;
    if (float(roll) < sum) return int(i);
  }
  return 0;
}

int SpinWheel::IndexOfId(const std::vector<ItemSpin>& entries, int id) {
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].id == id) return int(i);
  return 0;
}

// Matches where SpinTheWheel ends: the five full turns (1800) drop out, so with 45-degree steps
// and a first angle of 0, index 3 rests at 135.
float SpinWheel::RestAngle(int index) const {
  return Normalised(angleFirstItem + 1800.f + anglePerItem * float(index));
}

void SpinWheel::Start() {
  const size_t slots = Table().itemSpins.size();
  if (slots == 0 || itemSpinWheels.size() != slots)
    throw std::logic_error(fmt::format("{} has {} slots for the {} prizes of its table", GetObject().Path(),
                                       itemSpinWheels.size(), slots));
  if (!wheelObject) throw std::logic_error(GetObject().Path() + " has no wheelObject");
  if (animationCurves.empty()) throw std::logic_error(GetObject().Path() + " has no animationCurves");
  const eng::Handle<SpinWheel> self(this);
  if (buttonSpin)
    buttonSpin->onClick.AddListener([self](const eng::EventArgs&) {
      if (self) self->OnSpinPressed();
    });
  if (buttonClaim)
    buttonClaim->onClick.AddListener([self](const eng::EventArgs&) {
      if (self) self->Claim();
    });
  isSpinning = false;
  // This reading is the zero from which each spin's target is counted. The step below uses
  // whole-number division: 8 slots give 45.
  angleFirstItem = wheelObject->LocalRotation();
  anglePerItem = float(360 / int(slots));
}

void SpinWheel::SetDefault() {
  for (auto& slot : itemSpinWheels) slot->GetObject().SetLocalScale({0, 0, 0});
  SetState(boxCheckState, true, 0);
  SetState(rewardState, false, 0);
  if (twinkleWhiteFX) twinkleWhiteFX->SetActive(false);
  SetState(buttonClaimState, false, 0);
  SetState(buttonSpinState, false, 0);
}

void SpinWheel::Show(std::function<void()> callback) {
  callbackFinish = std::move(callback);
  spun_ = claimed_ = finished_ = false;
  RestartLights(false);
  for (auto& slot : itemSpinWheels) slot->GetObject().SetLocalScale({0, 0, 0});
  StartRoutine(HanldeShowItem());
  for (auto& shadow : objectsShadow) shadow->SetActive(false);
  SetState(rewardState, false, 0);
  SetState(buttonSpinState, true, 0.13f);
  if (twinkleWhiteFX) twinkleWhiteFX->SetActive(false);
  SetDataItems();
  StartIdleRotation();
}

void SpinWheel::StartIdleRotation() {
  // Relative, so the turn goes on from whatever angle the disc has; it loops without end until
  // SpinNow or Hide kills it by its id.
  GetWorld()
      .Get<eng::TweenSystem>()
      .RotateLocal(*wheelObject, 360, 10, eng::Turn::Full)
      .Relative()
      .Ease(eng::Ease::Linear)
      .Loops(-1, eng::LoopType::Restart)
      .Id(RotateTweenId())
      .Target(*wheelObject);
}

void SpinWheel::CallShowed() {
  const eng::Handle<SpinWheel> self(this);
  GetWorld()
      .Get<eng::TweenSystem>()
      .Sequence()
      .AppendInterval(durationShowPart)
      .AppendCallback([self] {
        if (!self) return;
        for (auto& shadow : self->objectsShadow) shadow->SetActive(true);
      })
      .RealTime();
}

void SpinWheel::Hide() {
  if (finished_) return;
  // Both flags are set and the callback is emptied before it is called, so a callback that comes
  // back into Hide returns at once. Setting spun_ also shuts the Spin button of a wheel that was
  // left without a spin.
  finished_ = spun_ = true;
  for (auto& shadow : objectsShadow) shadow->SetActive(false);
  if (auto done = std::exchange(callbackFinish, nullptr)) done();
  GetWorld().Get<eng::TweenSystem>().Kill(RotateTweenId());
}

void SpinWheel::SetDataItems() {
  const auto& entries = Table().itemSpins;
  for (size_t i = 0; i < itemSpinWheels.size(); ++i) itemSpinWheels[i]->SetData(entries[i], IsVip());
}

ItemSpin SpinWheel::GetItemSpined() {
  const auto& entries = Table().itemSpins;
  // Rolled once and kept, because Roll may store state: the VIP wheel moves its saved count on at
  // each call.
  const int roll = Roll();
  const ItemSpin result = entries[size_t(PickIndex(entries, roll))];
  const char* wheel = IsVip() ? "Vip" : "Normal";
  DebugCustom::LogFormat("Spin {}: {}", wheel, roll);
  DebugCustom::LogFormat("Spin {} Item: {}", wheel, result.id);
  // The flag tells the caller a skin was given, so it follows the slot that pays, which holds gold in place
  // of a skin once no skin was left to offer.
  const ItemSpinWheel* paying = nullptr;
  for (auto& slot : itemSpinWheels)
    if (slot->itemSpin.id == result.id) {
      paying = slot.get();
      break;
    }
  if (result.rewardType == RewardType::Skin && paying && paying->GivesSkin()) {
    SpinWheelUI::isUnlockedNewSkin = true;
    AnalyticsEvents::intance().LogEvent(IsVip() ? "SKIN_SPIN_VIP" : "SKIN_SPIN_NORMAL");
  }
  return result;
}

void SpinWheel::SpinNow() {
  // The idle tween goes first, or it would keep writing the rotation that the spin sets each
  // frame.
  GetWorld().Get<eng::TweenSystem>().Kill(RotateTweenId());
  Spin(GetItemSpined());
}

void SpinWheel::Spin(const ItemSpin& entry) {
  if (isSpinning) return;
  spun_ = true;
  // The target is found by id and not by the picked index, so when entries share an id the disc
  // stops at the first of them, in step with the slot SpinTheWheel looks up to pay.
  const int index = IndexOfId(Table().itemSpins, entry.id);
  randomTime = 5;
  indexTargetResultSpin = index;
  StartRoutine(SpinTheWheel(entry, float(randomTime), 1800.f + anglePerItem * float(index)));
}

// The entry is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first co_await.
eng::Routine SpinWheel::SpinTheWheel(ItemSpin entry, float duration, float angle) {
  idleLightCoroutine.Stop();
  spiningLightCoroutine = StartRoutine(HanldeLightsSpining());
  SetState(buttonSpinState, false, 0.13f);
  OnSpinStarted();
  isSpinning = true;
  float timer = 0;
  eng::Object& disc = *wheelObject;
  const float start = Normalised(disc.LocalRotation());
  // The span takes out the starting angle, so the end, start + span, is angle + angleFirstItem
  // wherever the idle turn stopped. From 100, with angle 1935 and a first angle of 0, the span is
  // 1835 and the disc ends at 1935, which is 135.
  const float span = angle - start + angleFirstItem;
  const eng::Ease curve = animationCurves[size_t(ListExtension::Draw(int(animationCurves.size())))];
  const float tickEvery = float(360 / int(itemSpinWheels.size()));
  float lastTick = 0;
  float lastTurned = 0;
  while (timer < duration) {
    const float p = eng::EaseValue(curve, timer / duration);
    timeNextFrameSpining = p;
    const float turned = span * p;
    const float dt = float(GetWorld().GetClock().UnscaledDeltaTime());
    // Degrees per second over blurFullSpeed: 5 degrees in 0.02 s is 250, which gives alpha 0.5 at
    // the default 500. A frame with no elapsed time is skipped to avoid dividing by zero.
    if (motionBlur && dt > 0)
      motionBlur->alpha = std::clamp((turned - lastTurned) / dt / blurFullSpeed, 0.f, 1.f);
    lastTurned = turned;
    disc.SetLocalRotation(start + turned);
    timer += dt;
    if (std::abs(turned - lastTick) >= tickEvery) {
      lastTick = turned;
      PlayOneShot(&AudioClipData::spinTickAudioClip);
      if (pointer) {
        auto& tweens = GetWorld().Get<eng::TweenSystem>();
        tweens.Complete(*pointer);
        tweens.PunchRotation(*pointer, pointerKick, 0.18f, 6, 0.5f).RealTime().Target(*pointer);
      }
    }
    co_await eng::NextFrame();
  }
  // The loop leaves before progress 1 is drawn, so the exact end angle is set here.
  disc.SetLocalRotation(start + span);
  if (motionBlur) motionBlur->alpha = 0;
  isSpinning = false;

  itemSpinWheelSpined = {};
  for (auto& slot : itemSpinWheels)
    if (slot->itemSpin.id == entry.id) {
      itemSpinWheelSpined = slot;
      break;
    }
  // No slot holds the id (a table the scene does not match): the slot aimed at is shown and paid.
  if (!itemSpinWheelSpined) itemSpinWheelSpined = itemSpinWheels[size_t(indexTargetResultSpin)];
  co_await eng::WaitRealtime(0.5);

  SetState(rewardState, true, 0.13f);
  SetState(buttonClaimState, true, 0.13f);
  ItemSpinWheel& reward = *itemSpinWheelReward;
  eng::Object& shown = reward.GetObject();
  eng::Object& won = itemSpinWheelSpined->GetObject();
  reward.CloneData(*itemSpinWheelSpined);
  // The won slot's world position is turned into the reward's parent space, so that the prize
  // starts right over its slot, at the slot's scale, before it rises.
  if (eng::Object* parent = shown.Parent())
    PlaceAt(shown, parent->InverseTransformPoint(won.Position().xy()));
  shown.SetLocalScale(won.LocalScale());
  if (twinkleWhiteFX) twinkleWhiteFX->SetActive(true);
  PlayOneShot(&AudioClipData::chuyenQuaRewardSpinAudioClip);
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  const eng::Handle<SpinWheel> self(this);
  tweens.Sequence()
      .Append(MoveTo(tweens, shown, rewardRise, 0.5f).Ease(eng::Ease::Linear))
      .Join(tweens.Scale(shown, rewardScale, 0.5f).Ease(eng::Ease::Linear))
      .AppendCallback([self] {
        if (!self) return;
        SetState(self->boxCheckState, false, 0.25f);
        SetState(self->rewardState, true, 0.15f);
      })
      .Target(shown);
  spiningLightCoroutine.Stop();
  idleLightCoroutine = StartRoutine(HanldeLightsIdle());
  timeNextFrameSpining = 0;
}

void SpinWheel::Claim() {
  if (claimed_ || !itemSpinWheelSpined) return;
  // Set before paying, so a second press pays nothing; the prize is paid before Hide gives control
  // to the finish callback.
  claimed_ = true;
  PlayOneShot(&AudioClipData::clickButtonAudioClip);
  SetState(buttonClaimState, false, 0.13f);
  itemSpinWheelReward->GetReward();
  Hide();
}

eng::Routine SpinWheel::HanldeShowItem() {
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  // Each slot starts timeWaitNext after the one before: with the default times and 8 slots the
  // last starts at about 0.35 s and is done at about 0.57 s.
  for (auto& slot : itemSpinWheels) {
    PlayOneShot(&AudioClipData::iconSpinXuatHienAudioClip);
    eng::Object& o = slot->GetObject();
    tweens.Sequence()
        .Append(tweens.Scale(o, 1.3f, timeNext1))
        .Append(tweens.Scale(o, 1.f, timeNext2))
        .Ease(easeShow)
        .RealTime()
        .Target(o);
    co_await eng::WaitRealtime(timeWaitNext);
  }
}

void SpinWheel::RestartLights(bool spinning) {
  // Both loops write the same bulbs, so both are stopped before one is started.
  spiningLightCoroutine.Stop();
  idleLightCoroutine.Stop();
  if (spinning)
    spiningLightCoroutine = StartRoutine(HanldeLightsSpining());
  else
    idleLightCoroutine = StartRoutine(HanldeLightsIdle());
}

eng::Routine SpinWheel::HanldeLightsIdle() { return LightsLoop(&SpinWheel::timeNextFrameIdle); }
eng::Routine SpinWheel::HanldeLightsSpining() { return LightsLoop(&SpinWheel::timeNextFrameSpining); }

// Every bulb lit, then the even and the odd bulbs in turn; the interval is read anew at every wait, so the
// spinning lights follow the spin as it slows.
eng::Routine SpinWheel::LightsLoop(float SpinWheel::*interval) {
  for (auto& light : listLightSpin) light->SetState(true);
  co_await eng::WaitRealtime(this->*interval);
  for (bool phase = true;; phase = !phase) {
    for (size_t i = 0; i < listLightSpin.size(); ++i) listLightSpin[i]->SetState((i % 2 == 0) == phase);
    co_await eng::WaitRealtime(this->*interval);
  }
}
