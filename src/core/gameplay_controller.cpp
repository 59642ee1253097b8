/*
 * Runs the level cycle as coroutines and one tween. GameplayShow starts two loads, one that builds
 * the current level and one that keeps the next level's template in levelNextLoaded. NextLevel
 * uses that template at once through Slide, or waits for it in WaitForLateLevel; EndSlide then
 * makes the new level current and starts the following preload. The flags isNextingLevel, sliding_
 * and waitingLate_ tell these steps apart, and the level numbers must be advanced before EndSlide,
 * which reads them for the display and the preload.
 */
#include "core/gameplay_controller.hpp"

#include <fmt/format.h>

#include "core/coroutine_everywhere.hpp"
#include "core/data_game.hpp"
#include "core/game_manager.hpp"
#include "core/level_base.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/content_error.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/log/log.hpp"
#include "engine/log/trace.hpp"
#include "engine/tween/tween.hpp"
#include "services/ads_manager.hpp"
#include "services/analytics_events.hpp"

namespace Morvane::Dev {

namespace {
const bool registered = eng::RegisterComponent<GameplayController>("GameplayController", [](auto& t) {
  t.Field("timeMoveNextLevel", &GameplayController::timeMoveNextLevel);
  t.Field("pointLevelNext", &GameplayController::pointLevelNext);
  t.Field("pointMoveNextLevel", &GameplayController::pointMoveNextLevel);
  t.Field("doorNextLevel", &GameplayController::doorNextLevel);
  t.Field("monterCharacter", &GameplayController::monterCharacter);
  t.Field("itemCollectEndLevel1", &GameplayController::itemCollectEndLevel1);
  t.Field("itemCollectEndLevel2", &GameplayController::itemCollectEndLevel2);
  t.Field("itemCollectEndLevel3", &GameplayController::itemCollectEndLevel3);
  t.Field("editLevelsObject", &GameplayController::editLevelsObject);
  t.Field("timeWaitLateLevel", &GameplayController::timeWaitLateLevel);
  t.Operation("DestroyLevelCurrent", &GameplayController::DestroyLevelCurrent);
  t.Operation("UpdateDataNextLevel", &GameplayController::UpdateDataNextLevel);
});

// Faults of level content go to the log and, since the log may be switched off in a release, to the trace
// too.
void ReportLevelFault(const std::string& text) {
  eng::Log::Error(text);
  eng::Trace::Emit("log", "LevelFault", {{"error", text}});
}

void SetTouchRoot(bool on) {
  if (auto& root = Manager().touchInputObject) root->SetActive(on);
}

// Builds a level template; a template that fails to build, or carries no level script, is reported and leaves
// nothing behind.
LevelBase* BuildLevel(eng::World& world, eng::Scene* scene,
                      const std::shared_ptr<const eng::ObjectTemplate>& tmpl, bool activate) {
  // The options are copied from the asset database, so the scene and activation set here apply to
  // this build alone.
  eng::BuildOptions options = world.Service<eng::AssetDb>().Options();
  options.scene = scene;
  options.activate = activate;
  try {
    eng::Object& object = eng::BuildFromTemplate(world, tmpl, options);
    if (auto* level = object.Get<LevelBase>()) return level;
    ReportLevelFault(tmpl->File().generic_string() + ": the level template '" + object.Name() +
                     "' has no level script");
    world.Destroy(object);
  } catch (const eng::ContentError& e) {
    ReportLevelFault(e.what());
  }
  return nullptr;
}
}  // namespace

std::string GameplayController::KeyOfLevel(int numberLevel) {
  // Level 12 gives the key "Levels/Level12".
  return fmt::format(fmt::runtime("Levels/Level{0}"), numberLevel);
}

void GameplayController::Start() {
  // Remembered once at the start, because EndSlide puts the door back at this local position after
  // each slide.
  if (doorNextLevel) localPositionDoor = doorNextLevel->LocalPosition().xy();
}

void GameplayController::GameplayShow(bool isShowLevel) {
  GameManager& gm = Manager();
  if (gm.isEditLevel) return;
  if (editLevelsObject) editLevelsObject->SetActive(false);
  // Set ahead of the early return, so numberLevelNext is right even when nothing is loaded. With
  // the last open level at 10, level 10 is built without a preload of 11, and a current level of
  // 11 loads nothing.
  numberLevelNext = gm.numberLevelCurrent + 1;
  const int openTo = gm.LevelOpenTo();
  if (gm.numberLevelCurrent > openTo) return;
  // The two loads are separate routines, so a failed preload does not stop the current level from
  // appearing.
  StartRoutine(InstantiateLevel(KeyOfLevel(gm.numberLevelCurrent), isShowLevel));
  if (numberLevelNext <= openTo) StartRoutine(LoadLevel(KeyOfLevel(numberLevelNext), 0));
  if (doorNextLevel) doorNextLevel->SetActive(false);
  if (gm.gameplayUI) gm.gameplayUI->SetNumberLevel(gm.numberLevelCurrent);
  if (monterCharacter) monterCharacter->SetInActive(0);
}

eng::Routine GameplayController::InstantiateLevel(std::string levelName, bool isShowLevel) {
  auto load = GetWorld().Service<eng::AssetDb>().LoadAsync(levelName);
  co_await eng::WaitUntil([load] { return load->done; });
  if (load->failed) {
    ReportLevelFault("level '" + levelName + "' could not be loaded: " + load->error);
    co_return;
  }
  // Built inactive, so the level can be placed, layered and parented before ShowLevelCurrent
  // switches it on.
  LevelBase* level = BuildLevel(GetWorld(), GetObject().GetScene(), load->result, false);
  if (!level) co_return;
  levelCurrent = level;
  eng::Object& object = level->GetObject();
  object.SetLocalPosition({0, 0, 0});
  level->SetLayerOrder("SceneCurrent");
  object.SetParent(&GetObject(), eng::Object::Keep::WorldPosition);
  object.SetActive(false);
  if (isShowLevel) ShowLevelCurrent();
}

eng::Routine GameplayController::LoadLevel(std::string levelName, float deylay) {
  auto load = GetWorld().Service<eng::AssetDb>().LoadAsync(levelName);
  // Recorded before the first wait, so a transition that starts meanwhile can see that a load is
  // under way. The delay does not hold back the load itself, only the moment its result is taken.
  preload_ = load;
  co_await eng::WaitRealtime(deylay);
  co_await eng::WaitUntil([load] { return load->done; });
  // A failure leaves isNextingLevel and levelNextLoaded untouched; WaitForLateLevel learns of it
  // through preload_.
  if (load->failed) {
    ReportLevelFault("level '" + levelName + "' could not be preloaded: " + load->error);
    co_return;
  }
  levelNextLoaded = load->result;
  isNextingLevel = false;
}

void GameplayController::ShowLevelCurrent(std::function<void(bool)> callbackShowed) {
  // With no level the callback gets false and nothing else changes. Otherwise it gets true before
  // the level is switched on, so it must not expect an active level.
  LevelBase* level = levelCurrent.get();
  if (!level) {
    if (callbackShowed) callbackShowed(false);
    return;
  }
  if (callbackShowed) callbackShowed(true);
  level->GetObject().SetActive(true);
  SetTouchRoot(true);
  if (auto& ui = Manager().gameplayUI) ui->ShowDetailLevel(level->detailLevelStr, 1.0f);
  CheckFirstPlayLevel();
}

void GameplayController::CheckFirstPlayLevel() {
  // Level 7 gives FIRST_PLAY_LEVEL_007, used both as the stored flag and as the event name. The
  // flag is saved first, so each level logs its event once for as long as the preferences last.
  const std::string key = fmt::format("FIRST_PLAY_LEVEL_{:03}", Manager().numberLevelCurrent);
  if (PlayerPrefs::GetInt(key, 0) != 0) return;
  PlayerPrefs::SetInt(key, 1);
  PlayerPrefs::Save();
  AnalyticsEvents::intance().LogEvent(key);
}

void GameplayController::DestroyLevelCurrent() {
  if (levelCurrent) GetWorld().Destroy(levelCurrent->GetObject());
  SetTouchRoot(false);
}

// With level 4 current and 5 next, this stores 5 as the current level and makes 6 the next.
void GameplayController::UpdateDataNextLevel() { UpdateDataSkipLevel(numberLevelNext); }

void GameplayController::UpdateDataSkipLevel(int numberLevel) {
  GameManager& gm = Manager();
  gm.numberLevelCurrent = numberLevel;
  PlayerPrefs::SetInt(DataGame::currentLevel, numberLevel);
  PlayerPrefs::Save();
  numberLevelNext = numberLevel + 1;
}

void GameplayController::NextLevel(std::function<void()> callbackNextFinish) {
  if (Manager().isEditLevel) return;
  // A slide or a wait already under way ends the sequence itself; a second request is ignored.
  if (sliding_ || waitingLate_) return;
  // Both tests are needed: a template may be held while LoadAsysLevel has marked a newer load as
  // pending.
  if (!isNextingLevel && levelNextLoaded) {
    Slide(std::move(callbackNextFinish));
    return;
  }
  StartRoutine(WaitForLateLevel(std::move(callbackNextFinish)));
}

eng::Routine GameplayController::WaitForLateLevel(std::function<void()> callbackNextFinish) {
  waitingLate_ = true;
  // A copy of the pointer, so the outcome is judged by the load that was pending when the wait
  // began, even if preload_ is replaced meanwhile.
  const auto load = preload_;
  const double deadline = GetWorld().GetClock().RealTime() + timeWaitLateLevel;
  const auto arrived = [this] { return !isNextingLevel && levelNextLoaded; };
  // The preload asked for last is the one the transition needs; once it is over without a template (failed,
  // or none was asked for since the last transition) there is nothing to wait for.
  co_await eng::WaitUntil([this, load, deadline, arrived] {
    return arrived() || !load || (load->done && load->failed) || GetWorld().GetClock().RealTime() >= deadline;
  });
  // A successful load lands on the frame after it is done; give it that frame.
  if (!arrived() && load && load->done && !load->failed) co_await eng::NextFrame();
  waitingLate_ = false;
  if (arrived()) {
    Slide(std::move(callbackNextFinish));
    co_return;
  }
  if (!load)
    ReturnHomeAfterFailedTransition("no next level was being loaded");
  else if (load->failed)
    ReturnHomeAfterFailedTransition(load->error);
  else
    ReturnHomeAfterFailedTransition("the next level did not arrive in time");
}

void GameplayController::Slide(std::function<void()> callbackNextFinish) {
  isNextingLevel = true;
  sliding_ = true;
  // Taking the template out and clearing preload_ means it cannot be used twice, and a later
  // transition sees no load until a new one is requested. isNextingLevel stays true until that
  // load succeeds.
  const auto tmpl = std::exchange(levelNextLoaded, nullptr);
  preload_.reset();
  LevelBase* next = BuildLevel(GetWorld(), GetObject().GetScene(), tmpl, true);
  if (!next) {
    sliding_ = false;
    ReturnHomeAfterFailedTransition("the next level could not be built");
    return;
  }
  levelNext = next;
  eng::Object& object = next->GetObject();
  // Placed in world space first and parented afterwards with its world position kept, so from here
  // on the level moves with the controller.
  object.SetPosition(pointLevelNext->LocalPosition());
  next->SetLayerOrder("SceneNext");
  next->SetMaskOutSize();
  object.SetParent(&GetObject(), eng::Object::Keep::WorldPosition);
  if (doorNextLevel) doorNextLevel->SetActive(true);
  // The old level stays visible during the slide but must no longer react to the finger.
  if (levelCurrent && levelCurrent->touchSelectByFinger) levelCurrent->touchSelectByFinger->SetEnabled(false);
  const eng::Handle<GameplayController> self(this);
  GetWorld()
      .Get<eng::TweenSystem>()
      .MoveX(GetObject(), pointMoveNextLevel->Position().x, timeMoveNextLevel)
      .Ease(eng::Ease::Linear)
      .OnComplete([self, cb = std::move(callbackNextFinish)] {
        if (self) self->EndSlide(cb);
      });
}

// Puts the controller back at the origin and the new level at local zero in one call. If the next
// level was placed at x 20 and the controller slid to -20, the level already stands at 0 and
// nothing jumps.
void GameplayController::EndSlide(std::function<void()> callbackNextFinish) {
  GameManager& gm = Manager();
  GetObject().SetPosition({0, 0, 0});
  if (levelCurrent) GetWorld().Destroy(levelCurrent->GetObject());
  levelCurrent = levelNext;
  if (levelCurrent) {
    levelCurrent->GetObject().SetLocalPosition({0, 0, 0});
    levelCurrent->SetLayerOrder("SceneCurrent");
  }
  if (doorNextLevel) {
    doorNextLevel->SetLocalPosition({localPositionDoor.x, localPositionDoor.y, 0});
    doorNextLevel->SetActive(false);
  }
  levelNext.reset();
  sliding_ = false;
  AdsManager::intance().count_PlayLevel_Show_Inter_Remote += 1;
  CheckFirstPlayLevel();
  if (gm.gameplayUI) gm.gameplayUI->SetNumberLevel(gm.numberLevelCurrent);
  // sliding_ is already false here, so IsSliding() reads false inside the callback. levelCurrent
  // is tested after it, since the callback may have removed the level.
  if (callbackNextFinish) callbackNextFinish();
  if (levelCurrent && gm.gameplayUI) gm.gameplayUI->ShowDetailLevel(levelCurrent->detailLevelStr, 1.0f);
  // Past the last open level no preload starts and preload_ stays empty, so a further NextLevel
  // ends at the home screen.
  if (numberLevelNext <= gm.LevelOpenTo()) StartRoutine(LoadLevel(KeyOfLevel(numberLevelNext), 0));
}

void GameplayController::ReturnHomeAfterFailedTransition(std::string_view why) {
  eng::Log::Error(fmt::format("The next level could not be shown ({}); back to the home screen", why));
  eng::Trace::Emit("log", "TransitionFailed", {{"why", std::string(why)}});
  GameManager& gm = Manager();
  if (levelNext) GetWorld().Destroy(levelNext->GetObject());
  levelNext.reset();
  DestroyLevelCurrent();
  sliding_ = false;
  GetObject().SetPosition({0, 0, 0});
  // The door and the monster are reset here as well, because GameplayShow returns before reaching
  // them when the current level lies past the last open one.
  if (doorNextLevel) doorNextLevel->SetActive(false);
  if (monterCharacter) {
    monterCharacter->isNextingLevel = false;
    monterCharacter->SetInActive(0);
  }
  if (gm.ignoreRaycastUI) gm.ignoreRaycastUI->SetActive(false);
  if (gm.gameplayUI) gm.gameplayUI->Hide();
  if (gm.homeUI) gm.homeUI->Show();
  GameplayShow(false);
  // Must come after DestroyLevelCurrent, which switches the touch root off; without this line the
  // home screen would get no touch input through it.
  SetTouchRoot(true);
}

void GameplayController::LoadAsysLevel(int numberLevel, float /*deylay*/,
                                       std::function<void()> callbackLoaded) {
  numberLevelNext = numberLevel;
  // Raised before the load starts, so a load that finishes quickly is not marked as pending again.
  // The callback waits for this flag to drop, which takes a successful LoadLevel.
  isNextingLevel = true;
  if (numberLevel <= Manager().LevelOpenTo()) StartRoutine(LoadLevel(KeyOfLevel(numberLevel), 0));
  const eng::Handle<GameplayController> self(this);
  CoroutineEverywhere::Instance().WaitingWithCondition([self] { return self && !self->isNextingLevel; },
                                                       [cb = std::move(callbackLoaded)] {
                                                         if (cb) cb();
                                                       });
}

LevelBase* GameplayController::GetLevelCurrentEdit() const {
  // Returns null when there is no edit object, so callers must be ready for no level.
  return editLevelsObject ? editLevelsObject->GetInChildren<LevelBase>() : nullptr;
}

}  // namespace Morvane::Dev
