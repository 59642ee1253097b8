// soundlab: renders sound recipes to WAV files and prints their levels, to check a recipe by ear and eye
// (waveform and spectrogram) while writing it.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "engine/audio/sound_recipes.hpp"
#include "engine/audio/wav_file.hpp"

namespace {

// The jump from the last sample to the first, against the largest jump inside the clip.
std::pair<double, double> SeamJumps(const eng::AudioClip& clip) {
  // Samples are interleaved in stereo: frame i of channel c sits at 2 * i + c, so neighbours
  // within a channel are two apart.
  const auto s = clip.Samples();
  const std::size_t n = clip.Frames();
  double inside = 0, seam = 0;
  for (int c = 0; c < 2; ++c) {
    // Starts at 1 because each step looks back one frame. A channel running 0, 0.3, 0.1 has steps
    // 0.3 and 0.2 and a seam of 0.1; the larger channel wins for both results.
    for (std::size_t i = 1; i < n; ++i)
      inside = std::max(inside, double(std::fabs(s[2 * i + c] - s[2 * i - 2 + c])));
    seam = std::max(seam, double(std::fabs(s[c] - s[2 * (n - 1) + c])));
  }
  return {seam, inside};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Render sound recipes to WAV and print peak, RMS and length"};
  std::vector<std::string> names;
  std::string dir = "assets/sounds";
  std::string out = ".";
  bool all = false;
  app.add_option("names", names, "recipe names (file names without .yaml)");
  app.add_option("--dir", dir, "folder of recipes")->capture_default_str();
  app.add_option("--out", out, "folder for the WAV files")->capture_default_str();
  app.add_flag("--all", all, "render every recipe in the folder");
  CLI11_PARSE(app, argc, argv);

  if (all)
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.path().extension() == ".yaml") names.push_back(entry.path().stem().string());
  // Directory iteration has no defined order, so sorting keeps the table the same from run to run.
  std::sort(names.begin(), names.end());
  // Also reached when --all finds no .yaml file in the folder.
  if (names.empty()) {
    std::cerr << "soundlab: name a recipe, or give --all\n";
    return 2;
  }
  std::filesystem::create_directories(out);
  int failures = 0;
  fmt::print("{:<28} {:>7} {:>8} {:>8} {:>8} {:>8}  {}\n", "sound", "seconds", "peak dB", "rms dB", "loud dB",
             "ms", "loop seam / largest step");
  for (const std::string& name : names) {
    // Caught per recipe, so one that fails is reported and counted while the rest still render.
    try {
      // The clock covers synthesis only, not writing the WAV or measuring it.
      const auto start = std::chrono::steady_clock::now();
      const eng::AudioClip clip = eng::SynthesizeSound(dir, name);
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      eng::WriteWav(std::filesystem::path(out) / (name + ".wav"), clip);
      const eng::ClipLevels lv = eng::MeasureLevels(clip.Samples());
      std::string seam;
      // Only a looping clip plays its end into its start; others leave the column blank. A seam
      // well above the largest step suggests an audible click.
      if (clip.Loops()) {
        const auto [jump, inside] = SeamJumps(clip);
        seam = fmt::format("{:.4f} / {:.4f}", jump, inside);
      }
      fmt::print("{:<28} {:>7.2f} {:>8.2f} {:>8.2f} {:>8.2f} {:>8.1f}  {}\n", name, clip.Seconds(), lv.peakDb,
                 lv.rmsDb, lv.loudDb, ms, seam);
    } catch (const std::exception& e) {
      std::cerr << e.what() << "\n";
      ++failures;
    }
  }
  // 1 means at least one recipe failed, as distinct from 2 for nothing to render.
  return failures == 0 ? 0 : 1;
}
