// The ad service of this build: no ad network is connected, so it serves house cards of its own, drawn with
// the game's monster, without any network use. An interstitial and an app-open card that close at once, a
// rewarded card that counts 3 s down and pays only when watched to the end, a banner strip at the bottom and
// the debugger screen of the units. The developer tools make it misbehave: loads that fail, loads that take
// seconds, or no network at all. Its events wait for the next Advance, as a real provider's reach the game's
// thread later.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/handle.hpp"
#include "platform/ads.hpp"

namespace eng {
class World;
class Object;
}  // namespace eng

namespace platform {

class LocalAds : public AdService {
 public:
  enum class Mode { Ok, Fail, Slow, Offline };
  // "ok" (or empty), "fail", "slow", "offline"; anything else throws std::invalid_argument.
  static Mode ParseMode(const std::string& word);

  static constexpr double kRewardSeconds = 3;

  LocalAds(eng::World& world, Mode mode);
  ~LocalAds() override;

  int Subscribe(Listener listener) override;
  void Unsubscribe(int id) override;
  void Initialise(const std::string& sdkKey) override;
  bool IsInitialised() const override { return initialised_; }
  void Load(AdUnit unit, const std::string& unitId) override;
  bool IsReady(AdUnit unit) const override;
  void Show(AdUnit unit) override;
  void SetBannerVisible(bool visible) override;
  bool NetworkReachable() const override { return mode_ != Mode::Offline; }
  void ShowDebugger() override;

  // Runs its clocks (loads, the count-down) by `seconds` of real time, then delivers the events queued so
  // far.
  void Advance(double seconds);
  // The window's focus: gaining it is the foreground notice, losing it the background one.
  void SetForeground(bool foreground);

 private:
  enum class State { None, Loading, Ready, Failed };
  struct Unit {
    State state = State::None;
    double remaining = 0;   // of the load under way
    std::string error;      // of the last failed load
    bool onScreen = false;  // its card is up (a new ad may load meanwhile)
  };
  Unit& Of(AdUnit unit) { return units_[int(unit)]; }
  const Unit& Of(AdUnit unit) const { return units_[int(unit)]; }
  void Queue(AdEventKind kind, AdUnit unit, std::string code = {}, std::string message = {});
  eng::Object& Cards();
  eng::Object& Part(const std::string& path);
  void OnClose(AdUnit unit);
  void SetCountdown(int seconds);
  void UpdateBanner();
  void UpdateDebugger();
  std::string StateText(AdUnit unit) const;

  eng::World& world_;
  Mode mode_;
  bool initialised_ = false;
  bool starting_ = false;
  bool bannerWanted_ = false;
  bool foreground_ = true;
  Unit units_[4];
  double rewardLeft_ = 0;  // of the rewarded card on screen
  bool rewardPaid_ = false;
  eng::Handle<eng::Object> cards_;
  std::vector<AdEvent> queue_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListener_ = 1;
};

}  // namespace platform
