// The settings popup, built from its scene file: the switches against the stored states and the audio
// manager, the events sent on closing, the click after a change, the version line and the test-build button.
#include "popups_fixture.hpp"

namespace meta_test {
namespace {

// Checks the settings popup by booting a PopupsWorld, pressing its buttons through Click and
// running frames so that showing and hiding can finish. Outcomes are read from the trace of events
// and sounds, from PlayerPrefs and from the live switch and audio objects. Stored states and
// project settings have to be in place before Boot, since Boot activates the scene that reads
// them.
enum class Press { Music, Sound };

// Events follow a fixed order, not the order of the presses: with sound pressed first, MUSIC_OFF
// still comes before SOUND_OFF. Two presses on music give a single MUSIC_ON, the state at closing.
TEST(SettingsPopup, ClosingReportsTheFinalStateOfEachSwitchTouched) {
  struct Case {
    const char* name;
    std::vector<Press> presses;
    std::vector<std::string> events;
    int music, sound;  // stored afterwards
  } cases[] = {
      {"untouched", {}, {}, 1, 1},
      {"music off and on again", {Press::Music, Press::Music}, {"MUSIC_ON"}, 1, 1},
      {"sound off", {Press::Sound}, {"SOUND_OFF"}, 1, 0},
      {"both off, sound first", {Press::Sound, Press::Music}, {"MUSIC_OFF", "SOUND_OFF"}, 0, 0},
  };
  for (const Case& c : cases) {
    // A new world for each row keeps one row's preferences and trace out of the next.
    PopupsWorld w;
    w.Boot();
    w.settings->Show();
    w.RunFor(0.5);
    for (Press p : c.presses)
      Click((p == Press::Music ? w.settings->toggleMusic : w.settings->toggleSound)->buttonClick);
    Click(w.settings->buttonClose);
    w.RunFor(0.5);
    EXPECT_FALSE(w.Open(*w.settings)) << c.name;
    EXPECT_EQ(w.Names("analytics"), c.events) << c.name;
    // The fallback of 1 lets the untouched row pass whether or not the key was ever written.
    EXPECT_EQ(PlayerPrefs::GetInt("stateMusic", 1), c.music) << c.name;
    EXPECT_EQ(PlayerPrefs::GetInt("stateSoundFX", 1), c.sound) << c.name;
    EXPECT_EQ(w.audio->stateMusic, c.music == 1) << c.name;
    EXPECT_EQ(w.audio->stateSoundFX, c.sound == 1) << c.name;
    EXPECT_EQ(w.settings->toggleMusic->isState, c.music == 1) << c.name;
  }
}

TEST_F(PopupsFixture, ShowingAgainForgetsTheSwitchesTouchedBefore) {
  Boot();
  settings->Show();
  RunFor(0.5);
  Click(settings->toggleMusic->buttonClick);
  settings->Hide();
  RunFor(0.5);
  ASSERT_EQ(Names("analytics"), std::vector<std::string>{"MUSIC_OFF"});
  settings->Show();
  RunFor(0.5);
  settings->Hide();
  RunFor(0.5);
  // The trace is not cleared between showings, so the same one-entry list means the second close
  // added nothing.
  EXPECT_EQ(Names("analytics"), std::vector<std::string>{"MUSIC_OFF"}) << "nothing new on the second close";
  EXPECT_FALSE(settings->toggleMusic->isState) << "the switch keeps its state between showings";
}

TEST_F(PopupsFixture, TheSwitchesStartAsStoredWithoutWritingOrClicking) {
  PlayerPrefs::SetInt("stateMusic", 0);
  // Drops what was traced before Boot, so the sound check below sees only what starting up played.
  trace.clear();
  Boot();
  RunFor(0.2);
  EXPECT_FALSE(settings->toggleMusic->isState);
  EXPECT_TRUE(settings->toggleMusic->offObject->ActiveSelf()) << "the off drawing shows";
  EXPECT_TRUE(settings->toggleSound->isState);
  EXPECT_TRUE(settings->toggleSound->onObject->ActiveSelf());
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(PlayerPrefs::GetInt("stateMusic", -1), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("stateSoundFX")) << "nothing written";
  EXPECT_EQ(LastIndex("sound", "clickButtonAudioClip"), -1);
  EXPECT_FALSE(settings->clickToggleMusic);
}

TEST_F(PopupsFixture, SwitchingSoundsOffClicksOnAMutedPlayer) {
  Boot();
  settings->Show();
  RunFor(0.5);
  // What the click finds at the moment it plays.
  std::vector<std::pair<bool, int>> atClick;
  // Takes the place of the world's recording sink, so trace stops growing here. The lambda runs
  // inside the trace call and therefore reads the flag and the preference as they stand when the
  // click plays.
  eng::Trace::SetSink([&](std::string_view kind, std::string_view name, const nlohmann::json&) {
    if (kind == "sound" && name == "clickButtonAudioClip")
      atClick.emplace_back(audio->stateSoundFX, PlayerPrefs::GetInt("stateSoundFX", 1));
  });
  Click(settings->toggleSound->buttonClick);
  EXPECT_EQ(atClick, (std::vector<std::pair<bool, int>>{{false, 0}})) << "one click, after the change";
  int playing = 0;
  for (const auto& h : audio->listAudioPlayers)
    if (h && h->stateAudio == StateAudio::Playing) {
      ++playing;
      // The click still takes a player after sounds go off; silence comes from muting its source.
      EXPECT_TRUE(h->audioSource.Muted());
    }
  EXPECT_EQ(playing, 1);
}

TEST(SettingsPopup, TheVersionLineAndTheDebuggerButtonFollowTheBuild) {
  struct Case {
    bool showDebugLog, showTestSuite;
    const char* version;
  } cases[] = {
      {false, false, "Ver 1.4.2"},
      {true, false, "Ver 1.4.2-2026-03-09"},
      {false, true, "Ver 1.4.2"},
  };
  for (const Case& c : cases) {
    PopupsWorld w;
    w.info->showDebugLog = c.showDebugLog;
    w.info->showTestSuite = c.showTestSuite;
    w.Boot();
    // The build date is joined to the version with a dash when showDebugLog is set; showTestSuite
    // leaves the text alone.
    EXPECT_EQ(w.settings->textVer->text, c.version);
    eng::Object& debugger = w.settings->mediationDebuggerButton->GetObject();
    EXPECT_EQ(debugger.ActiveSelf(), c.showTestSuite) << c.version;
    if (c.showTestSuite) {
      Click(w.settings->mediationDebuggerButton);
      EXPECT_EQ(w.Names("ad"), std::vector<std::string>{"ShowMediationDebugger"});
    }
  }
}

}  // namespace
}  // namespace meta_test
