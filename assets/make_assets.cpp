// Draws the game's pictures pixel by pixel and writes them as PNG files into the folder given.
// Run by the build; the pictures are compiled into the program as Qt resources.
#include <QImage>
#include <QString>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "assets.h"

namespace {

constexpr int kTile = 32;

QRgb rgb(unsigned v) { return qRgb(int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)); }

// A small integer hash, so the grass is the same on every build.
unsigned mix(unsigned x, unsigned y, unsigned salt) {
    unsigned h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ salt * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    return h ^ (h >> 15);
}

// Art is written as rows of characters; each picture says what its characters mean.
using Art = std::vector<const char*>;

struct Ink {
    char key;
    QRgb colour;
};

void stamp(QImage& img, int left, int top, const Art& art, std::initializer_list<Ink> inks) {
    for (int r = 0; r < int(art.size()); ++r) {
        for (int c = 0; art[size_t(r)][c]; ++c) {
            for (const Ink& ink : inks)
                if (art[size_t(r)][c] == ink.key) img.setPixel(left + c, top + r, ink.colour);
        }
    }
}

// Left half of a symmetric picture; the right half is its mirror image.
Art mirrored(const Art& half, std::vector<std::string>& store) {
    store.clear();
    for (const char* row : half) {
        std::string s(row);
        store.push_back(s + std::string(s.rbegin(), s.rend()));
    }
    Art art;
    for (const std::string& s : store) art.push_back(s.c_str());
    return art;
}

// A check of 4-pixel squares over [x0, x1] x [y0, y1] of tile `tile`, starting light at the top left.
void check(QImage& img, int tile, int x0, int y0, int x1, int y1, unsigned light, unsigned deep) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            img.setPixel(x, tile * kTile + y, ((x - x0) / 4 + (y - y0) / 4) % 2 ? rgb(deep) : rgb(light));
}

void ring(QImage& img, int tile, int inset, QRgb colour) {
    const int lo = inset, hi = kTile - 1 - inset;
    for (int i = lo; i <= hi; ++i) {
        img.setPixel(i, tile * kTile + lo, colour);
        img.setPixel(i, tile * kTile + hi, colour);
        img.setPixel(lo, tile * kTile + i, colour);
        img.setPixel(hi, tile * kTile + i, colour);
    }
}

// Money squares and the blank square: a one-pixel black frame around a 30 x 30 check.
void framedCheck(QImage& img, int tile, unsigned light, unsigned deep) {
    ring(img, tile, 0, rgb(0x000000));
    check(img, tile, 1, 1, 30, 30, light, deep);
}

// Path and special squares: a check inside a double black frame.
void doubleFramedCheck(QImage& img, int tile, unsigned light, unsigned deep) {
    ring(img, tile, 0, rgb(0x000000));
    ring(img, tile, 1, rgb(light));
    ring(img, tile, 2, rgb(0x000000));
    check(img, tile, 3, 3, 28, 28, light, deep);
}

// Grass repeats every 16 pixels, so the board area's background (the tile's top-left 16 x 16)
// joins seamlessly with the ground squares.
void grass(QImage& img) {
    const unsigned greens[] = {0x2F8A2F, 0x3A9A36, 0x45A83F, 0x52B449, 0x2A7A2A};
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const unsigned px = unsigned(x % 16), py = unsigned(y % 16);
            const unsigned patch = mix(px / 4, py / 4, 1) % 3;  // broad mottling
            const unsigned fleck = mix(px, py, 2) % 8;          // single-pixel flecks
            unsigned c = greens[patch + 1];
            if (fleck == 0) c = greens[0];
            if (fleck == 1) c = greens[4];
            if (fleck == 2 && patch < 2) c = greens[patch + 2];
            img.setPixel(x, y, rgb(c));
        }
    }
}

const Art kPlaneHalf = {
    ".........#",
    "........#w",
    "........#w",
    ".......#ww",
    ".......#ww",
    ".......#ww",
    ".....##www",
    "...##wwwww",
    ".##wwwwwww",
    "#wwwwwwwww",
    "#wwwwwwwww",
    ".######www",
    ".......#ww",
    ".......#ww",
    ".......#ww",
    "......##ww",
    "....##wwww",
    "....#wwwww",
    ".....#####",
};

const Art kRestGlyph = {
    ".....##.....##......",
    ".....##.....##......",
    "....##......##......",
    "....##......##......",
    "...###......##......",
    "...###.############.",
    "..####.############.",
    "..####.....####.....",
    ".##.##....######....",
    "##..##....######....",
    "....##...##.##.##...",
    "....##...##.##.##...",
    "....##..##..##..##..",
    "....##..##..##..##..",
    "....##.##...##...##.",
    "....####....##....##",
    "....##......##......",
    "....##......##......",
    "....##......##......",
    "....##......##......",
};

const Art kLetterE = {
    "################",
    "#wwwwwwwwwwwwww#",
    "#wwwwwwwwwwwwww#",
    "#wwwwwwwwwwwwww#",
    "#wwww##########",
    "#wwww#",
    "#wwww#",
    "#wwww#########",
    "#wwwwwwwwwwww#",
    "#wwwwwwwwwwww#",
    "#wwwwwwwwwwww#",
    "#wwww#########",
    "#wwww#",
    "#wwww#",
    "#wwww##########",
    "#wwwwwwwwwwwwww#",
    "#wwwwwwwwwwwwww#",
    "#wwwwwwwwwwwwww#",
    "################",
};

QImage tileStrip() {
    QImage img(kTile, 10 * kTile, QImage::Format_RGB32);
    img.fill(rgb(0xFF80FF));
    std::vector<std::string> store;
    grass(img);
    framedCheck(img, 1, 0xC8EEFF, 0x8CCFF5);  // light blue, seat 0
    framedCheck(img, 2, 0xFFD6E8, 0xF5A0C6);  // pink, seat 1
    framedCheck(img, 3, 0xFFDCA8, 0xF5B060);  // orange, seat 2
    framedCheck(img, 4, 0xCFF5C4, 0x8EDC80);  // green, seat 3
    doubleFramedCheck(img, 5, 0x7090F0, 0x4A68D0);  // path
    doubleFramedCheck(img, 6, 0xFFD090, 0xF0A850);  // warp
    stamp(img, 6, 6 * kTile + 7, mirrored(kPlaneHalf, store), {{'#', rgb(0x303030)}, {'w', rgb(0xFFFFFF)}});
    doubleFramedCheck(img, 7, 0xFFD090, 0xF0A850);  // rest
    stamp(img, 6, 7 * kTile + 6, kRestGlyph, {{'#', rgb(0x000000)}});
    doubleFramedCheck(img, 8, 0x7090F0, 0x4A68D0);  // event
    stamp(img, 8, 8 * kTile + 7, kLetterE, {{'#', rgb(0x000000)}, {'w', rgb(0xFFFFFF)}});
    framedCheck(img, 9, 0xE4E4E4, 0xC4C4C4);  // blank
    return img;
}

// Pixel centre (x + 0.5, y + 0.5) within `r` of the rounded rectangle [lo, hi] with corner radius r.
bool inRounded(int x, int y, double lo, double hi, double r) {
    const double px = x + 0.5, py = y + 0.5;
    const double cx = std::fmax(lo + r, std::fmin(px, hi - r));
    const double cy = std::fmax(lo + r, std::fmin(py, hi - r));
    return px >= lo && px <= hi && py >= lo && py <= hi && std::hypot(px - cx, py - cy) <= r;
}

QImage dieStrip() {
    QImage img(kTile, 6 * kTile, QImage::Format_RGB32);
    img.fill(rgb(0xFFFFFF));
    // Pip centres per face, in units of the 3 x 3 pip grid (0, 1, 2).
    const std::vector<std::vector<std::pair<int, int>>> faces = {
        {{1, 1}},
        {{0, 0}, {2, 2}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
    };
    for (int f = 0; f < 6; ++f) {
        const int top = f * kTile;
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x)
                if (inRounded(x, y, 0, 32, 7) && !inRounded(x, y, 2, 30, 5))
                    img.setPixel(x, top + y, rgb(0x000000));
        const double radius = f == 0 ? 6.0 : 3.0;
        const QRgb ink = f == 0 ? rgb(0xE01818) : rgb(0x000000);
        for (auto [gx, gy] : faces[size_t(f)]) {
            const double cx = 9.0 + 7.0 * gx, cy = 9.0 + 7.0 * gy;
            for (int y = 0; y < kTile; ++y)
                for (int x = 0; x < kTile; ++x)
                    if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius) img.setPixel(x, top + y, ink);
        }
    }
    return img;
}

// The pawn, 8 x 14: 'c' the seat's colour, 's' its shade.
const Art kPawn = {
    "..sccs..",
    ".scccss.",
    ".scccss.",
    ".scccss.",
    "..sccs..",
    "...cs...",
    "..sccs..",
    "..sccs..",
    "..sccs..",
    ".scccss.",
    ".scccss.",
    "scccccss",
    "scccccss",
    "ssssssss",
};

struct PawnSpot {
    unsigned colour, shade;
    int left, top;
};
const PawnSpot kSpots[4] = {
    {0x00FFFF, 0x0000C0, 5, 2},
    {0xFF00FF, 0x800000, 19, 2},
    {0xFFFF00, 0x808000, 5, 8},
    {0x00FF00, 0x006400, 19, 8},
};

QImage piece(int seat) {
    QImage img(kTile, kTile, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const PawnSpot& s = kSpots[seat];
    stamp(img, s.left, s.top, kPawn, {{'c', rgb(s.colour)}, {'s', rgb(s.shade)}});
    // A dark line one pixel wide all round the pawn.
    const QImage pawn = img;
    const auto inPawn = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kTile && y < kTile && qAlpha(pawn.pixel(x, y)) != 0;
    };
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            if (inPawn(x, y)) continue;
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) touches = touches || inPawn(x + dx, y + dy);
            if (touches) img.setPixel(x, y, rgb(tw::assets::kOutline));
        }
    }
    return img;
}

// The window icon: a gold coin stamped with a T.
const Art kIconLetter = {
    "############",
    "############",
    "############",
    "....####....",
    "....####....",
    "....####....",
    "....####....",
    "....####....",
    "....####....",
    "....####....",
    "....####....",
    "....####....",
    "....####....",
    "....####....",
};

QImage icon() {
    QImage img(kTile, kTile, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const double d = std::hypot(x + 0.5 - 16.0, y + 0.5 - 16.0);
            if (d <= 15.5) img.setPixel(x, y, rgb(0x9A6A00));
            if (d <= 14.0) img.setPixel(x, y, rgb(0xFFD24A));
            if (d <= 12.0 && d > 11.0) img.setPixel(x, y, rgb(0xE0A820));
        }
    }
    stamp(img, 11, 10, kIconLetter, {{'#', rgb(0xB07800)}});
    stamp(img, 10, 9, kIconLetter, {{'#', rgb(0x6A4400)}});
    return img;
}

bool save(const QImage& img, const QString& dir, const char* name) {
    const QString path = dir + "/" + name;
    if (img.save(path, "PNG")) return true;
    std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets OUTPUT_DIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    bool ok = save(tileStrip(), dir, "tiles.png") && save(dieStrip(), dir, "dice.png") &&
              save(icon(), dir, "icon.png");
    for (int seat = 0; seat < 4 && ok; ++seat) {
        const QByteArray name = "piece" + QByteArray::number(seat) + ".png";
        ok = save(piece(seat), dir, name.constData());
    }
    return ok ? 0 : 1;
}
