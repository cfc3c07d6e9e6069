/*
 * Builds a whole wave file in memory: the name picks a pitch sweep, its samples are computed first
 * because the header states their size, and header and samples are then appended byte by byte.
 */
#include "app/artwork/wave_art.h"

#include <cmath>
#include <numbers>

namespace curvella {

namespace {

constexpr int SampleRate = 22050;

// Low byte first, as wave files require, whatever the machine's own order: the value 0x1234 in two
// bytes becomes 34 12.
void Put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutText(std::vector<std::uint8_t>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

// A sine sweep from f0 to f1 Hz under a fast attack and exponential decay.
std::vector<std::int16_t> Sweep(double seconds, double f0, double f1, double decay) {
  const int n = static_cast<int>(seconds * SampleRate);
  std::vector<std::int16_t> samples(n);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / n;
    // Adding up the phase keeps the wave continuous while the pitch changes.
    phase += 2 * std::numbers::pi * (f0 + (f1 - f0) * t) / SampleRate;
    // Full volume is reached after 40 samples, about 1.8 ms, which avoids a click at the start.
    const double envelope = std::min(1.0, i / 40.0) * std::exp(-decay * t);
    samples[i] = static_cast<std::int16_t>(9000 * envelope * std::sin(phase));
  }
  return samples;
}

}  // namespace

std::vector<std::uint8_t> WaveSound(std::string_view name) {
  std::vector<std::int16_t> samples;
  if (name == "open")
    samples = Sweep(0.18, 400, 1200, 3);
  else if (name == "close")
    samples = Sweep(0.18, 1200, 400, 3);
  else
    samples = Sweep(0.03, 2500, 1800, 8);
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> out;
  PutText(out, "RIFF");
  // The bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data chunk's
  // header, then the samples.
  Put(out, 36 + dataBytes, 4);
  PutText(out, "WAVEfmt ");
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 1, 2);  // mono
  Put(out, SampleRate, 4);
  Put(out, SampleRate * 2, 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  PutText(out, "data");
  Put(out, dataBytes, 4);
  for (std::int16_t s : samples) Put(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

}  // namespace curvella
