/*
 * Drives the end-of-level screen, from the opening panel to the way out. ShowWithCountSkull resets
 * the state and calls Show, which picks the next locked ad skin and restores the saved dots;
 * CallShowed then plays the gold, the skulls and their flight into the dot row. A full row unlocks
 * the skin and leads to the new-skin panel, otherwise the free spin is offered. Progress lives in
 * PlayerPrefs and survives a restart. The exits lead home or, after the wheel, back to the level
 * that was kept, and leaving_ makes the buttons ignore clicks once an exit has begun.
 */
#include "meta/complete_ui.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/audio_manager.hpp"
#include "core/data_game.hpp"
#include "core/game_manager.hpp"
#include "core/gameplay_controller.hpp"
#include "core/level_base.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/log/trace.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "meta/gameplay_ui.hpp"
#include "meta/get_gold_complete.hpp"
#include "meta/home_ui.hpp"
#include "meta/laid_out_move.hpp"
#include "meta/monster_character.hpp"
#include "meta/skin_ui.hpp"
#include "meta/spin_wheel_ui.hpp"
#include "services/ads_manager.hpp"
#include "services/analytics_events.hpp"

using Morvane::Dev::GameManager;
using Morvane::Dev::Manager;

namespace {
// The registered names are plain strings, so renaming a member in C++ does not rename its field or
// operation here.
const bool registered = eng::RegisterComponent<CompleteUI>("CompleteUI", [](auto& t) {
  t.template Base<UIBase>();
  t.Field("handLeftObject", &CompleteUI::handLeftObject);
  t.Field("completePopupCanvasGroupState", &CompleteUI::completePopupCanvasGroupState);
  t.Field("newSkinUnlockPopupCanvasGroupState", &CompleteUI::newSkinUnlockPopupCanvasGroupState);
  t.Field("dotLittle", &CompleteUI::dotLittle);
  t.Field("dotBig", &CompleteUI::dotBig);
  t.Field("iconSkin", &CompleteUI::iconSkin);
  t.Field("iconBadge", &CompleteUI::iconBadge);
  t.Field("iconSkinMask", &CompleteUI::iconSkinMask);
  t.Field("buttonFreeSpin", &CompleteUI::buttonFreeSpin);
  t.Field("buttonGetItNewSkin", &CompleteUI::buttonGetItNewSkin);
  t.Field("buttonGetItNewSkinIgnoreAds", &CompleteUI::buttonGetItNewSkinIgnoreAds);
  t.Field("buttonLoseItGetSkin", &CompleteUI::buttonLoseItGetSkin);
  t.Field("buttonFreeSpinState", &CompleteUI::buttonFreeSpinState);
  t.Field("buttonLoseItState", &CompleteUI::buttonLoseItState);
  t.Field("monsterUI", &CompleteUI::monsterUI);
  t.Field("fxShowNewSkin", &CompleteUI::fxShowNewSkin);
  t.Field("getGoldComplete", &CompleteUI::getGoldComplete);
  t.Field("getSkullState", &CompleteUI::getSkullState);
  t.Field("skullHintObject", &CompleteUI::skullHintObject);
  t.Field("itemSkullOnCompleteUIs", &CompleteUI::itemSkullOnCompleteUIs);
  t.Field("iconSpinCG", &CompleteUI::iconSpinCG);
  t.Field("goldItem", &CompleteUI::goldItem);
  t.Operation("OnClickFreeSpin", &CompleteUI::OnClickFreeSpin);
  t.Operation("OnClickGetItNewSkin", &CompleteUI::OnClickGetItNewSkin);
  t.Operation("OnClickGetItNewSkinIgnoreAds", &CompleteUI::OnClickGetItNewSkinIgnoreAds);
  t.Operation("OnClickLoseItGetSkin", &CompleteUI::OnClickLoseItGetSkin);
});

constexpr float kSwitch = 0.13f;  // seconds a panel or button takes to come on or go off

// The clip is named by a pointer to member and looked up in the manager's clips at the moment of
// the call. Without an audio manager the call does nothing.
void PlaySound(const eng::AudioClipRef AudioClipData::*clip, float delay = 0) {
  if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(audio->Clips().*clip, 1, delay);
}

// On means a stored 1 exactly; a missing key reads as 0 and so counts as off.
bool SwitchOn(const char* key) { return PlayerPrefs::GetInt(key, 0) == 1; }

// The pattern is a runtime value, which fmt accepts only through fmt::runtime because it checks
// literal patterns at compile time.
std::string SkinStateKey(int id) { return fmt::format(fmt::runtime(DataGame::skinState_Id), id); }

// UnOwner does not count as owned: such a skin is unlocked, but has not been taken yet.
bool Owned(StateItemSkinUI state) {
  return state == StateItemSkinUI::UnSelect || state == StateItemSkinUI::Selected;
}

StateItemSkinUI StoredSkinState(int id) {
  // The number is clamped before the cast, so a damaged preference still gives a state from 0 to
  // 3: a stored 7 reads as 3, and a stored -1 as 0.
  const auto state = StateItemSkinUI(std::clamp(PlayerPrefs::GetInt(SkinStateKey(id), 0), 0, 3));
  // The worn skin is owned whatever is stored: the starting skin is worn before any state is stored for it.
  if (!Owned(state) && id == PlayerPrefs::GetInt(DataGame::idSkinCurrent, 0))
    return StateItemSkinUI::Selected;
  return state;
}

// The skin shop's tile of a skin, when the shop has one.
eng::Handle<ItemSkinUI> TileOf(int id) {
  GameManager& gm = Manager();
  return gm.skinUI ? gm.skinUI->GetItemSkinById(id) : eng::Handle<ItemSkinUI>{};
}

const SkinDatas& Catalogue() {
  GameManager& gm = Manager();
  if (!gm.skinDatas) throw std::logic_error("GameManager: skinDatas is not set");
  return *gm.skinDatas;
}

// The record of a skin id: the shop tile's, else the catalogue's; none for an id the catalogue lacks.
std::optional<SkinDataInfor> SkinRecord(int id) {
  // The record is returned by value, so the caller's copy does not depend on the tile or the
  // catalogue afterwards.
  if (const auto tile = TileOf(id)) return tile->skinDataInfor;
  for (const SkinDataInfor& skin : Catalogue().skinDataInfors)
    if (skin.id == id) return skin;
  return std::nullopt;
}

// Unlocks a skin as its shop tile does (UnOwner, stored and saved), unless it is owned already: one won on a
// wheel meanwhile stays owned. The preferences set before this call are saved with it.
void UnlockSkin(const SkinDataInfor& skin) {
  if (Owned(StoredSkinState(skin.id))) {
    // Nothing about the skin changes here, but UnlockSkinOfFullRow has just set the emptied row
    // and relies on this call to save it.
    PlayerPrefs::Save();
    return;
  }
  if (const auto tile = TileOf(skin.id)) {
    tile->SetState(StateItemSkinUI::UnOwner);
    return;
  }
  PlayerPrefs::SetInt(SkinStateKey(skin.id), int(StateItemSkinUI::UnOwner));
  PlayerPrefs::Save();
}

// Makes a skin the worn one, through the skin shop when it has the skin's tile; else the same as the shop
// does it: the old skin UnSelect, this one Selected, the gameplay monster dressed.
void EquipSkin(const SkinDataInfor& skin) {
  GameManager& gm = Manager();
  if (const auto tile = TileOf(skin.id)) {
    // TileOf finds a tile only when skinUI is set, so skinUI needs no check of its own here.
    gm.skinUI->SetSelectSkinNew(tile);
    return;
  }
  const int worn = PlayerPrefs::GetInt(DataGame::idSkinCurrent, 0);
  // Without this write two skins would be stored as Selected. With no worn skin stored yet, the
  // default makes skin 0 the one that is put back to UnSelect.
  if (worn != skin.id) PlayerPrefs::SetInt(SkinStateKey(worn), int(StateItemSkinUI::UnSelect));
  PlayerPrefs::SetInt(SkinStateKey(skin.id), int(StateItemSkinUI::Selected));
  PlayerPrefs::SetInt(DataGame::idSkinCurrent, skin.id);
  PlayerPrefs::Save();
  // Dressing the monster comes last and is optional: with no controller, monster or skeleton asset
  // the skin is still stored and saved as the worn one.
  if (gm.gameplayController && gm.gameplayController->monterCharacter && skin.skeletonDataAsset)
    gm.gameplayController->monterCharacter->ChangeSkin(skin);
}

// For parts a template may leave out: an unset handle is skipped. SetButton does the same for
// buttons.
void SetObject(const eng::Handle<eng::Object>& object, bool on) {
  if (object) object->SetActive(on);
}

void SetButton(const eng::Handle<eng::Button>& button, bool on) {
  if (button) button->GetObject().SetActive(on);
}

// Stops a half-wired template at Awake with the object's path and the field's name in the message,
// before any later method uses the handle.
template <class T>
void Need(const eng::Handle<T>& handle, const CompleteUI& owner, const char* field) {
  if (!handle)
    throw std::logic_error("CompleteUI '" + owner.GetObject().Path() + "': " + field + " is not set");
}
}  // namespace

// The handles required here are used without a check in the rest of the class. Those not listed,
// such as monsterUI, fxShowNewSkin, iconBadge and the buttons, are optional and are tested
// wherever they are used. A new unchecked use therefore needs its own Need line.
void CompleteUI::Awake() {
  UIBase::Awake();
  Need(completePopupCanvasGroupState, *this, "completePopupCanvasGroupState");
  Need(newSkinUnlockPopupCanvasGroupState, *this, "newSkinUnlockPopupCanvasGroupState");
  Need(dotLittle, *this, "dotLittle");
  Need(dotBig, *this, "dotBig");
  Need(iconSkin, *this, "iconSkin");
  Need(iconSkinMask, *this, "iconSkinMask");
  Need(buttonFreeSpinState, *this, "buttonFreeSpinState");
  Need(buttonLoseItState, *this, "buttonLoseItState");
  Need(getGoldComplete, *this, "getGoldComplete");
  Need(getSkullState, *this, "getSkullState");
  Need(iconSpinCG, *this, "iconSpinCG");
  Need(goldItem, *this, "goldItem");
  // CallShowed and HandleCollectSkull index the skulls from 0 to 2 with no bounds check, so
  // exactly three set handles are required.
  if (itemSkullOnCompleteUIs.size() != 3 ||
      std::any_of(itemSkullOnCompleteUIs.begin(), itemSkullOnCompleteUIs.end(),
                  [](const auto& s) { return !s; }))
    throw std::logic_error("CompleteUI '" + GetObject().Path() + "' needs its three skulls");
  // The monster may ask the row before the screen has started.
  dotCurrent = SwitchOn(DataGame::test6SkullGetFreeSkin) ? dotBig : dotLittle;
}

void CompleteUI::Start() {
  const eng::Handle<CompleteUI> self(this);
  auto wire = [self](const eng::Handle<eng::Button>& button, void (CompleteUI::*handler)()) {
    if (button)
      button->onClick.AddListener([self, handler](const eng::EventArgs&) {
        // The listener holds a handle rather than a bare pointer, so a click that arrives after
        // the screen is destroyed does nothing.
        if (self) ((*self).*handler)();
      });
  };
  wire(buttonFreeSpin, &CompleteUI::OnClickFreeSpin);
  wire(buttonGetItNewSkin, &CompleteUI::OnClickGetItNewSkin);
  wire(buttonGetItNewSkinIgnoreAds, &CompleteUI::OnClickGetItNewSkinIgnoreAds);
  wire(buttonLoseItGetSkin, &CompleteUI::OnClickLoseItGetSkin);
  // GenerateData searches this list for the next locked skin, so it must be filled before a search
  // can find one.
  GenerateListGetByAds();
  dotCurrent = PlayerPrefs::HasKey(DataGame::collectedSkinFirst) || SwitchOn(DataGame::test6SkullGetFreeSkin)
                   ? dotBig
                   : dotLittle;
}

// Awake sets dotCurrent, so a call made before it throws here instead of using an empty handle.
DotControllerOnCompleteUI& CompleteUI::Row() const {
  if (!dotCurrent) throw std::logic_error("CompleteUI: dotCurrent is not set");
  return *dotCurrent;
}

// Built once and kept. The order of GetSkinsSorted is also the order in which the skins are
// offered, since GenerateData takes the first locked one.
void CompleteUI::GenerateListGetByAds() {
  if (!skinBuyByAdsList.empty()) return;
  for (const SkinDataInfor& skin : Catalogue().GetSkinsSorted())
    if (skin.typeSkinUnlock == TypeSkinUnlock::Ads) skinBuyByAdsList.push_back(skin);
}

void CompleteUI::ShowWithCountSkull(int countSkull) {
  eng::Trace::Emit("screen", GetObject().Name(), {{"skulls", countSkull}});
  GameManager& gm = Manager();
  if (gm.gameplayController && gm.gameplayController->levelCurrent)
    gm.gameplayController->levelCurrent->GetObject().SetActive(false);
  if (auto* audio = AudioManager::Instance()) {
    audio->Stop(TypeAudio::Sound);
    audio->Stop(TypeAudio::SoundLoop);
  }
  isBackGameplay = false;
  // The last exit left leaving_ true. Unless it is cleared for each opening, the buttons would
  // ignore every click the second time round.
  leaving_ = false;
  askingAd_ = false;
  Show();
  countSkulls = countSkull;
  iconSpinCG->GetObject().SetActive(false);
  getGoldComplete->Hide();
  // The skulls stay off until the gold display has finished and CallShowed switches them on.
  getSkullState->SetState(false, 0);
  newSkinUnlockPopupCanvasGroupState->SetState(false, 0);
}

void CompleteUI::Show() {
  UIBase::Show();
  // The music stays paused for as long as the screen is up; BackToHome or SetValueBackGameplay
  // resumes it.
  if (auto* audio = AudioManager::Instance()) audio->Pause(TypeAudio::Music);
  eng::Object& icon = iconSkin->GetObject();
  icon.SetActive(true);
  SetObject(iconBadge, true);
  // PlayNewSkin leaves the icon last among its siblings and scaled to 0, so its place, scale and
  // opacity are put back before the next opening.
  icon.SetSiblingIndex(1);
  icon.SetLocalScale({1, 1, 1});
  if (auto* group = icon.Get<eng::CanvasGroup>()) group->alpha = 1;
  SetObject(handLeftObject, false);
  SetObject(skullHintObject, true);
  buttonFreeSpinState->SetState(false, 0);
  buttonLoseItState->SetState(false, 0);
  completePopupCanvasGroupState->GetRefs();
  completePopupCanvasGroupState->SetState(true, kSwitch);
  newSkinUnlockPopupCanvasGroupState->GetRefs();
  newSkinUnlockPopupCanvasGroupState->SetState(false, kSwitch);

  // A snapshot for this opening. UnlockSkinOfFullRow may set the key while the screen is up, yet
  // the buttons and PlayNewSkin must go on treating this skin as the first one.
  firstSkinCollected_ = PlayerPrefs::HasKey(DataGame::collectedSkinFirst);
  // The first skin is offered with a single free take. Later ones offer a choice between watching
  // an ad and losing it.
  SetButton(buttonGetItNewSkin, firstSkinCollected_);
  SetButton(buttonLoseItGetSkin, firstSkinCollected_);
  SetButton(buttonGetItNewSkinIgnoreAds, !firstSkinCollected_);

  dotCurrent = SwitchOn(DataGame::test6SkullGetFreeSkin) ? dotBig : dotLittle;
  eng::Handle<DotControllerOnCompleteUI> other = dotCurrent == dotBig ? dotLittle : dotBig;
  dotCurrent->GetObject().SetActive(true);
  other->GetObject().SetActive(false);

  // The count may have been saved while the other row was in use, so it is fitted to the row shown
  // now.
  countDotCollected = Row().ClampCount(PlayerPrefs::GetInt(DataGame::countDotCollected, 0));
  Row().ShowCountActiveCurrent(countDotCollected);
  // The mask covers the share still missing: with 2 of 8 dots filled it is 1 - 2/8 = 0.75. The
  // casts matter, as integer division would make 2/8 zero.
  iconSkinMask->fillAmount = 1.f - float(countDotCollected) / float(Row().GetCountDot());
  isDotFulled = false;
  GenerateData();

  const eng::Handle<CompleteUI> self(this);
  if (auto* bus = GetWorld().FindService<eng::MessageBus>())
    goldListener_ = bus->Listen<int>("goldTotal", [self](const int& gold) {
      if (self) self->goldItem->SetValue(gold);
    });
  GameManager& gm = Manager();
  // The listener only hears later changes, so the present total is put in directly.
  goldItem->SetValue(gm.goldTotal);

  Morvane::Dev::GameplayController& controller = Morvane::Dev::Controller();
  controller.UpdateDataNextLevel();
  // With the switch on, the level is only hidden, because SetValueBackGameplay may show it again
  // after the wheel. Otherwise it is destroyed now.
  if (SwitchOn(DataGame::testEndSpinContinuePlay)) {
    if (controller.levelCurrent) controller.levelCurrent->GetObject().SetActive(false);
  } else {
    controller.DestroyLevelCurrent();
  }
}

// Keeps to the stored skin for as long as it is locked, so the target does not change between
// openings. If 4 is stored but no longer locked, and 5 is the first locked skin in the list, 5 is
// chosen and stored. When none is left, -1 is stored, and CallShowed then sends no skulls to the
// row.
void CompleteUI::GenerateData() {
  int id = PlayerPrefs::GetInt(DataGame::idSkinUnlockNext, -1);
  std::optional<SkinDataInfor> chosen;
  if (id != -1) {
    chosen = SkinRecord(id);
    // A stored id the catalogue lacks, or a skin that was meanwhile unlocked or won elsewhere, gives way to
    // the next locked one; the dots already filled count towards it.
    if (!chosen || StoredSkinState(id) != StateItemSkinUI::Lock) chosen.reset();
  }
  if (!chosen) {
    for (const SkinDataInfor& skin : skinBuyByAdsList)
      if (StoredSkinState(skin.id) == StateItemSkinUI::Lock) {
        chosen = skin;
        break;
      }
    const int stored = chosen ? chosen->id : -1;
    if (stored != id) {
      PlayerPrefs::SetInt(DataGame::idSkinUnlockNext, stored);
      PlayerPrefs::Save();
    }
  }
  hasSkinGetted = chosen.has_value();
  if (chosen) {
    // A copy is kept because a full row sets the stored id to -1 while the unlocking, the panel
    // and CollectSkin still need the record.
    skinDataInforGetted = *chosen;
    iconSkin->picture = chosen->sprite.file;
    iconSkinMask->picture = chosen->sprite.file;
    if (monsterUI) monsterUI->ChangeSkin(*chosen, UpdateMonsterCharacter::No);
    return;
  }
  skinDataInforGetted = {};
  SetObject(handLeftObject, true);
  SetObject(skullHintObject, false);  // no row left for the skulls to fill
  dotLittle->GetObject().SetActive(false);
  dotBig->GetObject().SetActive(false);
  iconSkin->GetObject().SetActive(false);
  SetObject(iconBadge, false);
  // HandleCollectSkull, which otherwise brings this button on, is not started when no skin is left
  // to unlock.
  buttonFreeSpinState->SetState(true, kSwitch);
  ShowIconSpin();
}

void CompleteUI::ShowIconSpin() {
  eng::Object& icon = iconSpinCG->GetObject();
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  // A slide still running is finished first. Otherwise the position read below would be a point
  // along the way, and the icon would come to rest there, off its place.
  tweens.Complete(icon);
  icon.SetActive(true);
  iconSpinCG->alpha = 0;
  const eng::Vec3 at = icon.LocalPosition();
  // The icon starts 80 units off and slides back while it fades in: from a resting y of 100 it is
  // set to 180 and returns to 100 in half a second.
  laid_out::SetLocalY(icon, at.y + 80);
  tweens.Sequence()
      .Append(tweens.Fade([g = iconSpinCG] { return g ? g->alpha : 0.f; },
                          [g = iconSpinCG](float a) {
                            if (g) g->alpha = a;
                          },
                          1, 0.5f))
      .Join(laid_out::MoveLocalY(tweens, icon, at.y, 0.5f))
      .Target(icon);
}

void CompleteUI::Hide() {
  UIBase::Hide();
  // Show subscribes anew at each opening, so a hidden screen does not go on updating its gold.
  goldListener_.Reset();
}

// The steps are chained: when the gold display calls back, the skull group comes on, the earned
// skulls light up 0.15 seconds later, and their flight into the row begins after that.
void CompleteUI::CallShowed() {
  UIBase::CallShowed();
  const eng::Handle<CompleteUI> self(this);
  getGoldComplete->Show([self] {
    if (!self) return;
    self->getSkullState->SetState(true, 0.15f);
    auto& tweens = self->GetWorld().Get<eng::TweenSystem>();
    tweens.Sequence()
        .AppendInterval(0.15f)
        .AppendCallback([self] {
          if (!self) return;
          for (int i = 0; i < 3; ++i) {
            // A single skull lights the middle place (index 1) only. Two light indices 0 and 1,
            // three light all, and 0 lights none because no index is at most -1.
            const bool on = self->countSkulls == 1 ? i == 1 : i <= self->countSkulls - 1;
            self->itemSkullOnCompleteUIs[size_t(i)]->SetState(on);
          }
        })
        .Target(*self);
    if (PlayerPrefs::GetInt(DataGame::idSkinUnlockNext, -1) != -1)
      self->StartRoutine(self->HandleCollectSkull());
  });
}

eng::Routine CompleteUI::HandleCollectSkull() {
  // This wait has to stay longer than the 0.15 seconds after which CallShowed lights the skulls,
  // because the loop skips any skull that is not active yet.
  co_await eng::Wait(0.2);
  isDotFulled = false;
  const eng::Handle<CompleteUI> self(this);
  for (int i = 2; i >= 0; --i) {
    ItemSkullOnCompleteUI& skull = *itemSkullOnCompleteUIs[size_t(i)];
    if (!skull.isActive) continue;
    const eng::Handle<DotItemOnCompleteUI> dot = Row().GetDotItemTargetActiveNext();
    // A full row has no dot left: the skull stays where it is.
    if (!dot) continue;
    eng::Flag arrived;
    PlaySound(&AudioClipData::tiengDauLauBayLanLuotLenTrenAudioClip);
    skull.MoveToTarget(dot->GetObject().Position().xy(), [self, dot, set = arrived.Setter()] {
      if (!self) return;
      self->countDotCollected += 1;
      if (dot) dot->SetState(true, Punch::Yes);
      set();
      // Computed after the landed dot is set, so it includes it: with 3 of 4 dots filled 0.25 is
      // missing, and the mask shrinks to that in a tenth of a second. At 0 or below the row is
      // full.
      const float missing = 1.f - self->Row().GetPercentDotCollect();
      self->GetWorld()
          .Get<eng::TweenSystem>()
          .To<float>([mask = self->iconSkinMask] { return mask ? mask->fillAmount : 0.f; },
                     [mask = self->iconSkinMask](float v) {
                       if (mask) mask->fillAmount = v;
                     },
                     std::max(missing, 0.f), 0.1f)
          .Target(*self->iconSkinMask);
      if (missing <= 0) self->isDotFulled = true;
    });
    // The skulls fly one at a time: the landing fills the dot, and only then does the next skull
    // ask for a target.
    co_await arrived;
  }
  if (isDotFulled) {
    // The count is not stored on this path, as the full row is emptied and stored as 0 along with
    // the unlocked skin.
    UnlockSkinOfFullRow();
  } else {
    PlayerPrefs::SetInt(DataGame::countDotCollected, countDotCollected);
    PlayerPrefs::Save();
  }
  // The progress is stored before this pause, so quitting during it loses no dots.
  co_await eng::Wait(0.2);
  if (!isDotFulled) {
    buttonFreeSpinState->SetState(true, kSwitch);
    ShowIconSpin();
    co_return;
  }
  PlayNewSkin();
}

void CompleteUI::UnlockSkinOfFullRow() {
  // Everything a full row changes is saved at once: quitting at any moment keeps either the filled row or the
  // unlocked skin, never neither.
  countDotCollected = 0;
  PlayerPrefs::SetInt(DataGame::countDotCollected, 0);
  PlayerPrefs::SetInt(DataGame::levelShowUnlockSkin, Manager().numberLevelCurrent - 1);
  // No target is stored any more, so the next GenerateData looks for a new locked skin.
  PlayerPrefs::SetInt(DataGame::idSkinUnlockNext, -1);
  if (!firstSkinCollected_) {
    // The very first skin is the player's from the moment its row fills (the free take only confirms it),
    // so it is equipped now, kept with the row.
    PlayerPrefs::SetInt(DataGame::collectedSkinFirst, 1);
    EquipSkin(skinDataInforGetted);
    return;
  }
  UnlockSkin(skinDataInforGetted);
}

// Plays the reveal as one sequence. Four pulses and the growth to 20 take 0.55 seconds, then the
// panels are swapped behind the huge icon. At 0.7 seconds the icon has faded out and the burst
// plays; at 2.7 seconds the lose-it button may appear.
void CompleteUI::PlayNewSkin() {
  eng::Object& icon = iconSkin->GetObject();
  if (icon.Parent()) icon.SetSiblingIndex(int(icon.Parent()->Children().size()) - 1);
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  // This helper captures locals by reference, so it may only be called while this method runs. The
  // callbacks below run later and hold handles instead.
  auto scale = [&tweens, &icon](float to, float seconds) {
    return tweens.Scale(icon, eng::Vec3{to, to, to}, seconds).Ease(eng::Ease::Linear);
  };
  const eng::Handle<CompleteUI> self(this);
  eng::CanvasGroup* iconGroup = icon.Get<eng::CanvasGroup>();
  const eng::Handle<eng::CanvasGroup> group =
      iconGroup ? eng::Handle<eng::CanvasGroup>(*iconGroup) : eng::Handle<eng::CanvasGroup>{};
  tweens.Sequence()
      .Append(scale(1.1f, 0.1f))
      .Append(scale(1, 0.1f))
      .Append(scale(1.2f, 0.1f))
      .Append(scale(1, 0.1f))
      .Append(scale(20, 0.15f))
      .AppendCallback([self] {
        if (!self) return;
        self->newSkinUnlockPopupCanvasGroupState->SetState(true, kSwitch);
        self->completePopupCanvasGroupState->SetState(false, kSwitch);
      })
      .Append(scale(30, 0.15f))
      .Join(tweens
                .Fade([group] { return group ? group->alpha : 0.f; },
                      [group](float a) {
                        if (group) group->alpha = a;
                      },
                      0, 0.15f)
                .Ease(eng::Ease::Linear))
      .AppendCallback([self, group] {
        if (!self) return;
        // A scale of 0 keeps the icon out of sight once its opacity is back at 1; Show restores
        // the scale at the next opening.
        self->iconSkin->GetObject().SetLocalScale({0, 0, 0});
        if (group) group->alpha = 1;
        if (self->fxShowNewSkin) {
          // The burst is several emitters: the effect's own and its children's.
          std::vector<eng::ParticleSystem*> emitters;
          self->fxShowNewSkin->GetObject().GetAllInChildren(emitters);
          for (eng::ParticleSystem* emitter : emitters) emitter->Play();
        }
        // Three bangs 0.2 seconds apart, with the congratulation following at 0.6 seconds.
        for (float delay : {0.f, 0.2f, 0.4f}) PlaySound(&AudioClipData::tiengBanPhaoGiayAudioClip, delay);
        PlaySound(&AudioClipData::chucMungKhiUnlockSkinNewAudioClip, 0.6f);
        eng::Trace::Emit("animation", "NewSkinBurst", {{"skin", self->skinDataInforGetted.id}});
      })
      .AppendInterval(2)
      .AppendCallback([self] {
        // The refusal button comes two seconds after the burst, and not at all for the first skin,
        // which the player already wears.
        if (self && self->firstSkinCollected_) self->buttonLoseItState->SetState(true, kSwitch);
      })
      .Target(icon);
}

void CompleteUI::OnClickFreeSpin() {
  if (leaving_) return;
  PlaySound(&AudioClipData::clickButtonAudioClip);
  // Set before the screen hides, so a second click cannot open the wheel twice.
  leaving_ = true;
  Hide();
  GameManager& gm = Manager();
  if (!gm.spinWheelUI) throw std::logic_error("GameManager: spinWheelUI is not set");
  const eng::Handle<CompleteUI> self(this);
  gm.spinWheelUI->ShowWithCallback([self] {
    if (self) self->AfterWheels();
  });
}

void CompleteUI::OnClickGetItNewSkin() {
  if (leaving_ || askingAd_) return;
  PlaySound(&AudioClipData::clickButtonAudioClip);
  // While the ad is pending, the take and lose-it buttons ignore clicks, so a second ad cannot be
  // requested.
  askingAd_ = true;
  AnalyticsEvents::intance().LogEvent("ADS_REWARD_CLICK_" + std::string(DataGame::ev_Position_GetIt));
  const eng::Handle<CompleteUI> self(this);
  AdsManager::intance().ShowRewardedAd([self](bool watched) {
    if (!self) return;
    // Cleared whatever the outcome, so the buttons work again after an unwatched ad. The free-spin
    // button does not test askingAd_, which is why leaving_ is checked again once the ad is over.
    self->askingAd_ = false;
    // Not watched: the panel stays, with its buttons.
    if (!watched || self->leaving_) return;
    AnalyticsEvents::intance().LogEvent("ADS_REWARD_COMPLETED_" + std::string(DataGame::ev_Position_GetIt));
    self->CollectSkin();
  });
}

void CompleteUI::OnClickGetItNewSkinIgnoreAds() {
  if (leaving_ || askingAd_) return;
  PlaySound(&AudioClipData::clickButtonAudioClip);
  // UnlockSkinOfFullRow normally sets this key when the first row fills, so the write happens only
  // if the key is still absent.
  if (!PlayerPrefs::HasKey(DataGame::collectedSkinFirst)) {
    PlayerPrefs::SetInt(DataGame::collectedSkinFirst, 1);
    PlayerPrefs::Save();
  }
  CollectSkin();
}

void CompleteUI::OnClickLoseItGetSkin() {
  if (leaving_ || askingAd_) return;
  PlaySound(&AudioClipData::clickButtonAudioClip);
  // The skin is not equipped, but it keeps the unlocked state that was saved when the row filled.
  BackToHome();
}

void CompleteUI::CollectSkin() {
  // For the first skin this repeats the equipping done when the row filled. EquipSkin can be run
  // again on the skin already worn.
  EquipSkin(skinDataInforGetted);
  BackToHome();
  PlaySound(&AudioClipData::tiengKhiMuaSkinThanhCongAudioClip);
}

// Play resumes only if the switch is on and the wheel gave no new skin; in the other cases the
// player goes home.
void CompleteUI::AfterWheels() {
  if (!SwitchOn(DataGame::testEndSpinContinuePlay) || SpinWheelUI::isUnlockedNewSkin) {
    BackToHome();
    return;
  }
  SetValueBackGameplay();
}

// Undoes what opening the screen did to the game: the hidden level is shown again and the music
// resumes, fading into the gameplay track. The screen itself was already hidden by
// OnClickFreeSpin.
void CompleteUI::SetValueBackGameplay() {
  isBackGameplay = true;
  if (auto& controller = Manager().gameplayController; controller && controller->levelCurrent)
    controller->levelCurrent->GetObject().SetActive(true);
  if (auto* audio = AudioManager::Instance()) {
    audio->UnPause(TypeAudio::Music);
    audio->PlayMusicFade(audio->Clips().audioMusicGameplay, 1, 0.5f);
  }
}

void CompleteUI::BackToHome() {
  // Set before the ad is requested, because the rest runs in its callback and the buttons could
  // still be clicked until then.
  leaving_ = true;
  const eng::Handle<CompleteUI> self(this);
  AdsManager::intance().ShowInterstitial([self] {
    if (!self) return;
    GameManager& gm = Manager();
    Morvane::Dev::GameplayController& controller = Morvane::Dev::Controller();
    // With the continue switch on, Show only hid the level, so it is still there and has to be
    // destroyed here.
    if (controller.levelCurrent) controller.DestroyLevelCurrent();
    self->Hide();
    if (gm.gameplayUI) gm.gameplayUI->SetStateAllButton(true);
    SetObject(gm.ignoreRaycastUI, false);
    if (gm.homeUI) gm.homeUI->Show();
    if (gm.gameplayUI) gm.gameplayUI->Hide();
    SetObject(gm.touchInputObject, true);
    // The music was paused when the screen opened; the next level's own track picks up from here.
    if (auto* audio = AudioManager::Instance()) audio->UnPause(TypeAudio::Music);
    controller.GameplayShow(false);
    // The monster waits for this screen; it must not be left waiting, not even past the last level, where
    // no level is loaded to hide it.
    if (auto& monster = controller.monterCharacter) {
      monster->GetObject().SetActive(false);
      monster->isNextingLevel = false;
    }
  });
}
