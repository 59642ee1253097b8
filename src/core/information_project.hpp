// The project settings: build and debug switches, the version, and the last playable level. Read from
// assets/data/information_project.yaml; the developer tool may override any field with --set NAME=VALUE.
#pragma once
#include <memory>
#include <string>

struct InformationProject {
  bool showDebugLog = false;
  bool pushAnalytics = false;
  bool showAds = false;
  bool showTestSuite = false;
  bool setDataMKT = false;
  bool turnOnButtonHideOfMaketing = false;
  bool ignoreVideoAds = false;
  int versionCode = 1;
  std::string applicationIdentifier;  // the store's name for the app, as in its store page link
  std::string bundleVersion;
  std::string emailFeedback;
  std::string linkPrivacy;
  std::string dateBuildSave;
  int levelOpenTo = 84;
};

using InformationProjectRef = std::shared_ptr<const InformationProject>;
