// The home screen over the small gameplay scene: Play (once per tap run, not past the last level), what is on
// while it is shown and off once hidden, the room animations taking turns, and when the tapping hand points
// at the decor button.
#include "core/data_game.hpp"
#include "engine/messages/message_bus.hpp"
#include "engine/scene/camera.hpp"
#include "kit/hand_tutorial.hpp"
#include "meta/home_ui.hpp"
#include "meta/update_ui.hpp"
#include "meta_fixture.hpp"

namespace meta_test {
namespace {

// Adds a home screen, room, camera, tapping hand and update prompt to the small gameplay world,
// then checks how showing and hiding the screen affects them. The parts are created and linked
// while the home object is inactive, and it is activated last, once the manager's references are
// in place. Tests set the level or saved values first and call Show afterwards, since that is when
// the screen acts on them. Time is then run so that fades, animation turns and the hand can take
// effect before the state is read.
struct HomeWorld : MetaWorld {
  eng::MessageBus bus;
  HomeUI* screen = nullptr;
  eng::Object* room = nullptr;
  eng::Object* hand = nullptr;
  UpdateUI* update = nullptr;
  std::vector<eng::Animator*> animators;

  explicit HomeWorld(int levelOpenTo = 3) : MetaWorld(levelOpenTo) {
    // The bus is provided before any of the screens below exist, so it is already there for
    // whatever they look up as they are created.
    world->Provide(&bus);
    auto& w = *world;
    eng::Object& canvas = *hud->GetObject().Parent();
    eng::Object& root = *canvas.Parent();
    eng::Object& homeObject = w.CreateObject("Home", &canvas);
    // Kept off until the end of the constructor, so the screen does not become active with its
    // buttons, gold label or animators still unset.
    homeObject.SetActive(false);
    screen = &homeObject.Add<HomeUI>();
    auto button = [&](const char* name) { return &w.CreateObject(name, &homeObject).Add<eng::Button>(); };
    screen->buttonPlay = button("Play");
    screen->buttonOpenDecor = button("Decor");
    eng::Object& gold = w.CreateObject("Gold", &homeObject);
    screen->goldItem = &gold.Add<GoldItem>();
    screen->goldItem->goldText = &w.CreateObject("Label", &gold).Add<eng::UiText>();
    room = &w.CreateObject("Room", &root);
    screen->bgHomeObject = room;
    for (int i = 0; i < 3; ++i) {
      auto& a = w.CreateObject(fmt::format("Anim{}", i), room).Add<eng::Animator>();
      animators.push_back(&a);
      screen->animatorsInteractive.emplace_back(&a);
    }
    // One second a turn; the turn-taking test relies on this value for its sampling.
    screen->timeDelayNextInteractive = 1;
    eng::Object& camera = w.CreateObject("Camera", &root);
    // The camera starts away from the room's middle on purpose. If it stood at x 0 and y 0
    // already, the check that showing the screen brings it back would pass without any move.
    camera.SetPosition({2, 3, -10});
    camera.Add<eng::Camera>();
    gm->touchDragCamera = &camera.Add<eng::CameraDrag>();
    gm->touchPlane = &w.CreateObject("Plane", &root).Add<eng::TouchPlane>();
    eng::Object& handObject = w.CreateObject("Hand", &canvas);
    auto& tutorial = handObject.Add<HandTutorial>();
    hand = &w.CreateObject("Holder", &handObject);
    // The holder starts off and its active flag is what the tests read as the hand being shown, so
    // it must not be on before the screen decides.
    hand->SetActive(false);
    tutorial.handControll = hand;
    tutorial.handImage = &w.CreateObject("Glove", hand).Add<eng::UiImage>();
    gm->handTutorial = &tutorial;
    eng::Object& updateObject = w.CreateObject("Update", &canvas);
    update = &updateObject.Add<UpdateUI>();
    gm->updateUI = update;
    gm->homeUI = screen;
    homeObject.SetActive(true);
    RunFor(0.1);
  }
  bool Open() const { return screen->isOpenning; }
  // The flags come back in the order the animators were added, so a turn reads as a single true
  // moving from left to right.
  std::vector<bool> AnimatorsOn() const {
    std::vector<bool> on;
    for (auto* a : animators) on.push_back(a->Enabled());
    return on;
  }
};

struct HomeFixture : ::testing::Test, HomeWorld {};

TEST(HomePlay, PlayStartsTheLevelOnceAndNotPastTheLastLevel) {
  struct Case {
    const char* name;
    int level;
    bool plays;
  } cases[] = {
      {"a level that is built", 1, true},
      {"past the last level", 4, false},
  };
  for (const Case& c : cases) {
    HomeWorld w;
    // The default world has three levels, so 4 stands for a player who has finished the last one.
    // The level is set before Show, as the screen is meant to open with it.
    w.gm->numberLevelCurrent = c.level;
    w.screen->Show();
    w.RunFor(0.5);
    Click(w.screen->buttonPlay);
    // The second click follows with no time between, while the first is still being handled. A
    // single analytics event shows that the repeated tap started nothing.
    Click(w.screen->buttonPlay);
    w.RunFor(0.5);
    EXPECT_EQ(w.Count("analytics", fmt::format("PLAY_LEVEL_{:03}", c.level)), c.plays ? 1 : 0) << c.name;
    EXPECT_EQ(w.Open(), !c.plays) << c.name;
    EXPECT_EQ(w.hud->isOpenning, c.plays) << c.name;
    // Play must not change the level number, even when it refuses: a player waiting at 4 stays at
    // 4.
    EXPECT_EQ(w.gm->numberLevelCurrent, c.level) << c.name;
  }
}

TEST_F(HomeFixture, WhileShownTheRoomLivesAndOnceHiddenItRests) {
  screen->Show();
  RunFor(0.5);
  EXPECT_TRUE(room->ActiveSelf());
  EXPECT_TRUE(gm->touchDragCamera->Enabled());
  EXPECT_TRUE(screen->AnimatorsRunning());
  EXPECT_EQ(eng::Camera::Main(*world)->GetObject().Position().y, 0) << "back at the room's height";
  EXPECT_NEAR(eng::Camera::Main(*world)->GetObject().Position().x, 0, 0.2f)
      << "and near its middle, whichever decor place it was left on: nothing stands behind the monster there";
  gm->touchPlane->minY = -6;
  gm->touchPlane->maxY = 6;
  // The plane is first given a range of its own, so the 0 read back can come only from this call,
  // which lowers the upper limit from 6.
  HomeUI::SetStateTouchPlaneY(false);
  EXPECT_EQ(gm->touchPlane->maxY, 0);
  gm->UpdateGoldTotal(250);
  EXPECT_EQ(screen->goldItem->goldText->text, "250");

  screen->Hide();
  RunFor(0.5);
  EXPECT_FALSE(room->ActiveSelf());
  EXPECT_FALSE(gm->touchDragCamera->Enabled());
  EXPECT_FALSE(screen->AnimatorsRunning());
  // The amount is added to the total: 250 and then 100 make 350. The hidden label stays at 250 and
  // is refreshed by the next Show.
  gm->UpdateGoldTotal(100);
  EXPECT_EQ(screen->goldItem->goldText->text, "250") << "the hidden counter does not follow";
  screen->Show();
  RunFor(0.1);
  EXPECT_EQ(screen->goldItem->goldText->text, "350") << "and catches up when shown";
}

TEST_F(HomeFixture, TheRoomAnimationsTakeTurns) {
  screen->Show();
  std::vector<std::vector<bool>> seen;
  for (int second = 0; second < 4; ++second) {
    // Sampling at 0.5, 1.5, 2.5 and 3.5 s reads the middle of each one-second turn, away from the
    // switch-over. The fourth sample shows the order wrapping round to the first animator.
    RunFor(0.5);
    seen.push_back(AnimatorsOn());
    RunFor(0.5);
  }
  EXPECT_EQ(seen,
            (std::vector<std::vector<bool>>{
                {true, false, false}, {false, true, false}, {false, false, true}, {true, false, false}}));
}

TEST(HomeHand, TheDecorHandComesOnlyOnceNoPromptIsInTheWay) {
  struct Case {
    const char* name;
    int published;  // 0: nothing newer than the build (version 1)
    bool answered;
    bool decorPressed;
    bool prompt;
    bool handAtOnce;
  } cases[] = {
      {"no newer version", 0, false, false, false, true},
      {"decor already opened once", 0, false, true, false, false},
      {"a newer version, answered", 5, true, false, false, false},
      {"a newer version, not answered", 5, false, false, true, false},
  };
  for (const Case& c : cases) {
    HomeWorld w;
    // The saved values must be in place before Show. A published version of 5 is newer than the
    // build's 1, and the answer is stored under a key made from that version, so it settles the
    // prompt for version 5.
    if (c.published) PlayerPrefs::SetInt(DataGame::verCodeAppCurrent, c.published);
    if (c.answered) PlayerPrefs::SetInt(UpdateUI::AnsweredKey(c.published), 1);
    if (c.decorPressed) PlayerPrefs::SetInt(DataGame::isShowedHintClickDecor, 1);
    w.screen->Show();
    w.RunFor(0.5);
    EXPECT_EQ(w.update->isOpenning, c.prompt) << c.name;
    EXPECT_EQ(w.hand->ActiveSelf(), c.handAtOnce) << c.name;
    if (!c.prompt) continue;
    // The prompt is closed without an answer being saved, and the hand must still come: it waits
    // for the prompt to go away, not for a choice.
    w.update->Hide();
    w.RunFor(0.5);
    EXPECT_TRUE(w.hand->ActiveSelf()) << c.name << ": once the prompt has closed";
  }
}

}  // namespace
}  // namespace meta_test
