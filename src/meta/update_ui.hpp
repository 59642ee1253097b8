// The prompt that offers a newer published version of the game: the store page, or not now. Either answer is
// remembered for that published version, so the prompt comes back only when a still newer one is published.
#pragma once
#include <functional>
#include <string>

#include "core/ui_base.hpp"
#include "engine/ui/button.hpp"

class UpdateUI : public UIBase {
 public:
  eng::Handle<eng::Button> notNowButton;
  eng::Handle<eng::Button> updateButton;
  std::function<void()> callbackHided;  // called once the popup has finished hiding

  void ShowWithCallback(std::function<void()> callbackHided);
  // Marks the published version the player was offered as answered.
  static void SaveDataUpdate();
  // Whether a build of `versionCode` should offer the update: a newer version is published and its prompt
  // has not been answered.
  static bool ShouldOffer(int versionCode);
  // The preference that marks the prompt for a published version as answered.
  static std::string AnsweredKey(int publishedVersionCode);
  void CallHided() override;

 protected:
  void Start() override;
};
