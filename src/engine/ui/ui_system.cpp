/*
 * Lays out, draws and hit-tests the active canvases, and passes pointer and key input to the
 * components on them. Drawing and hit-testing share one tree walk, Visit, which carries matrix,
 * alpha, clip and masks downwards, so what is hit agrees with what is seen. Both run the layout
 * first. A press is remembered per pointer id from PointerDown to PointerUp and ends as a click or
 * a drag. Handlers may change the scene or call back in, so objects are held by handle and looked
 * up again after calls.
 */
#include "engine/ui/ui_system.hpp"

#include <cmath>

#include <algorithm>

#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image_mesh.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/raycast_blocker.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_graphic.hpp"
#include "engine/ui/ui_metrics.hpp"

namespace eng {

namespace {

template <class T>
T* Enabled(const Object& o) {
  // Tests the component's own state and not whether its object is active; LayOut and Visit check
  // that before they call.
  for (const auto& c : o.Components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->Alive() && c->Enabled()) return t;
  return nullptr;
}

// All four corners are needed because the matrix may rotate or flip. The result is the upright box
// around them, larger than the shape itself when that is turned.
Rect ScreenBox(const Affine& m, Rect r) {
  const Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                     m.Apply({r.x + r.w, r.y + r.h})};
  Vec2 lo = c[0], hi = c[0];
  for (Vec2 p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Rectangles that do not meet give a size of zero, not a negative one: spans 0..10 and 20..30 give
// x0 = 20, x1 = 10 and so width 0.
Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The handlers of type H on the nearest object at or above `from`, up to its canvas.
template <class H>
Object* NearestWith(Object* from) {
  for (Object* o = from; o; o = o->Parent()) {
    for (const auto& c : o->Components())
      if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return o;
    // Tested after the object's components, so handlers on the canvas object itself still count,
    // but nothing above it does.
    if (o->Get<Canvas>()) break;
  }
  return nullptr;
}

template <class H, class F>
void EachHandler(Object* o, F&& call) {
  if (!o) return;
  // The targets are gathered as handles before any is called. A handler may add, remove or destroy
  // components, which would upset a loop over the live list; one that has gone by its turn is
  // skipped.
  std::vector<Handle<Component>> targets;
  for (const auto& c : o->Components())
    if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) targets.emplace_back(c.get());
  for (auto& t : targets)
    if (Component* c = t.get()) call(*dynamic_cast<H*>(c));
}

bool IsAtOrBelow(const Object* o, const Object* top) {
  for (; o; o = o->Parent())
    if (o == top) return true;
  return false;
}

}  // namespace

void UiSystem::Register(Canvas& canvas) { canvases_.emplace_back(&canvas); }

std::vector<Canvas*> UiSystem::SortedCanvases() {
  std::erase_if(canvases_, [](const Handle<Canvas>& c) { return !c; });
  std::vector<Canvas*> out;
  for (auto& c : canvases_)
    if (c->IsActiveAndEnabled()) out.push_back(c.get());
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

void UiSystem::UpdateLayout() {
  for (Canvas* c : SortedCanvases()) {
    c->Fit(screen_);
    LayOut(c->GetObject());
  }
}

void UiSystem::LayOut(Object& parent) {
  const Rect parentRect = LocalRectOf(parent);
  for (const auto& child : parent.Children()) {
    Object& ch = *child;
    // A nested canvas is left to its own turn in SortedCanvases; going into it here would lay it
    // out twice.
    if (!ch.ActiveInHierarchy() || ch.Get<Canvas>()) continue;
    if (auto* rt = ch.Get<RectTransform>()) {
      rt->Place(parentRect);
      if (const auto* fit = Enabled<ContentSizeFitter>(ch)) {
        const Vec2 wish = PreferredSizeOf(ch, metrics_);
        // The anchors already give this much, so sizeDelta has to supply the difference. With a
        // parent 800 wide, anchors at 0.25 and 0.75 and a wish of 500, the stretch is 400 and
        // sizeDelta.x becomes 100. The second Place then applies it.
        const Vec2 stretch{parentRect.w * (rt->anchorMax.x - rt->anchorMin.x),
                           parentRect.h * (rt->anchorMax.y - rt->anchorMin.y)};
        if (fit->horizontalFit == ContentSizeFitter::Fit::Preferred) rt->sizeDelta.x = wish.x - stretch.x;
        if (fit->verticalFit == ContentSizeFitter::Fit::Preferred) rt->sizeDelta.y = wish.y - stretch.y;
        rt->Place(parentRect);
      }
      // Runs once this rectangle is final and before the descent, so the children are arranged
      // before their own children are laid out.
      if (auto* group = Enabled<LayoutGroup>(ch)) group->Arrange(*rt, metrics_);
    }
    LayOut(ch);
  }
}

// The walk is taken by value, so what an object changes reaches its descendants and not its
// siblings. Draw passes no hits list and Hits no draw list; the branches for the missing one are
// skipped.
void UiSystem::Visit(Object& o, Walk walk, std::vector<UiDrawCommand>* draw, std::vector<Hit>* hits) {
  if (!o.ActiveInHierarchy()) return;
  if (const auto* g = Enabled<CanvasGroup>(o)) {
    walk.alpha *= g->alpha;
    walk.blocks = walk.blocks && g->blocksRaycasts;
  }
  const bool isRoot = o.Get<Canvas>() != nullptr;
  const Affine m = isRoot ? walk.toScreen * CanvasMatrix(o) : walk.toScreen * o.LocalMatrix();
  Affine toScreen = m;
  if (!isRoot)
    if (const auto* rt = o.Get<RectTransform>(); rt && rt->PressScale() != 1)
      toScreen = m * Affine::TRS({}, 0, {rt->PressScale(), rt->PressScale()});
  const Rect rect = LocalRectOf(o);

  for (const auto& comp : o.Components()) {
    if (!comp->Alive() || !comp->Enabled()) continue;
    if (auto* g = dynamic_cast<const UiGraphic*>(comp.get())) {
      if (draw && walk.alpha > 0) {
        UiDrawContext ctx{metrics_, toScreen, rect, walk.alpha, walk.clip, walk.canvasOrder, *draw};
        g->Draw(ctx);
      }
      // An element shrunk to nothing (a banner scaled to 0 between showings) covers no pixel.
      const bool flat = std::abs(toScreen.a * toScreen.d - toScreen.b * toScreen.c) < 1e-6f;
      // Besides covering no pixel, a flat matrix has no usable inverse, which the hit needs. A
      // scale of 0.0005 both ways gives 2.5e-7 and counts as flat.
      if (hits && walk.blocks && g->raycastTarget && !flat)
        hits->push_back({&o, toScreen.Inverse(), rect, false, walk.masks});
    } else if (auto* b = dynamic_cast<const RaycastBlocker*>(comp.get())) {
      if (draw && b->color.a * walk.alpha > 0) {
        const Rect screenRect{0, 0, screen_.x, screen_.y};
        // The blocker covers the screen wherever its object stands, so it gets a rectangle in
        // screen pixels and no clip from the masks above.
        UiDrawContext ctx{metrics_, {}, screenRect, walk.alpha, std::nullopt, walk.canvasOrder, *draw};
        UiDrawCommand& c = ctx.Add(UiDrawKind::Solid, o, b->color);
        for (const UiVertex& v : RectangleMesh(screenRect)) c.triangles.push_back(v);
      }
      // Not tied to the alpha, so a fully transparent blocker still stops the pointer. The empty
      // matrix and rectangle are not read, as Raycast returns on fullScreen first.
      if (hits && walk.blocks) hits->push_back({&o, {}, {}, true, {}});
    } else if (auto* d = dynamic_cast<const UiDrawable*>(comp.get())) {
      if (draw && walk.alpha > 0) {
        UiDrawContext ctx{metrics_, toScreen, rect, walk.alpha, walk.clip, walk.canvasOrder, *draw};
        d->DrawUi(ctx);
      }
    } else if (auto* f = dynamic_cast<const InputField*>(comp.get())) {
      if (draw && walk.alpha > 0)
        f->DrawCaret({metrics_, toScreen, rect, walk.alpha, walk.clip, walk.canvasOrder, *draw});
    }
  }

  // Comes after the object's own components, so the mask cuts its children and not itself. Drawing
  // is clipped to the upright screen box, while the mask entry keeps the true rectangle for
  // hit-testing, which matters when it is rotated.
  if (Enabled<RectMask>(o)) {
    const Rect box = ScreenBox(toScreen, rect);
    walk.clip = walk.clip ? Intersect(*walk.clip, box) : box;
    walk.masks.push_back({toScreen.Inverse(), rect});
  }
  walk.toScreen = toScreen;
  for (const auto& child : o.Children())
    if (!child->Get<Canvas>()) Visit(*child, walk, draw, hits);
}

std::vector<UiSystem::Hit> UiSystem::Hits() {
  UpdateLayout();
  std::vector<Hit> hits;
  for (Canvas* c : SortedCanvases()) {
    Walk walk;
    walk.toScreen = c->CanvasToScreen();
    walk.canvasOrder = c->sortOrder;
    Visit(c->GetObject(), walk, nullptr, &hits);
  }
  return hits;
}

Object* UiSystem::Raycast(Vec2 px) {
  const auto hits = Hits();
  // Hits are in drawing order, so going backwards finds the topmost first.
  for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
    if (it->fullScreen) return it->object;
    // The point is taken into the element's own space, so rotated and scaled elements are tested
    // by their true rectangle.
    if (!it->rect.Contains(it->screenToLocal.Apply(px))) continue;
    const bool masked = std::any_of(it->masks.begin(), it->masks.end(), [&](const Mask& m) {
      return !m.rect.Contains(m.screenToLocal.Apply(px));
    });
    if (!masked) return it->object;
  }
  return nullptr;
}

bool UiSystem::WantsPointer(Vec2 px) { return Raycast(px) != nullptr; }

bool UiSystem::Captures(int pointer) const {
  return std::any_of(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == pointer; });
}

bool UiSystem::WantsTextInput() const { return focused_ && focused_->Focused(); }

std::optional<Rect> UiSystem::ScreenRectOf(const Object& object) {
  UpdateLayout();
  return LaidOutScreenRectOf(object);
}

std::optional<Rect> UiSystem::LaidOutScreenRectOf(const Object& object) const {
  if (!object.ActiveInHierarchy()) return std::nullopt;
  for (const Object* p = &object; p; p = p->Parent())
    if (const auto* c = p->Get<Canvas>(); c && c->IsActiveAndEnabled())
      return ScreenBox(ScreenMatrix(object), LocalRectOf(object));
  return std::nullopt;
}

void UiSystem::SetFocus(InputField* field) {
  InputField* old = focused_.get();
  // Set before the old field is told, so that if Unfocus leads to ClearFocus, the comparison there
  // fails and the new focus stays.
  focused_ = field;
  if (old && old != field) old->Unfocus();
}

void UiSystem::ClearFocus(InputField& field) {
  if (focused_.get() == &field) focused_.reset();
}

UiSystem::Pointer* UiSystem::Find(int id) {
  for (auto& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

void UiSystem::PointerDown(int id, Vec2 px) {
  if (Find(id)) PointerUp(id, px);  // a lost release: end the old press first
  Object* hit = Raycast(px);
  Object* pressed = hit ? NearestWith<UiPressHandler>(hit) : nullptr;
  // Pressing the focused field again keeps its focus; pressing anything else, or empty space, ends
  // it.
  if (InputField* f = focused_.get(); f && (!pressed || &f->GetObject() != pressed)) f->Unfocus();
  if (!hit) return;
  // Press and drag targets are sought separately from the hit, so with a button inside a scrolling
  // area the button can take the press and the area the drag.
  Pointer p{id, px, px, Handle<Object>(pressed), Handle<Object>(NearestWith<UiDragHandler>(hit)), false};
  pointers_.push_back(p);
  EachHandler<UiPressHandler>(pressed, [&](UiPressHandler& h) { h.OnPointerDown({id, px, px}); });
}

void UiSystem::PointerMove(int id, Vec2 px) {
  Pointer* p = Find(id);
  if (!p) return;
  p->last = px;
  const UiPointer info{id, px, p->press};
  if (!p->dragging && p->dragged && (px - p->press).Length() > DragThreshold()) {
    p->dragging = true;
    Object* pressed = p->pressed.get();
    // Once a drag starts the press is over: its handlers get their release now, and with the
    // handle cleared no click can follow.
    p->pressed.reset();
    EachHandler<UiPressHandler>(pressed, [&](UiPressHandler& h) { h.OnPointerUp(info); });
    // The release handlers may have changed pointers_, leaving p dangling, so it is looked up
    // again.
    if ((p = Find(id)) == nullptr) return;
    EachHandler<UiDragHandler>(p->dragged.get(), [&](UiDragHandler& h) { h.OnBeginDrag(info); });
    return;
  }
  if (p->dragging) EachHandler<UiDragHandler>(p->dragged.get(), [&](UiDragHandler& h) { h.OnDrag(info); });
}

void UiSystem::PointerUp(int id, Vec2 px) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == id; });
  if (it == pointers_.end()) return;
  // Copied and erased before any handler runs, so code called from one already sees this pointer
  // as released.
  const Pointer p = *it;
  pointers_.erase(it);
  const UiPointer info{id, px, p.press};
  if (p.dragging) {
    EachHandler<UiDragHandler>(p.dragged.get(), [&](UiDragHandler& h) { h.OnEndDrag(info); });
    return;
  }
  Object* pressed = p.pressed.get();
  if (!pressed) return;
  EachHandler<UiPressHandler>(pressed, [&](UiPressHandler& h) { h.OnPointerUp(info); });
  // The release handler may have destroyed the object, in which case the handle is empty and there
  // is no click.
  if (!p.pressed) return;
  // Sliding off and letting go elsewhere cancels the click. A release over a child, such as a
  // button's label, still counts.
  if (IsAtOrBelow(Raycast(px), p.pressed.get()))
    EachHandler<UiPressHandler>(p.pressed.get(), [&](UiPressHandler& h) { h.OnPointerClick(info); });
}

void UiSystem::TextInput(std::string_view utf8) {
  if (InputField* f = focused_.get()) f->Insert(utf8);
}

void UiSystem::KeyDown(UiKey key) {
  InputField* f = focused_.get();
  if (!f) return;
  switch (key) {
    case UiKey::Backspace:
      f->Backspace();
      break;
    case UiKey::Enter:
      f->Submit();
      break;
    case UiKey::Escape:
      f->Unfocus();
      break;
  }
}

void UiSystem::Draw(std::vector<UiDrawCommand>& out) {
  out.clear();
  // Must precede the walk, which reads the rectangles and does not place them.
  UpdateLayout();
  for (Canvas* c : SortedCanvases()) {
    Walk walk;
    walk.toScreen = c->CanvasToScreen();
    walk.canvasOrder = c->sortOrder;
    Visit(c->GetObject(), walk, &out, nullptr);
  }
}

}  // namespace eng
