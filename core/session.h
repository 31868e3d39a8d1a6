// The game state: the stage, the seats, the rules and the turn in progress.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tw {

struct GridPoint {
    int16_t x = 0;
    int16_t y = 0;
    // Both halves as one word: walks compare squares at every step.
    friend bool operator==(GridPoint a, GridPoint b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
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

enum class Controller : int16_t { Man = 0, Cpu = 1 };
enum class Phase : int16_t { Moving = 0, Waiting = 1 };  // waiting: for GO
enum class AmountMode : int16_t { Fixed = 0, Random = 1 };

struct Player {
    std::string name;
    Controller controller = Controller::Man;
    int32_t money = 0;
    bool resting = false;  // sits out its next turn
    GridPoint pos;
    GridPoint prevPos;
    friend bool operator==(const Player&, const Player&) = default;
};

struct RuleSettings {
    AmountMode amountMode = AmountMode::Fixed;
    int16_t paymentMode = 0;
    int16_t settleAmounts = 0;  // 1: a drawn amount stays on its square
    int16_t turnLimit = 0;      // -1: no limit
    int16_t amountStep = 0;
    int16_t seatCount = 0;
    int32_t maxAmount = 0;
    int32_t minAmount = 0;
    friend bool operator==(const RuleSettings&, const RuleSettings&) = default;
};

constexpr int16_t kMaxBoardSide = 68;  // 68 squares of 480 twips still fit a 16-bit position

// What a stage file holds: the squares and the header.
struct Stage {
    // (boardWidth + 1) x (boardHeight + 1) cells, row by row; the spare column and row stay zero.
    std::vector<Cell> board;
    int16_t boardWidth = 0;
    int16_t boardHeight = 0;
    int16_t stageSeats = 0;
    std::string stageTitle;
    std::array<GridPoint, 4> startPositions{};
    std::array<std::array<int16_t, 2>, 4> stagePairs{};

    friend bool operator==(const Stage&, const Stage&) = default;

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
    Cell& cell(int x, int y) { return board[index(x, y)]; }
    const Cell& cell(int x, int y) const { return board[index(x, y)]; }
    Cell& cell(GridPoint p) { return cell(p.x, p.y); }
    const Cell& cell(GridPoint p) const { return cell(p.x, p.y); }

private:
    // Throws for a point off the grid. With x inside its row, the board's own size bounds y (a
    // negative y wraps past it): every read stays inside the board, whatever its header says.
    size_t index(int x, int y) const {
        const size_t i = static_cast<size_t>(y) * static_cast<size_t>(boardWidth + 1) + static_cast<size_t>(x);
        if (static_cast<unsigned>(x) > static_cast<unsigned>(boardWidth) || i >= board.size())
            throw std::out_of_range("square off the grid");
        return i;
    }
};

// The rules a stage must keep for the game to play it. The stage reader refuses a file at the
// first value that breaks one; stageProblems lists them all.
inline bool exitInUse(const Cell& c, int slot) { return slot <= c.exitCount; }  // slot 1..10
// The exit slots in use, whatever the count says.
inline int usedSlots(int16_t exitCount) { return std::clamp<int>(exitCount, 0, kSlots); }
// Only a warp square with exactly one target moves a piece.
inline bool warpWorks(const Cell& c) { return c.kind == WarpCell && c.warpCount == 1; }
inline bool seatInPlay(const Stage& s, int seat) { return seat < s.stageSeats; }

// A value of a stage or save file, as a problem names it.
enum class FieldName : uint8_t {
    BoardWidth, BoardHeight, StageSeats, StageTitle, StartPosition, StagePair,
    Kind, Sign, Amount, ExitCount, WarpCount, Exit, WarpTarget,  // a square's
    AmountMode, PaymentMode, SettleAmounts, TurnLimit, AmountStep, SeatCount, MaxAmount, MinAmount,
    SeatName, Controller, Money, Pos, PrevPos,  // a seat's
    MovesLeft, CurrentSeat, TurnNumber, Phase, CaptionBase,
};
enum class Axis : uint8_t { Point, X, Y };  // a whole point, or one of its coordinates

struct Field {
    FieldName name = FieldName::BoardWidth;
    std::optional<GridPoint> square{};  // for a square's value
    int index = 0;  // the seat (0..3) of a start position and a seat's values; the slot (1..10) of an
                    // exit or warp target; the pair (0..3) of stagePairs
    int part = 0;   // stagePairs: its value, 1 or 2
    Axis axis = Axis::Point;  // start positions, exits, warp targets, pos and prevPos
    friend bool operator==(const Field&, const Field&) = default;
};

// A rule of the stage broken: a value outside its range, or a point that is not a square of
// the stage.
enum class StageProblemKind : uint8_t { OutOfRange, OffStage };
struct StageProblem {
    StageProblemKind kind = StageProblemKind::OutOfRange;
    Field field;
    long long value = 0, lo = 0, hi = 0;  // OutOfRange: the value and its range
    GridPoint point{};                    // OffStage: the point, outside boardWidth x boardHeight
    int16_t boardWidth = 0, boardHeight = 0;
    friend bool operator==(const StageProblem&, const StageProblem&) = default;
};
std::vector<StageProblem> stageProblems(const Stage& s);

// The whole game: a stage, the seats, the rules and the turn in progress.
struct GameSession : Stage {
    std::array<Player, 4> players{};
    RuleSettings rules;
    int16_t currentSeat = 0;
    int16_t turnNumber = 0;
    Phase phase = Phase::Moving;
    std::string captionBase;
    int16_t movesLeft = 0;

    friend bool operator==(const GameSession&, const GameSession&) = default;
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
constexpr int kSquarePx = cellTwips / kTwipsPerPixel;
// Twips to whole pixels, rounded to the nearest (halves away from zero), negative values too.
inline int twipsToPx(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double pxToTwips(double px) { return px * kTwipsPerPixel; }
constexpr int kPieceLiftTwips = 100;

// The square a point in twips of the board surface lies on: each coordinate is rounded to a
// whole twip (halves to even), then divided by 480 with the remainder dropped.
GridPoint squareAtTwips(double px, double py);

}  // namespace tw
