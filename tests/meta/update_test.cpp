// The update prompt: when the home screen offers it, what each answer stores and opens, and the callback at
// the end of the hide.
#include "popups_fixture.hpp"

namespace meta_test {
namespace {

TEST(UpdatePrompt, OfferedOnlyForANewerPublishedVersionNotYetAnswered) {
  struct Case {
    const char* name;
    int versionCode;
    std::optional<int> published;  // nothing: never received
    std::optional<int> answered;
    bool offered;
  } cases[] = {
      {"nothing published, build 0", 0, std::nullopt, std::nullopt, false},
      {"nothing published, build 20", 20, std::nullopt, std::nullopt, false},
      {"the same version", 20, 20, std::nullopt, false},
      {"an older one", 20, 19, std::nullopt, false},
      {"a newer one", 20, 25, std::nullopt, true},
      {"a newer one, answered", 20, 25, 25, false},
      {"a still newer one after an answer", 20, 26, 25, true},
  };
  for (const Case& c : cases) {
    PopupsWorld w;
    w.info->versionCode = c.versionCode;
    if (c.published) PlayerPrefs::SetInt("VerCodeAppCurrent", *c.published);
    if (c.answered) PlayerPrefs::SetInt(UpdateUI::AnsweredKey(*c.answered), 1);
    w.Boot();  // the home screen opens and makes its check
    w.RunFor(0.5);
    EXPECT_EQ(w.Open(*w.update), c.offered) << c.name;
  }
}

TEST(UpdatePrompt, EitherAnswerIsRememberedAndTheCallbackComesOnceHidden) {
  struct Case {
    const char* name;
    bool update;
    std::vector<std::string> opened;
  } cases[] = {
      {"update", true, {"market://details?id=games.example"}},
      {"not now", false, {}},
  };
  for (const Case& c : cases) {
    PopupsWorld w;
    PlayerPrefs::SetInt("VerCodeAppCurrent", 25);
    w.Boot();
    w.RunFor(0.5);
    ASSERT_TRUE(w.Open(*w.update)) << c.name;
    int called = 0;
    w.update->callbackHided = [&called] { ++called; };
    Click(c.update ? w.update->updateButton : w.update->notNowButton);
    EXPECT_EQ(PlayerPrefs::GetInt("checkShowUpdateWithVerCode_25", 0), 1) << c.name;
    std::vector<std::string> opened;
    for (const Trace& t : w.trace)
      if (t.kind == "log" && t.name == "OpenUrl") opened.push_back(t.fields.at("url"));
    EXPECT_EQ(opened, c.opened) << c.name;
    EXPECT_EQ(called, 0) << c.name << ": not before the hide has run";
    w.RunFor(0.5);
    EXPECT_FALSE(w.Open(*w.update)) << c.name;
    EXPECT_EQ(called, 1) << c.name;

    // The next time home opens, the answered version is not offered again.
    w.home->Hide();
    w.RunFor(0.5);
    w.home->Show();
    w.RunFor(0.5);
    EXPECT_FALSE(w.Open(*w.update)) << c.name;
  }
}

TEST_F(PopupsFixture, TheHomeCogOpensTheSettings) {
  Boot();
  ASSERT_FALSE(Open(*settings));
  Click(home->buttonSetting);
  RunFor(0.5);
  EXPECT_TRUE(Open(*settings));
  EXPECT_GE(LastIndex("sound", "clickButtonAudioClip"), 0);
}

}  // namespace
}  // namespace meta_test
