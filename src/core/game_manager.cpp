/*
 * Brings up the gameplay scene and does the arithmetic of the player's gold. Awake sets up logging
 * and touch and reads the stored progress into memory, which Start relies on when it picks the
 * first screen. Gold is split in two numbers: goldTotal is what the counters show, goldInFlight is
 * what is stored but not shown yet. A grant or a timed change stores the sum of both at once, and
 * the later steps only move gold from one number to the other.
 */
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
  t.Field("skinDatas", &GameManager::skinDatas);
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
  t.Field("getGoldFX", &GameManager::getGoldFX);
  t.Field("skinUI", &GameManager::skinUI);
  t.Field("decorUI", &GameManager::decorUI);
  t.Field("spinWheelUI", &GameManager::spinWheelUI);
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
  // When AwakeSingleton returns false nothing below runs, so that instance changes neither the
  // logging, the touch setup nor the stored progress.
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
    // The stored flag makes the gift a one-time event: later starts find the key and go on to the
    // reads below.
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
    // The listener keeps a handle instead of this, so a finger lifted after the manager is gone
    // does nothing.
    const eng::Handle<GameManager> self(this);
    fingerListener_ = touch->AddFingerEndListener([self](const eng::Finger& finger, eng::FingerEnd how) {
      if (self && how == eng::FingerEnd::Lifted) self->PlayTapEffect(finger.px);
    });
  }
  // Edit mode returns before firstOpen is read or written, so testing a level does not use up the
  // player's first launch.
  if (isEditLevel) {
    if (homeUI) homeUI->Hide();
    if (gameplayUI) gameplayUI->Show();
    if (gameplayController) gameplayController->levelCurrent = gameplayController->GetLevelCurrentEdit();
    return;
  }
  // The flag reads 0 on the first launch only, which goes straight into the level; later launches
  // show the home screen and load the current level hidden behind it.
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
  // The id is still -1 if Start found no touch input, and then there is nothing to remove.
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

namespace {
// Completing the tween that holds this id first keeps quick gold changes from stacking punches on
// one object. The handle is tested again at the end, because the object may be destroyed while the
// punch runs.
void PunchGold(eng::TweenSystem& tweens, eng::Handle<eng::Object> objectScale, const char* id) {
  tweens.Complete(id);
  if (!objectScale) return;
  tweens.PunchScale(*objectScale, {0.2f, 0.2f, 0}, 0.1f, 10, 1)
      .RealTime()
      .Ease(eng::Ease::Linear)
      .Id(id)
      .OnComplete([objectScale] {
        if (objectScale) objectScale->SetLocalScale({1, 1, 0});
      });
}
}  // namespace

void GameManager::KeepGold() {
  PlayerPrefs::SetInt(DataGame::goldTotal, std::max(0, GoldOwned()));
  PlayerPrefs::Save();
}

// Changes only the shown number and stores nothing, so callers that alter the owned gold must call
// KeepGold themselves. The total stops at 0: 30 with -50 added gives 0, and 0 is what gets
// broadcast.
void GameManager::ShowGold(int addValue, eng::Handle<eng::Object> objectScale, const char* punchId) {
  goldTotal = std::max(0, goldTotal + addValue);
  PunchGold(GetWorld().Get<eng::TweenSystem>(), objectScale, punchId);
  if (auto* bus = GetWorld().FindService<eng::MessageBus>()) bus->Send("goldTotal", goldTotal);
}

void GameManager::UpdateGoldTotal(int addValue, eng::Handle<eng::Object> objectScale) {
  ShowGold(addValue, objectScale, "ObjectGoldTotalScale");
  KeepGold();
}

// With 500 shown, a grant of 100 stores 600 while the counters stay at 500 until ShowGoldLanded is
// called.
void GameManager::GrantGoldInFlight(int amount) {
  if (amount <= 0) return;
  goldInFlight += amount;
  KeepGold();
}

void GameManager::ShowGoldLanded(int part, eng::Handle<eng::Object> objectScale) {
  // Never more than is still in the air, so a stray share cannot mint gold.
  part = goldInFlight > 0 ? std::min(part, goldInFlight) : 0;
  // The share leaves goldInFlight and enters goldTotal, so their sum, and with it the stored
  // total, stays the same and no save is needed. With 100 in the air, a share of 30 leaves 70.
  goldInFlight -= part;
  ShowGold(part, objectScale, "ObjectGoldTotalScale");
}

// A price of 200 paid from 500 sets goldInFlight to -200 and stores 300 right away. When the tween
// has counted 50 of it, goldTotal is 450 and goldInFlight -150, still 300 together.
void GameManager::UpdateGoldTotalWithTime(int addValue, float duration,
                                          eng::Handle<eng::Object> objectScale) {
  // Shared by the tween's callbacks, which run after this method has returned; hence the
  // shared_ptr.
  struct Count {
    int applied = 0;
    bool canPunch = true;
  };
  // The whole change is kept now; only the counters follow it over time.
  addValue = std::max(addValue, -GoldOwned());
  goldInFlight += addValue;
  KeepGold();
  auto count = std::make_shared<Count>();
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  const eng::Handle<GameManager> self(this);
  tweens
      .Value<int>(0, addValue, duration,
                  [self, count, objectScale](int counted) {
                    if (!self || counted == count->applied) return;
                    // The tween reports a running total, so only the difference is applied: values
                    // of -50 and then -120 give steps of -50 and -70.
                    const int step = counted - count->applied;
                    count->applied = counted;
                    self->goldInFlight -= step;
                    // The empty handle keeps ShowGold from punching at each step; the code below
                    // starts a punch only after its previous one has completed.
                    self->ShowGold(step, {}, "ObjectGoldTotalScale");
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
      .Target(*this);
}

void GameManager::UnlockAllSkins() {
  if (!skinDatas) throw std::logic_error("GameManager: skinDatas is not set");
  // The equipped skin is left out of the loop, so its stored state stays as it is. The others each
  // get their own key, such as skinState_7, and one save covers them all.
  const int equipped = PlayerPrefs::GetInt(DataGame::idSkinCurrent, 0);
  for (const SkinDataInfor& skin : skinDatas->GetSkinsSorted())
    if (skin.id != equipped) PlayerPrefs::SetInt(fmt::format("skinState_{}", skin.id), 2);
  PlayerPrefs::Save();
}

}  // namespace Morvane::Dev
