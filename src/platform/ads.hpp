// The ad service as the game sees it: started with the SDK key, it loads and shows interstitial, rewarded and
// app-open ads and a banner, and tells what happened through events (loaded, failed, displayed, hidden,
// reward received, revenue paid) and the app's foreground and background notices. Events are never reported
// inside the call that caused them: they arrive later, on the main thread, as a real provider's callbacks
// would once handed to the game's thread. A real provider implements this interface; the game reaches it as a
// world service and holds nothing else of it.
#pragma once
#include <functional>
#include <string>

namespace platform {

enum class AdUnit { Interstitial, Rewarded, Banner, AppOpen };

enum class AdEventKind {
  Initialised,  // the service took the SDK key and is ready for loads
  Loaded,
  LoadFailed,
  Displayed,
  DisplayFailed,
  Clicked,
  Hidden,
  RewardReceived,
  RevenuePaid,
  AppForeground,  // the app came back to the front (no unit)
  AppBackground,
};

// What the service tells of a shown ad when it pays: the revenue in US dollars and who served it.
struct AdInfo {
  double revenue = 0;
  long long revenueMicros = 0;
  std::string currency = "USD";
  std::string precision;  // how exact the revenue is, in the service's words
  int precisionCode = 0;
  std::string network;
  // One line of text for the log; holds no unit id or key.
  std::string Text() const;
};

struct AdEvent {
  AdEventKind kind = AdEventKind::Initialised;
  AdUnit unit = AdUnit::Interstitial;
  std::string errorCode;     // LoadFailed and DisplayFailed: the service's name for the error
  std::string errorMessage;  // its explanation
  AdInfo info;               // RevenuePaid
};

const char* UnitName(AdUnit unit);
const char* EventName(AdEventKind kind);

class AdService {
 public:
  using Listener = std::function<void(const AdEvent&)>;
  virtual ~AdService() = default;

  // Every listener hears every event; the returned number takes it off again.
  virtual int Subscribe(Listener listener) = 0;
  virtual void Unsubscribe(int id) = 0;

  // Starts the service; Initialised follows. A second call changes nothing.
  virtual void Initialise(const std::string& sdkKey) = 0;
  virtual bool IsInitialised() const = 0;
  // Requests one ad of the unit (the banner: creates it, hidden, at the bottom centre of the screen).
  virtual void Load(AdUnit unit, const std::string& unitId) = 0;
  virtual bool IsReady(AdUnit unit) const = 0;
  // Shows the loaded full-screen ad of the unit; DisplayFailed when there is none.
  virtual void Show(AdUnit unit) = 0;
  virtual void SetBannerVisible(bool visible) = 0;
  // Whether the network can be reached, as the platform answers it now.
  virtual bool NetworkReachable() const = 0;
  // The service's own screen of its units and their states, for test builds.
  virtual void ShowDebugger() = 0;
};

}  // namespace platform
