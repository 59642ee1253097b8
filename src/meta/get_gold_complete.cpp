/*
 * Runs a gold claim panel from opening to pay-out. Show clears the flags and starts HandleShow,
 * which brings in the amount, then the bar, then the lose-it button. The bar reports its
 * multiplier to ReportMultiple, and OnClickClaim multiplies by the number stored there. Both
 * buttons end in AddGoldAndClose, the lose-it one at once and the claim one after a watched ad and
 * a punch of the label. The flags closing_, askingAd_ and paid_ keep the two ways from
 * overlapping.
 */
#include "meta/get_gold_complete.hpp"

#include <stdexcept>
#include <string>

#include "core/audio_manager.hpp"
#include "core/data_game.hpp"
#include "core/game_manager.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "meta/complete_ui.hpp"
#include "services/ads_manager.hpp"
#include "services/analytics_events.hpp"

using Morvane::Dev::Manager;

namespace {
const bool registered = eng::RegisterComponent<GetGoldComplete>("GetGoldComplete", [](auto& t) {
  t.Field("valueGoldClaim", &GetGoldComplete::valueGoldClaim);
  t.Field("multipleGoldProcess", &GetGoldComplete::multipleGoldProcess);
  t.Field("valueGoldText", &GetGoldComplete::valueGoldText);
  t.Field("claimMultipleText", &GetGoldComplete::claimMultipleText);
  t.Field("buttonClaimMultiple", &GetGoldComplete::buttonClaimMultiple);
  t.Field("buttonLoseItMultiple", &GetGoldComplete::buttonLoseItMultiple);
  t.Field("loseItText", &GetGoldComplete::loseItText);
  t.Field("goldCG", &GetGoldComplete::goldCG);
  t.Field("multipleAndClaimBtnCG", &GetGoldComplete::multipleAndClaimBtnCG);
  t.Field("loseItBtnState", &GetGoldComplete::loseItBtnState);
  t.Field("getGoldCG", &GetGoldComplete::getGoldCG);
  t.Operation("OnClickClaim", &GetGoldComplete::OnClickClaim);
  t.Operation("OnClickLoseIt", &GetGoldComplete::OnClickLoseIt);
});

// The clip is named by a pointer to member, so it is looked up only once a manager is found;
// without one the call is silent.
void PlaySound(const eng::AudioClipRef AudioClipData::*clip) {
  if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(audio->Clips().*clip, 1, 0);
}

void TakeInput(eng::CanvasGroup& group, bool on) {
  group.blocksRaycasts = on;
  group.interactable = on;
}

template <class T>
T& Need(const eng::Handle<T>& handle, const eng::Component& owner, const char* field) {
  if (!handle)
    throw std::logic_error("GetGoldComplete '" + owner.GetObject().Path() + "': " + field + " is not set");
  return *handle;
}
}  // namespace

// Later code dereferences these five without a test, so a missing one has to fail here, with the
// object's path and the field's name. The texts and buttons are optional and are tested where they
// are used.
void GetGoldComplete::Awake() {
  Need(multipleGoldProcess, *this, "multipleGoldProcess");
  Need(getGoldCG, *this, "getGoldCG");
  Need(goldCG, *this, "goldCG");
  Need(multipleAndClaimBtnCG, *this, "multipleAndClaimBtnCG");
  Need(loseItBtnState, *this, "loseItBtnState");
}

void GetGoldComplete::Start() {
  // The listeners hold a handle instead of `this` and test it, because a click may arrive after
  // the component is gone.
  const eng::Handle<GetGoldComplete> self(this);
  if (buttonClaimMultiple)
    buttonClaimMultiple->onClick.AddListener([self](const eng::EventArgs&) {
      if (self) self->OnClickClaim();
    });
  if (buttonLoseItMultiple)
    buttonLoseItMultiple->onClick.AddListener([self](const eng::EventArgs&) {
      if (self) self->OnClickLoseIt();
    });
}

MultipleGoldProcess& GetGoldComplete::Bar() const { return *multipleGoldProcess; }

// The lose-it label keeps the plain amount whatever is passed: after a fivefold claim of 100 the
// two read "+500" and "Only 100".
void GetGoldComplete::SetAmountText(int amount) {
  if (valueGoldText) valueGoldText->text = "+" + std::to_string(amount);
  if (loseItText) loseItText->text = "Only " + std::to_string(valueGoldClaim);
}

// The number is stored even when there is no label, since OnClickClaim pays by it.
void GetGoldComplete::ReportMultiple(int multiple) {
  numberMultiple = multiple;
  if (claimMultipleText) claimMultipleText->text = "CLAIM X" + std::to_string(multiple);
}

void GetGoldComplete::Show(std::function<void()> callback) {
  callbackFinish = std::move(callback);
  paid_ = false;
  closing_ = false;
  askingAd_ = false;
  getGoldCG->alpha = 1;
  TakeInput(*getGoldCG, true);
  SetAmountText(valueGoldClaim);
  StartRoutine(HandleShow());
}

void GetGoldComplete::Hide() {
  getGoldCG->alpha = 0;
  TakeInput(*getGoldCG, false);
  loseItBtnState->SetState(false, 0);
  Bar().StopMovement();
}

eng::Routine GetGoldComplete::HandleShow() {
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  const eng::Handle<GetGoldComplete> self(this);
  GetObject().SetLocalScale({1, 1, 1});
  // Both groups get zero width before the first wait, so they stay out of sight until their turn
  // and then grow sideways.
  goldCG->GetObject().SetLocalScale({0, 1, 1});
  multipleAndClaimBtnCG->GetObject().SetLocalScale({0, 1, 1});
  loseItBtnState->SetState(false, 0);
  auto report = [self](int multiple) {
    if (self) self->ReportMultiple(multiple);
  };
  Bar().SetDefault(report);
  co_await eng::Wait(0.3);

  for (eng::Object* group : {&goldCG->GetObject(), &multipleAndClaimBtnCG->GetObject()}) {
    // The tween's completion sets the flag and lets the routine go on, so the groups grow one
    // after the other: 0.3 s wait, 0.15 s for the amount, 0.2 s pause, 0.15 s for the bar. The
    // marker starts at about 0.8 s and the lose-it button follows at about 2.8 s.
    eng::Flag grown;
    tweens.Scale(*group, eng::Vec3{1, 1, 1}, 0.15f)
        .Ease(eng::Ease::Linear)
        .OnComplete([set = grown.Setter()] {
          PlaySound(&AudioClipData::iconSpinXuatHienAudioClip);
          set();
        });
    co_await grown;
    if (group == &goldCG->GetObject()) co_await eng::Wait(0.2);
  }

  Bar().CreateMultipleMovement(report);
  co_await eng::Wait(2);
  // The player may have claimed during the wait; showing the button then would bring back an offer
  // that is already being put away.
  if (!closing_) loseItBtnState->SetState(true, 0.13f);
}

void GetGoldComplete::OnClickLoseIt() {
  if (closing_ || askingAd_) return;
  PlaySound(&AudioClipData::clickButtonAudioClip);
  SetAmountText(valueGoldClaim);
  AddGoldAndClose(valueGoldClaim);
}

void GetGoldComplete::OnClickClaim() {
  if (closing_ || askingAd_) return;
  PlaySound(&AudioClipData::clickButtonAudioClip);
  // Set before the ad is asked for: an answer that came inside the call would clear it, and
  // setting it afterwards would leave both buttons dead.
  askingAd_ = true;
  Bar().PauseMovement();
  AnalyticsEvents::intance().LogEvent("ADS_REWARD_CLICK_" + std::string(DataGame::ev_Position_Claim));
  const eng::Handle<GetGoldComplete> self(this);
  AdsManager::intance().ShowRewardedAd([self](bool watched) {
    if (!self) return;
    self->askingAd_ = false;
    // Without a reward nothing has been paid or closed, so the marker moves on and both buttons
    // work again.
    if (!watched) {
      self->Bar().ResumeMovement();
      return;
    }
    AnalyticsEvents::intance().LogEvent("ADS_REWARD_COMPLETED_" + std::string(DataGame::ev_Position_Claim));
    TakeInput(*self->getGoldCG, false);
    self->DimOffers();
    // The multiplier of this moment is what is paid, whatever the marker did since.
    const int amount = self->valueGoldClaim * self->numberMultiple;
    self->SetAmountText(amount);
    self->closing_ = true;  // nothing else pays while the amount punches
    auto& tweens = self->GetWorld().Get<eng::TweenSystem>();
    // The pay-out hangs on the end of this punch, so there must be something to punch: the
    // amount's group stands in when the label is not set.
    eng::Object* label = self->valueGoldText ? &self->valueGoldText->GetObject() : &self->goldCG->GetObject();
    tweens.PunchScale(*label, {0.2f, 0.2f, 0}, 0.5f, 10, 1).OnComplete([self, amount] {
      if (self) self->AddGoldAndClose(amount);
    });
  });
}

// Once the ad has paid, the bar, the claim button and the lose-it button are no longer on offer: they fade
// back while the new amount punches, so that nothing seems to ask for a second choice.
void GetGoldComplete::DimOffers() {
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  for (eng::CanvasGroup* group :
       {multipleAndClaimBtnCG.get(), loseItBtnState->GetObject().Get<eng::CanvasGroup>()})
    if (group) tweens.Fade(*group, 0.3f, 0.15f).Ease(eng::Ease::Linear);
}

void GetGoldComplete::AddGoldAndClose(int amount) {
  // The test is on paid_ and not on closing_, because the ad's way sets closing_ before the punch
  // and only then comes here.
  if (paid_) return;
  paid_ = true;
  closing_ = true;
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  TakeInput(*getGoldCG, false);
  tweens.Scale(multipleAndClaimBtnCG->GetObject(), eng::Vec3{0, 1, 1}, 0.15f).Ease(eng::Ease::Linear);
  loseItBtnState->SetState(false, 0.13f);
  Bar().StopMovement();

  auto& gm = Manager();
  // Checked before the grant, so a missing effect or counter stops the pay-out before any gold is
  // added.
  if (!gm.getGoldFX) throw std::logic_error("GameManager: getGoldFX is not set");
  if (!gm.completeUI || !gm.completeUI->goldItem || !gm.completeUI->goldItem->iconGold)
    throw std::logic_error("GetGoldComplete: the level-complete screen has no gold counter");
  // The landing callback takes its own copy of this handle and nothing of the panel, so coins can
  // still land after the panel has gone.
  const eng::Handle<eng::Object> icon = gm.completeUI->goldItem->iconGold;
  // Kept at once, so quitting while the coins fly loses nothing; the counter follows coin by coin.
  gm.GrantGoldInFlight(amount);
  gm.getGoldFX->CreateObjectRandomMoveToTarget(
      eng::Handle<eng::Object>(goldCG->GetObject()), icon, float(amount),
      [icon](float part) { Manager().ShowGoldLanded(int(part), icon); });

  const eng::Handle<GetGoldComplete> self(this);
  // The coins get one second, then the panel fades in 0.15 s, so callbackFinish runs about 1.15 s
  // after the pay-out.
  tweens.Sequence()
      .AppendInterval(1)
      .Append(tweens
                  .Fade([group = getGoldCG] { return group ? group->alpha : 0.f; },
                        [group = getGoldCG](float a) {
                          if (group) group->alpha = a;
                        },
                        0, 0.15f)
                  .Ease(eng::Ease::Linear))
      .AppendCallback([self] {
        if (self && self->callbackFinish) self->callbackFinish();
      })
      .Target(*this);
}
