/*
 * Ties each settings field to the name under which content data refers to it, so an
 * InformationProject can be filled by name. The work is done by the initialiser of a file-local
 * constant, so it runs during static initialisation and no other code has to call it.
 */
#include "core/information_project.hpp"

#include "engine/assets/type_registry.hpp"

namespace {
// The strings are what data has to spell, so a member can be renamed freely while its string stays
// the same. A new member needs its own entry here before data can set it.
const bool registered = eng::RegisterRecord<InformationProject>("InformationProject", [](auto& t) {
  t.Field("showDebugLog", &InformationProject::showDebugLog);
  t.Field("pushAnalytics", &InformationProject::pushAnalytics);
  t.Field("showAds", &InformationProject::showAds);
  t.Field("showTestSuite", &InformationProject::showTestSuite);
  t.Field("setDataMKT", &InformationProject::setDataMKT);
  t.Field("turnOnButtonHideOfMaketing", &InformationProject::turnOnButtonHideOfMaketing);
  t.Field("ignoreVideoAds", &InformationProject::ignoreVideoAds);
  t.Field("versionCode", &InformationProject::versionCode);
  t.Field("applicationIdentifier", &InformationProject::applicationIdentifier);
  t.Field("bundleVersion", &InformationProject::bundleVersion);
  t.Field("emailFeedback", &InformationProject::emailFeedback);
  t.Field("linkPrivacy", &InformationProject::linkPrivacy);
  t.Field("dateBuildSave", &InformationProject::dateBuildSave);
  t.Field("levelOpenTo", &InformationProject::levelOpenTo);
  t.Field("mediationSdkKey", &InformationProject::mediationSdkKey);
  t.Field("interstitialAdUnitId", &InformationProject::interstitialAdUnitId);
  t.Field("rewardedAdUnitId", &InformationProject::rewardedAdUnitId);
  t.Field("bannerAdUnitId", &InformationProject::bannerAdUnitId);
  t.Field("appOpenAdUnitIdTest", &InformationProject::appOpenAdUnitIdTest);
  t.Field("appOpenAdUnitId", &InformationProject::appOpenAdUnitId);
});
}  // namespace
