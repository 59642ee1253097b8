/*
 * Drives a marker back and forth along a bar and turns its position into a multiplier. A routine
 * alternates two tweens, one to each end, and their updates call ReportAt, which compares the
 * marker's world x with the slots and hands a match to the stored callback. Pausing and resuming
 * act on the tween, which the routine waits for, while StopMovement ends both. Awake's checks let
 * the other methods use the marker and the two ends without testing them.
 */
#include "meta/multiple_gold_process.hpp"

#include <memory>
#include <stdexcept>
#include <string>

#include "core/list_extension.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "meta/laid_out_move.hpp"

namespace {
const bool registered = [] {
  eng::RegisterComponent<MultipleGoldItem>("MultipleGoldItem", [](auto& t) {
    t.Field("numberMultiple", &MultipleGoldItem::numberMultiple);
    t.Field("pointLeft", &MultipleGoldItem::pointLeft);
    t.Field("pointRight", &MultipleGoldItem::pointRight);
    t.Field("valueMultipleText", &MultipleGoldItem::valueMultipleText);
  });
  return eng::RegisterComponent<MultipleGoldProcess>("MultipleGoldProcess", [](auto& t) {
    t.Field("arrowObject", &MultipleGoldProcess::arrowObject);
    t.Field("multipleGoldItems", &MultipleGoldProcess::multipleGoldItems);
    t.Field("localPosLeft", &MultipleGoldProcess::localPosLeft);
    t.Field("localPosRight", &MultipleGoldProcess::localPosRight);
    t.Field("speedMovement", &MultipleGoldProcess::speedMovement);
    t.Field("easeMovement", &MultipleGoldProcess::easeMovement);
  });
}();

constexpr const char* kMovementId = "MovementMultiple";

float WorldX(const eng::Handle<eng::Object>& point, const char* what) {
  if (!point) throw std::logic_error(std::string("MultipleGoldItem: ") + what + " is not set");
  return point->Position().x;
}
}  // namespace

void MultipleGoldItem::Awake() {
  const std::string label = "x" + std::to_string(numberMultiple);
  if (valueMultipleText) valueMultipleText->text = label;
  GetObject().SetName(label);
}

bool MultipleGoldItem::CheckContainPosXItem(float posX) const {
  // Both edges count: with points at world x 100 and 200, both 100 and 200 match and 201 does not.
  // An x on an edge shared by two slots is in both.
  return WorldX(pointLeft, "pointLeft") <= posX && posX <= WorldX(pointRight, "pointRight");
}

void MultipleGoldProcess::Awake() {
  const std::string where = "MultipleGoldProcess '" + GetObject().Path() + "': ";
  if (!arrowObject) throw std::logic_error(where + "arrowObject is not set");
  if (!localPosLeft || !localPosRight) throw std::logic_error(where + "the ends of the travel are not set");
  if (multipleGoldItems.empty()) throw std::logic_error(where + "it has no slots");
}

eng::Object& MultipleGoldProcess::Arrow() const { return *arrowObject; }

void MultipleGoldProcess::SetDefault(CallbackMultiple callback) {
  // Stopped first, since a tween still running would move the marker away from 0 again. The
  // callback given here is called once and not stored.
  StopMovement();
  laid_out::SetLocalX(Arrow(), 0);
  lastReported_ = {};
  if (callback) callback(kMultipleAtRest);
}

void MultipleGoldProcess::CreateMultipleMovement(CallbackMultiple callback) {
  callbackMultiple = std::move(callback);
  movement_.Stop();
  movement_ = StartRoutine(HandleMovement());
}

void MultipleGoldProcess::PauseMovement() { GetWorld().Get<eng::TweenSystem>().Pause(kMovementId); }

void MultipleGoldProcess::ResumeMovement() { GetWorld().Get<eng::TweenSystem>().Play(kMovementId); }

void MultipleGoldProcess::StopMovement() {
  movement_.Stop();
  GetWorld().Get<eng::TweenSystem>().Kill(kMovementId);
}

eng::Routine MultipleGoldProcess::HandleMovement() {
  // A draw of 1 heads for the left end first, anything else for the right. Both ends are read
  // once, so shifting the end objects later has no effect on a running movement.
  const bool leftFirst = ListExtension::Draw(2) == 1;
  const float first = (leftFirst ? localPosLeft : localPosRight)->LocalPosition().x;
  const float second = (leftFirst ? localPosRight : localPosLeft)->LocalPosition().x;
  lastReported_ = {};
  const eng::Handle<MultipleGoldProcess> self(this);
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  for (;;) {
    for (const auto& leg : {std::pair{first, Report::OnChange}, std::pair{second, Report::Every}}) {
      const float to = leg.first;
      const Report report = leg.second;
      // A fresh flag for each leg: the routine waits until the tween's completion sets it, so a
      // paused tween holds the routine too.
      eng::Flag arrived;
      // The last argument is a speed here, not a duration: at 600, a leg of 300 units takes half a
      // second.
      laid_out::MoveLocalX(tweens, Arrow(), to, speedMovement)
          .SpeedBased()
          .Ease(easeMovement)
          .Id(kMovementId)
          .OnUpdate([self, report] {
            if (self) self->ReportAt(report);
          })
          .OnComplete(arrived.Setter());
      co_await arrived;
    }
  }
}

void MultipleGoldProcess::ReportAt(Report report) {
  // World x, because the slots' points are compared in world space, although the tween moves the
  // marker's local x.
  const float x = Arrow().Position().x;
  for (const auto& item : multipleGoldItems) {
    if (!item || !item->CheckContainPosXItem(x)) continue;
    // The second leg reports on each update, for each slot that holds x, and leaves lastReported_
    // as the first leg set it.
    if (report == Report::Every) {
      if (callbackMultiple) callbackMultiple(item->numberMultiple);
      continue;
    }
    // Only a slot other than the last one reported speaks; the first slot under the marker decides.
    if (item != lastReported_) {
      lastReported_ = item;
      if (callbackMultiple) callbackMultiple(item->numberMultiple);
    }
    return;
  }
}
