// tallowin-pictures.so: the pictures tallowin-tool draws, behind the one entry it looks up.
#include "pictures.h"
#include "tools/picture_module.h"
#include "view/board_renderer.h"

namespace tw::tool {
namespace {

// Qt must be running before anything is drawn, so each entry function starts it first; repeated
// calls do nothing.
std::string board(const Stage& stage, bool fixedAmounts) {
    startGui();
    view::BoardRenderer renderer;
    renderer.drawBoard(stage, fixedAmounts);
    return pngBytes(renderer.surface());
}

std::string heatmapPng(const Stage& stage, const sim::SimResult& r, int64_t games, const std::string& caption) {
    startGui();
    return pngBytes(heatmap(stage, r, games, caption));
}

std::string moneyPlotPng(const sim::SimResult& r, int64_t games, const std::string& caption) {
    startGui();
    return pngBytes(moneyPlot(r, games, caption));
}

// The order follows the members of Pictures. Their signatures all differ, so a mix-up does not
// compile.
const Pictures kPictures{board, heatmapPng, moneyPlotPng};

}  // namespace
}  // namespace tw::tool

// The table is a constant of the module, so the pointer holds as long as the module stays loaded.
const tw::tool::Pictures* tallowin_pictures_2() {
    return &tw::tool::kPictures;
}
