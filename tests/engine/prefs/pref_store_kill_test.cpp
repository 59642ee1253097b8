// A saving process killed at random moments must always leave a file that loads and equals a state that was
// written completely: never a mix, never a truncated file, never an older state than the last acknowledged
// save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>

#include "engine/prefs/pref_store.hpp"
#include "temp_folder.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The state of save number n. The padding grows and shrinks, so a torn write shows as a wrong length.
std::string Padding(int n) { return std::string(size_t(n * 7919 % 12011), char('a' + n % 26)); }

// Saves states n, n+1, ... for ever, continuing from the file, and reports each completed save on `ack`.
[[noreturn]] void SaveForever(const fs::path& file, int ack) {
  PrefStore store(file);
  if (store.Origin() != PrefOrigin::Fresh && store.Origin() != PrefOrigin::Loaded) ::_exit(2);
  for (int n = store.GetInt("step", -1) + 1;; ++n) {
    store.SetInt("step", n);
    store.SetString("pad", Padding(n));
    if (!store.Save()) ::_exit(3);
    if (::write(ack, &n, sizeof n) != sizeof n) ::_exit(4);
  }
}

// The step of a file holding a complete state, or a failure naming what is wrong.
::testing::AssertionResult CompleteState(const json& data, int& step) {
  if (!data.is_object() || !data.contains("step") || !data.contains("pad")) {
    return ::testing::AssertionFailure() << "not a state: " << data.dump().substr(0, 80);
  }
  step = data["step"].get<int>();
  if (data["pad"] != Padding(step)) return ::testing::AssertionFailure() << "state " << step << " is torn";
  return ::testing::AssertionSuccess();
}

TEST(PrefStoreKill, EveryKillLeavesTheLastSavedStateOrTheOneInFlight) {
  test_support::TempFolder folder;
  const fs::path file = folder / "prefs.json";
  std::mt19937 random(1234);
  std::uniform_int_distribution<int> delayMicros(0, 4000);
  int lastStep = -1;

  for (int kill = 0; kill < 200; ++kill) {
    SCOPED_TRACE(::testing::Message() << "kill " << kill);
    int ack[2];
    ASSERT_EQ(::pipe(ack), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ack[0]);
      SaveForever(file, ack[1]);
    }
    ::close(ack[1]);
    // Wait for one completed save, so that every round makes progress however slow the disk, then kill at a
    // random moment of the saves that follow.
    std::optional<int> acked;
    int first = -1;
    if (::read(ack[0], &first, sizeof first) == sizeof first) acked = first;
    ::usleep(useconds_t(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself with code " << WEXITSTATUS(status);
    ASSERT_TRUE(acked) << "the saver never completed a save";

    for (int n; ::read(ack[0], &n, sizeof n) == sizeof n;) acked = n;
    ::close(ack[0]);

    PrefStore store(file);
    ASSERT_TRUE(store.Notices().empty()) << store.Notices().front();
    ASSERT_EQ(store.Origin(), PrefOrigin::Loaded);
    int step = -1;
    ASSERT_TRUE(
        CompleteState(json{{"step", store.GetInt("step", -1)}, {"pad", store.GetString("pad")}}, step));
    EXPECT_GE(step, *acked) << "older than the last completed save";
    EXPECT_LE(step, *acked + 1) << "newer than the save in flight";
    EXPECT_GT(step, lastStep);

    // The backup is a complete state too, never newer than the file.
    if (fs::exists(folder / "prefs.json.bak")) {
      int backupStep = -1;
      ASSERT_TRUE(CompleteState(json::parse(test_support::ReadBytes(folder / "prefs.json.bak")), backupStep));
      EXPECT_LE(backupStep, step);
    }
    lastStep = step;
  }
}

}  // namespace
}  // namespace eng
