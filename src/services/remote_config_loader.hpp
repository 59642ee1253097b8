// Brings the nine remote settings from the remote-settings service into the preferences, once per launch:
// the stored values (or the built-in defaults) become the service's defaults, one fresh fetch follows, and
// after its activation the nine values are stored where their readers find them. A failed, throttled or
// pending fetch is only logged and leaves the stored values in force. A value the game cannot take (not an
// integer, or outside 32 bits) is logged and leaves that setting's stored value as it was.
#pragma once
#include "engine/scene/world.hpp"
#include "platform/remote_config.hpp"

class RemoteConfigLoader : public eng::Component {
 public:
  bool isServiceInitialized = false;

  // Called once by the services' start-up.
  void InitializeService();
  void FetchDataAsync();
  void FetchComplete(const platform::TaskResult& fetch);

 private:
  platform::RemoteConfig& Service() const;
  void StoreActivatedValues();
};
