// The hub of the gameplay scene: the player's progress in memory (level, the monster's item count, gold), the
// references every component reaches through the one instance, the choice on start between the home screen
// and the first level, the gold total with its "goldTotal" broadcast, and the tap effect where a touch lifts.
#pragma once
#include <memory>

#include "core/audio_manager.hpp"
#include "core/decor_datas.hpp"
#include "core/information_project.hpp"
#include "core/singleton.hpp"
#include "core/skin_datas.hpp"
#include "core/spin_datas.hpp"
#include "core/text_notification_pooling.hpp"
#include "core/ui_base.hpp"
#include "engine/draw/particle_system.hpp"
#include "engine/touch/camera_drag.hpp"
#include "engine/touch/touch_plane.hpp"
#include "kit/camera_movement_felling.hpp"
#include "kit/character.hpp"
#include "kit/controll_interactive_in_game.hpp"
#include "kit/hand_tutorial.hpp"
#include "kit/hint_controll.hpp"
#include "kit/scale_camera_with_screen.hpp"
#include "meta/complete_ui.hpp"
#include "meta/decor_ui.hpp"
#include "meta/effect_coin.hpp"
#include "meta/gameplay_ui.hpp"
#include "meta/home_ui.hpp"
#include "meta/setting_ui.hpp"
#include "meta/skin_ui.hpp"
#include "meta/spin_wheel_ui.hpp"
#include "meta/update_ui.hpp"

namespace Morvane::Dev {

class GameplayController;

class GameManager : public Singleton<GameManager> {
 public:
  bool isEditLevel = false;  // level-test mode: the level placed under the controller is played as it is
  int numberLevelCurrent = 1;
  int countCollectItemMonster = 0;
  int goldTotal = 0;  // the gold the counters show; never below 0; changed only through the gold operations
  // Gold already granted or spent and kept, but not yet shown: coins still in the air, a price still counting
  // down. The kept total is goldTotal + goldInFlight, so quitting mid-flight loses and owes nothing.
  int goldInFlight = 0;
  InformationProjectRef informationProject;
  std::shared_ptr<const SkinDatas> skinDatas;
  SpinDatasRef spinDatas;
  DecorDatasRef decorDatas;  // the home room's places and their items
  eng::Handle<GameplayController> gameplayController;
  eng::Handle<eng::Object> touchInputObject;
  eng::Handle<eng::Object> ignoreRaycastUI;  // the full-screen input blocker
  eng::Handle<eng::Object> waitingPopup;
  eng::Handle<TextNotificationPooling> textNotificationPooling;
  eng::Handle<HintControll> hintControll;
  eng::Handle<CameraMovementFelling> cameraMovementFelling;
  eng::Handle<eng::CameraDrag> touchDragCamera;  // the finger drag of the home camera
  eng::Handle<eng::TouchPlane> touchPlane;       // the bounds of that drag
  eng::Handle<ScaleCameraWithScreen> scaleCameraWithScreen;
  eng::Handle<HandTutorial> handTutorial;
  eng::Handle<eng::ParticleSystem> fxClick;
  eng::Handle<GameplayUI> gameplayUI;
  eng::Handle<HomeUI> homeUI;
  eng::Handle<SettingUI> settingUI;
  eng::Handle<CompleteUI> completeUI;
  eng::Handle<UpdateUI> updateUI;
  eng::Handle<SkinUI> skinUI;
  eng::Handle<DecorUI> decorUI;
  eng::Handle<SpinWheelUI> spinWheelUI;
  eng::Handle<EffectCoin> getGoldFX;  // the flying coins of every gold reward

  void GenerateDatasStart();
  // The player's gold, coins in the air and prices still counting down included: what a purchase checks.
  int GoldOwned() const { return goldTotal + goldInFlight; }
  // Adds to the shown total at once, keeps it, punches `objectScale` and broadcasts "goldTotal".
  void UpdateGoldTotal(int addValue, eng::Handle<eng::Object> objectScale = {});
  // Keeps the whole change at once, then counts the shown total to it over `duration` (a price paid).
  void UpdateGoldTotalWithTime(int addValue, float duration, eng::Handle<eng::Object> objectScale = {});
  // A reward that arrives as flying coins: kept at once, shown as each coin lands (ShowGoldLanded).
  void GrantGoldInFlight(int amount);
  // A coin's share of a granted reward has landed: the counters count it.
  void ShowGoldLanded(int part, eng::Handle<eng::Object> objectScale = {});
  void UnlockAllSkins();
  // The last playable level; the project settings must be set.
  int LevelOpenTo() const;
  // Plays the tap effect at the world point under a lifted finger.
  void PlayTapEffect(eng::Vec2 screenPx);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void KeepGold();
  void ShowGold(int addValue, eng::Handle<eng::Object> objectScale, const char* punchId);
  int fingerListener_ = -1;
};

// The one game manager and its level controller, for code that cannot go on without them: each throws, naming
// what is missing, when the gameplay scene lacks it.
GameManager& Manager();
GameplayController& Controller();

}  // namespace Morvane::Dev
