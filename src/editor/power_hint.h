#pragma once
// The power-mode indicator and its delayed hint, checked every 100 ms.
#include <cstdint>
#include <optional>

namespace curvella {

inline constexpr const char* PowerModeHint = "Press ENTER to quit power (^) mode!";
inline constexpr std::int64_t PowerHintDelayMs = 4000;

struct PowerHint {
  std::optional<std::int64_t> armedAtMs;
};

inline void ArmPowerHint(PowerHint& hint, std::int64_t nowMs) { hint.armedAtMs = nowMs; }

// One check: true when the hint is due now (it is then disarmed). Leaving
// power mode disarms it. The indicator shows exactly while inPowerMode.
inline bool PowerHintTick(PowerHint& hint, bool inPowerMode, std::int64_t nowMs) {
  if (!inPowerMode) {
    hint.armedAtMs.reset();
    return false;
  }
  if (!hint.armedAtMs || nowMs - *hint.armedAtMs <= PowerHintDelayMs) return false;
  hint.armedAtMs.reset();
  return true;
}

}  // namespace curvella
