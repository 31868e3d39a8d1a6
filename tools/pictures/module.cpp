// tallowin-pictures.so: the pictures tallowin-tool draws, behind the one entry it looks up.
#include "pictures.h"
#include "tools/picture_module.h"
#include "view/board_renderer.h"

namespace tw::tool {
namespace {

// Qt needs its application object before text is drawn, so each of the three entries calls
// startGui first. Only the first call creates it, so the tool may call them in any order.
std::optional<std::string> board(const Stage& stage, bool fixedAmounts, const std::string& png) {
    startGui();
    view::BoardRenderer renderer;
    renderer.drawBoard(stage, fixedAmounts);
    return writePng(renderer.surface(), png);
}

std::optional<std::string> heatmapPng(const Stage& stage, const sim::SimResult& r, int64_t games,
                                      const std::string& caption, const std::string& png) {
    startGui();
    return writePng(heatmap(stage, r, games, caption), png);
}

std::optional<std::string> moneyPlotPng(const sim::SimResult& r, int64_t games, const std::string& caption,
                                        const std::string& png) {
    startGui();
    return writePng(moneyPlot(r, games, caption), png);
}

// Filled by position, so the order must follow the members of Pictures. It has static storage, so
// the pointer handed out stays valid while the module is loaded.
const Pictures kPictures{board, heatmapPng, moneyPlotPng};

}  // namespace
}  // namespace tw::tool

const tw::tool::Pictures* tallowin_pictures_1() {
    return &tw::tool::kPictures;
}
