// The monster as it stands on the home and level-complete screens: a figure of the screen canvas that plays
// one idle after another while it is shown, wears the skin it is given (and can hand that skin on to the
// gameplay monster), rises while the skin shop is open, and fades in and out.
#pragma once
#include "core/skin_datas.hpp"
#include "engine/math/vec.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/component.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "engine/ui/canvas_group.hpp"

// Whether a skin change on a screen's figure also dresses the gameplay monster.
enum class UpdateMonsterCharacter { No, Yes };

class MonsterUI : public eng::Component {
 public:
  float timeNextAnim = 3;  // seconds a looping idle plays before the next pick
  // How far the figure rises while the skin shop is open, in its canvas's units at the design aspect; the
  // screen scaler shrinks it on wide screens.
  float heightMoveUp = 100;
  // While lifted the figure is drawn at this scale (about its feet) and the group below, which its head would
  // meet (the level's ribbon on the home screen), fades out, so that the skin tried stands whole between the
  // shop's card and the top bar on every screen.
  float scaleMoveUp = 1;
  eng::Handle<eng::CanvasGroup> clearedWhileUp;
  eng::Handle<eng::SkeletonGraphic> skeletonGraphic;
  eng::Vec2 posStart;           // the figure's local place, where MoveDefault puts it back
  SkinDataInfor skinDataInfor;  // the skin shown; empty (id 0) until the first change

  void ChangeSkin(const SkinDataInfor& skin, UpdateMonsterCharacter isUpdateMonsterCharacter);
  void MoveUp();
  void MoveDefault();
  void Show();
  void Hide();
  // The idle routine now running, for those who watch it.
  bool IdleRunning() const { return idle_.Running(); }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  eng::Routine HandleShow();
  void StartIdle();
  void Fade(float to);
  void Lift(float y, float scale, float clearedAlpha);
  eng::SkeletonGraphic& Figure();
  eng::RoutineHandle idle_;
};
