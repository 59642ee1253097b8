// The rating prompt through the local store's review flow, with the review dialog built from its scene file:
// the player's answers, what each reports to the level contract, and a device without the store.
#include "../meta/popups_fixture.hpp"
#include "platform/local_services.hpp"
#include "services/rate_controller.hpp"
#include "services/rate_dialog_ui.hpp"
#include "services_fixture.hpp"

namespace services_test {
namespace {

// Scripted taps drive the real rating dialog, and each test compares the callback's answers, the
// dialog's state and the stored review with what the taps should give. RateWorld registers the
// local review service, boots the game and builds the dialog, and ShowRate then starts the flow.
// Nothing moves by itself: Run advances the services and the world together, so every request or
// tap needs frames after it before its result is checked.
enum class Tap { Star2, Star4, Rate, NotNow };

struct RateWorld : meta_test::PopupsWorld {
  std::unique_ptr<platform::LocalServices> services;
  RateDialogUI* dialog = nullptr;

  explicit RateWorld(const std::string& mode) {
    eng::World& w = *world;
    services = std::make_unique<platform::LocalServices>(
        dir, std::map<std::string, std::string>{{"rate", mode}}, [&w] { return w.GetClock().UtcMillis(); },
        [&w](int64_t ms) { return w.GetClock().LocalOffsetMinutes(ms); });
    // One object is registered under both types, before Boot and before the dialog is built, so
    // that either lookup finds it from the start.
    world->Provide<platform::InAppReview>(&services->review);
    world->Provide<platform::LocalInAppReview>(&services->review);
    Boot();
    eng::BuildOptions options = db->Options();
    options.parent = settings->GetObject().Parent();
    dialog = eng::BuildFromTemplate(*world, db->Template("scenes/gameplay/rate.yaml"), options)
                 .Get<RateDialogUI>();
    Run(0.1);
  }
  // Derived members are destroyed before the base's, so without this the review service would be
  // gone while the world still held pointers to it.
  ~RateWorld() {
    world.reset();
    GameContext::Set(nullptr);
  }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so 0.6 seconds gives 36 frames even if the product
    // lands just under 36.
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) {
      services->Advance(1.0 / 60);
      RunFor(1.0 / 60);
    }
  }
  void Press(Tap tap) {
    switch (tap) {
      case Tap::Star2:
        meta_test::Click(dialog->starButtons[1]);
        break;
      case Tap::Star4:
        meta_test::Click(dialog->starButtons[3]);
        break;
      // As a finger would: the button answers only while its group lets it.
      case Tap::Rate:
        if (dialog->rateButton->IsInteractable()) meta_test::Click(dialog->rateButton);
        break;
      case Tap::NotNow:
        meta_test::Click(dialog->notNowButton);
        break;
    }
    Run(0.2);
  }
};

TEST(RatePrompt, TheFlowReportsWhetherItRanAndTheStorePageOpensOnRate) {
  struct Case {
    const char* name;
    const char* mode;
    std::vector<Tap> taps;
    bool shown;
    // What the callback receives: whether the flow ran, not whether the player rated. Not now
    // therefore still gives true.
    bool answer;
    const char* url;  // opened, or empty
    // -1 expects no review record at all; 0 expects a record with no star chosen.
    int stars;
  } cases[] = {
      {"four stars, Rate", "ok", {Tap::Star4, Tap::Rate}, true, true, "market://details?id=games.example", 4},
      {"Rate needs a star first", "ok", {Tap::Rate, Tap::NotNow}, true, true, "", 0},
      {"two stars, Not now", "ok", {Tap::Star2, Tap::NotNow}, true, true, "", 2},
      {"no store on the device", "fail", {}, false, false, "", -1},
      {"offline", "offline", {}, false, false, "", -1},
      {"the store is slow to answer",
       "slow",
       {Tap::Star4, Tap::Rate},
       true,
       true,
       "market://details?id=games.example",
       4},
  };
  for (const Case& c : cases) {
    RateWorld w(c.mode);
    std::vector<bool> answers;
    RateController::intance().ShowRate([&](bool ran) { answers.push_back(ran); });
    // The slow store gets 240 frames to answer, the other modes 36.
    w.Run(std::string(c.mode) == "slow" ? 4 : 0.6);
    EXPECT_EQ(w.Open(*w.dialog), c.shown) << c.name;
    for (Tap t : c.taps) w.Press(t);
    w.Run(0.6);
    EXPECT_FALSE(w.Open(*w.dialog)) << c.name;
    EXPECT_EQ(answers, std::vector<bool>{c.answer}) << c.name << ": exactly one answer";
    std::string opened;
    for (const auto& t : w.trace)
      if (t.name == "OpenUrl") opened = t.fields["url"];
    EXPECT_EQ(opened, c.url) << c.name;
    const auto reviews = JsonLines(w.dir / "reviews.jsonl");
    if (c.stars < 0) {
      EXPECT_TRUE(reviews.empty()) << c.name;
    } else {
      // An assertion, since reviews[0] below needs an entry to exist.
      ASSERT_EQ(reviews.size(), 1u) << c.name;
      EXPECT_EQ(reviews[0]["stars"], c.stars) << c.name;
      EXPECT_EQ(reviews[0]["openedStore"], *c.url != 0) << c.name;
    }
  }
}

TEST(RatePrompt, TwoRequestsAtOnceEachGetOneAnswer) {
  RateWorld w("ok");
  std::vector<int> answered;
  // Each request pushes its own number if the flow ran and 0 if not, so the list shows both order
  // and outcome. The 2 expected first means that the second request is told true although the
  // dialog was opened for the first.
  RateController::intance().ShowRate([&](bool ran) { answered.push_back(ran ? 1 : 0); });
  RateController::intance().ShowRate([&](bool ran) { answered.push_back(ran ? 2 : 0); });
  RateController::intance().ShowRate(nullptr);  // allowed
  w.Run(0.6);
  EXPECT_EQ(answered, std::vector<int>{2}) << "the dialog is busy with the first: the second ends at once";
  w.Press(Tap::NotNow);
  w.Run(0.6);
  EXPECT_EQ(answered, (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace services_test
