// A sound as content names it: a slot of a sound catalogue and the recipe that fills it. The slot's name is
// fixed by the code that declares it, so an unfilled slot can still say which one it is; the recipe comes
// from a data file (`tucGianAudioClip: tucGianAudioClip`), and a recipe that does not exist fails at the line
// that names it. The clip itself is synthesised by the AudioLibrary when it is first resolved.
#pragma once
#include <string>

#include "engine/assets/codec.hpp"
#include "engine/audio/audio_clip.hpp"

namespace eng {

class AudioLibrary;

class AudioClipRef {
 public:
  AudioClipRef() = default;
  // An unfilled slot.
  explicit AudioClipRef(std::string slot) : slot_(std::move(slot)) {}
  // A filled one, for code that picks a sound itself; the recipe is checked when it is resolved.
  AudioClipRef(std::string slot, std::string recipe) : slot_(std::move(slot)), recipe_(std::move(recipe)) {}

  const std::string& Slot() const { return slot_; }
  const std::string& Recipe() const { return recipe_; }
  // No recipe yet: playing it plays nothing.
  bool empty() const { return recipe_.empty(); }

  // The clip, synthesised now when the library has not made it yet; null for an empty slot.
  ClipRef Resolve(AudioLibrary& library) const;
  // Asks the library to make the clip in the background, so that the first play does not wait for it.
  void Preload(AudioLibrary& library) const;

  // Two references sound the same when they name the same recipe.
  bool SameSound(const AudioClipRef& other) const { return !empty() && recipe_ == other.recipe_; }

 private:
  template <class, class>
  friend struct Codec;
  std::string slot_;
  std::string recipe_;
};

// Reads the recipe name into a slot, keeping the slot's own name; checks the recipe against the world's
// AudioLibrary.
template <>
struct Codec<AudioClipRef> {
  static void Read(const Value& v, AudioClipRef& out, BuildContext& ctx);
};

}  // namespace eng
