// What both prize wheels share: eight prize slots on a disc that idles round, a weighted pick from the
// wheel's table, a spin of five turns and a bit on a progress curve that ends with the picked slot under the
// pointer, rim bulbs that blink slowly at rest and at the spin's pace while it turns, and the won prize
// lifted out large with a Claim button that pays it. The normal wheel spins for free; the VIP wheel for an
// ad.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/spin_datas.hpp"
#include "core/widgets.hpp"
#include "engine/routine/routine.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "meta/item_spin_wheel.hpp"

class SpinWheel : public eng::Component {
 public:
  std::vector<eng::Handle<ItemSpinWheel>> itemSpinWheels;  // slot i shows table entry i
  std::vector<eng::Ease> animationCurves;                  // progress curves of a spin, one picked per spin
  eng::Handle<eng::Button> buttonSpin;
  eng::Handle<StateCanvasGroup> buttonSpinState;
  eng::Handle<StateCanvasGroup> boxCheckState;  // the wheel, dimmed once the won prize stands over it
  eng::Handle<eng::Button> buttonClaim;
  eng::Handle<StateCanvasGroup> buttonClaimState;
  eng::Handle<ItemSpinWheel> itemSpinWheelReward;  // the won prize, lifted and enlarged
  eng::Handle<StateCanvasGroup> rewardState;
  eng::Handle<eng::Object> twinkleWhiteFX;  // the sparkle behind the won prize
  bool isSpinning = false;
  float angleFirstItem = 0;  // the disc's rest angle with slot 0 under the pointer
  float anglePerItem = 0;    // 360 / slots, in whole degrees
  int randomTime = 5;
  int indexTargetResultSpin = 0;
  eng::Handle<eng::Object> wheelObject;  // the disc that turns, with the slots on it
  std::vector<eng::Handle<LightInSpin>> listLightSpin;
  float timeNextFrameIdle = 0.5f;
  float timeNextFrameSpining = 0;  // each frame of a spin sets it to the spin's progress
  float durationShowPart = 0.3f;
  std::vector<eng::Handle<eng::Object>> objectsShadow;
  eng::Ease easeShow = eng::Ease::OutQuad;
  float timeNext1 = 0.12f;
  float timeNext2 = 0.1f;
  float timeWaitNext = 0.05f;
  eng::RoutineHandle idleLightCoroutine;
  eng::RoutineHandle spiningLightCoroutine;
  eng::Handle<ItemSpinWheel> itemSpinWheelSpined;
  std::function<void()> callbackFinish;
  // Where the won prize rises to (in its parent) and how large it grows.
  eng::Vec2 rewardRise{0, 90};
  float rewardScale = 1.7f;
  // The flapper at the top: it kicks aside each time a slot passes under it.
  eng::Handle<eng::Object> pointer;
  float pointerKick = 14;
  // Speed streaks over the disc: they fade in with the turn's speed and out as it slows, so that a fast spin
  // reads as motion even in a still frame.
  eng::Handle<eng::CanvasGroup> motionBlur;
  float blurFullSpeed = 500;  // degrees per second at which the streaks are fully on

  // Before the panel slides in: slots hidden, only the wheel showing.
  virtual void SetDefault();
  // Presents the wheel once the panel is in: idle turning, slots popping in, Spin on.
  virtual void Show(std::function<void()> callback);
  // For the scene to bind to the panel's arrival: the shadows come in after durationShowPart.
  void CallShowed();
  // Ends the wheel's part (once a showing): shadows off, the finish callback, the idle turning stopped.
  void Hide();
  void SetDataItems();
  // The weighted pick of this wheel's table; a skin prize sets the screen's new-skin flag.
  ItemSpin GetItemSpined();
  // Spins to the first slot of the entry's id; ignored while a spin runs.
  void Spin(const ItemSpin& entry);
  eng::Routine SpinTheWheel(ItemSpin entry, float duration, float angle);
  eng::Routine HanldeShowItem();
  eng::Routine HanldeLightsIdle();
  eng::Routine HanldeLightsSpining();

  // The table index a roll of 0..99 picks: the first entry whose running sum of chances exceeds the roll;
  // entry 0 when none does.
  static int PickIndex(const std::vector<ItemSpin>& entries, int roll);
  // The first index holding the id; 0 when none does.
  static int IndexOfId(const std::vector<ItemSpin>& entries, int id);
  // The disc's angle (0..360) when a spin aimed at `index` has stopped.
  float RestAngle(int index) const;

  bool Finished() const { return finished_; }

 protected:
  void Start() override;
  virtual const SpinData& Table() const = 0;
  virtual bool IsVip() const = 0;
  virtual std::string RotateTweenId() const = 0;
  // The roll of the next pick, 0..99.
  virtual int Roll() = 0;
  // The Spin button's handler.
  virtual void OnSpinPressed() = 0;
  // Called as a spin starts, after the Spin button has gone.
  virtual void OnSpinStarted() {}
  // Starts a spin at once from a button: the idle turning stops, the pick is made and the wheel turns.
  void SpinNow();
  // A spin has been started or the wheel's part is over: no further spin may start this showing.
  bool spun_ = false;

 private:
  eng::Routine LightsLoop(float SpinWheel::*interval);
  void RestartLights(bool spinning);
  void StartIdleRotation();
  void Claim();
  bool claimed_ = false;
  bool finished_ = false;
};

// Registers the fields both wheels share, in their order.
template <class T>
void DescribeWheelFields(T& t) {
  t.Field("itemSpinWheels", &SpinWheel::itemSpinWheels);
  t.Field("animationCurves", &SpinWheel::animationCurves);
  t.Field("buttonSpin", &SpinWheel::buttonSpin);
  t.Field("buttonSpinState", &SpinWheel::buttonSpinState);
  t.Field("boxCheckState", &SpinWheel::boxCheckState);
  t.Field("buttonClaim", &SpinWheel::buttonClaim);
  t.Field("buttonClaimState", &SpinWheel::buttonClaimState);
  t.Field("itemSpinWheelReward", &SpinWheel::itemSpinWheelReward);
  t.Field("rewardState", &SpinWheel::rewardState);
  t.Field("twinkleWhiteFX", &SpinWheel::twinkleWhiteFX);
  t.Field("wheelObject", &SpinWheel::wheelObject);
  t.Field("listLightSpin", &SpinWheel::listLightSpin);
  t.Field("timeNextFrameIdle", &SpinWheel::timeNextFrameIdle);
  t.Field("durationShowPart", &SpinWheel::durationShowPart);
  t.Field("objectsShadow", &SpinWheel::objectsShadow);
  t.Field("easeShow", &SpinWheel::easeShow);
  t.Field("timeNext1", &SpinWheel::timeNext1);
  t.Field("timeNext2", &SpinWheel::timeNext2);
  t.Field("timeWaitNext", &SpinWheel::timeWaitNext);
  t.Field("rewardRise", &SpinWheel::rewardRise);
  t.Field("rewardScale", &SpinWheel::rewardScale);
  t.Field("pointer", &SpinWheel::pointer);
  t.Field("motionBlur", &SpinWheel::motionBlur);
  t.Field("blurFullSpeed", &SpinWheel::blurFullSpeed);
  t.Field("pointerKick", &SpinWheel::pointerKick);
}
