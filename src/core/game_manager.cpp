#include "core/game_manager.hpp"

#include <algorithm>
#include <memory>

#include "core/data_game.hpp"
#include "core/debug_custom.hpp"
#include "core/gameplay_controller.hpp"
#include "core/level_base.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/data_asset.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/log/log.hpp"
#include "engine/messages/message_bus.hpp"
#include "engine/touch/touch_input.hpp"
#include "engine/tween/tween.hpp"

namespace Morvane::Dev {

namespace {
const bool registered = eng::RegisterComponent<GameManager>("GameManager", [](auto& t) {
  t.Field("isEditLevel", &GameManager::isEditLevel);
  t.Field("informationProject", &GameManager::informationProject);
  t.Field("gameplayController", &GameManager::gameplayController);
  t.Field("touchInputObject", &GameManager::touchInputObject);
  t.Field("ignoreRaycastUI", &GameManager::ignoreRaycastUI);
  t.Field("waitingPopup", &GameManager::waitingPopup);
  t.Field("textNotificationPooling", &GameManager::textNotificationPooling);
  t.Field("hintControll", &GameManager::hintControll);
  t.Field("cameraMovementFelling", &GameManager::cameraMovementFelling);
  t.Field("scaleCameraWithScreen", &GameManager::scaleCameraWithScreen);
  t.Field("handTutorial", &GameManager::handTutorial);
  t.Field("fxClick", &GameManager::fxClick);
  t.Field("gameplayUI", &GameManager::gameplayUI);
  t.Field("homeUI", &GameManager::homeUI);
  t.Field("settingUI", &GameManager::settingUI);
  t.Field("completeUI", &GameManager::completeUI);
  t.Field("updateUI", &GameManager::updateUI);
});

void SetActive(const eng::Handle<eng::Object>& object, bool on) {
  if (object) object->SetActive(on);
}
}  // namespace

GameManager& Manager() {
  GameManager* gm = GameManager::Instance();
  if (!gm) throw std::logic_error("the gameplay scene has no GameManager");
  return *gm;
}

GameplayController& Controller() {
  auto& c = Manager().gameplayController;
  if (!c) throw std::logic_error("GameManager: gameplayController is not set");
  return *c;
}

void GameManager::Awake() {
  if (!AwakeSingleton()) return;
  const bool debug = informationProject && informationProject->showDebugLog;
  eng::Log::SetEnabled(debug);
  DebugCustom::SetAction(debug);
  if (auto* touch = GetWorld().Find<eng::TouchInput>()) {
    touch->SetTouchMode(eng::TouchMode::SingleTouch);
    if (touchInputObject) touch->SetTouchRoot(touchInputObject);
  }
  GenerateDatasStart();
}

void GameManager::GenerateDatasStart() {
  if (informationProject && informationProject->setDataMKT) {
    if (!PlayerPrefs::HasKey(DataGame::isSettedMKTData)) {
      // The gift comes before the stored total is read, so the stored total becomes exactly the gift.
      UpdateGoldTotal(100000);
      PlayerPrefs::SetInt(DataGame::isSettedMKTData, 1);
      UnlockAllSkins();
    }
    PlayerPrefs::Save();
  }
  numberLevelCurrent = PlayerPrefs::GetInt(DataGame::currentLevel, 1);
  countCollectItemMonster = PlayerPrefs::GetInt(DataGame::countItemGettedCurrentMonster, 0);
  goldTotal = PlayerPrefs::GetInt(DataGame::goldTotal, 0);
}

void GameManager::Start() {
  if (auto* touch = GetWorld().Find<eng::TouchInput>()) {
    const eng::Handle<GameManager> self(this);
    fingerListener_ = touch->AddFingerEndListener([self](const eng::Finger& finger, eng::FingerEnd how) {
      if (self && how == eng::FingerEnd::Lifted) self->PlayTapEffect(finger.px);
    });
  }
  if (isEditLevel) {
    if (homeUI) homeUI->Hide();
    if (gameplayUI) gameplayUI->Show();
    if (gameplayController) gameplayController->levelCurrent = gameplayController->GetLevelCurrentEdit();
    return;
  }
  if (PlayerPrefs::GetInt(DataGame::firstOpen, 0) != 0) {
    if (gameplayUI) gameplayUI->Hide();
    if (homeUI) homeUI->Show();
    if (gameplayController) gameplayController->GameplayShow(false);
    SetActive(touchInputObject, true);
    return;
  }
  if (homeUI) homeUI->Hide();
  if (gameplayUI) gameplayUI->Show();
  if (gameplayController) gameplayController->GameplayShow(true);
  SetActive(touchInputObject, true);
  PlayerPrefs::SetInt(DataGame::firstOpen, 1);
  PlayerPrefs::Save();
}

void GameManager::OnDestroy() {
  if (fingerListener_ >= 0)
    if (auto* touch = GetWorld().Find<eng::TouchInput>()) touch->RemoveFingerEndListener(fingerListener_);
}

int GameManager::LevelOpenTo() const {
  if (!informationProject) throw std::logic_error("GameManager: informationProject is not set");
  return informationProject->levelOpenTo;
}

void GameManager::PlayTapEffect(eng::Vec2 screenPx) {
  if (!fxClick) return;
  const eng::Vec2 world = GetWorld().Get<eng::TouchInput>().ScreenToWorld(screenPx);
  fxClick->GetObject().SetPosition({world.x, world.y, 0});
  fxClick->Play();
}

void GameManager::UpdateGoldTotal(int addValue, eng::Handle<eng::Object> objectScale) {
  goldTotal = std::max(0, goldTotal + addValue);
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  tweens.Complete("ObjectGoldTotalScale");
  if (objectScale) {
    tweens.PunchScale(*objectScale, {0.2f, 0.2f, 0}, 0.1f, 10, 1)
        .RealTime()
        .Ease(eng::Ease::Linear)
        .Id("ObjectGoldTotalScale")
        .OnComplete([objectScale] {
          if (objectScale) objectScale->SetLocalScale({1, 1, 0});
        });
  }
  if (auto* bus = GetWorld().FindService<eng::MessageBus>()) bus->Send("goldTotal", goldTotal);
  PlayerPrefs::SetInt(DataGame::goldTotal, goldTotal);
  PlayerPrefs::Save();
}

void GameManager::UpdateGoldTotalWithTime(int addValue, float duration,
                                          eng::Handle<eng::Object> objectScale) {
  struct Count {
    int applied = 0;
    bool canPunch = true;
  };
  const int start = goldTotal;
  auto count = std::make_shared<Count>(Count{start, true});
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  tweens.Complete("ObjectGoldTotalScaleTime");
  const eng::Handle<GameManager> self(this);
  tweens
      .Value<int>(start, start + addValue, duration,
                  [self, count, objectScale](int counted) {
                    if (!self || counted == count->applied) return;
                    self->UpdateGoldTotal(counted - count->applied);
                    count->applied = counted;
                    if (!objectScale || !count->canPunch) return;
                    count->canPunch = false;
                    self->GetWorld()
                        .Get<eng::TweenSystem>()
                        .PunchScale(*objectScale, {0.2f, 0.2f, 0}, 0.1f, 10, 1)
                        .RealTime()
                        .Ease(eng::Ease::Linear)
                        .Id("ObjectGoldTotalScaleTime")
                        .OnComplete([objectScale, count] {
                          if (objectScale) objectScale->SetLocalScale({1, 1, 0});
                          count->canPunch = true;
                        });
                  })
      .RealTime()
      .Target(*this)
      .Id("UpdateCoinGoldWithTime");
}

void GameManager::UnlockAllSkins() {
  if (!skinDatas) throw std::logic_error("GameManager: skinDatas is not set");
  const int equipped = PlayerPrefs::GetInt(DataGame::idSkinCurrent, 0);
  for (const SkinDataInfor& skin : skinDatas->GetSkinsSorted())
    if (skin.id != equipped) PlayerPrefs::SetInt(fmt::format("skinState_{}", skin.id), 2);
  PlayerPrefs::Save();
}

}  // namespace Morvane::Dev
