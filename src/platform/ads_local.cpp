/*
 * Simulates an ad provider with a load state for each unit and cards built from a scene template.
 * Load starts a clock, Advance runs it down to Ready or Failed, Show uses up the ready ad and
 * raises its card, and the card's Close button takes it down. These steps only queue events;
 * Advance delivers them at its end, so listeners hear nothing until it is called. The cards are
 * built on first use, and the world must have its asset database by then.
 */
#include "platform/ads_local.hpp"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/assets/asset_db.hpp"
#include "engine/assets/content_error.hpp"
#include "engine/assets/loader.hpp"
#include "engine/log/trace.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_text.hpp"

namespace platform {

namespace {

constexpr const char* kCardsFile = "scenes/ads/house_ads.yaml";
// The units whose cards have a Close button for Cards to wire up; the banner is shown and hidden
// by UpdateBanner instead.
constexpr AdUnit kFullScreen[] = {AdUnit::Interstitial, AdUnit::Rewarded, AdUnit::AppOpen};

// How long a load takes in each mode, in seconds of real time.
double LoadSeconds(LocalAds::Mode mode) {
  switch (mode) {
    case LocalAds::Mode::Ok:
      return 0.5;
    case LocalAds::Mode::Fail:
      return 0.5;
    case LocalAds::Mode::Slow:
      return 5;
    case LocalAds::Mode::Offline:
      return 0.2;
  }
  return 0.5;
}

}  // namespace

LocalAds::Mode LocalAds::ParseMode(const std::string& word) {
  if (word.empty() || word == "ok") return Mode::Ok;
  if (word == "fail") return Mode::Fail;
  if (word == "slow") return Mode::Slow;
  if (word == "offline") return Mode::Offline;
  throw std::invalid_argument("the ads stand-in knows the modes ok, fail, slow and offline, not '" + word +
                              "'");
}

LocalAds::LocalAds(eng::World& world, Mode mode) : world_(world), mode_(mode) {}

LocalAds::~LocalAds() = default;

int LocalAds::Subscribe(Listener listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  // Ids count up from 1 and are not handed out again, so unsubscribing with an old id removes
  // nobody else.
  return nextListener_++;
}

void LocalAds::Unsubscribe(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void LocalAds::Queue(AdEventKind kind, AdUnit unit, std::string code, std::string message) {
  AdEvent e;
  e.kind = kind;
  e.unit = unit;
  e.errorCode = std::move(code);
  e.errorMessage = std::move(message);
  if (kind == AdEventKind::RevenuePaid) {
    // A house card earns nothing; the report is made all the same, as a paid one's would be.
    e.info.network = "House";
    e.info.precision = "exact";
    e.info.precisionCode = 3;
  }
  queue_.push_back(std::move(e));
}

void LocalAds::Initialise(const std::string& sdkKey) {
  // starting_ covers the gap between this call and the Advance that reports Initialised, so a
  // repeated call in that gap queues no second event.
  if (initialised_ || starting_) return;
  if (sdkKey.empty()) throw std::invalid_argument("the ad service needs an SDK key");
  starting_ = true;
  Queue(AdEventKind::Initialised, AdUnit::Interstitial);
}

void LocalAds::Load(AdUnit unit, const std::string& unitId) {
  if (unitId.empty()) throw std::invalid_argument(fmt::format("the {} unit has no id", UnitName(unit)));
  Unit& u = Of(unit);
  if (u.state == State::Loading) return;
  // A waiting ad is kept and Loaded is reported again, so a caller that waits for the event still
  // gets one. A load under way is left to report once at its end, while a failed or used-up unit
  // starts a fresh clock.
  if (u.state == State::Ready) {
    Queue(AdEventKind::Loaded, unit);
    return;
  }
  u.state = State::Loading;
  u.remaining = LoadSeconds(mode_);
}

bool LocalAds::IsReady(AdUnit unit) const { return Of(unit).state == State::Ready; }

eng::Object& LocalAds::Part(const std::string& path) {
  eng::Object* o = Cards().Find(path);
  if (!o) throw eng::ContentError(kCardsFile, 0, path, "the house ads have no such part");
  return *o;
}

eng::Object& LocalAds::Cards() {
  if (cards_) return *cards_;
  auto* db = world_.FindService<eng::AssetDb>();
  if (!db) throw std::logic_error("the house ads need the asset database");
  eng::Object& root = eng::BuildFromTemplate(world_, db->Template(kCardsFile), db->Options());
  // Must be set before the loop: Part calls Cards again, and with cards_ still empty that call
  // would build another copy and recurse without end.
  cards_ = &root;
  for (AdUnit unit : kFullScreen) {
    auto* close = Part(fmt::format("{}/Close", UnitName(unit))).Get<eng::Button>();
    if (!close)
      throw eng::ContentError(kCardsFile, 0, fmt::format("{}/Close", UnitName(unit)), "is no button");
    // The listener holds a bare `this`, so this service has to outlive the cards it builds in the
    // world.
    close->onClick.AddListener([this, unit](const eng::EventArgs&) { OnClose(unit); });
  }
  auto* closeDebugger = Part("Debugger/Close").Get<eng::Button>();
  if (!closeDebugger) throw eng::ContentError(kCardsFile, 0, "Debugger/Close", "is no button");
  closeDebugger->onClick.AddListener([this](const eng::EventArgs&) {
    Part("Debugger").SetActive(false);
    eng::Trace::Emit("ad", "DebuggerClosed");
  });
  return root;
}

void LocalAds::Show(AdUnit unit) {
  if (unit == AdUnit::Banner) throw std::invalid_argument("the banner is shown with SetBannerVisible");
  Unit& u = Of(unit);
  if (u.state != State::Ready) {
    Queue(AdEventKind::DisplayFailed, unit, "AdNotReady", "No ad of this unit has loaded");
    return;
  }
  // Showing uses the ad up, so IsReady turns false at once and the next ad can load while this
  // card is still up. onScreen follows the card separately from the load state.
  u.state = State::None;
  u.onScreen = true;
  Part(UnitName(unit)).SetActive(true);
  if (unit == AdUnit::Rewarded) {
    rewardLeft_ = kRewardSeconds;
    rewardPaid_ = false;
    Part("Rewarded/Timer").SetActive(true);
    Part("Rewarded/Earned").SetActive(false);
    SetCountdown(int(std::ceil(rewardLeft_)));
  }
  eng::Trace::Emit("ad", fmt::format("{}Shown", UnitName(unit)));
  Queue(AdEventKind::Displayed, unit);
  Queue(AdEventKind::RevenuePaid, unit);
}

void LocalAds::OnClose(AdUnit unit) {
  Unit& u = Of(unit);
  // A repeated click stops here, so each showing queues Hidden once. A rewarded card closed early
  // gives Hidden without RewardReceived, because Advance counts down only while the card is on
  // screen.
  if (!u.onScreen) return;
  u.onScreen = false;
  Part(UnitName(unit)).SetActive(false);
  eng::Trace::Emit("ad", fmt::format("{}Closed", UnitName(unit)));
  Queue(AdEventKind::Hidden, unit);
}

void LocalAds::SetCountdown(int seconds) {
  if (auto* text = Part("Rewarded/Timer/Count").Get<eng::UiText>()) text->text = std::to_string(seconds);
}

void LocalAds::SetBannerVisible(bool visible) {
  // The wish is kept even when no banner has loaded yet; Advance calls UpdateBanner when the load
  // succeeds, and the strip appears then.
  bannerWanted_ = visible;
  UpdateBanner();
}

void LocalAds::UpdateBanner() {
  const bool show = bannerWanted_ && Of(AdUnit::Banner).state == State::Ready;
  eng::Object& banner = Part("Banner");
  // Leaving when nothing changes keeps the trace to real changes of visibility.
  if (banner.ActiveSelf() == show) return;
  banner.SetActive(show);
  eng::Trace::Emit("ad", show ? "BannerShown" : "BannerHidden");
}

void LocalAds::ShowDebugger() {
  Part("Debugger").SetActive(true);
  UpdateDebugger();
  eng::Trace::Emit("ad", "DebuggerShown");
}

std::string LocalAds::StateText(AdUnit unit) const {
  const Unit& u = Of(unit);
  if (u.onScreen) return "on screen";
  switch (u.state) {
    case State::None:
      return "not requested";
    case State::Loading:
      return "loading";
    case State::Ready:
      return "ready";
    case State::Failed:
      return "failed: " + u.error;
  }
  return "?";
}

void LocalAds::UpdateDebugger() {
  auto* list = Part("Debugger/Panel/Units").Get<eng::UiText>();
  if (!list) throw eng::ContentError(kCardsFile, 0, "Debugger/Panel/Units", "has no text");
  // Indexed by the value of Mode, so the words must keep the order Ok, Fail, Slow, Offline.
  static constexpr const char* kModes[] = {"house cards", "every load fails", "slow loads", "no network"};
  std::string text =
      fmt::format("Service: {}\nMode: {}\n", initialised_ ? "started" : "not started", kModes[int(mode_)]);
  for (AdUnit unit : {AdUnit::Interstitial, AdUnit::Rewarded, AdUnit::Banner, AdUnit::AppOpen})
    text += fmt::format("\n{}: {}", UnitName(unit), StateText(unit));
  list->text = text;
}

void LocalAds::SetForeground(bool foreground) {
  // Repeated notices of the same state are dropped. foreground_ starts true, so the first event
  // queued here is AppBackground.
  if (foreground == foreground_) return;
  foreground_ = foreground;
  Queue(foreground ? AdEventKind::AppForeground : AdEventKind::AppBackground, AdUnit::AppOpen);
}

void LocalAds::Advance(double seconds) {
  // The index is the AdUnit value itself, so this bound, the size of units_ and the enum have to
  // change together.
  for (int i = 0; i < 4; ++i) {
    Unit& u = units_[i];
    if (u.state != State::Loading) continue;
    u.remaining -= seconds;
    // A 0.5 s load advanced in steps of 0.2 s has 0.3, 0.1 and then -0.1 left, so it ends on the
    // third step.
    if (u.remaining > 0) continue;
    const AdUnit unit = AdUnit(i);
    if (mode_ == Mode::Ok || mode_ == Mode::Slow) {
      u.state = State::Ready;
      Queue(AdEventKind::Loaded, unit);
      if (unit == AdUnit::Banner) UpdateBanner();
    } else {
      u.state = State::Failed;
      u.error = mode_ == Mode::Offline ? "NoConnection" : "NoFill";
      Queue(AdEventKind::LoadFailed, unit, u.error,
            mode_ == Mode::Offline ? "The network cannot be reached" : "No house card to serve");
    }
  }
  if (Of(AdUnit::Rewarded).onScreen && !rewardPaid_) {
    rewardLeft_ -= seconds;
    if (rewardLeft_ <= 0) {
      rewardPaid_ = true;
      Part("Rewarded/Timer").SetActive(false);
      Part("Rewarded/Earned").SetActive(true);
      eng::Trace::Emit("ad", "RewardEarned");
      Queue(AdEventKind::RewardReceived, AdUnit::Rewarded);
    } else {
      // Rounding up keeps the display from reading 0 before the reward is paid: 2.4 s left shows
      // 3, and 0.3 s shows 1.
      SetCountdown(int(std::ceil(rewardLeft_)));
    }
  }
  // cards_ is tested first because Part would otherwise build the cards just to find the debugger
  // closed.
  if (cards_ && Part("Debugger").ActiveSelf()) UpdateDebugger();

  // Done before delivery, so a listener that hears Initialised already finds IsInitialised true.
  if (starting_) {
    // The service counts as started from the moment its report reaches the game.
    for (const AdEvent& e : queue_)
      if (e.kind == AdEventKind::Initialised) initialised_ = true, starting_ = false;
  }
  std::vector<AdEvent> due;
  // Emptying queue_ first means that an event queued by a listener waits for the next Advance and
  // does not grow the vector being walked.
  due.swap(queue_);
  for (const AdEvent& e : due) {
    // The copy is made for each event: a listener removed during one still hears that one, and a
    // listener added hears the next.
    const auto listeners = listeners_;  // a listener may subscribe or leave
    for (const auto& [id, listener] : listeners) listener(e);
  }
}

}  // namespace platform
