// The pictures of tallowin-tool: the Qt side of render and simulate.
#pragma once

#include <QImage>

#include <string>

#include "core/session.h"
#include "sim/simulation.h"

namespace tw::tool {

// Starts the Qt side once, on the offscreen platform unless another is asked for.
void startGui();

// The picture as a PNG file's bytes. Fast rather than small: a picture of 256 colours or fewer
// is written with a palette (libpng then tries no row filters) and zlib works at level 2.
std::string pngBytes(const QImage& picture);

// The same pixels with a palette, or a null image when there are more than 256 colours.
QImage paletted(const QImage& picture);

// The stage as the game draws it, each square shaded by how many walks ended there per game,
// with a legend.
QImage heatmap(const Stage& stage, const sim::SimResult& r, int64_t games, const std::string& caption);

// Each seat's mean money at the start and after every round, in the seat colours.
QImage moneyPlot(const sim::SimResult& r, int64_t games, const std::string& caption);

}  // namespace tw::tool
