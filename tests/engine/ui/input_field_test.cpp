/*
 * Types into an input field through the UI, as a keyboard would, and checks the text, the label
 * that shows it, the placeholder and the caret. Focus decides everything: a tap on the box gives
 * it, Enter or a tap elsewhere takes it away, and characters sent without it are dropped. The
 * caret is seen only through the draw commands.
 */
#include "engine/ui/input_field.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "ui_fixture.hpp"

namespace eng {
namespace {

struct InputFieldTest : testing::UiFixture {
  Object& box = Make("LevelJump", {0, 0}, {400, 100});
  InputField& field = box.Add<InputField>();
  Object& shown = Make("Text", box, {0.5f, 0.5f}, {}, {380, 90});
  Object& hint = Make("Placeholder", box, {0.5f, 0.5f}, {}, {380, 90});
  std::vector<std::string> submitted;

  InputFieldTest() {
    box.Add<UiImage>().picture = "panel";
    field.textComponent = &shown.Add<UiText>();
    auto& placeholder = hint.Add<UiText>();
    placeholder.text = "Level";
    field.placeholder = &placeholder;
    field.contentType = InputField::Content::Digits;
    // Reads the text while the event is being raised, so the recorded value shows what a listener
    // sees at the moment of submitting.
    field.onSubmit.AddListener([this](const EventArgs&) { submitted.push_back(field.Text()); });
  }
  // Draws once and counts the solid commands. The box is a picture and the labels are text, so a
  // solid one can only be the caret.
  int Carets() {
    std::vector<UiDrawCommand> drawn;
    ui.Draw(drawn);
    return int(
        std::count_if(drawn.begin(), drawn.end(), [](const auto& c) { return c.kind == UiDrawKind::Solid; }));
  }
};

TEST_F(InputFieldTest, TakesDigitsWhileFocusedAndSubmitsOnEnter) {
  ui.TextInput("7");
  EXPECT_EQ(field.Text(), "") << "no keyboard before a tap";
  Tap(Centre(box));
  EXPECT_TRUE(field.Focused());
  EXPECT_TRUE(ui.WantsTextInput());
  // The filter works on each character, not on the whole input: the 4 and the 2 stay although the
  // letter between them is dropped.
  ui.TextInput("4a2");
  ui.TextInput("é9");
  EXPECT_EQ(field.Text(), "429");
  EXPECT_EQ(shown.Get<UiText>()->text, "429");
  EXPECT_FALSE(hint.ActiveSelf()) << "the placeholder goes once there is text";
  ui.KeyDown(UiKey::Backspace);
  EXPECT_EQ(field.Text(), "42");
  ui.KeyDown(UiKey::Enter);
  EXPECT_EQ(submitted, std::vector<std::string>{"42"});
  EXPECT_FALSE(field.Focused()) << "submitting lets go of the keyboard";
  EXPECT_FALSE(ui.WantsTextInput());
  ui.KeyDown(UiKey::Enter);
  EXPECT_EQ(submitted.size(), 1u);

  // The first three come without focus. After the tap three more meet at most two characters, so
  // at least one of them falls on an empty field.
  for (int i = 0; i < 3; ++i) ui.KeyDown(UiKey::Backspace);
  Tap(Centre(box));
  for (int i = 0; i < 3; ++i) ui.KeyDown(UiKey::Backspace);
  EXPECT_EQ(field.Text(), "");
  EXPECT_TRUE(hint.ActiveSelf());
}

TEST_F(InputFieldTest, LimitsStandardTextByCharactersAndLetsGoOnATapElsewhere) {
  field.contentType = InputField::Content::Standard;
  field.characterLimit = 4;
  Tap(Centre(box));
  ui.TextInput("Né");
  // Two places are left: w and Y take them, and the newline between them uses none up.
  ui.TextInput("w\nYork");
  EXPECT_EQ(field.Text(), "NéwY") << "four characters, newlines dropped";
  ui.KeyDown(UiKey::Backspace);
  ui.KeyDown(UiKey::Backspace);
  EXPECT_EQ(field.Text(), "Né");
  ui.KeyDown(UiKey::Backspace);
  EXPECT_EQ(field.Text(), "N") << "a two-byte character goes whole";
  Tap({5, 5});
  EXPECT_FALSE(field.Focused());
}

TEST_F(InputFieldTest, TheCaretBlinksInRealTime) {
  EXPECT_EQ(Carets(), 0);
  Tap(Centre(box));
  world.GetClock().SetTimeScale(0);
  EXPECT_EQ(Carets(), 1);
  // By 0.6 s the caret is in its dark part, even though game time stands still.
  RunFor(0.6);
  EXPECT_EQ(Carets(), 0);
  ui.TextInput("1");
  EXPECT_EQ(Carets(), 1) << "typing shows it again at once";
  RunFor(1.2);
  EXPECT_EQ(Carets(), 1) << "a period later it is on again";
}

}  // namespace
}  // namespace eng
