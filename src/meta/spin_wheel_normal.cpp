/*
 * Plugs the normal table, a plain random roll and an immediate spin into the shared wheel; a press
 * is ignored once spun_ is set.
 */
#include "meta/spin_wheel_normal.hpp"

#include "core/audio_manager.hpp"
#include "core/game_manager.hpp"
#include "core/list_extension.hpp"
#include "engine/assets/type_registry.hpp"

namespace {
const bool registered = eng::RegisterComponent<SpinWheelNormal>("SpinWheelNormal", [](auto& t) {
  DescribeWheelFields(t);
  t.Operation("CallShowed", &SpinWheel::CallShowed);
});
}  // namespace

const SpinData& SpinWheelNormal::Table() const {
  auto& spins = Morvane::Dev::Manager().spinDatas;
  // SpinWheel::Start reads the table first, so an unset spinDatas fails there and not in the
  // middle of a spin.
  if (!spins) throw std::logic_error("GameManager: spinDatas is not set");
  return spins->normalSpin;
}

int SpinWheelNormal::Roll() { return ListExtension::Draw(100); }

void SpinWheelNormal::OnSpinPressed() {
  if (spun_ || isSpinning) return;
  if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(audio->Clips().clickButtonAudioClip, 1, 0);
  SpinNow();
}
