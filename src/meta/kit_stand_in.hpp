// Stands in for the few puzzle-kit and sound calls the level flow makes (a figure shown or hidden after a
// delay, the hint hand, the level's interaction switch, stopping the one-shot sounds) until the kit and the
// audio manager land; those then replace this header.
#pragma once
#include <functional>
#include <string>

#include "engine/log/trace.hpp"
#include "engine/math/vec.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"

class Character : public eng::Component {
 public:
  // Shows or hides the figure's object after `timeDelay` seconds of game time (0: within the call).
  void SetActive(float timeDelay) { Switch(true, timeDelay); }
  void SetInActive(float timeDelay) { Switch(false, timeDelay); }

 private:
  void Switch(bool on, float timeDelay) {
    if (timeDelay <= 0) {
      GetObject().SetActive(on);
      return;
    }
    const eng::Handle<eng::Object> self(GetObject());
    GetWorld().Get<eng::TweenSystem>().Sequence().AppendInterval(timeDelay).AppendCallback([self, on] {
      if (self) self->SetActive(on);
    });
  }
};

class HintControll : public eng::Component {
 public:
  bool isIgnoreShowHint = false;
  void ShowHintSpriteRenderer(eng::Object& prop, eng::Object& target) { Shown("drag", prop.Name(), target); }
  void ShowHintSkeleton(eng::Object& figure, eng::Object& target) { Shown("drag", figure.Name(), target); }
  void ShowHintClick(eng::Object& target) { Shown("tap", "", target); }
  void StopHint() { showing_ = false; }
  bool Showing() const { return showing_; }
  const std::string& LastHint() const { return last_; }

 private:
  void Shown(const char* how, const std::string& what, eng::Object& target) {
    showing_ = true;
    last_ = std::string(how) + (what.empty() ? "" : " " + what) + " -> " + target.Name();
  }
  bool showing_ = false;
  std::string last_;
};

class ControllInteractiveInGame : public eng::Component {
 public:
  bool isActivePickInteractiveAndDrop = true;
  void UpdateStateDropBoxAndPickInteractive(bool isActive) { isActivePickInteractiveAndDrop = isActive; }
};

enum class SoundKind { Sound, Music };
struct AudioManager {
  static void Stop(SoundKind kind) {
    eng::Trace::Emit("sound", kind == SoundKind::Sound ? "StopSound" : "StopMusic");
  }
};
