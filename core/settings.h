// The settings dialog's two pacing intervals, read from its texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tw {

// A timer interval is 0..65535 ms; 0 means the timer does not tick.
inline constexpr int32_t kMaxIntervalMs = 65535;

// txtInterval: the number the text starts with (leading spaces skipped, a sign and a fraction
// allowed; no number gives 0), rounded half to even. Nothing when it lies outside 0..65535.
std::optional<int32_t> moveIntervalFromText(std::string_view text);

// txtCPUInterval: the whole text as a whole number, spaces around it allowed. Nothing when it is
// not one or lies outside 0..65535.
std::optional<int32_t> cpuIntervalFromText(std::string_view text);

}  // namespace tw
