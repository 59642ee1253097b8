/*
 * Scrolls by changing the content's anchored position, following a drag, a timed glide or its own
 * momentum. Measure brings view and content into the viewport's space, and Overshoot turns that
 * into the correction that puts the content back within its ends. Update serves one motion per
 * frame: a drag goes before a glide, and a glide before coasting. During a drag OnDrag moves the
 * content, while Update only tracks the speed for the coasting that follows.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

namespace {

// All four corners are transformed, because under rotation any of them can be the extreme one.
Rect BoundingBox(const Affine& m, Rect r) {
  const Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                           m.Apply({r.x + r.w, r.y + r.h})};
  Vec2 lo = corners[0], hi = corners[0];
  for (Vec2 c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// How far past an end the content shows when the pointer has pulled it `over` past: one for one at first,
// then stiffer, never more than half the view.
float Rubber(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result nears k but does not reach it: in a view of 200, a pull of 100 shows 50 and a pull
  // of 300 shows 75.
  const float k = viewSize / 2;
  return over * k / (k + std::abs(over));
}

// A critically damped approach to `target` taking about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  if ((target - current > 0) == (out > target)) {  // never past the target
    out = target;
    velocity = 0;
  }
  return out;
}

float Axis(const Vec2& v, int i) { return i == 0 ? v.x : v.y; }
float& Axis(Vec2& v, int i) { return i == 0 ? v.x : v.y; }

}  // namespace

RectTransform& ScrollRect::View() const {
  if (RectTransform* v = viewport.get()) return *v;
  return *GetObject().Get<RectTransform>();
}

ScrollRect::Bounds ScrollRect::Measure() const {
  const RectTransform& view = View();
  const RectTransform& c = *content;
  const Affine toView = CanvasMatrix(view.GetObject()).Inverse() * CanvasMatrix(c.GetObject());
  return {view.GetRect(), BoundingBox(toView, c.GetRect())};
}

Vec2 ScrollRect::Overshoot(const Bounds& b, Vec2 by) const {
  Vec2 out;
  if (movement == Movement::Unrestricted) return out;
  const Vec2 pivot = content->pivot;
  for (int i = 0; i < 2; ++i) {
    const float vMin = i == 0 ? b.view.x : b.view.y, vSize = i == 0 ? b.view.w : b.view.h;
    float cMin = (i == 0 ? b.content.x : b.content.y) + Axis(by, i);
    float cSize = i == 0 ? b.content.w : b.content.h;
    if (cSize < vSize) {  // short content: treated as view-sized about its pivot
      // Content 50 high in a view of 200 with pivot y 1 has its lower edge taken 150 down, so it
      // counts as in place when its top meets the view's top.
      cMin -= (vSize - cSize) * Axis(pivot, i);
      cSize = vSize;
    }
    if (cMin > vMin)
      Axis(out, i) = vMin - cMin;
    else if (cMin + cSize < vMin + vSize)
      Axis(out, i) = vMin + vSize - (cMin + cSize);
  }
  return out;
}

// The viewport stays put while the content moves, so pointer distances taken in its space are not
// disturbed by the scrolling they cause.
Vec2 ScrollRect::ToViewport(Vec2 screen) const {
  return ScreenMatrix(View().GetObject()).Inverse().Apply(screen);
}

void ScrollRect::MoveContentTo(Vec2 anchored) {
  content->anchoredPosition = anchored;
  content->Replace();
}

Vec2 ScrollRect::NormalizedPosition() const {
  if (!content) return {};
  const Bounds b = Measure();
  const float dx = b.content.w - b.view.w, dy = b.content.h - b.view.h;
  // Leaves 0..1 while the content is pulled past an end, and is 0 on an axis where the content
  // fits.
  return {dx > 0 ? (b.view.x - b.content.x) / dx : 0.f, dy > 0 ? (b.view.y - b.content.y) / dy : 0.f};
}

Vec2 ScrollRect::VisibleShare() const {
  if (!content) return {1, 1};
  const Bounds b = Measure();
  const auto share = [](float view, float whole) { return whole > view ? view / whole : 1.f; };
  return {share(b.view.w, b.content.w), share(b.view.h, b.content.h)};
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
  if (!content) return;
  const Bounds b = Measure();
  Vec2 pos = content->anchoredPosition;
  // The bracket is where the content's left edge must lie: view x 0 and width 200, content width
  // 600 and n 0.5 give -200. Its distance from the present edge is the move.
  if (horizontal && b.content.w > b.view.w)
    pos.x += (b.view.x - n.x * (b.content.w - b.view.w)) - b.content.x;
  if (vertical && b.content.h > b.view.h) pos.y += (b.view.y - n.y * (b.content.h - b.view.h)) - b.content.y;
  velocity_ = {};
  glide_ = false;
  MoveContentTo(pos);
}

void ScrollRect::ScrollIntoView(const RectTransform& item, float seconds, float margin) {
  if (!content) return;
  const RectTransform& view = View();
  const Rect v = view.GetRect();
  const Rect it =
      BoundingBox(CanvasMatrix(view.GetObject()).Inverse() * CanvasMatrix(item.GetObject()), item.GetRect());
  Vec2 by;
  for (int i = 0; i < 2; ++i) {
    if (Axis(Axes(), i) == 0) continue;
    const float vMin = i == 0 ? v.x : v.y, vMax = vMin + (i == 0 ? v.w : v.h);
    const float iMin = (i == 0 ? it.x : it.y) - margin, iMax = (i == 0 ? it.x + it.w : it.y + it.h) + margin;
    if (iMax - iMin > vMax - vMin)  // larger than the view: show its start (left, top)
      Axis(by, i) = i == 0 ? vMin - iMin : vMax - iMax;
    else if (iMax > vMax)
      Axis(by, i) = vMax - iMax;
    else if (iMin < vMin)
      Axis(by, i) = vMin - iMin;
  }
  // Stay within the ends.
  const Bounds b = Measure();
  // An item near the end of the content may ask for more than there is left to scroll, so the move
  // is cut back here.
  if (movement != Movement::Unrestricted) by += Overshoot(b, by);
  const Vec2 target = content->anchoredPosition + by;
  velocity_ = {};
  if (seconds <= 0) {
    glide_ = false;
    MoveContentTo(target);
    return;
  }
  // From here seconds is above zero, which Update needs when it divides by glideLength_.
  glide_ = true;
  glideFrom_ = content->anchoredPosition;
  glideTo_ = target;
  glideTime_ = 0;
  glideLength_ = seconds;
}

void ScrollRect::OnBeginDrag(const UiPointer& p) {
  if (!content) return;
  dragging_ = true;
  glide_ = false;
  velocity_ = {};
  // Starting from the press point and calling OnDrag at once makes the content catch up with the
  // distance the pointer has already moved.
  pointerStart_ = ToViewport(p.pressScreen);
  contentStart_ = content->anchoredPosition;
  previous_ = contentStart_;
  OnDrag(p);
}

void ScrollRect::OnDrag(const UiPointer& p) {
  if (!content || !dragging_) return;
  const Vec2 pointer = ToViewport(p.screen);
  const Vec2 axes = Axes();
  const Vec2 delta = pointer - pointerStart_;
  // Rebuilt from the drag's start each time, so the rubber resistance does not compound. Overshoot
  // takes a move from the content's present place, hence the difference passed to it below.
  Vec2 wanted = contentStart_ + Vec2{delta.x * axes.x, delta.y * axes.y};
  const Bounds b = Measure();
  const Vec2 over = Overshoot(b, wanted - content->anchoredPosition);
  for (int i = 0; i < 2; ++i) {
    const float o = Axis(over, i);
    if (o == 0 || Axis(axes, i) == 0) continue;
    if (movement == Movement::Clamped) Axis(wanted, i) += o;
    // Pulled 100 past an end in a view of 200, o is -100 and its rubber part -50, so 50 of the
    // pull stays visible.
    if (movement == Movement::Elastic) Axis(wanted, i) += o - Rubber(o, i == 0 ? b.view.w : b.view.h);
  }
  MoveContentTo(wanted);
}

void ScrollRect::OnEndDrag(const UiPointer&) { dragging_ = false; }

void ScrollRect::Update(float) {
  if (!content) return;
  const float dt = GetWorld().GetClock().UnscaledDeltaTime();
  if (dt <= 0) return;
  Vec2 pos = content->anchoredPosition;
  if (dragging_) {
    // The speed the finger gives, smoothed over a few frames.
    const Vec2 now = (pos - previous_) / dt;
    // A finger held still before release brings the speed down, so the content is not flung. At dt
    // 0.02 a fifth of the gap is closed.
    velocity_ = Lerp(velocity_, now, std::min(1.f, dt * 10));
    previous_ = pos;
    return;
  }
  if (glide_) {
    glideTime_ += dt;
    const float t = std::min(1.f, glideTime_ / glideLength_);
    // Eases out: halfway through the time, three quarters of the way is covered.
    const float eased = 1 - (1 - t) * (1 - t);
    MoveContentTo(Lerp(glideFrom_, glideTo_, eased));
    if (t >= 1) glide_ = false;
    previous_ = content->anchoredPosition;
    return;
  }
  const Bounds b = Measure();
  const Vec2 over = Overshoot(b, {});
  const Vec2 axes = Axes();
  for (int i = 0; i < 2; ++i) {
    float& v = Axis(velocity_, i);
    if (Axis(axes, i) == 0) {
      v = 0;
      continue;
    }
    const float o = Axis(over, i);
    float& p = Axis(pos, i);
    if (movement == Movement::Elastic && o != 0) {
      const float target = p + o;
      p = SmoothDamp(p, target, v, elasticity, dt);
      if (std::abs(target - p) < 0.01f) {
        p = target;
        v = 0;
      }
    } else if (movement == Movement::Clamped && o != 0) {
      p += o;
      v = 0;
    } else if (inertia) {
      // The power of dt makes the loss independent of the frame rate: at 0.135, a speed of 1000 is
      // 135 after a second.
      v *= std::pow(decelerationRate, dt);
      if (std::abs(v) < 1) v = 0;
      p += v * dt;
    } else {
      v = 0;
    }
  }
  // The bounds were measured before this step, so the step is passed as the offset; this stops a
  // coast that would cross an end within the frame.
  if (movement == Movement::Clamped) pos += Overshoot(b, pos - content->anchoredPosition);
  if (!(pos == content->anchoredPosition)) MoveContentTo(pos);
  previous_ = pos;
}

}  // namespace eng
