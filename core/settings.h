// The settings dialog's OK: the two pacing intervals read from its texts, and the CPU timer
// started when the seat on turn is CPU.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "controls.h"
#include "game.h"

namespace tw {

// A timer interval is 0..65535 ms; 0 means the timer does not tick.
inline constexpr int32_t kMaxIntervalMs = 65535;

// txtInterval: the number the text starts with (leading spaces skipped, a sign and a fraction
// allowed; no number gives 0), rounded half to even. Nothing when it lies outside 0..65535.
std::optional<int32_t> moveIntervalFromText(std::string_view text);

// txtCPUInterval: the whole text as a whole number, spaces around it allowed. Nothing when it is
// not one or lies outside 0..65535.
std::optional<int32_t> cpuIntervalFromText(std::string_view text);

// The CPU interval on timCPUMain and the three prompts' timCPUEvent.
void applyCpuInterval(Controls& ui, int32_t ms);

// OK with both intervals read: timMove's interval, timCPUMain started when the seat on turn (the
// one that walks, or whose GO is pending) is CPU and the CPU is not paused, then applyCpuInterval.
void confirmSettings(Game& game, int32_t moveMs, int32_t cpuMs);

}  // namespace tw
