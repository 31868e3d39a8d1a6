// The pictures of tallowin-tool are a module of their own, tallowin-pictures.so, so that the
// commands that draw nothing load no Qt. The tool opens it only to write a picture.
#pragma once

#include <cstdint>
#include <string>

#include "core/session.h"
#include "sim/simulation.h"

namespace tw::tool {

// What the module draws; each gives the bytes of a PNG, which the tool writes as it writes every
// file (files/replace_file.h). The module writes no file.
struct Pictures {
    // The board as the game draws it (fixedAmounts: as BoardRenderer::drawBoard takes it).
    std::string (*board)(const Stage& stage, bool fixedAmounts);
    std::string (*heatmap)(const Stage& stage, const sim::SimResult& r, int64_t games, const std::string& caption);
    std::string (*moneyPlot)(const sim::SimResult& r, int64_t games, const std::string& caption);
};

inline constexpr const char* kPicturesFile = "tallowin-pictures.so";

}  // namespace tw::tool

// The module's one exported function, and its name for dlsym. The number changes with Pictures,
// so that a module of another build is refused rather than called.
extern "C" __attribute__((visibility("default"))) const tw::tool::Pictures* tallowin_pictures_2();
inline constexpr const char* kPicturesEntry = "tallowin_pictures_2";

namespace tw::tool {

// Opens the module beside the program (a build folder) or in ../lib/tallowin/ from it (an
// installed tree, wherever it was moved). On failure prints one line and returns null; the
// command then exits with kExitNoPictures.
const Pictures* loadPictures();

}  // namespace tw::tool
