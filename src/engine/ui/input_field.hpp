// A one-line text entry: a tap gives it the keyboard, typed text arrives from the app (the window's text
// input events, handed to the UI system), Backspace takes the last character, Enter submits and lets go. The
// text shows in its Text child (a placeholder while empty) with a blinking caret after it. A digits field
// takes only 0-9 (the level jump).
#pragma once
#include <string>
#include <string_view>

#include "engine/assets/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/ui_graphic.hpp"

namespace eng {

class UiText;

class InputField : public Component, public UiPressHandler {
 public:
  enum class Content { Standard, Digits };
  Handle<UiText> textComponent;
  Handle<UiText> placeholder;
  Content contentType = Content::Standard;
  int characterLimit = 0;  // 0: no limit (counted in characters, not bytes)
  bool interactable = true;
  float caretBlinkPeriod = 1.0f;  // seconds for one on-off cycle
  float caretWidth = 4;
  Color caretColor{0.169f, 0.129f, 0.208f, 1};
  Event onValueChanged;
  Event onSubmit;  // receivers read Text()

  InputField() { WantUpdate(); }

  const std::string& Text() const { return text_; }
  void SetText(std::string text);  // as typed: filtered and cut to the limit; fires no event
  bool Focused() const { return focused_; }
  void Focus();
  void Unfocus();

  // From the UI system while focused.
  void Insert(std::string_view utf8);
  void Backspace();
  void Submit();

  bool CaretShown() const { return focused_ && blink_ < caretBlinkPeriod / 2; }
  // The caret after the text, under the alpha and clip of the field.
  void DrawCaret(const UiDrawContext& around) const;

  void OnPointerClick(const UiPointer&) override;

 protected:
  void Start() override { Show(); }
  void Update(float) override;
  void OnDisable() override;

 private:
  std::string Filter(std::string_view utf8) const;
  void Show();

  std::string text_;
  bool focused_ = false;
  float blink_ = 0;
};

}  // namespace eng
