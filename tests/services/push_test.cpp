// Push messaging against the local service: how the subscription and the permission request end in each mode,
// and the messages of the inbox as the game logs them.
#include "services_fixture.hpp"

namespace services_test {
namespace {

const int64_t kStart = Utc(2026, 3, 1, 9, 0);

TEST(PushMessaging, TheSubscriptionAndThePermissionEndByTheServiceMode) {
  struct Case {
    const char* mode;
    std::vector<std::string> lines;
    bool token;
  } cases[] = {
      {"ok", {"SubscribeAsync completed", "RequestPermissionAsync completed"}, true},
      {"fail",
       {"SubscribeAsync encounted an error.", "Error.InvalidArgument: the topic was refused",
        "RequestPermissionAsync encounted an error.", "Error.Unknown: the permission request failed"},
       false},
      {"offline",
       {"SubscribeAsync encounted an error.", "no network connection", "RequestPermissionAsync completed"},
       false},
  };
  for (const Case& c : cases) {
    ServicesWorld w(std::string("push") + c.mode);
    w.Start(kStart, {{"push", c.mode}});
    w.BuildServices();
    w.Run(2);
    // Startup logs more than these two requests, so only their lines and their error details are
    // kept. Order and repeats still count in the comparison.
    std::vector<std::string> outcome;
    for (const auto& l : w.logs)
      if (l.find("Async") != std::string::npos || l.rfind("Error.", 0) == 0 || l == "no network connection")
        outcome.push_back(l);
    EXPECT_EQ(outcome, c.lines) << c.mode;
    EXPECT_TRUE(w.Logged("Push Messaging Initialized")) << c.mode;
    EXPECT_EQ(w.Logged("Received Registration Token"), c.token) << c.mode;
    for (const auto& l : w.logs)
      EXPECT_EQ(l.find("local-"), std::string::npos) << "the token stays out of the log";
  }
}

TEST(PushMessaging, InboxMessagesForTheTopicAreLoggedPartByPart) {
  ServicesWorld w("inbox");
  w.Start(kStart);
  w.BuildServices();
  w.Run(1);
  // The temporary stream closes at the end of this statement, so the whole file is on disk before
  // the next Run.
  std::ofstream(w.services->push.InboxFile())
      << R"({"to": "/topics/PrismelIncoming", "from": "/topics/PrismelIncoming", "link": "https://example.org/x", )"
      << R"("notification": {"title": "New levels", "body": "Ten more tricks", "android": {"channelId": "news"}}, )"
      << R"("data": {"level": "85", "gift": "gold"}})"
      << "\n"
      << R"({})"
      << "\n"
      << R"({"to": "/topics/SomeoneElse", "notification": {"title": "Not ours", "body": ""}})"
      << "\n"
      << "not a message\n";
  w.logs.clear();
  w.Run(1.2);
  // The data keys come out sorted, gift before level, though the file has them the other way
  // round. The message for the other topic logs nothing, while the empty one, which names no
  // topic, is still announced.
  EXPECT_EQ(w.logs,
            (std::vector<std::string>{"Received a new message", "title: New levels", "body: Ten more tricks",
                                      "android channel_id: news", "from: /topics/PrismelIncoming",
                                      "link: https://example.org/x", "data:", "  gift: gold", "  level: 85",
                                      // A message with nothing in it.
                                      "Received a new message"}));
  EXPECT_FALSE(std::filesystem::exists(w.services->push.InboxFile())) << "read messages leave the inbox";
  // Three of the four lines parse as JSON. The one for another topic counts as read too, and only
  // the unparsable line goes to the rejected file.
  EXPECT_EQ(JsonLines(w.dir / "push_read.jsonl").size(), 3u);
  std::ifstream rejected(w.dir / "push_rejected.jsonl");
  std::string line;
  std::getline(rejected, line);
  EXPECT_EQ(line, "not a message");
}

TEST(PushMessaging, WithoutASubscriptionNothingArrives) {
  ServicesWorld w("unsubscribed");
  w.Start(kStart, {{"analytics", "fail"}});  // the check fails: push messaging never starts
  w.BuildServices();
  w.Run(1);
  std::ofstream(w.services->push.InboxFile()) << R"({"notification": {"title": "Hello", "body": ""}})"
                                              << "\n";
  // Longer than the 1.2 seconds in which the subscribed case empties its inbox, so the file is not
  // merely waiting for its turn.
  w.Run(2);
  EXPECT_FALSE(w.Logged("Received a new message"));
  EXPECT_TRUE(std::filesystem::exists(w.services->push.InboxFile())) << "left for a launch that subscribes";
}

}  // namespace
}  // namespace services_test
