// Prints the peak and gated RMS of every game clip against its category's window, and optionally
// writes each clip as a WAV file for listening:  clip-stats [--wav DIR]
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/audio/synth/Level.h"
#include "engine/audio/synth/Synthesize.h"

namespace {

using namespace dh::audio;

const char* categoryName(synth::Category c) {
  switch (c) {
    case synth::Category::Music: return "music";
    case synth::Category::Stinger: return "stinger";
    case synth::Category::Effect: break;
  }
  return "effect";
}

// Writes a 44-byte header and then the samples as 16-bit mono PCM. Samples are expected within -1
// to 1, so that 0.5 becomes 16383 and full scale 32767.
void writeWav(const std::string& path, const Clip& clip) {
  std::ofstream out(path, std::ios::binary);
  // The bytes go out in the machine's own order, which matches WAV's little-endian fields on a
  // little-endian host.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const auto bytes = std::uint32_t(clip.samples.size() * 2);
  // clang-format off
  out.write("RIFF", 4); u32(36 + bytes); out.write("WAVEfmt ", 8);
  // In order: format chunk size, PCM, one channel, sample rate, bytes per second, bytes per frame
  // and bits per sample. A change to stereo or another depth has to alter the last four together
  // with the data size.
  u32(16); u16(1); u16(1); u32(std::uint32_t(clip.sampleRate)); u32(std::uint32_t(clip.sampleRate) * 2); u16(2); u16(16);
  out.write("data", 4); u32(bytes);
  // clang-format on
  for (float s : clip.samples) u16(std::uint16_t(std::int16_t(s * 32767.0f)));
}

}  // namespace

int main(int argc, char** argv) {
  // Any other arguments leave this empty, and the tool then just prints the table.
  const std::string wavDir = argc == 3 && std::string(argv[1]) == "--wav" ? argv[2] : "";
  int outside = 0;
  std::printf("%-18s %-8s %7s %8s %8s %10s  %s\n", "clip", "kind", "seconds", "peak dB", "rms dB", "make ms", "window");
  for (const synth::Recipe& recipe : synth::gameRecipes()) {
    const auto start = std::chrono::steady_clock::now();
    const Clip clip = synth::synthesize(recipe);
    // Read before the level is measured, so the time covers synthesis alone.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const synth::Level level = synth::measureLevel(clip.samples, clip.sampleRate);
    const synth::LoudnessWindow window = synth::loudnessWindow(recipe.category);
    // The peak has only an upper limit, while the RMS must lie between both ends of its category's
    // window, ends included.
    const bool ok =
        level.peakDb <= synth::kPeakLimitDb && level.rmsDb >= window.minRmsDb && level.rmsDb <= window.maxRmsDb;
    outside += ok ? 0 : 1;
    std::printf("%-18s %-8s %7.2f %8.2f %8.2f %10.1f  [%.0f, %.0f]%s\n", recipe.name.c_str(),
                categoryName(recipe.category), clip.seconds(), level.peakDb, level.rmsDb, ms, window.minRmsDb,
                window.maxRmsDb, ok ? "" : "  OUTSIDE");
    // Clips outside their window are written too. The directory must already exist, since opening
    // a stream does not create it.
    if (!wavDir.empty()) writeWav(wavDir + "/" + recipe.name + ".wav", clip);
  }
  // One clip outside is enough for a failing exit status, which lets a script use the tool as a
  // check.
  return outside == 0 ? 0 : 1;
}
