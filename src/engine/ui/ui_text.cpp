/*
 * Fits text to its box and turns it into one draw command. Draw passes the rectangle's width and
 * height to ResolvedFontSize, which returns the set size or, with auto-size on, a fitted one kept
 * in fitted_. PreferredSize has no box to fit, so it measures at the ceiling size.
 */
#include "engine/ui/ui_text.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/text_fit.hpp"
#include "engine/ui/ui_metrics.hpp"

namespace eng {

float UiText::ResolvedFontSize(const UiMetrics& metrics, Vec2 box) const {
  if (!autoSize) return fontSize;
  const auto& f = fitted_;
  if (f && f->text == text && f->box == box && f->minSize == minSize && f->maxSize == maxSize &&
      f->lineSpacing == lineSpacing && f->outlineWidth == outlineWidth && f->wrap == wrap)
    return f->size;
  const float size = FitFontSize({text, box, minSize, maxSize, wrap, lineSpacing, outlineWidth}, metrics);
  fitted_ = Fitted{text, box, minSize, maxSize, lineSpacing, outlineWidth, wrap, size};
  return size;
}

void UiText::Draw(UiDrawContext& ctx) const {
  if (text.empty()) return;
  const float size = ResolvedFontSize(ctx.metrics, {ctx.rect.w, ctx.rect.h});
  UiDrawCommand& c = ctx.Add(UiDrawKind::Text, GetObject(), color);
  c.text = text;
  c.look.fontSize = size;
  // The outline is given for the set size; it shrinks in step with auto-sized text.
  const float base = autoSize ? maxSize : fontSize;
  // With maxSize 72, a fitted size of 36 and outlineWidth 6, the outline is 3 wide; a base of 0
  // gives no outline instead of a division by zero.
  c.look.outlineWidth = base > 0 ? outlineWidth * size / base : 0;
  c.look.outline = outline;  // the command's tint carries the groups' alpha for the whole block
  c.look.horizontal = horizontal;
  c.look.vertical = vertical;
  c.look.lineSpacing = lineSpacing;
  c.look.wrap = wrap;
}

std::optional<Vec2> UiText::PreferredSize(const UiMetrics& metrics) const {
  return metrics.MeasureText({text, autoSize ? maxSize : fontSize, 0, lineSpacing, outlineWidth});
}

}  // namespace eng
