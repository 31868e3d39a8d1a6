// The one game state: board, seats, rules and the turn in progress.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tw {

struct GridPoint {
    int16_t x = 0;
    int16_t y = 0;
    friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

enum TileKind : int16_t {
    Ground = 0,
    OwnedCell1 = 1,  // seats 0..3 own kinds 1..4
    OwnedCell4 = 4,
    PathCell = 5,
    WarpCell = 6,
    RestCell = 7,
    EventCell = 8,
    BlankCell = 9,
};

inline bool isOwnedKind(int16_t kind) { return kind >= 1 && kind <= 4; }

constexpr int kSlots = 10;  // exit and warp slots per square

struct Cell {
    int16_t kind = 0;
    int16_t sign = 0;
    int32_t amount = 0;  // 0 or below: no amount yet
    int16_t exitCount = 0;
    std::array<GridPoint, kSlots> exits{};  // slot k (1..10) is exits[k - 1]
    int16_t warpCount = 0;
    std::array<GridPoint, kSlots> warpTargets{};
    friend bool operator==(const Cell&, const Cell&) = default;
};

constexpr int16_t kMan = 0;
constexpr int16_t kCpu = 1;
constexpr int16_t kFlagSet = -1;  // int16 flags hold -1 when set, 0 when clear

struct Player {
    std::string name;
    int16_t controller = kMan;
    int32_t money = 0;
    int16_t resting = 0;
    GridPoint pos;
    GridPoint prevPos;
    friend bool operator==(const Player&, const Player&) = default;
};

struct RuleSettings {
    int16_t amountMode = 0;  // 1 random, 0 fixed
    int16_t paymentMode = 0;
    int16_t settleAmounts = 0;
    int16_t turnLimit = 0;  // -1: no limit
    int16_t amountStep = 0;
    int16_t seatCount = 0;
    int32_t maxAmount = 0;
    int32_t minAmount = 0;
    friend bool operator==(const RuleSettings&, const RuleSettings&) = default;
};

struct GameSession {
    // (boardWidth + 1) x (boardHeight + 1) cells, row by row; the spare column and row stay zero.
    std::vector<Cell> board;
    int16_t boardWidth = 0;
    int16_t boardHeight = 0;
    int16_t stageSeats = 0;
    std::string stageTitle;
    std::array<GridPoint, 4> startPositions{};
    std::array<std::array<int16_t, 2>, 4> stagePairs{};
    std::array<Player, 4> players{};
    RuleSettings rules;
    int16_t currentSeat = 0;
    int16_t turnNumber = 0;
    int16_t phase = 0;  // 0 moving, 1 waiting for GO
    std::string captionBase;
    int16_t movesLeft = 0;
    std::string pausedGoCaption;
    int16_t pausedGoEnabled = 0;

    friend bool operator==(const GameSession&, const GameSession&) = default;

    // Replaces the board with an all-zero grid for a stage of w x h squares.
    void resetBoard(int16_t w, int16_t h) {
        boardWidth = w;
        boardHeight = h;
        board.assign(static_cast<size_t>(w + 1) * static_cast<size_t>(h + 1), Cell{});
    }
    // True for the stage's own squares (the spare column and row excluded).
    bool onStage(GridPoint p) const {
        return p.x >= 0 && p.y >= 0 && p.x < boardWidth && p.y < boardHeight;
    }
    Cell& cell(int x, int y) { return board.at(index(x, y)); }
    const Cell& cell(int x, int y) const { return board.at(index(x, y)); }
    Cell& cell(GridPoint p) { return cell(p.x, p.y); }
    const Cell& cell(GridPoint p) const { return cell(p.x, p.y); }

private:
    size_t index(int x, int y) const {
        if (x < 0 || y < 0 || x > boardWidth || y > boardHeight)
            throw std::out_of_range("square off the grid");
        return static_cast<size_t>(y) * static_cast<size_t>(boardWidth + 1) + static_cast<size_t>(x);
    }
};

// Colours are 0xRRGGBB.
using Colour = uint32_t;
constexpr Colour kButtonFace = 0xFF000000u;  // stands for the system's button-face colour

constexpr std::array<Colour, 4> kSeatColours{0x0000FF, 0xFF0000, 0xFFFF00, 0x00FF00};
constexpr std::array<Colour, 4> kSeatPaleColours{0x80FFFF, 0xFF8080, 0xFFFF80, 0x80FF80};
inline Colour seatColour(int seat) { return kSeatColours.at(static_cast<size_t>(seat)); }
inline Colour seatPaleColour(int seat) { return kSeatPaleColours.at(static_cast<size_t>(seat)); }

// Geometry: one square is 480 twips (32 px at 15 twips per pixel).
constexpr int cellTwips = 480;
constexpr int kTwipsPerPixel = 15;
constexpr int kPieceLiftTwips = 100;

// The square a point in twips of the board surface lies on: each coordinate is rounded to a
// whole twip (halves to even), then divided by 480 with the remainder dropped.
GridPoint squareAtTwips(double px, double py);

}  // namespace tw
