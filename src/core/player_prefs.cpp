/*
 * Forwards each call to the store provided by the world in GameContext, so nothing is cached here
 * and that world must be available before the first call. The setters pass the value on without
 * calling Save.
 */
#include "core/player_prefs.hpp"

#include "core/game_context.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/pref_store.hpp"

eng::PrefStore& PlayerPrefs::Store() { return GameContext::World().Service<eng::PrefStore>(); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
int PlayerPrefs::GetInt(std::string_view key, int fallback) { return Store().GetInt(key, fallback); }
float PlayerPrefs::GetFloat(std::string_view key, float fallback) { return Store().GetFloat(key, fallback); }
std::string PlayerPrefs::GetString(std::string_view key, std::string fallback) {
  return Store().GetString(key, std::move(fallback));
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string value) { Store().SetString(key, std::move(value)); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

// A failure both logs the store's message and returns false, so callers that ignore the result
// still leave a trace in the log.
bool PlayerPrefs::Save() {
  const auto result = Store().Save();
  if (!result.ok) eng::Log::Error("The game could not be saved: " + result.message);
  return result.ok;
}
