// Stand-in for the decor screen until its own unit lands: it keeps the contract other screens call, and no more.
#include "engine/assets/type_registry.hpp"
#include "meta/decor_ui.hpp"

namespace {
const bool registered = [] {
  eng::RegisterComponent<DecorUI>("DecorUI", [](auto& t) { t.template Base<UIBase>(); });
  return true;
}();
}  // namespace
