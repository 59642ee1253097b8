/*
 * Gives ad units, event kinds and revenue details their text form.
 */
#include "platform/ads.hpp"

#include <fmt/format.h>

namespace platform {

// A revenue of 0.25 reads "network House, revenue 0.25 USD (exact)".
std::string AdInfo::Text() const {
  return fmt::format("network {}, revenue {} {} ({})", network, revenue, currency, precision);
}

// LocalAds also uses these words as object names when it looks up its cards, so a changed word
// must be changed in the card scene too.
const char* UnitName(AdUnit unit) {
  switch (unit) {
    case AdUnit::Interstitial:
      return "Interstitial";
    case AdUnit::Rewarded:
      return "Rewarded";
    case AdUnit::Banner:
      return "Banner";
    case AdUnit::AppOpen:
      return "AppOpen";
  }
  // Reached only by a value outside the enum. With no default case, a compiler can warn about a
  // unit that has no name here.
  return "?";
}

const char* EventName(AdEventKind kind) {
  switch (kind) {
    case AdEventKind::Initialised:
      return "Initialised";
    case AdEventKind::Loaded:
      return "Loaded";
    case AdEventKind::LoadFailed:
      return "LoadFailed";
    case AdEventKind::Displayed:
      return "Displayed";
    case AdEventKind::DisplayFailed:
      return "DisplayFailed";
    case AdEventKind::Clicked:
      return "Clicked";
    case AdEventKind::Hidden:
      return "Hidden";
    case AdEventKind::RewardReceived:
      return "RewardReceived";
    case AdEventKind::RevenuePaid:
      return "RevenuePaid";
    case AdEventKind::AppForeground:
      return "AppForeground";
    case AdEventKind::AppBackground:
      return "AppBackground";
  }
  return "?";
}

}  // namespace platform
