// The base of everything drawn in the world (sprites, skeletons, particle systems). It holds what decides
// where its drawing lands in the frame: the sorting layer, the order in that layer, how sprite masks affect
// it, and a tint that multiplies all it draws (a figure's opacity is this tint's alpha). While active and
// enabled it is on the world's list of live renderers, and the scene renderer asks it each frame to add its
// quads.
#pragma once
#include <string_view>

#include "engine/assets/type_registry.hpp"
#include "engine/draw/mask_interaction.hpp"
#include "engine/draw/sorting_layers.hpp"
#include "engine/math/vec.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/scene/component.hpp"

namespace eng {

class DrawContext;
class DrawRegistry;


class RendererComponent : public Component {
 public:
  RendererComponent() = default;
  ~RendererComponent() override;

  SortingLayer sortingLayer;                                // content: layer
  int orderInLayer = 0;                                     // content: order
  MaskInteraction maskInteraction = MaskInteraction::None;  // content: mask
  Color tint;  // content: tint; multiplies every colour this renderer draws

  // Looks the name up in the world's SortingLayers; throws ContentError when there is no such layer.
  void SetSortingLayer(std::string_view name);
  DrawOrder Order() const { return {sortingLayer.index, orderInLayer}; }
  float Opacity() const { return tint.a; }
  void SetOpacity(float alpha) { tint.a = alpha; }

  // Adds this frame's quads (through ctx.AddQuad, which applies the order, tint and masks).
  virtual void Collect(DrawContext& ctx) = 0;

 protected:
  // Derived renderers hook here: OnEnable and OnDisable keep the list of live renderers and are closed.
  virtual void OnRendererEnable() {}
  virtual void OnRendererDisable() {}

 private:
  void OnEnable() final;
  void OnDisable() final;
  friend class DrawRegistry;
  DrawRegistry* registry_ = nullptr;  // set while listed
  std::uint64_t serial_ = 0;          // order of first listing: ties in layer and order draw in this order
};

// Registers the base's content type ("Renderer": layer, order, mask, tint) once; safe to call from any static
// initialiser, whatever order the units start in.
void RegisterRendererBase();

// Registers a renderer type: RegisterComponent with the base's fields inherited.
//   static const bool registered = eng::RegisterRenderer<SkeletonRenderer>("SkeletonRenderer", [](auto& t)
//   {...});
template <class T, class F>
bool RegisterRenderer(std::string name, F&& describe) {
  static_assert(std::is_base_of_v<RendererComponent, T>);
  RegisterRendererBase();
  return RegisterComponent<T>(std::move(name), [&](auto& t) {
    t.template Base<RendererComponent>();
    describe(t);
  });
}

}  // namespace eng
