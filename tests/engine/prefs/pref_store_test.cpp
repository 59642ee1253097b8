/*
 * Checks the preference store against real files in temporary folders. Setters change values in
 * memory, Save writes them out, and constructing another store on the same path shows what a later
 * start would read. The tests follow the main file, its .bak backup, the .tmp file and the copies
 * set aside as .damaged through good saves, damaged input and failing disks. Origin tells how the
 * loaded state came about, and notices and the player message tell what went wrong.
 */
#include "engine/prefs/pref_store.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "temp_folder.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

bool AnyNoticeSays(const PrefStore& store, const std::string& part) {
  for (const std::string& n : store.Notices()) {
    if (Contains(n, part)) return true;
  }
  return false;
}

// The folder must stay the first member: members are initialised in order of declaration, and both
// paths are built from it.
struct PrefFixture : ::testing::Test {
  TempFolder folder;
  fs::path file = folder / "prefs.json";
  fs::path backup = folder / "prefs.json.bak";
};

TEST_F(PrefFixture, ValuesSurviveASaveAndTheFileIsOneFlatObject) {
  {
    PrefStore store(file);
    EXPECT_EQ(store.Origin(), PrefOrigin::Fresh);
    EXPECT_TRUE(store.Notices().empty());
    store.SetInt("currentLevel", 3);
    store.SetInt("goldTotal", 120);
    store.SetInt("lowest", INT_MIN);
    // Must appear in the file as 0.1; the float widened to a double would print as
    // 0.10000000149011612 and fail the comparison below.
    store.SetFloat("volume", 0.1f);
    // Far outside the range of a 32-bit int, so it is kept as a string.
    store.SetString("timeOpen", "-8584980000000000000");
    store.SetString("name", "Bé Na \"quoted\"\n");
    ASSERT_TRUE(store.Save());
  }
  EXPECT_EQ(json::parse(ReadBytes(file)),
            json::parse(R"({"currentLevel": 3, "goldTotal": 120, "lowest": -2147483648, "volume": 0.1,
                            "timeOpen": "-8584980000000000000", "name": "Bé Na \"quoted\"\n"})"));

  PrefStore store(file);
  EXPECT_EQ(store.Origin(), PrefOrigin::Loaded);
  EXPECT_EQ(store.GetInt("currentLevel", 1), 3);
  EXPECT_EQ(store.GetInt("lowest"), INT_MIN);
  EXPECT_EQ(store.GetFloat("volume"), 0.1f);
  EXPECT_EQ(store.GetString("name"), "Bé Na \"quoted\"\n");
  EXPECT_EQ(store.GetInt("missing", 7), 7);
  EXPECT_FALSE(store.HasKey("missing"));
  EXPECT_TRUE(store.Notices().empty());

  // Each save keeps the file it replaces as the backup.
  std::string before = ReadBytes(file);
  store.DeleteKey("goldTotal");
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadBytes(backup), before);
  // Read through a new store, so the answer comes from the file and not from this store's memory.
  EXPECT_FALSE(PrefStore(file).HasKey("goldTotal"));
  EXPECT_TRUE(PrefStore(file).HasKey("currentLevel"));

  // Saving an empty store writes an empty object, not an empty file, which would count as damaged.
  store.DeleteAll();
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(json::parse(ReadBytes(file)), json::object());
}

TEST_F(PrefFixture, FloatsReadBackBitForBit) {
  // Edge values: negative zero, the smallest subnormal, the smallest normal and the largest float.
  // 16777217 is one more than 2 to the 24th and is already rounded when it becomes a float.
  std::vector<float> values = {0.1f, -0.0f, 1e-45f, 1.17549435e-38f, 3.40282347e38f, 16777217.0f, 1.0f / 3};
  std::mt19937 random(7);
  while (values.size() < 3000) {
    uint32_t bits = random();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    // Random bits can also form infinities and NaNs; they are skipped, since a NaN is refused by
    // SetFloat, as checked at the end.
    if (std::isfinite(f)) values.push_back(f);
  }
  {
    PrefStore store(file);
    for (size_t i = 0; i < values.size(); ++i) store.SetFloat("f" + std::to_string(i), values[i]);
    ASSERT_TRUE(store.Save());
  }
  PrefStore store(file);
  for (size_t i = 0; i < values.size(); ++i) {
    // With NAN as the default, a key that was lost cannot pass for a stored value.
    float back = store.GetFloat("f" + std::to_string(i), NAN);
    // Compares the bytes, because == treats -0.0f and 0.0f as equal and would miss a lost sign.
    ASSERT_EQ(std::memcmp(&back, &values[i], sizeof back), 0) << values[i] << " came back as " << back;
  }
  EXPECT_THROW(store.SetFloat("bad", NAN), std::invalid_argument);
}

TEST_F(PrefFixture, AValueOfTheWrongTypeGivesTheDefaultAndOneNoticeNamingTheKey) {
  WriteBytes(file, R"({"text": "seven", "fraction": 2.5, "huge": 5000000000, "list": [1], "none": null,
                       "flag": true, "whole": 7, "tiny": -1e300, "name": "Na"})");
  PrefStore store(file);
  ASSERT_EQ(store.Origin(), PrefOrigin::Loaded);
  struct Case {
    std::string key;
    // Returns double so that one table can hold int, float and string reads; strings are compared
    // by their length.
    std::function<double()> read;
    double expected;
    bool notice;
  };
  // The value 5000000000 exceeds the int maximum of 2147483647, and -1e300 lies beyond the float
  // range. A whole number may be read as a float, so 7 gives no notice there, but reading it as a
  // string gives the default "x" of length 1.
  const Case cases[] = {
      {"text", [&] { return store.GetInt("text", -1); }, -1, true},
      {"fraction", [&] { return store.GetInt("fraction", -1); }, -1, true},
      {"huge", [&] { return store.GetInt("huge", -1); }, -1, true},
      {"list", [&] { return store.GetFloat("list", -1); }, -1, true},
      {"none", [&] { return store.GetInt("none", -1); }, -1, true},
      {"flag", [&] { return store.GetInt("flag", -1); }, -1, true},
      {"tiny", [&] { return store.GetFloat("tiny", -1); }, -1, true},
      {"whole", [&] { return double(store.GetString("whole", "x").size()); }, 1, true},
      {"whole", [&] { return store.GetFloat("whole", -1); }, 7, false},
      {"fraction", [&] { return store.GetFloat("fraction", -1); }, 2.5, false},
      {"name", [&] { return double(store.GetString("name", "").size()); }, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Empties the list so that the count below belongs to this read alone.
    store.TakeNotices();
    EXPECT_EQ(c.read(), c.expected);
    ASSERT_EQ(store.Notices().size(), c.notice ? 1u : 0u);
    if (c.notice) {
      EXPECT_TRUE(AnyNoticeSays(store, "'" + c.key + "'")) << store.Notices()[0];
    }
  }
  // Reported once, not once a frame; reported again after the key is written and broken anew.
  store.TakeNotices();
  store.GetInt("text");
  EXPECT_TRUE(store.Notices().empty());
  // Writing the key makes its next wrong read worth reporting again, even though the new value is
  // still a string.
  store.SetString("text", "eight");
  store.GetInt("text");
  EXPECT_EQ(store.Notices().size(), 1u);
}

// Damaged files of each kind: set aside byte for byte, and the last good backup restored.
TEST_F(PrefFixture, ADamagedFileIsSetAsideAndTheLastGoodCopyRestored) {
  // The explicit length keeps the zero bytes; built from the bare literal, the string would end at
  // the first of them, after 8 bytes.
  const std::string garbage("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 16);
  // Not only broken syntax counts as damage: an array, a number and a string are valid JSON but
  // not an object, and empty or blank files hold no value at all.
  const std::string damaged[] = {"",   "{\"currentLevel\": 3, \"gol", garbage, "[1, 2, 3]", "42", "\"text\"",
                                 " \n"};
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    // A folder per case keeps the name prefs.json.damaged free; a taken name would lead to a
    // numbered one, as shown at the end.
    TempFolder here;
    WriteBytes(here / "prefs.json.bak", R"({"currentLevel": 2})");
    WriteBytes(here / "prefs.json", bytes);
    PrefStore store(here / "prefs.json");
    EXPECT_EQ(store.Origin(), PrefOrigin::Restored);
    EXPECT_EQ(store.GetInt("currentLevel"), 2);
    EXPECT_EQ(store.PlayerMessage(), "Your saved game was damaged; the last good copy was restored.");
    EXPECT_TRUE(AnyNoticeSays(store, "Your saved game was damaged"))
        << ::testing::PrintToString(store.Notices());
    EXPECT_TRUE(AnyNoticeSays(store, "prefs.json.damaged"));
    EXPECT_EQ(ReadBytes(here / "prefs.json.damaged"), bytes);
    // Loading moves the damaged file away but does not write a new one; the restored values are
    // only in memory until the next save.
    EXPECT_FALSE(fs::exists(here / "prefs.json"));

    store.SetInt("currentLevel", 4);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadBytes(here / "prefs.json.damaged"), bytes)
        << "a later save must not touch the damaged copy";
    // There was no main file for this save to replace, so the good backup must stay as it was.
    EXPECT_EQ(json::parse(ReadBytes(here / "prefs.json.bak")), json::parse(R"({"currentLevel": 2})"));
    EXPECT_EQ(PrefStore(here / "prefs.json").GetInt("currentLevel"), 4);
  }

  // A second damaged file in the same place gets a name of its own.
  WriteBytes(backup, R"({"currentLevel": 2})");
  WriteBytes(folder / "prefs.json.damaged", "first");
  WriteBytes(file, "second");
  PrefStore store(file);
  EXPECT_EQ(ReadBytes(folder / "prefs.json.damaged"), "first");
  EXPECT_EQ(ReadBytes(folder / "prefs.json.damaged-2"), "second");
}

TEST_F(PrefFixture, WithoutAGoodBackupTheStoreStartsEmptyAndSaysSo) {
  struct Case {
    const char* main;    // nullptr: no file
    const char* backup;  // nullptr: no file
    PrefOrigin origin;
    const char* notice;  // nullptr: none
  };
  // A missing main file counts as a fresh start only if there is no backup either; with a good
  // backup it is restored. When both files are broken, the store starts empty and sets both aside.
  const Case cases[] = {
      {nullptr, nullptr, PrefOrigin::Fresh, nullptr},
      {"{broken", nullptr, PrefOrigin::Reset, "no good copy was found"},
      {"{broken", "also broken", PrefOrigin::Reset, "no good copy was found"},
      {nullptr, R"({"goldTotal": 5})", PrefOrigin::Restored, "was missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.main ? c.main : "-") << " / " << (c.backup ? c.backup : "-"));
    TempFolder here;
    if (c.main) WriteBytes(here / "prefs.json", c.main);
    if (c.backup) WriteBytes(here / "prefs.json.bak", c.backup);
    PrefStore store(here / "prefs.json");
    EXPECT_EQ(store.Origin(), c.origin);
    // The key exists only in the good backup, so finding it proves that the values came from
    // there.
    EXPECT_EQ(store.HasKey("goldTotal"), c.origin == PrefOrigin::Restored);
    if (c.notice) {
      EXPECT_TRUE(AnyNoticeSays(store, c.notice)) << ::testing::PrintToString(store.Notices());
      EXPECT_TRUE(Contains(store.PlayerMessage(), c.notice)) << store.PlayerMessage();
    } else {
      EXPECT_TRUE(store.Notices().empty());
      EXPECT_EQ(store.PlayerMessage(), "");
    }
    if (c.main) {
      EXPECT_EQ(ReadBytes(here / "prefs.json.damaged"), c.main);
    }
    // The broken backup is kept under a name of its own, byte for byte.
    if (c.backup && c.origin == PrefOrigin::Reset) {
      EXPECT_EQ(ReadBytes(here / "prefs.json.bak.damaged"), c.backup);
    }
  }
}

// The faults a save can meet on a device, each made real on the disk.
TEST_F(PrefFixture, AFailedSaveSaysWhyAndLosesNothing) {
  struct Fault {
    const char* name;
    std::function<void(const fs::path&temp)> make, clear;
    const char* reason;
  };
  // A folder at the temporary path cannot be opened for writing. A link to /dev/full can be
  // opened, but writing to it reports a full disk. The second fault has nothing to clear: the
  // store itself must get rid of the link.
  const Fault faults[] = {
      {"the temporary name is taken by a folder", [](const fs::path& t) { fs::create_directory(t); },
       [](const fs::path& t) { fs::remove(t); }, "Is a directory"},
      {"the disk is full", [](const fs::path& t) { fs::create_symlink("/dev/full", t); },
       [](const fs::path&) {}, "No space left on device"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    TempFolder here;
    fs::path main = here / "prefs.json";
    PrefStore store(main);
    store.SetInt("goldTotal", 10);
    ASSERT_TRUE(store.Save());
    // The second save creates a backup, so main holds 20 and the backup 10, and damage to either
    // would show.
    store.SetInt("goldTotal", 20);
    ASSERT_TRUE(store.Save());
    const std::string savedMain = ReadBytes(main), savedBackup = ReadBytes(here / "prefs.json.bak");

    fault.make(here / "prefs.json.tmp");
    store.SetInt("goldTotal", 30);
    WriteResult result = store.Save();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(Contains(result.message, "Could not save prefs.json")) << result.message;
    EXPECT_TRUE(Contains(result.message, fault.reason)) << result.message;
    EXPECT_EQ(ReadBytes(main), savedMain);
    EXPECT_EQ(ReadBytes(here / "prefs.json.bak"), savedBackup);
    // A failed save does not roll back the value in memory, so the retry below writes 30 without
    // setting it again.
    EXPECT_EQ(store.GetInt("goldTotal"), 30);

    fault.clear(here / "prefs.json.tmp");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PrefStore(main).GetInt("goldTotal"), 30);
    // Looks at the link itself; a plain exists would follow it to its target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(here / "prefs.json.tmp")));
  }
}

// A folder the game may not write to. Root may write anywhere, so the save runs in a child that gives up
// root.
TEST_F(PrefFixture, SavingIntoAReadOnlyFolderFailsAndLeavesTheOldFile) {
  {
    PrefStore store(file);
    store.SetInt("goldTotal", 10);
    ASSERT_TRUE(store.Save());
  }
  const std::string saved = ReadBytes(file);
  // Read and enter, but no write, for owner, group and others: no file can be created or renamed
  // inside.
  fs::permissions(folder.path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeFds[0]);
    // The group goes first, because after giving up the user id the process may no longer change
    // its group. Exit code 77 tells the parent that root could not be dropped.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(77);
    PrefStore store(file);
    store.SetInt("goldTotal", 20);
    WriteResult result = store.Save();
    // Expectations that fail in the child would not count in the parent, so the outcome travels as
    // text through the pipe and as an exit code: 0 for the expected failure, 1 for a save that
    // succeeded.
    std::string report = result.message + (store.GetInt("goldTotal") == 20 ? "" : " [value lost]");
    if (::write(pipeFds[1], report.data(), report.size()) < 0) ::_exit(3);
    ::_exit(result.ok ? 1 : 0);
  }
  ::close(pipeFds[1]);
  std::string report;
  char buffer[256];
  // Reading ends when no write end is open any more, so the parent must have closed its own before
  // this loop.
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, size_t(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  // Checked before the other codes, so that a system which refuses the switch skips the test
  // instead of failing it.
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot give up root here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reported success: " << report;
  EXPECT_TRUE(Contains(report, "Could not save prefs.json: Permission denied")) << report;
  EXPECT_FALSE(Contains(report, "[value lost]"));
  EXPECT_EQ(ReadBytes(file), saved);
}

TEST_F(PrefFixture, TheObserverSeesEveryWriteAsKeyAndValue) {
  PrefStore store(file);
  // Written before the observer is set, so it leaves no trace, yet DeleteAll reports its removal
  // later.
  store.SetInt("gold", 1);
  std::vector<std::string> trace;
  store.SetObserver([&](std::string_view key, const json& value) {
    trace.push_back(std::string(key) + "=" + value.dump());
  });
  store.SetInt("currentLevel", 4);
  store.SetFloat("volume", 0.5f);
  store.SetString("skin", "cat");
  store.DeleteKey("volume");
  store.DeleteAll();
  // Deletion is reported as null. DeleteAll reports the keys still present, in alphabetical order;
  // volume is already gone and is not reported twice.
  EXPECT_EQ(trace, (std::vector<std::string>{"currentLevel=4", "volume=0.5", "skin=\"cat\"", "volume=null",
                                             "currentLevel=null", "gold=null", "skin=null"}));
}

}  // namespace
}  // namespace eng
