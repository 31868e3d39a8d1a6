// The shading of a heatmap and the figures beside it, shared by the tool's pictures and the editor.
#pragma once

#include <QColor>
#include <QString>

namespace tw::view {

// Pale yellow for a share of 0 of the most to deep red for all of it.
QColor heatColour(double share);

// A figure of two or three significant digits.
QString shortFigure(double v);

// A round step of 1, 2 or 5 times a power of ten, near `rough`.
double niceStep(double rough);

}  // namespace tw::view
