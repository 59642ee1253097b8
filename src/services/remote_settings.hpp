// Stands in for the remotely published settings until the services land: a value set here, else the caller's
// default.
#pragma once
#include <map>
#include <string>

class RemoteSettings {
 public:
  static int GetInt(const std::string& key, int fallback) {
    auto it = Values().find(key);
    return it == Values().end() ? fallback : it->second;
  }
  static void SetInt(const std::string& key, int value) { Values()[key] = value; }
  static void Clear() { Values().clear(); }

 private:
  static std::map<std::string, int>& Values() {
    static std::map<std::string, int> values;
    return values;
  }
};
