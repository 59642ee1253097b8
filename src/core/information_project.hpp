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
  // The ad service's account values. They are handed to the service only, never written to a log.
  std::string mediationSdkKey;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string bannerAdUnitId;
  std::string appOpenAdUnitIdTest;  // the app-open test unit, used while showDebugLog is on
  std::string appOpenAdUnitId;
};

using InformationProjectRef = std::shared_ptr<const InformationProject>;
