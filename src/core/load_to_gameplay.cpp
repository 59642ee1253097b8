/*
 * Chains the start-up steps through callbacks. Start leads to the panel, whose first callback
 * begins the additive load kept in load_; the load's progress then releases the paused bar, and
 * the panel's end callback lets the scene activate and turns the loading camera off.
 */
#include "core/load_to_gameplay.hpp"

#include "core/coroutine_everywhere.hpp"
#include "core/data_game.hpp"
#include "core/debug_custom.hpp"
#include "core/loading_panel.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/data_asset.hpp"
#include "engine/log/log.hpp"
#include "engine/touch/touch_input.hpp"
#include "engine/tween/tween.hpp"

namespace {
const bool registered = eng::RegisterComponent<LoadToGamePlay>("LoadToGamePlay", [](auto& t) {
  t.Field("cameraLoadingScene", &LoadToGamePlay::cameraLoadingScene);
  t.Field("enviroments", &LoadToGamePlay::enviroments);
  t.Field("informationProject", &LoadToGamePlay::informationProject);
});
constexpr const char* kGameplayScene = "GamePlay";
}  // namespace

void LoadToGamePlay::Awake() {
  if (auto* touch = GetWorld().Find<eng::TouchInput>()) touch->SetTouchMode(eng::TouchMode::SingleTouch);
  const bool debug = informationProject && informationProject->showDebugLog;
  eng::Log::SetEnabled(debug);
  DebugCustom::isActionDebug = debug;
}

void LoadToGamePlay::LoadToGameplay() {
  GetWorld().Get<eng::TweenSystem>().Sequence().AppendInterval(0.3f).AppendCallback([env = enviroments] {
    if (env) env->SetActive(true);
  }).RealTime();
  // The callbacks hold a handle instead of a bare this, so one that arrives after the component is
  // gone does nothing.
  const eng::Handle<LoadToGamePlay> self(this);
  LoadingPanel::Instance()->ShowLoading(
      2, 60,
      [self] {
        if (self) self->WhenAtTarget();
      },
      true,
      [self] {
        if (self) self->WhenAtEnd();
      });
}

void LoadToGamePlay::WhenAtTarget() {
  load_ = GetWorld().Get<eng::SceneManager>().LoadSceneAdditiveAsync(kGameplayScene);
  // A store without the key reads as 0 and so counts as a first launch: the scene may activate
  // while the bar is still running.
  load_->allowSceneActivation = PlayerPrefs::GetInt(DataGame::firstOpen, 0) == 0;
  auto load = load_;
  eng::World* world = &GetWorld();
  // The bar stays paused until ResumeLoad runs, 1.5 s of real time after progress reaches 0.9. The
  // lambdas capture the shared load and the world, not this component.
  CoroutineEverywhere::Instance().WaitingWithCondition(
      [load] { return load->progress >= 0.9f; },
      [world] {
        world->Get<eng::TweenSystem>().Sequence().AppendInterval(1.5f).AppendCallback([] {
          if (LoadingPanel* panel = LoadingPanel::Instance()) panel->ResumeLoad();
        }).RealTime();
      });
}

void LoadToGamePlay::WhenAtEnd() {
  if (load_ && PlayerPrefs::GetInt(DataGame::firstOpen, 0) == 1) load_->allowSceneActivation = true;
  if (cameraLoadingScene) cameraLoadingScene->GetObject().SetActive(false);
}
