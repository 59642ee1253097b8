/*
 * Splits an amount into shares and flies one pooled image per share through its own tween
 * sequence, which reports the share when it ends. The public create calls all end in Run, where
 * the leg decides between flying to the target and floating up. Start has to run first, because it
 * saves the scale, count, spawn point and target that later calls fall back on. The coins of one
 * call are tied together by a shared Call that their callbacks keep alive.
 */
#include "meta/effect_coin.hpp"

#include <cmath>
#include <random>
#include <stdexcept>

#include "core/audio_manager.hpp"
#include "core/list_extension.hpp"
#include "engine/assets/asset_db.hpp"
#include "engine/assets/loader.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "meta/laid_out_move.hpp"

namespace {
const bool registered = [] {
  eng::RegisterComponent<EffectCoin>("EffectCoin", [](auto& t) {
    t.Field("speedMove1", &EffectCoin::speedMove1);
    t.Field("speedMove2", &EffectCoin::speedMove2);
    t.Field("delayMoveUp", &EffectCoin::delayMoveUp);
    t.Field("isRotation", &EffectCoin::isRotation);
    t.Field("objectTemplate", &EffectCoin::objectTemplate);
    t.Field("ojSpawn", &EffectCoin::ojSpawn);
    t.Field("countObject", &EffectCoin::countObject);
    t.Field("widthRange", &EffectCoin::widthRange);
    t.Field("heightRange", &EffectCoin::heightRange);
    t.Field("objectTarget", &EffectCoin::objectTarget);
    t.Field("easeMove1", &EffectCoin::easeMove1);
  });
  eng::RegisterComponent<CoinFX>("CoinFX", [](auto&) {});
  return true;
}();

float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(ListExtension::Rng()); }

// Depth is left out because the coins move only in x and y.
float Distance2D(eng::Vec3 a, eng::Vec3 b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The flag is set even when there is no audio manager, so the later coins of the call don't try
// again.
void PlayOnce(bool& played, eng::AudioClipRef AudioClipData::*clip) {
  if (played) return;
  played = true;
  if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(audio->Clips().*clip, 1, 0);
}
}  // namespace

// What the coins of one call share: the caller's callback, the shares, and the two sounds that play once.
struct EffectCoin::Call {
  CallbackMoved callbackMoved;
  Split split;
  bool isPlayedSound1 = false;
  bool isPlayedSound2 = false;
};

// An amount of 7 gives 7 coins of 1. An amount of 105 with countForLarge 10 gives shares of
// floor(10.5) = 10, and the last coin takes 105 - 9 * 10 = 15, so rounding loses nothing.
EffectCoin::Split EffectCoin::SplitAmount(float amount, int countForLarge) {
  Split s;
  s.count = amount <= 20 ? int(amount) : countForLarge;
  // An amount below 1 truncates to no coins; returning here also avoids the division by zero
  // below.
  if (s.count <= 0) return {};
  s.share = std::floor(amount / float(s.count));
  s.lastShare = amount - float(s.count - 1) * s.share;
  return s;
}

void EffectCoin::Start() {
  if (!objectTemplate)
    throw std::logic_error("EffectCoin '" + GetObject().Path() + "' has no objectTemplate");
  scaleSave = objectTemplate->GetObject().LocalScale();
  // Run overwrites countObject with the count of each call, so the configured number survives only
  // in this copy.
  countObjectSave = countObject;
  objectSpawnSave = ojSpawn;
  objectTargetSave = objectTarget;
}

void EffectCoin::CreateObjectRandomMoveToTarget(eng::Handle<eng::Object> spawn,
                                                eng::Handle<eng::Object> target, float amount,
                                                CallbackMoved callbackMoved) {
  // A spawn or target given here stays in place for later calls of the shorter forms; an empty
  // handle brings back the one saved in Start.
  ojSpawn = spawn ? spawn : objectSpawnSave;
  objectTarget = target ? target : objectTargetSave;
  CreateObjectRandomMoveToTarget(amount, std::move(callbackMoved));
}

void EffectCoin::CreateObjectRandomMoveToTarget(float amount, CallbackMoved callbackMoved) {
  Run(amount, std::move(callbackMoved), Leg::ToTarget);
}

void EffectCoin::CreateObjectRandomFadeOut(float amount, CallbackMoved callbackMoved) {
  Run(amount, std::move(callbackMoved), Leg::FadeUp);
}

void EffectCoin::CreateObjectRandomFadeOut(eng::Handle<eng::Object> spawn, float amount,
                                           CallbackMoved callbackMoved) {
  ojSpawn = spawn ? spawn : objectSpawnSave;
  CreateObjectRandomFadeOut(amount, std::move(callbackMoved));
}

void EffectCoin::Run(float amount, CallbackMoved callbackMoved, Leg leg) {
  // The split uses the saved count, since countObject may still hold the 3 coins of an earlier
  // small reward.
  const Split split = SplitAmount(amount, countObjectSave);
  countObject = split.count;
  // When nothing can be split, no coin flies and the callback is not called at all, so a caller
  // can't wait for it.
  if (split.count <= 0) return;
  if (!ojSpawn) throw std::logic_error("EffectCoin '" + GetObject().Path() + "' has no spawn point");
  if (leg == Leg::ToTarget && !objectTarget)
    throw std::logic_error("EffectCoin '" + GetObject().Path() + "' has no target");
  auto call = std::make_shared<Call>(Call{std::move(callbackMoved), split});
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  // Both positions are read once per call, so coins already flying don't follow a target that
  // moves.
  const eng::Vec3 spawn = ojSpawn->Position();
  const eng::Vec3 target = leg == Leg::ToTarget ? objectTarget->Position() : eng::Vec3{};
  for (int j = 0; j < split.count; ++j) {
    // This is the last coin made, not necessarily the last to land, because flight times are
    // random; its callback doesn't mark the end of the call.
    const bool isEnd = j == split.count - 1;
    const eng::Vec3 burst{Uniform(spawn.x - widthRange, spawn.x + widthRange),
                          Uniform(spawn.y - heightRange, spawn.y + heightRange), 0};
    eng::UiImage& coin = GetObjectFromPooling();
    eng::Object& object = coin.GetObject();
    // Coins are laid out on the canvas, so they move through their anchored position.
    laid_out::SetPosition(object, spawn.xy());
    object.SetLocalScale({0, 0, 0});
    // The burst time follows from the distance: 1 unit at speed 20 takes 0.05 seconds.
    const float t1 = Distance2D(spawn, burst) / speedMove1;
    const eng::Vec3 end = leg == Leg::ToTarget ? target : burst + eng::Vec3{0, 5, 0};
    const float whole = (leg == Leg::ToTarget ? Distance2D(burst, target) : 5.f) / speedMove2;
    // Between a third and a half of the reference time is cut off, so coins land spread out. For 6
    // units at speed 12, whole is 0.5 and t2 falls between 0.25 and about 0.33 seconds.
    const float t2 = whole - Uniform(whole / 3, whole / 2);
    // ClearPooling can destroy a coin in flight, so the callbacks hold a handle and test it
    // instead of keeping a reference.
    const eng::Handle<eng::UiImage> handle(coin);
    auto fade = tweens.Fade([handle] { return handle ? handle->color.a : 0.f; },
                            [handle](float a) {
                              if (handle) handle->color.a = a;
                            },
                            0, t2);
    tweens.Sequence()
        .Append(laid_out::Move(tweens, object, burst.xy(), t1).Ease(easeMove1))
        .Join(tweens.Scale(object, scaleSave, t1).Ease(easeMove1))
        .AppendCallback([call, leg] {
          if (leg == Leg::ToTarget) PlayOnce(call->isPlayedSound1, &AudioClipData::goldBayRaAudioClip);
        })
        .AppendInterval(delayMoveUp)
        .Append(laid_out::Move(tweens, object, end.xy(), t2).Ease(eng::Ease::Linear))
        .Join(fade.Ease(eng::Ease::Linear))
        .AppendCallback([call, handle, isEnd, leg] {
          if (leg == Leg::ToTarget) PlayOnce(call->isPlayedSound2, &AudioClipData::goldBayLenAudioClip);
          // Being inactive is what marks a coin as free, so this gives it back to the pool.
          if (handle) handle->GetObject().SetActive(false);
          if (call->callbackMoved) call->callbackMoved(isEnd ? call->split.lastShare : call->split.share);
        })
        .RealTime()
        .Target(object);
  }
}

eng::UiImage& EffectCoin::GetObjectFromPooling() {
  // Coins destroyed elsewhere leave empty handles, which must go before the loop below
  // dereferences the entries.
  std::erase_if(poolList, [](const eng::Handle<eng::UiImage>& coin) { return !coin; });
  eng::UiImage* coin = nullptr;
  for (auto& pooled : poolList)
    if (!pooled->GetObject().ActiveSelf()) {
      coin = pooled.get();
      // The previous flight faded this coin to 0, so without the reset it would be invisible when
      // reused.
      coin->color.a = 1;
      break;
    }
  if (!coin) {
    if (!objectTemplate)
      throw std::logic_error("EffectCoin '" + GetObject().Path() + "' has no objectTemplate");
    const eng::AssetDb* db = GetWorld().FindService<eng::AssetDb>();
    eng::BuildOptions options = db ? db->Options() : eng::BuildOptions{};
    options.scene = GetObject().GetScene();
    options.parent = &GetObject();
    // The copy stays inactive until its position and rotation are set; the shared end of the
    // method then switches it on.
    options.activate = false;
    eng::Object* copy = eng::Instantiate(GetWorld(), objectTemplate->GetObject(), options);
    if (!copy)
      throw std::logic_error("EffectCoin '" + GetObject().Path() + "': the coin template is not content");
    copy->SetPosition({0, 0, 0});
    coin = copy->Get<eng::UiImage>();
    poolList.emplace_back(coin);
  }
  // The rotation is drawn anew on each use, for reused coins as well as new ones.
  coin->GetObject().SetLocalRotation(isRotation ? Uniform(0, 360)
                                                : objectTemplate->GetObject().LocalRotation());
  // Activating also claims the coin, so the next pass of Run's loop can't pick it again.
  coin->GetObject().SetActive(true);
  return *coin;
}

void EffectCoin::ClearPooling() {
  // Coins in flight are destroyed too, and handles that are already empty are skipped.
  for (auto& coin : poolList)
    if (coin) GetWorld().Destroy(coin->GetObject());
  poolList.clear();
}
