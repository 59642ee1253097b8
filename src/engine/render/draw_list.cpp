/*
 * Collects quads and fills in one vector, then sorts it and replays it on a Renderer. Each add
 * stamps the item with its index, which Sort needs as the last tiebreak, so items added after a
 * Sort still get a higher sequence than those before.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>

#include "engine/render/renderer.hpp"

namespace eng {

DrawList::DrawList(std::size_t expectedItems) { items_.reserve(expectedItems); }

// Emptying the vector also restarts the sequence at 0 for the next frame.
void DrawList::Clear() { items_.clear(); }

void DrawList::AddQuad(DrawOrder sort, TextureId texture, const Affine& quad, Color tint, const Clip& clip) {
  DrawItem& item = items_.emplace_back();
  item.kind = DrawKind::Quad;
  item.sort = sort;
  item.sequence = std::uint32_t(items_.size() - 1);
  item.texture = texture;
  item.quad = quad;
  item.tint = tint;
  item.clip = clip;
}

void DrawList::AddFill(DrawOrder sort, Rect rect, Color colour, const Clip& clip) {
  DrawItem& item = items_.emplace_back();
  item.kind = DrawKind::Fill;
  item.sort = sort;
  item.sequence = std::uint32_t(items_.size() - 1);
  item.rect = rect;
  item.tint = colour;
  item.clip = clip;
}

void DrawList::Sort() {
  // The sequence makes the key total, so the in-place sort (which allocates nothing, unlike a stable sort)
  // still gives one answer.
  std::sort(items_.begin(), items_.end(), [](const DrawItem& x, const DrawItem& y) {
    // Layer outranks order: layer 0, order 9 is drawn before layer 1, order 0, and so ends up
    // beneath it.
    if (x.sort.layer != y.sort.layer) return x.sort.layer < y.sort.layer;
    if (x.sort.order != y.sort.order) return x.sort.order < y.sort.order;
    return x.sequence < y.sequence;
  });
}

void DrawList::Submit(Renderer& renderer) {
  Sort();
  for (const DrawItem& item : items_) {
    switch (item.kind) {
      case DrawKind::Quad:
        renderer.DrawQuad(item.texture, item.quad, item.tint, item.clip);
        break;
      case DrawKind::Fill:
        renderer.FillRect(item.rect, item.tint, item.clip);
        break;
    }
  }
}

}  // namespace eng
