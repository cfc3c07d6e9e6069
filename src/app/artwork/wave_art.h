#pragma once
// The three interface sounds, synthesised as 16-bit mono PCM wave files.
#include <cstdint>
#include <string_view>
#include <vector>

namespace curvella {

// "open" rises, "close" falls, "type" is a short click.
std::vector<std::uint8_t> WaveSound(std::string_view name);

}  // namespace curvella
