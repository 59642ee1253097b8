#include "engine/draw/renderer_component.hpp"

#include "engine/draw/draw_registry.hpp"
#include "engine/scene/world.hpp"

namespace eng {

// The base is abstract, so it is registered by hand: it has fields and a cast (for references such as a
// level's list of renderers) but nothing can add a bare renderer to an object.
void RegisterRendererBase() {
  static const bool once = [] {
    EnumNames<MaskInteraction>::Set({{"None", MaskInteraction::None},
                                     {"VisibleInsideMask", MaskInteraction::VisibleInsideMask},
                                     {"VisibleOutsideMask", MaskInteraction::VisibleOutsideMask}});
    TypeInfo& info = TypeRegistry::Instance().Add("Renderer");
    info.cast = [](Component& c) -> void* { return dynamic_cast<RendererComponent*>(&c); };
    TypeOf<RendererComponent>::info = &info;
    TypeBuilder<RendererComponent> t(info);
    t.Field("layer", &RendererComponent::sortingLayer);
    t.Field("order", &RendererComponent::orderInLayer);
    t.Field("mask", &RendererComponent::maskInteraction);
    t.Field("tint", &RendererComponent::tint);
    return true;
  }();
  (void)once;
}

namespace {
const bool registered = (RegisterRendererBase(), true);
}  // namespace

RendererComponent::~RendererComponent() {
  if (registry_) registry_->Remove(*this);
}

void RendererComponent::SetSortingLayer(std::string_view name) {
  sortingLayer = GetWorld().Service<SortingLayers>().Find(name);
}

void RendererComponent::OnEnable() {
  DrawRegistry::Of(GetWorld()).Add(*this);
  OnRendererEnable();
}

void RendererComponent::OnDisable() {
  OnRendererDisable();
  if (registry_) registry_->Remove(*this);
}

}  // namespace eng
