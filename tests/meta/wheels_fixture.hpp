// A small world for the prize-wheel screen: the screen built from its scene file on a 1080 x 1920 canvas, the
// flying coins, an audio manager on an offline mixer whose wheel sounds all play one short recipe, the game
// manager with prize tables and a skin list made here, and a skin shop with no tiles (as today's shop is).
// Preferences written before Boot are what the game finds on launch.
#pragma once
#include <cmath>

#include "core/audio_manager.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/messages/message_bus.hpp"
#include "meta/effect_coin.hpp"
#include "meta/skin_ui.hpp"
#include "meta/spin_wheel_normal.hpp"
#include "meta/spin_wheel_ui.hpp"
#include "meta/spin_wheel_vip.hpp"
#include "meta_fixture.hpp"

namespace meta_test {

// Sets up a prize-wheel game in two stages. Constructing WheelsWorld makes the scratch assets, the
// services and an empty world; Boot then builds the screen, coins, shop and game manager, using
// prize tables and skins from the helpers here. A test may write preferences between the two
// stages. Afterwards it drives the game through Tap, Present and RunFor, and since the first two
// end in RunFor, that one loop moves both game time and sound forward.
inline ItemSpin Gold(int id, int value, float rate) {
  ItemSpin s{RewardType::Gold, id, value, rate, {}};
  s.spriteGold.file = fmt::format("ui/spin/gold_{}.svg", value);
  return s;
}
inline ItemSpin SkinSlot(int id, float rate) { return {RewardType::Skin, id, 1, rate, {}}; }

// Eight slots a wheel, skins at 2 and 5 (normal) and at 2 and 7 (VIP), as the shipped tables have them.
inline SpinDatas Tables(std::vector<float> normalRates, std::vector<float> vipRates) {
  // Both rate lists need at least eight entries, as they are indexed unchecked. The gold amounts
  // of the four tables do not overlap, so an amount tells its table and slot: slot 3 holds 130 on
  // the normal wheel, 1300 on the VIP wheel, and 403 and 4003 in the two tables without skins.
  SpinDatas d;
  for (int i = 0; i < 8; ++i) {
    const float n = normalRates[size_t(i)], v = vipRates[size_t(i)];
    d.normalSpin.itemSpins.push_back(i == 2 || i == 5 ? SkinSlot(i, n) : Gold(i, 100 + 10 * i, n));
    d.vipSpin.itemSpins.push_back(i == 2 || i == 7 ? SkinSlot(i, v) : Gold(i, 1000 + 100 * i, v));
    d.normalSpinOwerAllSkinAds.itemSpins.push_back(Gold(i, 400 + i, 0));
    d.vipSpinOwerAllSkinGold.itemSpins.push_back(Gold(i, 4000 + i, 0));
  }
  return d;
}

// All the chance on one slot, so that every pick lands there.
inline std::vector<float> Only(int index) {
  // The index must be 0 to 7. Only(2) gives 0, 0, 100, 0, 0, 0, 0, 0, which makes the pick land on
  // a skin slot of either wheel.
  std::vector<float> r(8, 0);
  r[size_t(index)] = 100;
  return r;
}
// Eight equal shares that add up to 100, the same total as in Only.
inline std::vector<float> Even() { return std::vector<float>(8, 12.5f); }

inline SkinDataInfor Skin(int id, TypeSkinUnlock kind) {
  SkinDataInfor s;
  s.name = fmt::format("skin{}", id);
  s.id = id;
  s.numberSortShow = id;
  s.sprite.file = fmt::format("ui/skins/skin{}.svg", id);
  s.typeSkinUnlock = kind;
  return s;
}

// Skin 0 starts worn; 1, 3 and 7 are ad skins; 2, 4 and 16 are gold skins.
inline std::shared_ptr<SkinDatas> SkinList() {
  auto skins = std::make_shared<SkinDatas>();
  for (const auto& [id, kind] : std::vector<std::pair<int, TypeSkinUnlock>>{{0, TypeSkinUnlock::Ads},
                                                                            {1, TypeSkinUnlock::Ads},
                                                                            {2, TypeSkinUnlock::Gold},
                                                                            {3, TypeSkinUnlock::Ads},
                                                                            {4, TypeSkinUnlock::Gold},
                                                                            {7, TypeSkinUnlock::Ads},
                                                                            {16, TypeSkinUnlock::Gold}})
    skins->skinDataInfors.push_back(Skin(id, kind));
  // Taken from the list, so it stays right when a skin is added above; with the seven skins here
  // it is 7.
  skins->countSkinShow = int(skins->skinDataInfors.size());
  return skins;
}

// The services are declared before the world because the world is handed plain pointers to them
// and must not outlive them. The four pointers at the end are null until Boot has run; the objects
// belong to the world.
struct WheelsWorld : TraceLog {
  std::filesystem::path dir;
  std::unique_ptr<eng::PrefStore> prefs;
  std::unique_ptr<eng::AssetDb> db;
  eng::Mixer mixer{eng::AudioOutput::Offline};
  std::unique_ptr<eng::AudioLibrary> library;
  eng::MessageBus bus;
  NoMetrics metrics;
  std::unique_ptr<eng::World> world;

  Morvane::Dev::GameManager* gm = nullptr;
  SpinWheelUI* screen = nullptr;
  SpinWheelNormal* normal = nullptr;
  SpinWheelVip* vip = nullptr;

  WheelsWorld() : dir(ScratchAssets("wheels")) {
    std::filesystem::create_directories(dir / "sounds");
    // The one recipe behind every clip: a sine tone of 0.05 s, short enough to end within a few
    // frames.
    std::ofstream(dir / "sounds/blip.yaml")
        << "layers: [{osc: sine, freq: 880, length: 0.05}]\nlength: 0.05\n";
    // The single Coin child serves as template, spawn point and target at once. It starts
    // inactive, so it is not itself a coin on the screen.
    std::ofstream(dir / "coins.yaml") << R"(
name: Coins
components:
  - RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
  - EffectCoin: {objectTemplate: ./Coin, ojSpawn: ./Coin, objectTarget: ./Coin, countObject: 10,
                 speedMove1: 900, speedMove2: 1100, delayMoveUp: 0.1, widthRange: 160, heightRange: 110}
children:
  - name: Coin
    active: false
    components: [RectTransform: {sizeDelta: [96, 96]}, Image: {}]
)";
    library = std::make_unique<eng::AudioLibrary>(dir / "sounds");
    prefs = std::make_unique<eng::PrefStore>(dir / "prefs.json");
    db = std::make_unique<eng::AssetDb>(dir);
    eng::Trace::SetSink([this](std::string_view kind, std::string_view name, const nlohmann::json& fields) {
      trace.push_back({std::string(kind), std::string(name), fields});
    });
    // These two are static and outlast a world, so they are set back here; otherwise a test would
    // start with what the previous one left.
    AdsManager::intance().rewardWatched = true;
    SpinWheelUI::isUnlockedNewSkin = false;
    world = std::make_unique<eng::World>();
    world->CreateScene("GamePlay");
    world->Install<eng::TweenSystem>();
    world->Install<eng::UiSystem>(metrics).SetScreenSize({1080, 1920});
    world->Install<eng::AnimatorSystem>();
    world->Provide(prefs.get());
    world->Provide(db.get());
    world->Provide(&mixer);
    world->Provide(library.get());
    world->Provide(&bus);
    GameContext::Set(world.get());
  }
  // The world goes first, while the context, the trace sink and the services it points to are
  // still there. The sink captures this object, so it has to be cleared before the object is gone.
  ~WheelsWorld() {
    world.reset();
    GameContext::Set(nullptr);
    eng::Trace::SetSink(nullptr);
    AdsManager::intance().rewardWatched = true;
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not let out.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  // Builds everything under an inactive root and switches the root on only at the end, when the
  // game manager has its tables, skins and screens, so nothing runs with half of its references
  // set. The closing 0.1 s is six frames for the game to start up in. By default all slots have
  // equal chances.
  void Boot(SpinDatas tables = Tables(Even(), Even()), std::shared_ptr<SkinDatas> skins = SkinList()) {
    auto& w = *world;
    eng::Object& root = w.CreateObject("Game");
    root.SetActive(false);
    auto clips = std::make_shared<AudioClipData>();
    // Walks the clip fields through member pointers, giving each its own name but the same recipe:
    // the sounds are alike to the ear, yet can still be told apart by name.
    for (eng::AudioClipRef AudioClipData::*slot :
         {&AudioClipData::clickButtonAudioClip, &AudioClipData::spinTickAudioClip,
          &AudioClipData::iconSpinXuatHienAudioClip, &AudioClipData::chuyenQuaRewardSpinAudioClip,
          &AudioClipData::tiengKhiMuaSkinThanhCongAudioClip, &AudioClipData::goldBayRaAudioClip,
          &AudioClipData::goldBayLenAudioClip, &AudioClipData::audioMusicSpin})
      (*clips).*slot = eng::AudioClipRef(SlotName(slot), "blip");
    w.CreateObject("AudioManager", &root).Add<AudioManager>().audioClipData = clips;
    eng::Object& canvas = w.CreateObject("Canvas", &root);
    canvas.Add<eng::Canvas>();
    canvas.Add<eng::RectTransform>();
    eng::BuildOptions options = db->Options();
    options.parent = &canvas;
    screen = eng::BuildFromTemplate(w, db->Template("scenes/gameplay/spin_wheel.yaml"), options)
                 .Get<SpinWheelUI>();
    normal = screen->spinWheelNormal.get();
    vip = screen->spinWheelVip.get();
    auto* coins = eng::BuildFromTemplate(w, db->Template("coins.yaml"), options).Get<EffectCoin>();
    // The real shop, so skin prizes equip through its tiles.
    auto* shop =
        eng::BuildFromTemplate(w, db->Template("scenes/gameplay/skin_shop.yaml"), options).Get<SkinUI>();
    gm = &w.CreateObject("GameManager", &root).Add<Morvane::Dev::GameManager>();
    gm->informationProject = std::make_shared<InformationProject>();
    gm->spinDatas = std::make_shared<SpinDatas>(std::move(tables));
    gm->skinDatas = std::move(skins);
    gm->spinWheelUI = screen;
    gm->getGoldFX = coins;
    gm->skinUI = shop;
    root.SetActive(true);
    RunFor(0.1);
  }

  // Whatever is not matched above the last line is called audioMusicSpin, so a clip added to the
  // loop in Boot needs its own line here too.
  static std::string SlotName(eng::AudioClipRef AudioClipData::*slot) {
    if (slot == &AudioClipData::clickButtonAudioClip) return "clickButtonAudioClip";
    if (slot == &AudioClipData::spinTickAudioClip) return "spinTickAudioClip";
    if (slot == &AudioClipData::iconSpinXuatHienAudioClip) return "iconSpinXuatHienAudioClip";
    if (slot == &AudioClipData::chuyenQuaRewardSpinAudioClip) return "chuyenQuaRewardSpinAudioClip";
    if (slot == &AudioClipData::tiengKhiMuaSkinThanhCongAudioClip) return "tiengKhiMuaSkinThanhCongAudioClip";
    if (slot == &AudioClipData::goldBayRaAudioClip) return "goldBayRaAudioClip";
    if (slot == &AudioClipData::goldBayLenAudioClip) return "goldBayLenAudioClip";
    return "audioMusicSpin";
  }

  // Rounds to whole frames: 0.6 s is 36 steps, and 1.0 / 60 is exactly one. The mixer moves by the
  // same amount after each step, which keeps sounds in time with the game.
  void RunFor(double seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) {
      world->Step(1.0 / 60);
      mixer.Advance(1.0 / 60);
    }
  }
  // A finger's tap on a UI object, through the same hit test as the game's: nothing happens where the object
  // is hidden or covered.
  void Tap(const eng::Object& object) {
    auto& ui = world->Get<eng::UiSystem>();
    const auto rect = ui.ScreenRectOf(object);
    // A failed ASSERT leaves only this function, so the calling test goes on after a tap that
    // found no rectangle.
    ASSERT_TRUE(rect) << object.Path() << " is not on screen";
    const eng::Vec2 at{rect->x + rect->w / 2, rect->y + rect->h / 2};
    // Press and release come at the centre of the object within one frame; the frame run
    // afterwards lets the game react.
    ui.PointerDown(0, at);
    ui.PointerUp(0, at);
    RunFor(1.0 / 60);
  }
  template <class C>
  void Tap(const eng::Handle<C>& c) {
    Tap(c->GetObject());
  }
  // Presents one wheel on its own, as the screen does once the panel is in.
  void Present(SpinWheel& wheel, std::function<void()> done = {}) {
    screen->animator->PlayState("Shown");
    if (auto* rt = wheel.GetObject().Get<eng::RectTransform>()) rt->anchoredPosition.y = 0;
    // The wheel is reset before it is shown. The 36 frames that follow give its entrance time to
    // play, and done is handed on to Show.
    wheel.SetDefault();
    wheel.Show(std::move(done));
    RunFor(0.6);
  }
};

// Googletest makes a new fixture object for each test, so each gets its own world. Boot is left to
// the test, which can write preferences or choose tables first.
struct WheelsFixture : ::testing::Test, WheelsWorld {};

}  // namespace meta_test
