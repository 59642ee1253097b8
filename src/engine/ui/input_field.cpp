/*
 * Edits a UTF-8 string at its end and mirrors it into the text and placeholder components. Input
 * passes through Filter before it is stored, and Show follows each change. Focus and Unfocus keep
 * the field's own flag in step with the UI system, and Update advances the blink phase that
 * decides whether DrawCaret draws.
 */
#include "engine/ui/input_field.hpp"

#include <cmath>

#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_metrics.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_text.hpp"

namespace eng {

namespace {

// Continuation bytes in UTF-8 have the form 10xxxxxx, so counting the other bytes counts code
// points.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t CountCharacters(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if (!IsContinuation(c)) ++n;
  return n;
}

}  // namespace

std::string InputField::Filter(std::string_view utf8) const {
  std::string out;
  // The inner min stops the unsigned subtraction from wrapping when the text is already over the
  // limit: limit 5 with 7 characters leaves 0.
  size_t room = characterLimit > 0
                    ? size_t(characterLimit) - std::min(size_t(characterLimit), CountCharacters(text_))
                    : SIZE_MAX;
  for (size_t i = 0; i < utf8.size() && room > 0;) {
    // A lead byte is taken together with its continuation bytes, so the limit cannot split a
    // character.
    size_t len = 1;
    while (i + len < utf8.size() && IsContinuation((unsigned char)utf8[i + len])) ++len;
    const std::string_view ch = utf8.substr(i, len);
    i += len;
    if (ch == "\n" || ch == "\r") continue;
    if (contentType == Content::Digits && !(len == 1 && ch[0] >= '0' && ch[0] <= '9')) continue;
    out += ch;
    --room;
  }
  return out;
}

void InputField::SetText(std::string text) {
  // Filter subtracts the characters in text_ from the limit, so the old text must go first or it
  // would use up the room.
  text_.clear();
  text_ = Filter(text);
  Show();
}

void InputField::Focus() {
  if (focused_ || !interactable || !IsActiveAndEnabled()) return;
  focused_ = true;
  blink_ = 0;
  GetWorld().Get<UiSystem>().SetFocus(this);
}

void InputField::Unfocus() {
  if (!focused_) return;
  // Dropping the flag first makes a call back into Unfocus return at once.
  focused_ = false;
  if (auto* ui = GetWorld().Find<UiSystem>()) ui->ClearFocus(*this);
}

void InputField::Insert(std::string_view utf8) {
  const std::string add = Filter(utf8);
  blink_ = 0;
  if (add.empty()) return;
  text_ += add;
  Show();
  onValueChanged.Invoke(EventArgs{&GetObject()});
}

void InputField::Backspace() {
  blink_ = 0;
  if (text_.empty()) return;
  // Steps back to the lead byte, so a three-byte character such as the euro sign goes as a whole.
  size_t cut = text_.size() - 1;
  while (cut > 0 && IsContinuation((unsigned char)text_[cut])) --cut;
  text_.erase(cut);
  Show();
  onValueChanged.Invoke(EventArgs{&GetObject()});
}

void InputField::Submit() {
  // Focus is released before the receivers run, so one that focuses the field again is not undone
  // here.
  Unfocus();
  onSubmit.Invoke(EventArgs{&GetObject()});
}

void InputField::Show() {
  if (UiText* t = textComponent.get()) t->text = text_;
  if (UiText* p = placeholder.get()) p->GetObject().SetActive(text_.empty());
}

void InputField::OnPointerClick(const UiPointer&) {
  if (interactable && GroupsAllowInteraction(GetObject())) Focus();
}

void InputField::Update(float) {
  if (!focused_) return;
  // The floor of 0.05 keeps the divisor above zero when the period is 0.
  blink_ = std::fmod(blink_ + GetWorld().GetClock().UnscaledDeltaTime(), std::max(0.05f, caretBlinkPeriod));
}

void InputField::OnDisable() { Unfocus(); }

void InputField::DrawCaret(const UiDrawContext& around) const {
  const UiMetrics& metrics = around.metrics;
  const UiText* t = textComponent.get();
  if (!CaretShown() || !t || !t->GetObject().ActiveInHierarchy()) return;
  const Rect r = LocalRectOf(t->GetObject());
  const float size = t->ResolvedFontSize(metrics, {r.w, r.h});
  const Vec2 used = metrics.MeasureText({text_, size, 0, t->lineSpacing, 0});
  float x = r.x;
  // Centred text ends half its width past the middle: 40 units of text in a width of 100 put the
  // caret at r.x + 70.
  if (t->horizontal == HorizontalAlign::Centre) x = r.x + (r.w + used.x) / 2;
  if (t->horizontal == HorizontalAlign::Right) x = r.x + r.w;
  if (t->horizontal == HorizontalAlign::Left) x = r.x + used.x;
  const float h = size * 1.1f;
  const float y = r.y + (r.h - h) / 2;
  UiDrawContext ctx{metrics,
                    ScreenMatrix(t->GetObject()),
                    Rect{x, y, caretWidth, h},
                    around.alpha,
                    around.clip,
                    around.canvasOrder,
                    around.out};
  UiDrawCommand& c = ctx.Add(UiDrawKind::Solid, GetObject(), caretColor);
  const Rect cr{x, y, caretWidth, h};
  const Vec2 corners[4] = {
      {cr.x, cr.y}, {cr.x + cr.w, cr.y}, {cr.x + cr.w, cr.y + cr.h}, {cr.x, cr.y + cr.h}};
  for (int i : {0, 1, 2, 0, 2, 3}) c.triangles.push_back({ctx.toScreen.Apply(corners[i]), {}});
}

}  // namespace eng
