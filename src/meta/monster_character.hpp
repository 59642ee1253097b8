// The monster of the gameplay scene, who closes every won level: it fades in over the bottom of the level,
// claps the waiting treats into its mouth, counts them on the icon row over its head, opens the
// level-complete screen every third treat (and early, before the first skin, when the treats cover the dots
// still missing), then flies the player on to the next level, or home past the last one. A paid skip uses the
// same figure: it fades in and flies on without eating.
#pragma once
#include <functional>
#include <string>

#include "core/skin_datas.hpp"
#include "engine/draw/particle_system.hpp"
#include "kit/character.hpp"
#include "meta/item_collect_controll_on_monster.hpp"

class MonsterCharacter : public Character {
 public:
  // Set while the end-of-level sequence or a skip runs; the whole game reads it.
  bool isNextingLevel = false;
  float durationShow = 0.35f;  // seconds of the fade-in, and of the fade-out
  eng::Handle<eng::Object> pointMouth;
  eng::Handle<ItemCollectControllOnMonster> itemCollectControllOnMonster;
  // Sparkles that burst from the mouth as the jaws shut on the treats (may be unset).
  eng::Handle<eng::ParticleSystem> fxGulp;

  // Fades in (the icon row showing the stored count), then calls `callbackFinish` (may be empty).
  void Show(std::function<void()> callbackFinish);
  // Fades out, switches the monster off, then calls `callback` (may be empty).
  void Hide(std::function<void()> callback);
  // The end-of-level sequence: HUD off, blocker up, then the eat routine.
  void SetAnimEat();
  // Flies the player on to the level already made current by the caller (or home past the last one).
  void SkipLevel();
  // Home past the last available level.
  void OutToHomeAfterEndLevel();
  // Wears the skin's figure from the next Show on.
  void ChangeSkin(const SkinDataInfor& skin);

 private:
  // What one run of the eat routine has counted so far; shared with the animation's event callbacks.
  struct EatCounts {
    int countAdd = 1;                     // treats eaten this time
    int countCollectItemMonsterNext = 0;  // the count after eating, 1 to 3
  };
  eng::Routine HandleEatAndCollect();
  // "VoiTay": the visible treats set off for the mouth; "Eat": they are counted and the icons light up.
  void HandleEatEvent(const std::string& name, EatCounts& counts);
  eng::Routine HandleSkipLevel();
  // Loops one of the three flights, picked at random, the wings unfolding over its first beats.
  void PlayRandomFly();
  // The flight to the next level; `arrived` is set once the next level has slid in. In level-test mode the
  // controller refuses to slide, so the flag is set at once and the player stays on the test level.
  void FlyToNextLevel(const eng::Flag& arrived);
  // The end of a sequence that moved on: HUD, blocker, touch and the flag back to play.
  void BackToPlay();
  ItemCollectControllOnMonster& Row() const;
  void SetFigureAndRowOpacity(float ratio);
};
