/*
 * Turns numbers into what a heatmap shows: a colour blended between fixed stops, a short text and
 * a round step. The functions are independent and keep no changing state.
 */
#include "view/heat_scale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tw::view {

QColor heatColour(double share) {
    static const std::array<QColor, 5> stops{QColor(0xFF, 0xFF, 0xB2), QColor(0xFE, 0xCC, 0x5C),
                                             QColor(0xFD, 0x8D, 0x3C), QColor(0xF0, 0x3B, 0x20),
                                             QColor(0xBD, 0x00, 0x26)};
    const double t = std::clamp(share, 0.0, 1.0) * (stops.size() - 1);
    // Capped so that i + 1 stays a valid stop: a share of 1 gives t = 4, i = 3, f = 1, the last
    // colour. A share of 0.6 gives t = 2.4, so 40% of the way from stop 2 to stop 3.
    const auto i = std::min(static_cast<size_t>(t), stops.size() - 2);
    const double f = t - static_cast<double>(i);
    const auto mix = [&](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * f)); };
    return QColor(mix(stops[i].red(), stops[i + 1].red()), mix(stops[i].green(), stops[i + 1].green()),
                  mix(stops[i].blue(), stops[i + 1].blue()));
}

QString shortFigure(double v) {
    const double a = std::abs(v);
    const int decimals = a >= 100 || v == 0 ? 0 : a >= 10 ? 1 : 2;
    const QString text = QString::number(v, 'f', decimals);
    // One that rounds up to the next power of ten has that one's decimals: "100", not "100.0".
    if (decimals > 0 && std::abs(text.toDouble()) >= (decimals == 1 ? 100 : 10)) return QString::number(v, 'f', decimals - 1);
    return text;
}

// Rounds up: 30 gives 50, and 70 passes 5 * 10 and gives 100. Zero or less has no logarithm and
// gives 1.
double niceStep(double rough) {
    if (rough <= 0) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= rough) return m * power;
    return 10 * power;
}

}  // namespace tw::view
