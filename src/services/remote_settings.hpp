// The nine remotely published settings, as the game reads them: from the preferences at the moment of use,
// where the remote-settings loader mirrors what it fetched, with each reader's built-in default. A value
// fetched during a launch takes effect at its next use.
#pragma once
#include <array>
#include <string>

struct RemoteSetting {
  const char* key;  // the preference key and the name at the service
  int fallback;     // the built-in default
};

// In the order the loader reads, hands over and stores them.
inline constexpr std::array<RemoteSetting, 9> kRemoteSettings{{
    {"Level_Start_Show_Inter", 3},
    {"Time_Delay_Show_BetweenInterToInter", 35},
    {"Time_Delay_Show_BetweenRewardToInter_Remote", 35},
    {"time_Delay_Show_OpenAds_Remote", 35},
    {"Count_PlayLevel_Show_Inter", 1},
    {"Count_Turn_CanShowRateAfterShowUnLockLevel", 2},
    {"Test6SkullGetFreeSkin", 0},
    {"TestEndSpinContinuePlay", 0},
    {"VerCodeAppCurrent", 0},
}};

class RemoteSettings {
 public:
  // The stored value, else `fallback`; outside a running game (no world) always `fallback`.
  static int GetInt(const std::string& key, int fallback);
  // Stores a value as if it had been fetched (tests, tools). Needs a running game.
  static void SetInt(const std::string& key, int value);
  // Forgets the nine stored values, so that every reader falls back to its default.
  static void Clear();
};
