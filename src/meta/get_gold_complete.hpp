// The gold claim that opens the level-complete screen: a fixed amount of gold, and under it the multiplier
// bar whose marker bounces over its slots. The claim button names the multiplier under the marker ("CLAIM
// X5") and pays it after a rewarded ad; a quieter button that comes in after two seconds takes the plain
// amount. Either way the coins fly into the screen's gold counter and the panel closes.
#pragma once
#include <functional>

#include "core/widgets.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_text.hpp"
#include "meta/multiple_gold_process.hpp"

class GetGoldComplete : public eng::Component {
 public:
  int valueGoldClaim = 100;
  eng::Handle<MultipleGoldProcess> multipleGoldProcess;
  eng::Handle<eng::UiText> valueGoldText;      // "+100"
  eng::Handle<eng::UiText> claimMultipleText;  // "CLAIM X5"
  eng::Handle<eng::Button> buttonClaimMultiple;
  eng::Handle<eng::Button> buttonLoseItMultiple;
  eng::Handle<eng::UiText> loseItText;   // "Only 100": the plain amount, so the button says what it pays
  eng::Handle<eng::CanvasGroup> goldCG;  // the amount; the coins start from it
  eng::Handle<eng::CanvasGroup> multipleAndClaimBtnCG;  // the bar with the claim button
  eng::Handle<StateCanvasGroup> loseItBtnState;
  eng::Handle<eng::CanvasGroup> getGoldCG;  // the whole panel
  std::function<void()> callbackFinish;
  int numberMultiple = MultipleGoldProcess::kMultipleAtRest;

  // Opens the panel; `callback` once it has closed.
  void Show(std::function<void()> callback);
  // Closed and invisible at once.
  void Hide();
  // Pays `amount` as flying coins and closes. Only the first call of a showing pays.
  void AddGoldAndClose(int amount);
  // True from the pay-out until the next Show.
  bool Paid() const { return paid_; }

  // The buttons' handlers, after the click sound.
  void OnClickClaim();
  void OnClickLoseIt();

 protected:
  void Awake() override;
  void Start() override;

 private:
  eng::Routine HandleShow();
  void DimOffers();
  void ReportMultiple(int multiple);
  void SetAmountText(int amount);
  MultipleGoldProcess& Bar() const;

  bool paid_ = false;
  bool closing_ = false;   // a way out has begun: the watched ad's punch, or the pay-out itself
  bool askingAd_ = false;  // a rewarded ad has been asked for and has not answered yet
};
