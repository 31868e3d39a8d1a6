// The pictures of tallowin-tool are a module of their own, tallowin-pictures.so, so that the
// commands that draw nothing load no Qt. The tool opens it only to write a picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/session.h"
#include "sim/simulation.h"

namespace tw::tool {

// What the module draws; each writes the PNG `png` and returns what failed.
struct Pictures {
    // The board as the game draws it (fixedAmounts: as BoardRenderer::drawBoard takes it).
    std::optional<std::string> (*board)(const Stage& stage, bool fixedAmounts, const std::string& png);
    std::optional<std::string> (*heatmap)(const Stage& stage, const sim::SimResult& r, int64_t games,
                                          const std::string& caption, const std::string& png);
    std::optional<std::string> (*moneyPlot)(const sim::SimResult& r, int64_t games, const std::string& caption,
                                            const std::string& png);
};

inline constexpr const char* kPicturesFile = "tallowin-pictures.so";

}  // namespace tw::tool

// The module's one exported function, and its name for dlsym. The number changes with Pictures,
// so that a module of another build is refused rather than called.
extern "C" __attribute__((visibility("default"))) const tw::tool::Pictures* tallowin_pictures_1();
inline constexpr const char* kPicturesEntry = "tallowin_pictures_1";

namespace tw::tool {

// Opens the module beside the program (a build folder) or in ../lib/tallowin/ from it (an
// installed tree, wherever it was moved). On failure prints one line and returns null; the
// command then exits with kExitNoPictures.
const Pictures* loadPictures();

}  // namespace tw::tool
