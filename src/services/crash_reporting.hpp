// Starts the crash reporter of the analytics platform; the services' start-up calls it when analytics is on.
#pragma once
#include "engine/scene/world.hpp"

class CrashReporting : public eng::Component {
 public:
  bool serviceInitialized = false;
  void InitializeService();
};
