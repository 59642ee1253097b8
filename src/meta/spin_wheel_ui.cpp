/*
 * Runs the prize-wheel screen from opening to callback and picks the skins its slots offer. Show
 * parks both wheels below the screen and resets the new-skin flag; CallShowed then starts
 * HandleSpinShow, which plays the normal wheel, then the VIP wheel, and then calls Hide. The
 * offers come from two cached lists, gold and ad skins, filled on demand and trimmed of owned
 * skins as they are drawn from. The turn counters that steer the choice are kept in PlayerPrefs,
 * so they carry over between sessions.
 */
#include "meta/spin_wheel_ui.hpp"

#include <fmt/format.h>

#include "core/audio_manager.hpp"
#include "core/data_game.hpp"
#include "core/game_manager.hpp"
#include "core/list_extension.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "meta/spin_wheel_normal.hpp"
#include "meta/spin_wheel_vip.hpp"
#include "services/analytics_events.hpp"

using Morvane::Dev::Manager;

namespace {
const bool registered = eng::RegisterComponent<SpinWheelUI>("SpinWheelUI", [](auto& t) {
  t.template Base<UIBase>();
  t.Field("goldItem", &SpinWheelUI::goldItem);
  t.Field("spinWheelNormal", &SpinWheelUI::spinWheelNormal);
  t.Field("spinWheelVip", &SpinWheelUI::spinWheelVip);
  t.Field("spinWheelNormalState", &SpinWheelUI::spinWheelNormalState);
  t.Field("spinWheelVipState", &SpinWheelUI::spinWheelVipState);
  t.Field("panelOutY", &SpinWheelUI::panelOutY);
  t.Field("durationSlide", &SpinWheelUI::durationSlide);
});

constexpr int kFirstVipSkin = 16;  // the dragon, the VIP wheel's first skin prize

void Log(const char* event) { AnalyticsEvents::intance().LogEvent(event); }

void SetState(const eng::Handle<StateCanvasGroup>& state, bool on) {
  if (state) state->SetState(on, 0);
}

// A wheel panel is placed by its RectTransform, so it slides through its anchored height.
eng::Tween SlideTo(eng::Object& panel, float y, float duration) {
  auto* rt = panel.Get<eng::RectTransform>();
  // Throws instead of skipping: without a slide its OnComplete would not come, and HandleSpinShow
  // would wait for ever.
  if (!rt) throw std::logic_error(panel.Path() + ": a wheel panel needs a RectTransform");
  const eng::Handle<eng::RectTransform> h(*rt);
  return panel.GetWorld()
      .Get<eng::TweenSystem>()
      .To<float>([h] { return h ? h->anchoredPosition.y : 0.f; },
                 [h](float v) {
                   if (!h) return;
                   h->anchoredPosition.y = v;
                   h->Replace();
                 },
                 y, duration)
      .Target(*rt);
}

void PlaceY(eng::Object& panel, float y) {
  if (auto* rt = panel.Get<eng::RectTransform>()) {
    rt->anchoredPosition.y = y;
    rt->Replace();
  }
}

// Walks the shuffled cache from its end: the first skin not owned is the offer; owned ones met on the way
// leave the cache for good. An emptied cache gives the empty record and is rebuilt at the next fill.
SkinDataInfor TakeUnowned(std::vector<SkinDataInfor>& cache) {
  ListExtension::Shuffle(cache);
  // Counting down keeps the lower indices valid when entry i is erased. With ids 5, 9, 12 after
  // the shuffle and 12 owned, 12 is erased and 9 returned; 9 stays in the cache and can be offered
  // again.
  for (size_t i = cache.size(); i-- > 0;) {
    if (!SpinWheelUI::IsOwned(cache[i].id)) return cache[i];
    cache.erase(cache.begin() + std::ptrdiff_t(i));
  }
  return {};
}
}  // namespace

bool SpinWheelUI::IsOwned(int skinId) {
  // The starting skin is always owned, whatever the shop has stored so far.
  if (skinId == 0) return true;
  // A skin with nothing stored reads 0 and is not owned, nor is 1; the cast to unsigned makes a
  // negative value large, so it counts as owned.
  const auto state = unsigned(PlayerPrefs::GetInt(fmt::format("skinState_{}", skinId), 0));
  return state > 1u;
}

const SkinDatas& SpinWheelUI::Skins() const {
  auto& skins = Manager().skinDatas;
  if (!skins) throw std::logic_error("GameManager: skinDatas is not set");
  return *skins;
}

void SpinWheelUI::ShowWithCallback(std::function<void()> callback) {
  if (Opening()) return;
  callbackFinish = std::move(callback);
  Show();
}

void SpinWheelUI::Show() {
  if (Opening()) return;
  UIBase::Show();
  auto& gm = Manager();
  if (auto* audio = AudioManager::Instance()) audio->PlayMusicFade(audio->Clips().audioMusicSpin, 1, 0.5f);
  if (auto* bus = GetWorld().FindService<eng::MessageBus>()) {
    const eng::Handle<SpinWheelUI> self(this);
    goldListener_ = bus->Listen<int>("goldTotal", [self](const int& total) {
      if (self) self->UpdateGoldTotal(total);
    });
  }
  // The listener is told only of later changes, so the current total is put in by hand.
  UpdateGoldTotal(gm.goldTotal);
  SetState(spinWheelNormalState, true);
  SetState(spinWheelVipState, false);
  if (!spinWheelNormal || !spinWheelVip) throw std::logic_error("SpinWheelUI: a wheel is not set");
  spinWheelNormal->SetDefault();
  // A wheel ends its part at +panelOutY, so both are put back below for each showing.
  PlaceY(spinWheelNormal->GetObject(), -panelOutY);
  PlaceY(spinWheelVip->GetObject(), -panelOutY);
  spinWheelVip->SetDefault();
  Log(DataGame::evSHOW_SPIN);
  Log(DataGame::evSTART_SPIN);
  isUnlockedNewSkin = false;
}

void SpinWheelUI::UpdateGoldTotal(int total) {
  if (goldItem) goldItem->SetValue(total);
}

void SpinWheelUI::CallShowed() {
  UIBase::CallShowed();
  StartRoutine(HandleSpinShow());
}

// Each wheel: slide in, play its part, slide out; the wheel's finish callback may come long after this
// routine's frame, so it only sets a shared flag.
eng::Routine SpinWheelUI::HandleSpinShow() {
  eng::Flag done;
  const float out = panelOutY, slide = durationSlide;
  auto play = [&](SpinWheel& wheel) {
    // Cleared for each wheel, or the second co_await would pass at once on the flag the first
    // wheel set.
    done.Clear();
    const eng::Handle<SpinWheel> h(wheel);
    SlideTo(wheel.GetObject(), 0, slide).OnComplete([h, done, out, slide] {
      if (!h) return;
      h->Show([h, done, out, slide] {
        if (h) SlideTo(h->GetObject(), out, slide).OnComplete(done.Setter());
      });
    });
  };
  play(*spinWheelNormal);
  co_await done;
  Log(DataGame::evSHOW_SPIN_VIP);
  SetState(spinWheelNormalState, false);
  SetState(spinWheelVipState, true);
  play(*spinWheelVip);
  co_await done;
  Hide();
}

void SpinWheelUI::Hide() {
  if (!isOpenning || isHideRunning) return;
  UIBase::Hide();
  goldListener_.Reset();
  // Emptied before the call, so one callback does not run twice.
  if (auto done = std::exchange(callbackFinish, nullptr)) done();
  Log(DataGame::evEND_SPIN);
}

SkinDataInfor SpinWheelUI::GetSkinDataNormal() {
  GenerateListGetByGold();
  const int turn = PlayerPrefs::GetInt(DataGame::turnShowDataNormal, 0);
  // Turns 0 and 1 offer gold skins and store 1 and 2; at 2 the counter stops and later calls draw
  // from the ad skins. A turn is used up even when no gold skin was left.
  if (turn == 0 || turn == 1) {
    SkinDataInfor skin = GetSkinGetByGoldUnOwer();
    PlayerPrefs::SetInt(DataGame::turnShowDataNormal, turn + 1);
    PlayerPrefs::Save();
    return skin;
  }
  GenerateListGetByAds();
  return GetSkinGetByAdsUnOwer();
}

SkinDataInfor SpinWheelUI::GetSkinDataVip() {
  GenerateListGetByGold();
  const int turn = PlayerPrefs::GetInt(DataGame::turnShowDataVip, 0);
  SkinDataInfor skin;
  if (turn == 0) {
    // The first VIP skin is the dragon, unless the player already has it: an owned skin is no prize.
    skin = GetSkinWithId(kFirstVipSkin);
    // Id 0 means the table has no skin 16; either way the choice falls to the gold list filled
    // above, which may itself give the empty record.
    if (skin.id == 0 || IsOwned(skin.id)) skin = GetSkinGetByGoldUnOwer();
  } else {
    skin = GetSkinGetByGoldUnOwer();
  }
  // Only turn 0 is special here; the counter stops at 2 and later offers stay with gold skins.
  if (turn == 0 || turn == 1) {
    PlayerPrefs::SetInt(DataGame::turnShowDataVip, turn + 1);
    PlayerPrefs::Save();
  }
  return skin;
}

namespace {
void Fill(std::vector<SkinDataInfor>& cache, const SkinDatas& skins, TypeSkinUnlock kind) {
  // A list is rebuilt only when empty, so owned skins already dropped by TakeUnowned are not
  // looked up again at every offer.
  if (!cache.empty()) return;
  for (const SkinDataInfor& s : skins.GetSkinsSorted())
    if (s.typeSkinUnlock == kind) cache.push_back(s);
}
}  // namespace

void SpinWheelUI::GenerateListGetByGold() { Fill(skinBuyByGoldList, Skins(), TypeSkinUnlock::Gold); }
void SpinWheelUI::GenerateListGetByAds() { Fill(skinBuyByAdsList, Skins(), TypeSkinUnlock::Ads); }
SkinDataInfor SpinWheelUI::GetSkinGetByGoldUnOwer() { return TakeUnowned(skinBuyByGoldList); }
SkinDataInfor SpinWheelUI::GetSkinGetByAdsUnOwer() { return TakeUnowned(skinBuyByAdsList); }

SkinDataInfor SpinWheelUI::GetSkinWithId(int id) const {
  for (const SkinDataInfor& s : Skins().GetSkinsSorted())
    if (s.id == id) return s;
  return {};
}
