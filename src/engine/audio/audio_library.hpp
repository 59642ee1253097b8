// The game's store of synthesised clips, by recipe name. Requests are synthesised on a worker thread and
// picked up by Poll on the main thread, so a long piece of music never holds up a frame; GetOrLoadNow is the
// blocking way for a sound needed at once.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace eng {

class AudioLibrary {
 public:
  explicit AudioLibrary(std::filesystem::path soundsDir);
  ~AudioLibrary();
  AudioLibrary(const AudioLibrary&) = delete;
  AudioLibrary& operator=(const AudioLibrary&) = delete;

  // Whether a recipe of that name exists (ready, or as a file), without synthesising it.
  bool HasRecipe(std::string_view name) const;

  // Queues synthesis. A name with no recipe file is a ContentError at once; a broken recipe surfaces in Poll.
  void Request(std::string_view name);

  // Main thread: takes in what the worker finished and returns the names that became ready. Rethrows a
  // failed synthesis (ContentError naming file, line and key).
  std::vector<std::string> Poll();

  // The clip if it is ready, else null.
  ClipRef Find(std::string_view name) const;

  // The clip, synthesising it here (or waiting for the worker, if it has started on it) when not ready.
  ClipRef GetOrLoadNow(std::string_view name);

  // Requests not yet taken in by Poll or GetOrLoadNow.
  int Pending() const;

 private:
  struct Shared;
  std::filesystem::path dir_;
  std::shared_ptr<Shared> shared_;
  std::map<std::string, ClipRef, std::less<>> ready_;
};

}  // namespace eng
