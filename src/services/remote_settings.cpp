/*
 * Reads, stores and clears remote settings through the preferences. Storing and clearing both save
 * at once, while reading or clearing without a game context leaves the preferences untouched.
 */
#include "services/remote_settings.hpp"

#include "core/game_context.hpp"
#include "core/player_prefs.hpp"

int RemoteSettings::GetInt(const std::string& key, int fallback) {
  if (!GameContext::Find()) return fallback;
  return PlayerPrefs::GetInt(key, fallback);
}

void RemoteSettings::SetInt(const std::string& key, int value) {
  PlayerPrefs::SetInt(key, value);
  PlayerPrefs::Save();
}

void RemoteSettings::Clear() {
  if (!GameContext::Find()) return;  // nothing is stored without a game
  for (const RemoteSetting& s : kRemoteSettings) PlayerPrefs::DeleteKey(s.key);
  PlayerPrefs::Save();
}
