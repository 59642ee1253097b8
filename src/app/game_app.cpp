/*
 * Builds the game from options, then runs it one frame at a time on behalf of a window loop or a
 * tool. The constructor opens the display, creates the asset, audio and picture libraries, and
 * registers them with the world as raw pointers, while Impl keeps ownership. Boot loads the first
 * scene. After that, Frame feeds display events to the UI and touch input, advances services and
 * the world, and Render or Screenshot draws the result. Window events and tool input share the
 * same handlers, so both behave alike.
 */
#include "app/game_app.hpp"

#include <chrono>
#include <cstdlib>
#include <vector>

#include "core/game_context.hpp"
#include "engine/anim/animator_system.hpp"
#include "engine/assets/asset_db.hpp"
#include "engine/assets/data_asset.hpp"
#include "engine/assets/scene_manager.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/draw/picture_library.hpp"
#include "engine/draw/scene_renderer.hpp"
#include "engine/draw/sorting_layers.hpp"
#include "engine/log/log.hpp"
#include "engine/log/trace.hpp"
#include "engine/messages/message_bus.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/render/display.hpp"
#include "engine/render/raster_queue.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/text_rasteriser.hpp"
#include "engine/render/view.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/rig_library.hpp"
#include "engine/skeleton/rig_pictures.hpp"
#include "engine/skeleton/skeleton_system.hpp"
#include "engine/touch/touch_input.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/svg_ui_pictures.hpp"
#include "engine/ui/ui_painter.hpp"
#include "engine/ui/ui_system.hpp"
#include "platform/ads_local.hpp"
#include "platform/local_services.hpp"

namespace {

int64_t SystemUtcMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A service missing from the map counts as "ok". With services = {{"ads", "fail"}}, asking for
// "ads" gives "fail" and asking for "push" gives "ok".
std::string ServiceMode(const AppOptions& o, const std::string& service) {
  const auto it = o.services.find(service);
  return it == o.services.end() ? "ok" : it->second;
}

}  // namespace

// Members are destroyed in reverse order of declaration, so anything that holds a pointer or
// reference to another member belongs below it. Moving a field can leave a dangling pointer at
// shutdown.
struct GameApp::Impl {
  AppOptions options;
  // Declared in dependency order: the renderer goes before the display, the world before its services.
  eng::Display display;
  std::unique_ptr<eng::Renderer> renderer;
  std::unique_ptr<eng::PrefStore> prefs;
  std::unique_ptr<eng::AssetDb> assets;
  std::unique_ptr<eng::DataAssetCache> dataAssets;
  std::unique_ptr<eng::Mixer> mixer;
  std::unique_ptr<eng::AudioLibrary> sounds;
  std::unique_ptr<eng::RigLibrary> rigs;
  eng::RasterQueue rasterQueue;
  std::unique_ptr<eng::PictureLibrary> pictures;
  std::unique_ptr<eng::RigPictures> rigPictures;
  std::unique_ptr<eng::SortingLayers> sortingLayers;
  std::unique_ptr<eng::SceneRenderer> sceneRenderer;
  eng::TextRasteriser text;
  std::unique_ptr<eng::SvgUiPictures> uiPictures;
  std::unique_ptr<eng::RasterUiMetrics> uiMetrics;
  std::unique_ptr<eng::UiPainter> uiPainter;
  std::vector<eng::UiDrawCommand> uiCommands;
  eng::MessageBus messages;
  // The outside services' stand-ins; they outlive the world, whose components hold on to them.
  std::unique_ptr<platform::LocalServices> services;
  // Outlives the world: its house cards are objects of the world that call back into it.
  std::unique_ptr<platform::LocalAds> ads;
  std::unique_ptr<eng::World> world;
  std::vector<eng::DisplayEvent> events;

  // `options` is declared before `display`, so it is already filled when the display's initialiser
  // reads the window flag, title and size from it. The parameter `o` has been moved from by then
  // and must not be used there.
  explicit Impl(AppOptions o)
      : options(std::move(o)),
        display(options.window ? eng::Display::OpenWindow({options.title, options.size})
                               : eng::Display::OffScreen(options.size)) {}
};

GameApp::GameApp(AppOptions options) {
  // The empty paths are replaced before the options move into Impl. Below that point only the
  // reference `o` is valid, because the parameter has been moved from.
  if (options.assets.empty()) options.assets = DefaultAssetDir();
  if (options.profile.empty()) options.profile = DefaultProfileDir();
  impl_ = std::make_unique<Impl>(std::move(options));
  auto& o = impl_->options;
  // Creates missing parent folders too and accepts a folder that already exists. A failure throws,
  // which ends construction before the preference file is opened.
  std::filesystem::create_directories(o.profile);
  impl_->renderer =
      std::make_unique<eng::Renderer>(impl_->display, o.window ? eng::VSync::On : eng::VSync::Off);
  impl_->prefs = std::make_unique<eng::PrefStore>(o.profile / "prefs.json");
  for (const auto& notice : impl_->prefs->TakeNotices()) eng::Log::Warning(notice);
  impl_->prefs->SetObserver([](std::string_view key, const nlohmann::json& value) {
    eng::Trace::Emit("pref", key, {{"value", value}});
  });
  impl_->assets = std::make_unique<eng::AssetDb>(o.assets);
  impl_->dataAssets = std::make_unique<eng::DataAssetCache>(*impl_->assets);
  // The overrides go in before the world exists, so they are in place before any scene is loaded.
  impl_->dataAssets->SetOverrides("InformationProject", o.settings);
  impl_->mixer =
      std::make_unique<eng::Mixer>(o.audioDevice ? eng::AudioOutput::Device : eng::AudioOutput::Offline);
  impl_->sounds = std::make_unique<eng::AudioLibrary>(o.assets / "sounds");
  impl_->rigs = std::make_unique<eng::RigLibrary>(o.assets);
  // The scale comes from the display's real pixel size, not from the requested o.size. The world
  // pictures and the UI pictures both start from this same value.
  const auto screen = impl_->display.pixelSize();
  impl_->pictures = std::make_unique<eng::PictureLibrary>(o.assets, impl_->rasterQueue, impl_->renderer.get(),
                                                          eng::RasterScale(eng::OrthoView{}, screen));
  impl_->rigPictures = std::make_unique<eng::RigPictures>(*impl_->rigs, *impl_->pictures);
  // Providers are registered by file suffix. Plain .svg files go to the picture library, while
  // rigs and figures share one provider that is itself built on that library.
  impl_->assets->AddProvider(".svg", impl_->pictures.get());
  impl_->assets->AddProvider(".rig.yaml", impl_->rigPictures.get());
  impl_->assets->AddProvider(".figure.yaml", impl_->rigPictures.get());
  impl_->uiPictures =
      std::make_unique<eng::SvgUiPictures>(o.assets, eng::RasterScale(eng::OrthoView{}, screen));
  impl_->uiMetrics = std::make_unique<eng::RasterUiMetrics>(impl_->text, *impl_->uiPictures);
  impl_->uiPainter = std::make_unique<eng::UiPainter>(*impl_->renderer, impl_->text, *impl_->uiPictures);
  impl_->sortingLayers = std::make_unique<eng::SortingLayers>(
      eng::SortingLayers::Load(o.assets / "data" / "sorting_layers.yaml"));

  impl_->world = std::make_unique<eng::World>();
  eng::World& w = *impl_->world;
  // Zero is a valid start time, namely the Unix epoch itself. Only a negative value falls back to
  // the system clock.
  w.GetClock().SetStartUtcMillis(o.startUtcMillis >= 0 ? o.startUtcMillis : SystemUtcMillis());
  // The world is given bare pointers here and below. Their owners are Impl's members, which must
  // stay alive until the world is gone.
  w.Provide(impl_->prefs.get());
  w.Provide(impl_->assets.get());
  w.Provide(impl_->dataAssets.get());
  w.Provide(&impl_->messages);
  w.Provide(impl_->mixer.get());
  w.Provide(impl_->sounds.get());
  w.Provide(impl_->rigs.get());
  w.Provide(impl_->pictures.get());
  w.Provide(impl_->sortingLayers.get());
  // The services take their time from the world's clock, so a run with a fixed start time gives
  // them that time as well. Both callbacks refer to the world and may only be called while it
  // exists.
  impl_->services = std::make_unique<platform::LocalServices>(
      o.profile, o.services, [&w] { return w.GetClock().UtcMillis(); },
      [&w](int64_t utcMillis) { return w.GetClock().LocalOffsetMinutes(utcMillis); });
  platform::LocalServices& services = *impl_->services;
  // The template argument names the type under which the pointer is registered, so components can
  // ask for the interface without knowing the local class behind it.
  w.Provide<platform::ServiceDependencies>(&services.dependencies);
  w.Provide<platform::CrashReporter>(&services.crashReporter);
  w.Provide<platform::Analytics>(&services.analytics);
  w.Provide<platform::Attribution>(&services.attribution);
  w.Provide<platform::RemoteConfig>(&services.remoteConfig);
  w.Provide<platform::PushMessaging>(&services.push);
  w.Provide<platform::LocalNotifications>(&services.notifications);
  w.Provide<platform::InAppReview>(&services.review);
  w.Provide<platform::LocalInAppReview>(&services.review);  // the review dialog presents for it
  // Needs the finished world as an argument, so it is created here although its field is declared
  // above the world's.
  impl_->ads = std::make_unique<platform::LocalAds>(w, platform::LocalAds::ParseMode(ServiceMode(o, "ads")));
  w.Provide<platform::AdService>(impl_->ads.get());
  w.Install<eng::TweenSystem>(o.seed);
  auto& touch = w.Install<eng::TouchInput>(w);
  const auto px = impl_->display.pixelSize();
  touch.SetViewport({float(px.width), float(px.height)});
  auto& ui = w.Install<eng::UiSystem>(*impl_->uiMetrics);
  ui.SetScreenSize({float(px.width), float(px.height)});
  // The blocker holds a reference to the UI system, which is why it is set only after that system
  // has been installed.
  touch.SetUiBlocker([&ui](eng::Vec2 p) { return ui.WantsPointer(p); });
  w.Install<eng::AnimatorSystem>();
  w.Install<eng::SkeletonSystem>();
  w.Install<eng::BoneFollowerSystem>();
  w.Install<eng::SceneManager>(*impl_->assets);
  impl_->sceneRenderer = std::make_unique<eng::SceneRenderer>(w, *impl_->renderer);
  // Captures the Impl pointer rather than `this`. The command list is kept between frames and
  // cleared on each pass, so its storage is reused.
  impl_->sceneRenderer->SetScreenPass([impl = impl_.get()](eng::Renderer&, eng::PixelSize) {
    impl->uiCommands.clear();
    impl->world->Get<eng::UiSystem>().Draw(impl->uiCommands);
    impl->uiPainter->Paint(impl->uiCommands);
  });
  // Published last, so code that reaches the world through the context finds its services and
  // systems in place.
  GameContext::Set(&w);
}

// The world is reset by hand so that it goes before every other member of Impl, while the stores,
// services and ads its components point to still exist.
GameApp::~GameApp() {
  // The world's components may still reach the context while they are torn down.
  impl_->world.reset();
  GameContext::Set(nullptr);
}

void GameApp::Boot() {
  auto& sm = impl_->world->Get<eng::SceneManager>();
  sm.LoadSceneNow(*impl_->world, "Loading");
  impl_->pictures->Finish();  // the first frame shows the loading screen whole
}

// The order matters: input and finished loads come first, then service answers, then the world's
// step, so the step sees all of them in the same frame. Passing 0 still handles events and polls
// loads without moving time on, which the window loop relies on while minimised.
void GameApp::Frame(double seconds) {
  impl_->events.clear();
  impl_->display.PollEvents(impl_->events);
  for (const auto& e : impl_->events) Handle(e);
  impl_->sounds->Poll();
  // Waits for the pictures only while the asset database reports loads under way, so other frames
  // pay nothing for this option.
  if (impl_->options.settleLoads && impl_->world->Service<eng::AssetDb>().Busy()) impl_->pictures->Finish();
  impl_->pictures->Poll();
  impl_->services->Advance(seconds);  // the services' answers arrive on the main thread, before the frame
  impl_->ads->Advance(seconds);
  // Looked up again each frame because a scene change can replace the main camera.
  impl_->world->Get<eng::TouchInput>().SetCamera(eng::Camera::Main(*impl_->world));
  impl_->world->Step(seconds);
  // Asked after the step, so a text field that opened or closed during it takes effect in this
  // same frame.
  impl_->display.SetTextInput(impl_->world->Get<eng::UiSystem>().WantsTextInput());
  impl_->mixer->Advance(seconds);
}

// The checks are separate ifs, not a chain, because one event can need several reactions. Losing
// focus, for example, first cancels the pointers and then tells the ads that the game is in the
// background.
void GameApp::Handle(const eng::DisplayEvent& event) {
  // Only raises a flag. The rest of the frame still runs, and the caller's loop decides when to
  // stop.
  if (std::holds_alternative<eng::QuitEvent>(event)) quit_ = true;
  if (const auto* p = std::get_if<eng::PointerEvent>(&event)) Pointer(*p);
  if (const auto* r = std::get_if<eng::ResizedEvent>(&event)) {
    impl_->world->Get<eng::TouchInput>().SetViewport({float(r->size.width), float(r->size.height)});
    impl_->pictures->SetScale(eng::RasterScale(eng::OrthoView{}, r->size));  // sharp again at the new size
    impl_->uiPictures->SetScale(eng::RasterScale(eng::OrthoView{}, r->size));
    // Comes after the new scale is set, so that pictures the painter fetches again are made for
    // the new size.
    impl_->uiPainter->ForgetPictures();
    impl_->world->Get<eng::UiSystem>().SetScreenSize({float(r->size.width), float(r->size.height)});
  }
  auto& ui = impl_->world->Get<eng::UiSystem>();
  if (const auto* t = std::get_if<eng::TextEvent>(&event)) ui.TextInput(t->utf8);
  // Any key other than Backspace or Enter reaches the UI as Escape, so a key added to eng::Key
  // needs its own case here.
  if (const auto* k = std::get_if<eng::KeyEvent>(&event))
    ui.KeyDown(k->key == eng::Key::Backspace ? eng::UiKey::Backspace
               : k->key == eng::Key::Enter   ? eng::UiKey::Enter
                                             : eng::UiKey::Escape);
  if (std::holds_alternative<eng::FocusLostEvent>(event) ||
      std::holds_alternative<eng::PointerLeftEvent>(event))
    CancelPointers();
  // The window's focus is the app's foreground notice.
  if (std::holds_alternative<eng::FocusLostEvent>(event)) impl_->ads->SetForeground(false);
  if (std::holds_alternative<eng::FocusGainedEvent>(event)) impl_->ads->SetForeground(true);
}

void GameApp::Pointer(const eng::PointerEvent& e) {
  // The UI takes what lands on it; the world's touch input skips what the UI wants (its blocker asks).
  auto& touch = impl_->world->Get<eng::TouchInput>();
  auto& ui = impl_->world->Get<eng::UiSystem>();
  // Set here as well as in Frame, because a tool may send pointer input between frames, after the
  // main camera has changed.
  touch.SetCamera(eng::Camera::Main(*impl_->world));
  switch (e.phase) {
    case eng::PointerPhase::Down:
      // A press counts only from the left button or a finger; moves and releases are passed on
      // without looking at the button.
      if (e.button == eng::PointerButton::Left || e.button == eng::PointerButton::Finger) {
        ui.PointerDown(e.pointer, e.position);
        touch.PointerDown(e.pointer, e.position);
      }
      break;
    case eng::PointerPhase::Move:
      ui.PointerMove(e.pointer, e.position);
      touch.PointerMove(e.pointer, e.position);
      break;
    case eng::PointerPhase::Up:
      ui.PointerUp(e.pointer, e.position);
      touch.PointerUp(e.pointer, e.position);
      break;
  }
}

void GameApp::Focus(bool gained) {
  if (gained)
    Handle(eng::FocusGainedEvent{});
  else
    Handle(eng::FocusLostEvent{});
}

void GameApp::CancelPointers() { impl_->world->Get<eng::TouchInput>().CancelAll(); }

// Shared by Render and Screenshot. Polling again lets pictures finished since the last Frame
// appear in this drawing.
void GameApp::DrawFrame() {
  impl_->pictures->Poll();
  impl_->renderer->Clear({0, 0, 0, 1});
  impl_->sceneRenderer->Draw();
}

void GameApp::Render() {
  DrawFrame();
  if (!impl_->display.offScreen()) impl_->renderer->Present();
}

// Draws afresh instead of reading what was last shown, so it reflects the current state even if
// Render was not called after the latest Frame.
eng::Image GameApp::Screenshot() {
  DrawFrame();
  return impl_->renderer->ReadPixels();
}

eng::World& GameApp::World() { return *impl_->world; }
eng::PixelSize GameApp::ScreenSize() const { return impl_->display.pixelSize(); }
bool GameApp::Minimised() const { return impl_->display.IsMinimised(); }
void GameApp::WaitForEvent(int milliseconds) { impl_->display.WaitForEvent(milliseconds); }

// An environment variable that is set but empty counts as unset. With XDG_DATA_HOME empty and
// HOME=/home/player, the result is /home/player/.local/share/gobble-tricks; with neither, it is a
// "profile" folder under the working directory.
std::filesystem::path GameApp::DefaultProfileDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "gobble-tricks";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "gobble-tricks";
  return std::filesystem::current_path() / "profile";
}

std::filesystem::path GameApp::DefaultAssetDir() { return GT_ASSET_DIR; }
