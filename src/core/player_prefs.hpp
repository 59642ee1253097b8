// The game's view of the preference store: integer and text preferences by key, each write followed by an
// explicit save. A save that fails is logged and the game goes on with the values in memory.
#pragma once
#include <string>
#include <string_view>

namespace eng {
class PrefStore;
}

struct PlayerPrefs {
  static eng::PrefStore& Store();
  static bool HasKey(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string value);
  static void DeleteKey(std::string_view key);
  static bool Save();
};
