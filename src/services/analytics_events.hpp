// The game's one sender of analytics events. Every part of the game reports through `intance().LogEvent`;
// the events reach the analytics service only while the project switch `pushAnalytics` is on. The services'
// start-up switches collection on and sends the opening events (FIRST_OPEN or AGAIN_OPEN, then SCREEN_VIEW).
// Each event is also a trace line of kind `analytics` with its parameters and whether it was sent, so that
// tools and tests can follow the game; outside a scene with the services (a test world), the sender only
// traces.
#pragma once
#include <string>

#include "core/information_project.hpp"
#include "engine/scene/world.hpp"
#include "platform/analytics.hpp"

class AnalyticsEvents : public eng::Component {
 public:
  using Parameters = platform::EventParameters;

  // The live sender of the services' scene object, or a detached one that only traces when there is none.
  static AnalyticsEvents& intance();

  InformationProjectRef informationProject;
  bool serviceInitialized = false;

  void LogEvent(const std::string& valueLog, const Parameters& parameters = {});
  // Called by the services' start-up only, after the dependency check and only with `pushAnalytics` on.
  void InitializeService();

 protected:
  // The first instance becomes the sender; a later one removes its own scene object. The gameplay scene that
  // holds the services stays loaded for the whole run, so the sender lives as long as the app.
  void Awake() override;

 private:
  platform::Analytics* Service() const;
  bool detached_ = false;
  static inline eng::Handle<AnalyticsEvents> instance_;
};
