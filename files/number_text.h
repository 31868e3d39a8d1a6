// A whole number typed on a command line: all of the text, within a range.
#pragma once

#include <charconv>
#include <limits>
#include <string_view>

namespace tw {

template <class T>
bool parseNumber(std::string_view text, T& out, T lowest = std::numeric_limits<T>::min(),
                 T highest = std::numeric_limits<T>::max()) {
    T v{};
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || v < lowest || v > highest) return false;
    out = v;
    return true;
}

}  // namespace tw
