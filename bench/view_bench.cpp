// drawBoard of the largest stage, 68 x 68 squares, money boxes and amounts on half of them.
#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "tools/pictures/pictures.h"
#include "view/board_renderer.h"

namespace {

tw::GameSession largestBoard() {
    tw::GameSession s;
    s.resetBoard(68, 68);
    int n = 0;
    for (int y = 0; y < 68; ++y) {
        for (int x = 0; x < 68; ++x, ++n) {
            tw::Cell& c = s.cell(x, y);
            if (n % 2 == 0) {
                c.kind = int16_t(1 + n / 2 % 4);
                c.sign = int16_t(n / 8 % 2);
                c.amount = 10 + n * 37 % 99990;
            } else {
                c.kind = int16_t(5 + n % 5);
            }
        }
    }
    return s;
}

void BM_DrawBoard68x68(benchmark::State& state) {
    const tw::GameSession s = largestBoard();
    tw::view::BoardRenderer r;
    for (auto _ : state) {
        r.drawBoard(s);
        benchmark::DoNotOptimize(r.surface().constBits());
    }
}
BENCHMARK(BM_DrawBoard68x68)->Unit(benchmark::kMillisecond);

// A view of that board as the game paints it, by parts: 1600 x 1200 pixels at an offset that
// cuts squares.
void BM_PaintView68x68(benchmark::State& state) {
    tw::view::BoardRenderer r;
    r.drawBoard(largestBoard());
    QImage view(1600, 1200, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&view);
        p.translate(-517, -301);
        r.paint(p, QRect(517, 301, 1600, 1200));
        benchmark::DoNotOptimize(view.constBits());
    }
}
BENCHMARK(BM_PaintView68x68)->Unit(benchmark::kMillisecond);

// The PNG of that board at a writer quality (-1: Qt's default, zlib level 6; 79: level 2), as
// it stands or with a palette, as tallowin-tool writes it.
void BM_WritePng68x68(benchmark::State& state) {
    tw::view::BoardRenderer r;
    r.drawBoard(largestBoard());
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QImageWriter writer(&out, "png");
        writer.setQuality(static_cast<int>(state.range(0)));
        writer.write(state.range(1) ? tw::tool::paletted(r.surface()) : r.surface());
        bytes = out.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WritePng68x68)->ArgsProduct({{-1, 79}, {0, 1}})->ArgNames({"quality", "palette"})->Unit(benchmark::kMillisecond);

// The palette alone, of that board.
void BM_Paletted68x68(benchmark::State& state) {
    tw::view::BoardRenderer r;
    r.drawBoard(largestBoard());
    for (auto _ : state) benchmark::DoNotOptimize(tw::tool::paletted(r.surface()).constBits());
}
BENCHMARK(BM_Paletted68x68)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // text needs the font database
    tw::view::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
