// The flying coins of a gold reward: the amount is split among a handful of coins (one per gold up to 20),
// which burst out around a spawn point, pause, then fly to a counter's coin icon, fading as they go. Each
// coin reports its share as it lands, so the counter counts up coin by coin; the shares of one call add up to
// the amount. Coins are pooled and reused.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/ui_image.hpp"

class EffectCoin : public eng::Component {
 public:
  using CallbackMoved = std::function<void(float)>;  // one coin's share of the amount

  std::vector<eng::Handle<eng::UiImage>> poolList;  // every coin ever made stays here
  float speedMove1 = 20;                            // burst leg, units per second
  float speedMove2 = 12;                            // flight leg, reference speed
  float delayMoveUp = 0.15f;
  bool isRotation = true;
  eng::Handle<eng::UiImage> objectTemplate;
  eng::Handle<eng::Object> ojSpawn;
  int countObject = 10;
  float widthRange = 1.2f;
  float heightRange = 0.8f;
  eng::Handle<eng::Object> objectTarget;
  eng::Ease easeMove1 = eng::Ease::OutQuad;
  eng::Vec3 scaleSave{1, 1, 1};
  int countObjectSave = 10;
  eng::Handle<eng::Object> objectSpawnSave;
  eng::Handle<eng::Object> objectTargetSave;

  // The form the game uses: from `spawn` (or the default spawn point) to `target` (or the default target).
  void CreateObjectRandomMoveToTarget(eng::Handle<eng::Object> spawn, eng::Handle<eng::Object> target,
                                      float amount, CallbackMoved callbackMoved);
  void CreateObjectRandomMoveToTarget(float amount, CallbackMoved callbackMoved);
  // The coins burst and float up, fading, instead of flying to a counter; silent.
  void CreateObjectRandomFadeOut(float amount, CallbackMoved callbackMoved);
  void CreateObjectRandomFadeOut(eng::Handle<eng::Object> spawn, float amount, CallbackMoved callbackMoved);
  void SetSpawnObject(eng::Handle<eng::Object> spawn) { ojSpawn = spawn; }
  void SetTargetObject(eng::Handle<eng::Object> target) { objectTarget = target; }
  void ClearPooling();
  eng::UiImage& GetObjectFromPooling();

  // How an amount is split: the number of coins, each coin's share and the last coin's share.
  struct Split {
    int count = 0;
    float share = 0;
    float lastShare = 0;
  };
  static Split SplitAmount(float amount, int countForLarge);

 protected:
  void Start() override;

 private:
  struct Call;
  enum class Leg { ToTarget, FadeUp };
  void Run(float amount, CallbackMoved callbackMoved, Leg leg);
};

// A coin that flies itself; the game's coins are all flown by EffectCoin, so this does nothing.
class CoinFX : public eng::Component {
 public:
  void MoveToTarget() {}
};
