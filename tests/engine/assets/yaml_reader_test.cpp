/*
 * Checks the YAML reader from raw text up to typed access. The tests parse a short document into a
 * tree of Value nodes, walk it with Get, Find, List and Map, and compare what the accessors return
 * or throw. Expected failures go through Thrown, which hands the exception back as a value so that
 * its file, line, name and message can be compared. Expected lines and columns count from 1 and
 * depend on the exact layout of the test texts.
 */
#include "engine/assets/yaml_reader.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace eng {
namespace {

const char* kLevel = R"(name: Kitchen
objects:
  - name: chef
    speed: 2.5
    tags: [cook, angry]
  - name: "pan"
    hot: true
    weight: 3
empty:
note: 'quoted: 42'
)";

// Runs `read` and returns the ContentError it throws; fails the test when it throws nothing.
ContentError Thrown(const std::function<void()>& read) {
  // Only ContentError is caught. An exception of another type passes through to gtest, which fails
  // the test.
  try {
    read();
  } catch (const ContentError& e) {
    return e;
  }
  // ADD_FAILURE is used because FAIL returns without a value and cannot stand in a function that
  // returns one. The caller then goes on with the blank error below.
  ADD_FAILURE() << "expected a ContentError";
  return ContentError("", 0, "", "");
}

TEST(YamlReader, EveryNodeKnowsItsLineColumnAndPath) {
  Value doc = ReadYamlText(kLevel, "assets/levels/01/level.yaml");
  // These are references into doc, so doc must stay alive as long as they are used.
  const Value& chef = doc.Get("objects").List()[0];
  const Value& pan = doc.Get("objects").List()[1];
  struct Case {
    const Value& node;
    int line, column;
    std::string path;
  };
  // Columns point at the value, not at its key. For speed, four spaces and "speed:" fill columns 1
  // to 10, a space is column 11, and 2.5 starts at 12.
  for (const Case& c : {Case{doc.Get("name"), 1, 7, "name"}, Case{chef, 3, 5, "objects[0]"},
                        Case{chef.Get("speed"), 4, 12, "objects[0].speed"},
                        Case{chef.Get("tags").List()[1], 5, 18, "objects[0].tags[1]"},
                        Case{pan.Get("weight"), 8, 13, "objects[1].weight"}}) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.node.Where().line, c.line);
    EXPECT_EQ(c.node.Where().column, c.column);
    EXPECT_EQ(c.node.Path(), c.path);
    EXPECT_EQ(c.node.Where().File(), "assets/levels/01/level.yaml");
  }
  // A key's own line is kept apart from its value's, which for a block map starts on the next line.
  const Value::Entry* objects = doc.FindEntry("objects");
  ASSERT_NE(objects, nullptr);
  EXPECT_EQ(objects->where.line, 2);
  EXPECT_EQ(objects->value.Where().line, 3);
}

TEST(YamlReader, MapsKeepTheOrderTheyWereWrittenIn) {
  // The keys are in neither rising nor falling alphabetical order, so a map that sorted them would
  // fail.
  Value doc = ReadYamlText("zebra: 1\napple: 2\nmango: 3\n", "order.yaml");
  std::vector<std::string> keys;
  for (const Value::Entry& e : doc.Map()) keys.push_back(e.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"zebra", "apple", "mango"}));
}

TEST(YamlReader, PlainScalarsResolveLikeYaml12AndQuotedOnesStayText) {
  struct Case {
    std::string text;
    Value::Kind kind;
    // Also serves as the expected answer for Bool, where 1 is true and 0 is false. It is not read
    // for Text and Null.
    double number = 0;
  };
  using K = Value::Kind;
  // The prefixes select the base: 0x1F is 16 + 15 = 31 and 0o17 is 8 + 7 = 15. A prefix with no
  // digits after it, as in 0x, stays text, and so does yes.
  const Case cases[] = {
      {"42", K::Number, 42},
      {"-3", K::Number, -3},
      {"+4", K::Number, 4},
      {"0x1F", K::Number, 31},
      {"0o17", K::Number, 15},
      {"2.5", K::Number, 2.5},
      {"-.5", K::Number, -0.5},
      {"1e3", K::Number, 1000},
      {"-2.5E-2", K::Number, -0.025},
      {".inf", K::Number, INFINITY},
      {"'42'", K::Text},
      {"\"true\"", K::Text},
      {"true", K::Bool, 1},
      {"False", K::Bool, 0},
      {"yes", K::Text},
      {"~", K::Null},
      {"null", K::Null},
      {"", K::Null},
      {"1.2.3", K::Text},
      {"12abc", K::Text},
      {"e5", K::Text},
      {"0x", K::Text},
      {"!!str 7", K::Text},
      {".", K::Text},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Value v = ReadYamlText("v: " + c.text + "\n", "scalars.yaml").Get("v");
    // A wrong kind ends the test here, before a value is read through an accessor that does not
    // fit it.
    ASSERT_EQ(v.GetKind(), c.kind);
    if (c.kind == K::Number) {
      EXPECT_EQ(v.AsDouble(), c.number);
    } else if (c.kind == K::Bool) {
      EXPECT_EQ(v.AsBool(), c.number != 0);
    }
  }
  EXPECT_EQ(ReadYamlText("v: 'quoted: 42'", "q.yaml").Get("v").AsString(), "quoted: 42");
  // Tested apart from the table because NaN is not equal to itself, so EXPECT_EQ could not pass.
  EXPECT_TRUE(std::isnan(ReadYamlText("v: .nan", "n.yaml").Get("v").AsDouble()));
}

TEST(YamlReader, UnknownKeysAreReportedAtTheirOwnLine) {
  std::string text;
  for (int i = 1; i < 41; ++i) text += "pad" + std::to_string(i) + ": 0\n";
  text += "mover:\n  speedMovBack: 4\n";  // the misspelt key is on line 42
  Value doc = ReadYamlText(text, "assets/levels/01/level.yaml");
  ContentError e = Thrown([&] { doc.Get("mover").AllowOnlyKeys({"speedMoveBack", "speedMoveTo"}); });
  EXPECT_EQ(e.Line(), 42);
  EXPECT_EQ(e.Name(), "speedMovBack");
  // rfind with start position 0 can match only at the beginning, so a result of 0 means that the
  // message starts with this text.
  EXPECT_EQ(std::string(e.what()).rfind("assets/levels/01/level.yaml:42: unknown field 'speedMovBack'", 0),
            0u)
      << e.what();
  EXPECT_NE(std::string(e.what()).find("did you mean 'speedMoveBack'"), std::string::npos) << e.what();

  // Allowed keys pass; a non-map is reported at its own line.
  EXPECT_NO_THROW(doc.Get("mover").AllowOnlyKeys({"speedMovBack"}));
  // The value of pad3 is the number 0, not a map.
  EXPECT_EQ(Thrown([&] { doc.Get("pad3").AllowOnlyKeys({"x"}); }).Line(), 3);
}

TEST(YamlReader, WrongTypesAndMissingFieldsNameTheNodeAtItsLine) {
  Value doc = ReadYamlText(kLevel, "level.yaml");
  const Value& chef = doc.Get("objects").List()[0];
  struct Case {
    // The read is kept as a function so that it runs, and throws, inside Thrown and not while the
    // table is being built.
    std::function<void()> read;
    int line;
    std::string name, says;
  };
  const Case cases[] = {
      {[&] { chef.Get("speed").AsInt(); }, 4, "objects[0].speed",
       "'objects[0].speed' should be a whole number"},
      {[&] { chef.Get("name").AsFloat(); }, 3, "objects[0].name", "found the text \"chef\""},
      {[&] { chef.Get("tags").AsString(); }, 5, "objects[0].tags", "should be text, found a list"},
      {[&] { doc.Get("objects").List()[1].Get("weight").AsString(); }, 8, "objects[1].weight",
       "put it in quotes"},
      {[&] { doc.Get("empty").AsBool(); }, 9, "empty", "should be true or false, found nothing"},
      {[&] { doc.Get("note").Map(); }, 10, "note", "should be a map"},
      {[&] { doc.Get("name").List(); }, 1, "name", "should be a list"},
      {[&] { chef.Get("colour"); }, 3, "colour", "missing field 'colour' in 'objects[0]'"},
      {[&] { doc.Get("speed"); }, 1, "speed", "missing field 'speed'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    ContentError e = Thrown(c.read);
    EXPECT_EQ(e.Line(), c.line);
    EXPECT_EQ(e.Name(), c.name);
    EXPECT_EQ(e.File(), "level.yaml");
    EXPECT_NE(e.Message().find(c.says), std::string::npos) << e.what();
  }
  EXPECT_EQ(chef.Get("speed").AsFloat(), 2.5f);
  EXPECT_EQ(doc.Get("objects").List()[1].Get("weight").AsInt(), 3);
  // A number written with a fraction of zero still counts as whole.
  EXPECT_EQ(ReadYamlText("n: 3.0", "f.yaml").Get("n").AsInt(), 3);
  // Find answers a missing key with a null pointer, where Get throws.
  EXPECT_EQ(chef.Find("colour"), nullptr);
  // Three billion is above 2147483647, the largest 32-bit int, and must be refused rather than
  // wrapped.
  EXPECT_THROW(ReadYamlText("n: 3000000000", "big.yaml").Get("n").AsInt(), ContentError);
}

TEST(YamlReader, MalformedDocumentsAreErrorsWithALine) {
  struct Case {
    std::string text;
    int line;
  };
  const Case cases[] = {
      {"a: 1\nb: [1, 2\nc: 3\n", 3},  // unclosed flow list
      {"a: 1\n  b: 2\n", 2},          // bad indentation
      {"a: 1\nb: 2\na: 3\n", 3},      // a repeated key, reported at the repeat
      {"a: 1\n---\nb: 2\n", 3},       // a second document
      {"a: 1\n? [x, y]\n: 2\n", 2},   // a key that is a list
      {"a: !color red\n", 1},         // a tag we do not know
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ContentError e = Thrown([&] { ReadYamlText(c.text, "broken.yaml"); });
    EXPECT_EQ(e.File(), "broken.yaml");
    EXPECT_EQ(e.Line(), c.line) << e.what();
    EXPECT_EQ(std::string(e.what()).rfind("broken.yaml:" + std::to_string(c.line) + ": ", 0), 0u) << e.what();
  }
}

TEST(YamlReader, ReadsFilesAndNamesAMissingOne) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("yaml_reader_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read.
  std::ofstream(dir / "ok.yaml") << "a:\n  - 1\n  - 2\n";
  Value doc = ReadYamlFile(dir / "ok.yaml");
  EXPECT_EQ(doc.Get("a").List()[1].AsInt(), 2);
  EXPECT_EQ(doc.Get("a").List()[1].Where().File(), (dir / "ok.yaml").generic_string());

  ContentError e = Thrown([&] { ReadYamlFile(dir / "nope.yaml"); });
  EXPECT_EQ(e.Name(), (dir / "nope.yaml").generic_string());
  EXPECT_NE(std::string(e.what()).find("not found"), std::string::npos);
  EXPECT_TRUE(ReadYamlText("", "empty.yaml").IsNull());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace eng
