// The multiplier bar of the gold claim: a marker that bounces for ever between the two ends of a bar of
// slots, and tells the claim which slot's multiplier it last crossed. Each slot covers a stretch of x between
// two points, with its label ("x2", "x5").
#pragma once
#include <functional>
#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/ui_text.hpp"

class MultipleGoldItem : public eng::Component {
 public:
  int numberMultiple = 2;
  eng::Handle<eng::Object>
      pointLeft;  // the slot covers the world x from pointLeft to pointRight, both included
  eng::Handle<eng::Object> pointRight;
  eng::Handle<eng::UiText> valueMultipleText;

  bool CheckContainPosXItem(float posX) const;

 protected:
  // The label always names the multiplier: "x" and the number.
  void Awake() override;
};

class MultipleGoldProcess : public eng::Component {
 public:
  using CallbackMultiple = std::function<void(int)>;
  static constexpr int kMultipleAtRest = 5;  // what the claim offers until the marker first reaches a slot

  eng::Handle<eng::Object> arrowObject;  // the marker
  std::vector<eng::Handle<MultipleGoldItem>> multipleGoldItems;
  // Siblings of the marker whose local x are the two ends of its travel.
  eng::Handle<eng::Object> localPosLeft;
  eng::Handle<eng::Object> localPosRight;
  float speedMovement = 600;  // units a second
  eng::Ease easeMovement = eng::Ease::InOutSine;
  CallbackMultiple callbackMultiple;

  // Stops the marker, puts it in the middle and reports the resting multiplier.
  void SetDefault(CallbackMultiple callback);
  // Starts the marker bouncing, reporting to `callback` as it crosses the slots.
  void CreateMultipleMovement(CallbackMultiple callback);
  void PauseMovement();
  void ResumeMovement();
  void StopMovement();
  bool Moving() const { return movement_.Running(); }

 protected:
  void Awake() override;

 private:
  enum class Report { OnChange, Every };
  eng::Routine HandleMovement();
  void ReportAt(Report report);
  eng::Object& Arrow() const;

  eng::RoutineHandle movement_;
  eng::Handle<MultipleGoldItem> lastReported_;
};
