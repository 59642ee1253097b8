/*
 * Holds the one shared random generator, built on demand and dropped on reset.
 */
#include "core/list_extension.hpp"

#include <optional>

#include "core/game_context.hpp"

namespace {
std::optional<std::mt19937>& Generator() {
  static std::optional<std::mt19937> rng;
  return rng;
}
}  // namespace

std::mt19937& ListExtension::Rng() {
  auto& rng = Generator();
  if (!rng) {
    const eng::World* world = GameContext::Find();
    const int64_t ms = world ? world->GetClock().UtcMillis() : 0;
    // The double modulo keeps negative times in range: -1 gives 999. Without a world the seed is
    // 0.
    rng.emplace(uint32_t(((ms % 1000) + 1000) % 1000));
  }
  return *rng;
}

void ListExtension::ResetRng() { Generator().reset(); }
