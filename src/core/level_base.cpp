/*
 * Carries a level from its last move to the arrival of the monster, and keeps hints, layers and
 * masks in step on the way. Showing end item 1 starts the chain: input is locked, a wait runs
 * until the flag of every configured item is set, then the rating rule picks a rating request or
 * an interstitial, and both lead to ShowMonster. The steps are joined by delayed callbacks rather
 * than by one routine, and each callback holds a handle that it tests first, because the level or
 * the monster may be gone by then. The renderer lists are filled from the template or collected
 * from the subtree on first need.
 */
#include "core/level_base.hpp"
#include "core/level_skeletons.hpp"

#include <fmt/format.h>

#include "core/coroutine_everywhere.hpp"
#include "core/data_game.hpp"
#include "core/debug_custom.hpp"
#include "core/game_manager.hpp"
#include "core/gameplay_controller.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/log/log.hpp"
#include "engine/tween/tween.hpp"
#include "services/ads_manager.hpp"
#include "services/analytics_events.hpp"
#include "services/rate_controller.hpp"
#include "services/remote_settings.hpp"

using Morvane::Dev::Controller;
using Morvane::Dev::Manager;

using Morvane::Dev::GameManager;
using Morvane::Dev::GameplayController;

// The function-local static makes the first caller do the work and later calls do nothing. Level
// scripts reach this from their own static initialisers through RegisterLevel, and the order of
// those between source files is not fixed, so whichever runs first has to find the base
// registered.
void RegisterLevelBase() {
  static const bool once = [] {
    eng::RegisterRecord<ItemCollectEndLevelConfig>("ItemCollectEndLevelConfig", [](auto& t) {
      t.Field("pointSpawn", &ItemCollectEndLevelConfig::pointSpawn);
      t.Field("timeDelay", &ItemCollectEndLevelConfig::timeDelay);
    });
    eng::RegisterRecord<BloodHumanDie>("BloodHumanDie", [](auto& t) {
      t.Field("bloodCharacter", &BloodHumanDie::bloodCharacter);
      t.Field("timeWaitShowBlood", &BloodHumanDie::timeWaitShowBlood);
    });
    eng::RegisterComponent<LevelBase>("LevelBase", [](auto& t) {
      t.Field("detailLevelStr", &LevelBase::detailLevelStr);
      t.Field("listRenderInLevel", &LevelBase::listRenderInLevel);
      t.Field("listSpriteRenderInLevel", &LevelBase::listSpriteRenderInLevel);
      t.Field("listSkeletonAnimationInLevel", &LevelBase::listSkeletonAnimationInLevel);
      t.Field("bloodHumanDieArray", &LevelBase::bloodHumanDieArray);
      t.Field("itemCollectEndLevelsConfig", &LevelBase::itemCollectEndLevelsConfig);
      t.Field("hintsRefsArray", &LevelBase::hintsRefsArray);
      t.Field("controllInteractiveInGame", &LevelBase::controllInteractiveInGame);
      t.Field("touchSelectByFinger", &LevelBase::touchSelectByFinger);
      // These pointers name virtual methods, so an operation invoked on a derived level runs that
      // level's override.
      t.Operation("Win", &LevelBase::Win);
      t.Operation("Lose", &LevelBase::Lose);
      t.Operation("CompleteLevel", &LevelBase::CompleteLevel);
      t.Operation("ShowItemCollectEndLevel1", &LevelBase::ShowItemCollectEndLevel1);
      t.Operation("ShowItemCollectEndLevel2", &LevelBase::ShowItemCollectEndLevel2);
      t.Operation("ShowItemCollectEndLevel3", &LevelBase::ShowItemCollectEndLevel3);
      t.Operation("ShowHint", &LevelBase::ShowHint);
      t.Operation("HideHint", &LevelBase::HideHint);
      t.Operation("SetLayerOrder", &LevelBase::SetLayerOrder);
    });
    return true;
  }();
  (void)once;
}

namespace {
const bool registered = (RegisterLevelBase(), true);

}  // namespace

void BloodHumanDie::SetActive() const {
  if (auto* blood = bloodCharacter.get()) blood->SetActive(timeWaitShowBlood);
}

// A missing monster counts as no sequence running, so callers need no check of their own.
bool LevelBase::MonsterIsNexting() {
  auto& monster = Controller().monterCharacter;
  return monster && monster->isNextingLevel;
}

void LevelBase::Awake() {
  // Without an editor to fill the lists, a template that leaves them out has them collected here.
  if (listRenderInLevel.empty() && listSpriteRenderInLevel.empty() && listSkeletonAnimationInLevel.empty())
    UpdateRefList();
  // A level built hidden had its lists collected before any of its objects was active.
  if (!touchSelectByFinger) touchSelectByFinger = FirstActiveSelector();
}

// The walk up stops short of the level's own object, so a level that is still hidden finds the
// same selector as a visible one. Returns null when no selector qualifies.
eng::SelectorBase* LevelBase::FirstActiveSelector() const {
  std::vector<eng::SelectorBase*> selectors;
  for (const auto& child : GetObject().Children()) child->GetAllInChildren(selectors, true);
  for (auto* s : selectors) {
    bool active = s->Enabled();
    for (const eng::Object* o = &s->GetObject(); active && o != &GetObject(); o = o->Parent())
      active = o->ActiveSelf();
    if (active) return s;
  }
  return nullptr;
}

// Rebuilds the three lists from nothing, so handles that a template put there are dropped. The
// interaction switch is replaced only when one is found, and a finger selector that is already set
// is kept.
void LevelBase::UpdateRefList() {
  refsCollected_ = true;
  listRenderInLevel.clear();
  listSpriteRenderInLevel.clear();
  listSkeletonAnimationInLevel.clear();
  std::vector<eng::RendererComponent*> renderers;
  std::vector<ControllInteractiveInGame*> switches;
  for (const auto& child : GetObject().Children()) {
    child->GetAllInChildren(renderers, true);
    // Once a child's subtree has yielded a switch, the later children are not searched; the first
    // one found is used.
    if (switches.empty()) child->GetAllInChildren(switches, true);
  }
  for (auto* r : renderers) {
    listRenderInLevel.emplace_back(r);
    if (auto* s = dynamic_cast<eng::SpriteRenderer*>(r)) listSpriteRenderInLevel.emplace_back(s);
  }
  for (auto* r : renderers)
    if (IsSkeleton(*r)) listSkeletonAnimationInLevel.emplace_back(r);
  if (!switches.empty()) controllInteractiveInGame = switches.front();
  if (!touchSelectByFinger) touchSelectByFinger = FirstActiveSelector();
}

void LevelBase::SetLayerOrder(const std::string& nameLayer) {
  // The flag keeps a level that has no renderers at all from searching its subtree again on each
  // call.
  if (!refsCollected_ && listRenderInLevel.empty())
    UpdateRefList();  // a level built hidden has not woken yet
  for (auto& r : listRenderInLevel)
    if (r) r->SetSortingLayer(nameLayer);
}

void LevelBase::SetMaskOutSize() {
  if (!refsCollected_ && listRenderInLevel.empty()) UpdateRefList();
  for (auto& s : listSpriteRenderInLevel)
    if (s) s->maskInteraction = eng::MaskInteraction::VisibleOutsideMask;
  for (auto& s : listSkeletonAnimationInLevel)
    if (s) s->maskInteraction = eng::MaskInteraction::VisibleOutsideMask;
}

// Sets the flag that keeps the idle routine of a LevelScript from starting again, then puts away
// the hint and skip controls and stops a hint that is showing.
void LevelBase::Win() {
  isWined = true;
  GameManager& gm = Manager();
  if (auto& ui = gm.gameplayUI) {
    if (ui->hintStateCG) ui->hintStateCG->SetState(false, 0.13f);
    if (ui->skipStateCG) ui->skipStateCG->SetState(false, 0.13f);
  }
  if (gm.hintControll) gm.hintControll->StopHint();
}

void LevelBase::Lose() {
  // The level number is padded to three digits: level 7 logs LOSE_LEVEL_007 and level 123 logs
  // LOSE_LEVEL_123.
  AnalyticsEvents::intance().LogEvent(fmt::format("LOSE_LEVEL_{:03}", Manager().numberLevelCurrent));
}

void LevelBase::CompleteLevel() { eng::Log::Info("Complete"); }

// Here n counts from 1. The item's flag is cleared now and set only when the item's Show reports
// back, which is what AllItemsIn waits for. The call is ignored while the monster's sequence is
// running.
void LevelBase::ShowItemCollectEndLevel(int n) {
  if (MonsterIsNexting()) return;
  bool LevelBase::*flag = n == 1   ? &LevelBase::isCollectedItemEnd1
                          : n == 2 ? &LevelBase::isCollectedItemEnd2
                                   : &LevelBase::isCollectedItemEnd3;
  this->*flag = false;
  // Checked before the list is indexed with n - 1: item 2 with one entry configured throws here,
  // before anything is scheduled.
  if (size_t(n) > itemCollectEndLevelsConfig.size())
    throw std::logic_error(fmt::format("{}: end item {} is shown but only {} are configured",
                                       GetObject().Path(), n, itemCollectEndLevelsConfig.size()));
  // Copied because the callback runs after the delay, when this call has long returned.
  const ItemCollectEndLevelConfig config = itemCollectEndLevelsConfig[size_t(n - 1)];
  const eng::Handle<LevelBase> self(this);
  GetWorld()
      .Get<eng::TweenSystem>()
      .Sequence()
      .AppendInterval(config.timeDelay)
      .AppendCallback([self, n, config, flag] {
        if (!self) return;  // the level went away before its item came
        GameplayController& c = Controller();
        auto& item = n == 1   ? c.itemCollectEndLevel1
                     : n == 2 ? c.itemCollectEndLevel2
                              : c.itemCollectEndLevel3;
        // The position is read after the delay, so a spawn point that has moved meanwhile gives
        // its current place.
        const eng::Vec3 at = config.pointSpawn->Position();
        item->Show(at.x, at.y, [self, flag] {
          if (self) self.get()->*flag = true;
        });
      });
  // Only item 1 starts the closing wait. A level with two or three entries must show the other
  // items too, or their flags stay false and the wait goes on.
  if (n == 1) CompleteLevelAndCollectItems();
}

// The number of configured entries decides which flags count: with two entries the third flag is
// ignored. A count outside 1 to 3 is never complete.
bool LevelBase::AllItemsIn() const {
  switch (itemCollectEndLevelsConfig.size()) {
    case 1:
      return isCollectedItemEnd1;
    case 2:
      return isCollectedItemEnd1 && isCollectedItemEnd2;
    case 3:
      return isCollectedItemEnd1 && isCollectedItemEnd2 && isCollectedItemEnd3;
    default:
      return false;
  }
}

// Buttons, raycasts and level interaction are shut off before the wait begins, so the player can't
// act while the items come in.
void LevelBase::CompleteLevelAndCollectItems() {
  GameManager& gm = Manager();
  if (gm.gameplayUI) gm.gameplayUI->SetStateAllButton(false);
  if (gm.ignoreRaycastUI) gm.ignoreRaycastUI->SetActive(true);
  if (controllInteractiveInGame) controllInteractiveInGame->UpdateStateDropBoxAndPickInteractive(false);
  const eng::Handle<LevelBase> self(this);
  CoroutineEverywhere::Instance().WaitingWithCondition(
      [self] { return self && self->AllItemsIn(); },
      [self] {
        if (!self) return;
        // Leaves 0.2 seconds between the last item's arrival and whatever comes next.
        self->GetWorld().Get<eng::TweenSystem>().Sequence().AppendInterval(0.2f).AppendCallback([self] {
          if (self) self->RunRateRule();
        });
      });
}

// Applies only on the level right after the stored one: a stored 9 matches level 10. Any other
// level goes straight to the interstitial.
void LevelBase::RunRateRule() {
  const int level = Manager().numberLevelCurrent;
  if (PlayerPrefs::GetInt(DataGame::levelShowUnlockSkin, -1) + 1 != level) {
    ShowInterstitialThenMonster();
    return;
  }
  // Clearing the stored level makes one unlock count once, even if the level is played again.
  PlayerPrefs::SetInt(DataGame::levelShowUnlockSkin, -1);
  const int count = PlayerPrefs::GetInt(DataGame::countTurnCanShowRateAfterShowUnLockLevel, 0);
  // The very first time counts double. With the fallback limit of 2, a count of 0 plus 2 asks at
  // once; after the reset, the next occasion stores 1 and the one after that reaches 2 and asks
  // again.
  int step = 1;
  if (!PlayerPrefs::HasKey(DataGame::showRateFirst)) {
    PlayerPrefs::SetInt(DataGame::showRateFirst, 1);
    step = 2;
  }
  if (count + step >= RemoteSettings::GetInt("Count_Turn_CanShowRateAfterShowUnLockLevel", 2)) {
    // The count is reset and saved before the request opens, so it holds whatever the player
    // answers.
    PlayerPrefs::SetInt(DataGame::countTurnCanShowRateAfterShowUnLockLevel, 0);
    PlayerPrefs::Save();
    DebugCustom::Log("Show Rate!");
    const eng::Handle<LevelBase> self(this);
    RateController::intance().ShowRate([self](bool rated) {
      if (!self) return;
      DebugCustom::Log(rated ? "Rate Success" : "Rate Fail");
      // A player who rated is spared the interstitial.
      if (rated)
        self->ShowMonster();
      else
        self->ShowInterstitialThenMonster();
    });
    return;
  }
  PlayerPrefs::SetInt(DataGame::countTurnCanShowRateAfterShowUnLockLevel, count + step);
  PlayerPrefs::Save();
  ShowInterstitialThenMonster();
}

void LevelBase::ShowInterstitialThenMonster() {
  const eng::Handle<LevelBase> self(this);
  AdsManager::intance().ShowInterstitial([self] {
    if (self) self->ShowMonster();
  });
}

void LevelBase::ShowMonster() {
  auto& monster = Controller().monterCharacter;
  if (!monster) throw std::logic_error("GameplayController: monterCharacter is not set");
  // The local name is a reference to the controller's field, so the callback takes a handle of its
  // own to stay with this monster.
  const eng::Handle<MonsterCharacter> m = monster;
  monster->Show([m] {
    if (m) m->SetAnimEat();
  });
}

// Shows the first step not yet done: with step 0 done and steps 1 and 2 open, step 1 is shown.
// With all steps done nothing happens and the hint control stays as it was.
void LevelBase::ShowHint() {
  for (const HintsRefs& step : hintsRefsArray) {
    if (step.isDone) continue;
    GameManager& gm = Manager();
    if (!gm.hintControll) throw std::logic_error("GameManager: hintControll is not set");
    step.ShowOn(*gm.hintControll);
    if (gm.gameplayUI && gm.gameplayUI->hintStateCG) gm.gameplayUI->hintStateCG->SetState(false, 0.13f);
    return;
  }
}

void LevelBase::SetStateHint(int index, bool isDone) {
  // An index outside the list throws std::out_of_range; a negative one turns into a huge size_t
  // and throws as well.
  hintsRefsArray.at(size_t(index)).isDone = isDone;
  GameManager& gm = Manager();
  if (gm.hintControll) gm.hintControll->StopHint();
  // ShowHint switches this state off, so finding it off is taken to mean that a hint was asked
  // for, and the next open step follows at once.
  if (gm.gameplayUI && gm.gameplayUI->hintStateCG && !gm.gameplayUI->hintStateCG->isState) ShowHint();
}

void LevelBase::HideHint() {
  if (auto& hint = Manager().hintControll) hint->StopHint();
}

void LevelBase::HoldHint(bool on) {
  if (GameManager* gm = GameManager::Instance(); gm && gm->hintControll)
    gm->hintControll->isIgnoreShowHint = on;
}

// Uses the instance pointers with null checks because deactivation also happens while the game is
// being torn down, when the managers may already be gone.
void LevelBase::OnDisable() {
  if (GameManager* gm = GameManager::Instance(); gm && gm->hintControll) {
    gm->hintControll->isIgnoreShowHint = false;
    gm->hintControll->StopHint();
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->Stop(TypeAudio::Sound);
}
