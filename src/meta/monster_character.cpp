#include "meta/monster_character.hpp"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "core/audio_manager.hpp"
#include "core/data_game.hpp"
#include "core/game_manager.hpp"
#include "core/gameplay_controller.hpp"
#include "core/list_extension.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/log/trace.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tween.hpp"
#include "meta/complete_ui.hpp"
#include "meta/gameplay_ui.hpp"
#include "meta/home_ui.hpp"
#include "services/analytics_events.hpp"

using Morvane::Dev::Controller;
using Morvane::Dev::Manager;

using Morvane::Dev::GameManager;
using Morvane::Dev::GameplayController;

namespace {
const bool registered = eng::RegisterComponent<MonsterCharacter>("MonsterCharacter", [](auto& t) {
  t.template Base<Character>();
  t.Field("durationShow", &MonsterCharacter::durationShow);
  t.Field("pointMouth", &MonsterCharacter::pointMouth);
  t.Field("itemCollectControllOnMonster", &MonsterCharacter::itemCollectControllOnMonster);
  t.Field("fxGulp", &MonsterCharacter::fxGulp);
  t.Operation("SetAnimEat", &MonsterCharacter::SetAnimEat);
  t.Operation("SkipLevel", &MonsterCharacter::SkipLevel);
});

// The wings' opening: its track above the body's animation, and the crossfade back to the flight's own beat.
constexpr int kWingsTrack = 1;
constexpr const char* kWingsOpen = "WingsOpen";
constexpr float kWingsHandBack = 0.12f;

void SetObject(const eng::Handle<eng::Object>& object, bool on) {
  if (object) object->SetActive(on);
}

void HudButtons(bool on) {
  if (auto& ui = Manager().gameplayUI) ui->SetStateAllButton(on);
}

void PlaySound(const eng::AudioClipRef AudioClipData::*clip) {
  if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(audio->Clips().*clip, 1, 0);
}

int DotsMissing(const CompleteUI& complete) {
  if (!complete.dotCurrent) throw std::logic_error("CompleteUI: dotCurrent is not set");
  return complete.dotCurrent->GetCountLackOfDots();
}

void TraceAnimation(MonsterCharacter& monster, const std::string& name) {
  eng::Trace::Emit("animation", name, {{"figure", monster.GetObject().Name()}});
}
}  // namespace

ItemCollectControllOnMonster& MonsterCharacter::Row() const {
  if (!itemCollectControllOnMonster)
    throw std::logic_error("MonsterCharacter '" + GetObject().Path() +
                           "': itemCollectControllOnMonster is not set");
  return *itemCollectControllOnMonster;
}

void MonsterCharacter::SetFigureAndRowOpacity(float ratio) {
  SetOpacity(ratio);
  Row().SetOpacity(ratio);
}

void MonsterCharacter::Show(std::function<void()> callbackFinish) {
  GetObject().SetActive(true);
  Skeleton().Reinitialize();
  GetRefs();
  eng::Trace::Emit("animation", "MonsterShow");
  Row().SetCountItemCurrent(Manager().countCollectItemMonster);
  SetFigureAndRowOpacity(0);
  SetActionCharacter("Idle1", eng::Loop::Yes, Restart::No);
  const eng::Handle<MonsterCharacter> self(this);
  GetWorld()
      .Get<eng::TweenSystem>()
      .Value<float>(0, 1, durationShow,
                    [self](float v) {
                      if (self) self->SetFigureAndRowOpacity(v);
                    })
      .Target(*this)
      .OnComplete([cb = std::move(callbackFinish)] {
        if (cb) cb();
      });
}

void MonsterCharacter::Hide(std::function<void()> callback) {
  SetActionCharacter("Idle4", eng::Loop::Yes, Restart::No);
  const eng::Handle<MonsterCharacter> self(this);
  GetWorld()
      .Get<eng::TweenSystem>()
      .Value<float>(1, 0, durationShow,
                    [self](float v) {
                      if (self) self->SetFigureAndRowOpacity(v);
                    })
      .Target(*this)
      .OnComplete([self, cb = std::move(callback)] {
        if (self) self->GetObject().SetActive(false);
        if (cb) cb();
      });
}

void MonsterCharacter::SetAnimEat() {
  HudButtons(false);
  SetObject(Manager().ignoreRaycastUI, true);
  isNextingLevel = true;
  StartRoutine(HandleEatAndCollect());
}

eng::Routine MonsterCharacter::HandleEatAndCollect() {
  GameManager& gm = Manager();
  const eng::Handle<MonsterCharacter> self(this);
  const auto counts = std::make_shared<EatCounts>();
  eng::Flag isCompleteAction;

  if (auto entry = SetActionCharacter("Eat", eng::Loop::No, Restart::Yes)) {
    entry->OnComplete(isCompleteAction.Setter());
    entry->OnEvent([self, counts](const eng::AnimationEvent& e) {
      if (self) self->HandleEatEvent(e.name, *counts);
    });
  }
  TraceAnimation(*this, "Eat");
  co_await isCompleteAction;

  isCompleteAction.Clear();
  PlaySound(&AudioClipData::tiengQuaiVatOAudioClip);
  if (auto entry = SetActionCharacter("Idle6", eng::Loop::No, Restart::Yes))
    entry->OnComplete(isCompleteAction.Setter());
  co_await isCompleteAction;

  AnalyticsEvents::intance().LogEvent(fmt::format("WIN_LEVEL_{:03}", gm.numberLevelCurrent));
  bool isShowCompletePopup = false;
  if (!gm.isEditLevel) {
    if (!gm.completeUI) throw std::logic_error("GameManager: completeUI is not set");
    CompleteUI& complete = *gm.completeUI;
    const int next = counts->countCollectItemMonsterNext;
    if (next > 2) {
      isCompleteAction.Clear();
      counts->countCollectItemMonsterNext = 3;
      gm.countCollectItemMonster = 0;
      complete.ShowWithCountSkull(3);
    } else if (!PlayerPrefs::HasKey(DataGame::collectedSkinFirst) && next >= DotsMissing(complete)) {
      gm.countCollectItemMonster = 0;
      PlayerPrefs::SetInt(DataGame::countItemGettedCurrentMonster, 0);
      PlayerPrefs::Save();
      isCompleteAction.Clear();
      complete.ShowWithCountSkull(1);
    }
    if (!isCompleteAction.IsSet()) {
      // The player uses the screen; the blocker comes back once play is handed back to the monster.
      isShowCompletePopup = true;
      SetObject(gm.ignoreRaycastUI, false);
      const eng::Handle<CompleteUI> screen(complete);
      co_await eng::WaitUntil([screen] { return screen && screen->isBackGameplay; });
      isCompleteAction.Set();
      SetObject(gm.ignoreRaycastUI, true);
    }
  }

  // The level-complete screen advances the level itself when it opens.
  if (!isShowCompletePopup) Controller().UpdateDataNextLevel();
  if (gm.numberLevelCurrent > gm.LevelOpenTo()) {
    Hide([self] {
      if (!self) return;
      self->isNextingLevel = false;
      self->OutToHomeAfterEndLevel();
    });
    co_return;
  }
  FlyToNextLevel(isCompleteAction);
  co_await isCompleteAction;
  Hide([self] {
    if (self) self->BackToPlay();
  });
}

void MonsterCharacter::HandleEatEvent(const std::string& name, EatCounts& counts) {
  if (name == "VoiTay") {
    GameplayController& c = Controller();
    const eng::Vec3 mouth =
        pointMouth
            ? pointMouth->Position()
            : throw std::logic_error("MonsterCharacter '" + GetObject().Path() + "': pointMouth is not set");
    const eng::Handle<ItemCollectEndLevel>* items[] = {&c.itemCollectEndLevel1, &c.itemCollectEndLevel2,
                                                       &c.itemCollectEndLevel3};
    for (int i = 0; i < 3; ++i) {
      const auto& item = *items[i];
      if (!item || !item->GetObject().ActiveInHierarchy()) continue;
      item->MoveToMouth(mouth.xy());
      // The highest treat on show sets the count, even with a gap below it.
      if (i > 0) counts.countAdd = i + 1;
    }
  } else if (name == "Eat") {
    GameManager& gm = Manager();
    int next = gm.countCollectItemMonster + counts.countAdd;
    if (next < 3) {
      gm.countCollectItemMonster = next;
    } else {
      next = 3;
      gm.countCollectItemMonster = 0;
    }
    counts.countCollectItemMonsterNext = next;
    PlayerPrefs::SetInt(DataGame::countItemGettedCurrentMonster, gm.countCollectItemMonster);
    PlayerPrefs::Save();
    Row().GetItemNew(next - 1);
    PlaySound(&AudioClipData::quaiVatNhaiThitAudioClip);
    if (fxGulp) {
      fxGulp->Stop();
      fxGulp->Play();
    }
  }
}

void MonsterCharacter::PlayRandomFly() {
  const std::string name = "Fly" + std::to_string(ListExtension::Draw(3) + 1);
  SetActionCharacter(name, eng::Loop::Yes, Restart::Yes);
  TraceAnimation(*this, name);
  // The flights loop with the wings spread; the one-off opening plays over them on a track of its own, then
  // hands the wings back to the flight.
  eng::AnimationState& state = Skeleton().State();
  state.SetAnimation(kWingsTrack, kWingsOpen, eng::Loop::No);
  state.AddEmptyAnimation(kWingsTrack, kWingsHandBack, 0);
}

void MonsterCharacter::FlyToNextLevel(const eng::Flag& arrived) {
  eng::Flag flag = arrived;
  PlayRandomFly();
  flag.Clear();
  GameManager& gm = Manager();
  SetObject(gm.touchInputObject, false);
  Controller().NextLevel(flag.Setter());
  // The controller never slides in level-test mode; the tester stays on the test level with play handed back.
  if (gm.isEditLevel) flag.Set();
}

void MonsterCharacter::BackToPlay() {
  GameManager& gm = Manager();
  HudButtons(true);
  SetObject(gm.ignoreRaycastUI, false);
  SetObject(gm.touchInputObject, true);
  isNextingLevel = false;
}

void MonsterCharacter::SkipLevel() {
  GameManager& gm = Manager();
  HudButtons(false);
  if (gm.hintControll) gm.hintControll->StopHint();
  SetObject(gm.touchInputObject, false);
  SetObject(gm.ignoreRaycastUI, true);
  isNextingLevel = true;
  const eng::Handle<MonsterCharacter> self(this);
  Show([self] {
    if (self) self->StartRoutine(self->HandleSkipLevel());
  });
}

eng::Routine MonsterCharacter::HandleSkipLevel() {
  GameManager& gm = Manager();
  const eng::Handle<MonsterCharacter> self(this);
  if (gm.numberLevelCurrent <= gm.LevelOpenTo()) {
    eng::Flag isCompleteAction;
    FlyToNextLevel(isCompleteAction);
    co_await isCompleteAction;
    Hide([self] {
      if (self) self->BackToPlay();
    });
    co_return;
  }
  Hide([self] {
    if (!self) return;
    self->isNextingLevel = false;
    self->OutToHomeAfterEndLevel();
  });
}

void MonsterCharacter::OutToHomeAfterEndLevel() {
  GameManager& gm = Manager();
  GameplayController& c = Controller();
  c.DestroyLevelCurrent();
  c.GameplayShow(false);
  HudButtons(true);
  SetObject(gm.ignoreRaycastUI, false);
  if (gm.homeUI) gm.homeUI->Show();
  if (gm.gameplayUI) gm.gameplayUI->Hide();
  SetObject(gm.touchInputObject, true);
}

void MonsterCharacter::ChangeSkin(const SkinDataInfor& skin) {
  GetRefs();
  if (!skin.skeletonDataAsset)
    throw std::logic_error(fmt::format("the skin '{}' ({}) has no figure", skin.name, skin.id));
  // New data starts the figure over: a fresh skeleton and an empty animation state.
  Skeleton().SetSkeletonData(skin.skeletonDataAsset);
}
