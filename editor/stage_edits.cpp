/*
 * Edits a stage in place: kinds of squares, exits and warps, copy and paste, and whole rows or
 * columns put in or taken out. Exits and warp targets are board coordinates, so an edit that moves
 * squares must also rewrite the slots, start squares and marks that point at them: paste does so
 * through retarget and moveMarks, and rows and columns go through moveLines. The slots in use are
 * packed at the front of their array with a count beside them, and removeSlot keeps them so. The
 * painting and exit functions do not check that the square or rectangle they are given lies on the
 * stage.
 */
#include "editor/stage_edits.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "core/lint.h"

namespace tw::editor {
namespace {

GridPoint shifted(GridPoint p, int dx, int dy) {
    return GridPoint{static_cast<int16_t>(p.x + dx), static_cast<int16_t>(p.y + dy)};
}

// Removes slot k (0-based) of the first `count`, moving the later ones up; the freed slot is zeroed.
void removeSlot(std::array<GridPoint, kSlots>& slots, int16_t& count, int k) {
    // With count 3 and k 0, slots 1 and 2 move to 0 and 1, and slot 2 is zeroed. Callers that may
    // remove several slots in one pass go from the last down, so that the slots moved up are ones
    // they have already looked at. count must be at least 1.
    for (int i = k; i + 1 < count; ++i) slots[size_t(i)] = slots[size_t(i + 1)];
    --count;
    slots[size_t(count)] = GridPoint{};
}

// Exits and warp targets in use that lie in `r` move by (dx, dy).
void retarget(Cell& c, const SquareRect& r, int dx, int dy) {
    // The cap at kSlots keeps the loop inside the array even if the count is larger.
    for (int k = 0; k < std::min<int>(c.exitCount, kSlots); ++k)
        if (r.contains(c.exits[size_t(k)])) c.exits[size_t(k)] = shifted(c.exits[size_t(k)], dx, dy);
    for (int k = 0; k < std::min<int>(c.warpCount, kSlots); ++k)
        if (r.contains(c.warpTargets[size_t(k)]))
            c.warpTargets[size_t(k)] = shifted(c.warpTargets[size_t(k)], dx, dy);
}

bool leadsTo(const Cell& c, GridPoint p) {
    const auto end = c.exits.begin() + usedSlots(c.exitCount);
    return std::find(c.exits.begin(), end, p) != end;
}

// The exits in use to `from` lead to `to` instead, in the same slots.
void redirect(Cell& c, GridPoint from, GridPoint to) {
    for (int k = 0; k < usedSlots(c.exitCount); ++k)
        if (c.exits[size_t(k)] == from) c.exits[size_t(k)] = to;
}

// The exits to `was` lead to `to` instead; where one leads there already, they go.
void join(Cell& c, GridPoint was, GridPoint to) {
    if (!leadsTo(c, to)) return redirect(c, was, to);
    // A plain redirect would leave two exits to the same square. With `was` in slot 0 and `to` in
    // slot 1, slot 0 is removed and `to` moves up into it.
    for (int k = usedSlots(c.exitCount) - 1; k >= 0; --k)
        if (c.exits[size_t(k)] == was) removeSlot(c.exits, c.exitCount, k);
}

// Each mark goes where `to` takes its square, or is dropped where it gives none.
void moveMarks(std::vector<IntendedWarning>& marks, const std::function<std::optional<GridPoint>(GridPoint)>& to) {
    std::vector<IntendedWarning> moved;
    for (IntendedWarning m : marks) {
        const std::optional<GridPoint> p = to(m.square);
        if (!p) continue;
        m.square = *p;
        // Marks that become equal by moving are kept once, at the place of the first.
        if (std::find(moved.begin(), moved.end(), m) == moved.end()) moved.push_back(m);
    }
    marks = std::move(moved);
}

// Drops the exits and warp targets in use that lie off the stage.
void dropOffStage(Stage& s) {
    for (int16_t y = 0; y < s.boardHeight; ++y) {
        for (int16_t x = 0; x < s.boardWidth; ++x) {
            Cell& c = s.cell(x, y);
            for (int k = std::min<int>(c.exitCount, kSlots) - 1; k >= 0; --k)
                if (!s.onStage(c.exits[size_t(k)])) removeSlot(c.exits, c.exitCount, k);
            for (int k = std::min<int>(c.warpCount, kSlots) - 1; k >= 0; --k)
                if (!s.onStage(c.warpTargets[size_t(k)])) removeSlot(c.warpTargets, c.warpCount, k);
        }
    }
}

// Where a clip of `size` goes with its top-left at `at`: moved up and left as needed to fit.
SquareRect placed(const Stage& s, const SquareRect& size, GridPoint at) {
    // On a board 10 wide, a clip 4 wide put at x 8 goes to min(8, 6) = 6. One 12 wide gives min(8,
    // -2) = -2, raised to 0: it keeps its full size and sticks out on the right, which paste and
    // onStage deal with.
    const auto fit = [](int a, int side, int board) { return static_cast<int16_t>(std::max(0, std::min(a, board - side))); };
    return SquareRect{GridPoint{fit(at.x, size.width, s.boardWidth), fit(at.y, size.height, s.boardHeight)},
                      size.width, size.height};
}

// The part of r on the stage.
SquareRect onStage(const Stage& s, SquareRect r) {
    // Just the width and height are cut, so the top-left must be on the stage already, as placed
    // leaves it.
    r.width = static_cast<int16_t>(std::min<int>(r.width, s.boardWidth - r.topLeft.x));
    r.height = static_cast<int16_t>(std::min<int>(r.height, s.boardHeight - r.topLeft.y));
    return r;
}

}  // namespace

SquareRect SquareRect::spanning(GridPoint a, GridPoint b) {
    const GridPoint tl{std::min(a.x, b.x), std::min(a.y, b.y)};
    // The corners may come in any order and both count: x 5 and x 2 give a left edge of 2 and a
    // width of 4.
    return SquareRect{tl, static_cast<int16_t>(std::abs(a.x - b.x) + 1), static_cast<int16_t>(std::abs(a.y - b.y) + 1)};
}

Stage newStage(int16_t width, int16_t height, int16_t seats, const std::string& title) {
    Stage s;
    s.resetBoard(width, height);
    s.stageSeats = seats;
    s.stageTitle = title;
    return s;
}

void paintSquare(Stage& s, GridPoint p, int16_t kind) { s.cell(p).kind = kind; }

namespace {

// Runs f on every cell of r.
void eachCell(Stage& s, SquareRect r, const std::function<void(Cell&)>& f) {
    for (int y = r.topLeft.y; y < r.topLeft.y + r.height; ++y)
        for (int x = r.topLeft.x; x < r.topLeft.x + r.width; ++x) f(s.cell(x, y));
}

}  // namespace

void paintRect(Stage& s, SquareRect r, int16_t kind) {
    eachCell(s, r, [&](Cell& c) { c.kind = kind; });
}

void fill(Stage& s, GridPoint p, int16_t kind) {
    const int16_t from = s.cell(p).kind;
    // Without this return, squares just painted would still match `from`, and neighbours would
    // push each other without end.
    if (from == kind) return;
    std::vector<GridPoint> open{p};
    paintSquare(s, p, kind);
    while (!open.empty()) {
        const GridPoint q = open.back();
        open.pop_back();
        for (const GridPoint n : {shifted(q, 1, 0), shifted(q, -1, 0), shifted(q, 0, 1), shifted(q, 0, -1)}) {
            if (!s.onStage(n) || s.cell(n).kind != from) continue;
            // Painted when pushed, not when popped, so a square reached from two sides goes on the
            // stack once.
            paintSquare(s, n, kind);
            open.push_back(n);
        }
    }
}

void setSign(Stage& s, SquareRect r, int16_t sign) {
    eachCell(s, r, [&](Cell& c) {
        // Squares of other kinds in the rectangle are passed over and keep the sign they have.
        if (isOwnedKind(c.kind)) c.sign = sign;
    });
}

void setAmount(Stage& s, SquareRect r, int32_t amount) {
    eachCell(s, r, [&](Cell& c) {
        if (isOwnedKind(c.kind)) c.amount = amount;
    });
}

int countSquares(const Stage& s, SquareRect r, const std::function<bool(const Cell&)>& is) {
    int n = 0;
    for (int y = r.topLeft.y; y < r.topLeft.y + r.height; ++y)
        for (int x = r.topLeft.x; x < r.topLeft.x + r.width; ++x) n += is(s.cell(x, y)) ? 1 : 0;
    return n;
}

int trackSquares(const Stage& s, SquareRect r) {
    return countSquares(s, r, [](const Cell& c) { return c.kind != Ground; });
}

bool addExit(Stage& s, GridPoint from, GridPoint to) {
    Cell& c = s.cell(from);
    if (from == to || c.exitCount >= kSlots) return false;
    for (int k = 0; k < c.exitCount; ++k)
        if (c.exits[size_t(k)] == to) return false;
    // A negative count is taken as no exits: the new one goes into slot 0 and the count becomes 1.
    c.exits[size_t(std::max<int16_t>(c.exitCount, 0))] = to;
    c.exitCount = static_cast<int16_t>(std::max<int16_t>(c.exitCount, 0) + 1);
    return true;
}

void removeExit(Stage& s, GridPoint p, int slot) {
    Cell& c = s.cell(p);
    // Slots are counted from 1 here and from 0 in removeSlot; a slot not in use changes nothing.
    if (slot >= 1 && slot <= c.exitCount) removeSlot(c.exits, c.exitCount, slot - 1);
}

namespace {

// Lists, as (from, to), the exits with both ends in r. Callers walk this list while they change
// the exits themselves, so they do not meet the ones they have just added.
std::vector<std::pair<GridPoint, GridPoint>> exitsWithin(const Stage& s, SquareRect r) {
    std::vector<std::pair<GridPoint, GridPoint>> found;
    for (int16_t y = r.topLeft.y; y < r.topLeft.y + r.height; ++y)
        for (int16_t x = r.topLeft.x; x < r.topLeft.x + r.width; ++x) {
            const Cell& c = s.cell(x, y);
            for (int k = 0; k < c.exitCount; ++k)
                if (r.contains(c.exits[size_t(k)])) found.emplace_back(GridPoint{x, y}, c.exits[size_t(k)]);
        }
    return found;
}

}  // namespace

void makeTwoWay(Stage& s, SquareRect r) {
    // Where the way back exists already or the far square has no free slot, addExit refuses and
    // the exit stays as it was.
    for (const auto& [from, to] : exitsWithin(s, r)) addExit(s, to, from);
}

void reverseExits(Stage& s, SquareRect r) {
    auto exits = exitsWithin(s, r);
    std::erase_if(exits, [&](const auto& e) {
        return std::find(exits.begin(), exits.end(), std::pair(e.second, e.first)) != exits.end();
    });
    // All these exits are taken out before any goes in reversed, so a square that both loses and
    // gains one has its slot free by then. The + 1 turns an array index into the slot number
    // removeExit takes.
    for (const auto& [from, to] : exits) {
        const Cell& c = s.cell(from);
        removeExit(s, from, int(std::find(c.exits.begin(), c.exits.end(), to) - c.exits.begin()) + 1);
    }
    for (const auto& [from, to] : exits)
        if (!addExit(s, to, from)) addExit(s, from, to);  // no room there: it stays
}

void setWarpTarget(Stage& s, GridPoint warp, GridPoint target) {
    Cell& c = s.cell(warp);
    c.warpCount = 1;
    c.warpTargets[0] = target;
}

// The old target stays in its slot, out of use, until setWarpTarget writes over it.
void clearWarp(Stage& s, GridPoint warp) { s.cell(warp).warpCount = 0; }

void moveStart(Stage& s, int seat, GridPoint to) { s.startPositions.at(size_t(seat)) = to; }

Clip copyRect(const Stage& s, SquareRect r) {
    // The board's size goes into the clip so that paste can tell whether its coordinates still fit
    // the stage. Cells are stored row by row, and the pasting functions find square (i, j) at j *
    // width + i.
    Clip clip{r, {}, false, s.boardWidth, s.boardHeight};
    for (int y = r.topLeft.y; y < r.topLeft.y + r.height; ++y)
        for (int x = r.topLeft.x; x < r.topLeft.x + r.width; ++x) clip.cells.push_back(s.cell(x, y));
    return clip;
}

void clearRect(Stage& s, SquareRect r) {
    for (int y = r.topLeft.y; y < r.topLeft.y + r.height; ++y)
        for (int x = r.topLeft.x; x < r.topLeft.x + r.width; ++x) s.cell(x, y) = Cell{};
}

SquareRect paste(Stage& s, std::vector<IntendedWarning>& marks, Clip& clip, GridPoint at) {
    const SquareRect to = placed(s, clip.from, at);
    const int dx = to.topLeft.x - clip.from.topLeft.x;
    const int dy = to.topLeft.y - clip.from.topLeft.y;
    // A cut clip is pasted as a move if the board has the same size and every square it came from
    // is still blank. Otherwise those squares may hold something new, and pulling exits, starts
    // and marks away from them would be wrong, so the paste is a plain copy.
    const bool moved = clip.cut && s.boardWidth == clip.boardWidth && s.boardHeight == clip.boardHeight &&
                       countSquares(s, clip.from, [](const Cell& c) { return c == Cell{}; }) ==
                           clip.from.width * clip.from.height;
    // The source is tested before the destination because the two can overlap. When x 0 to 3 moves
    // right by 2, a mark at x 3 goes along to x 5, while one at x 4 belonged to a square now
    // written over and is dropped.
    moveMarks(marks, [&](GridPoint p) -> std::optional<GridPoint> {
        if (moved && clip.from.contains(p)) return shifted(p, dx, dy);
        if (to.contains(p)) return std::nullopt;
        return p;
    });
    if (moved) {
        // Squares inside `to` are left out: those on the stage are written over below, with cells
        // that are retargeted there.
        for (int16_t y = 0; y < s.boardHeight; ++y)
            for (int16_t x = 0; x < s.boardWidth; ++x)
                if (!to.contains(GridPoint{x, y})) retarget(s.cell(x, y), clip.from, dx, dy);
        for (int seat = 0; seat < 4; ++seat) {
            GridPoint& p = s.startPositions[size_t(seat)];
            if (clip.from.contains(p)) p = shifted(p, dx, dy);
        }
        // The move happens once; pasting the same clip again makes a copy.
        clip.cut = false;
    }
    for (int j = 0; j < clip.from.height; ++j) {
        for (int i = 0; i < clip.from.width; ++i) {
            const GridPoint p = shifted(to.topLeft, i, j);
            if (!s.onStage(p)) continue;
            Cell c = clip.cells[size_t(j * clip.from.width + i)];
            // A copy loses the exits that lead out of the clip, while a moved piece keeps its
            // links to the rest of the board. The test compares with the old coordinates, so it
            // must come before retarget.
            if (!moved)
                for (int k = std::min<int>(c.exitCount, kSlots) - 1; k >= 0; --k)
                    if (!clip.from.contains(c.exits[size_t(k)])) removeSlot(c.exits, c.exitCount, k);
            retarget(c, clip.from, dx, dy);
            s.cell(p) = c;
        }
    }
    // Where the clip sticks out over the edge, retarget may have pointed exits at squares that
    // were not pasted; they go here.
    dropOffStage(s);
    return onStage(s, to);
}

SquareRect pasteKinds(Stage& s, const Clip& clip, GridPoint at) {
    const SquareRect to = onStage(s, placed(s, clip.from, at));
    for (int j = 0; j < to.height; ++j) {
        for (int i = 0; i < to.width; ++i) {
            // The index steps by the clip's own width, not the trimmed one: when a clip 5 wide is
            // trimmed to 3, its row 1 still starts at cell 5. Exits and warp targets on the board
            // are left alone.
            const Cell& from = clip.cells[size_t(j * clip.from.width + i)];
            Cell& c = s.cell(shifted(to.topLeft, i, j));
            c.kind = from.kind;
            c.sign = from.sign;
            c.amount = from.amount;
        }
    }
    return to;
}

void clearGroundExits(Stage& s) {
    for (int16_t y = 0; y < s.boardHeight; ++y)
        for (int16_t x = 0; x < s.boardWidth; ++x)
            if (groundWithExits(s.cell(x, y))) s.cell(x, y).exitCount = 0;
}

void freeIdleMoneySquares(Stage& s) {
    for (int16_t y = 0; y < s.boardHeight; ++y)
        for (int16_t x = 0; x < s.boardWidth; ++x)
            if (idleMoneySquare(s, s.cell(x, y))) s.cell(x, y).kind = PathCell;
}

void setHeader(Stage& s, std::vector<IntendedWarning>& marks, int16_t width, int16_t height, int16_t seats,
               const std::string& title) {
    if (width != s.boardWidth || height != s.boardHeight) {
        Stage old = s;
        s.resetBoard(width, height);
        // Squares in the part common to both sizes keep their coordinates, so exits need no
        // shifting, and those that now lead off the stage are dropped after the copy.
        for (int16_t y = 0; y < std::min(height, old.boardHeight); ++y)
            for (int16_t x = 0; x < std::min(width, old.boardWidth); ++x) s.cell(x, y) = old.cell(x, y);
        dropOffStage(s);
        moveMarks(marks, [&](GridPoint p) -> std::optional<GridPoint> {
            // Going from 10 to 8 wide drops a mark at x 9, whose square is lost. A mark at x 12
            // was off the stage before and is kept.
            if (old.onStage(p) && !s.onStage(p)) return std::nullopt;
            return p;
        });
    }
    s.stageSeats = seats;
    s.stageTitle = title;
    // Starts of the seats in play are pulled to the nearest edge: with a width of 8, x 9 becomes
    // 7. Those of other seats are not touched.
    for (int seat = 0; seat < s.stageSeats; ++seat) {
        GridPoint& p = s.startPositions[size_t(seat)];
        p.x = std::clamp<int16_t>(p.x, 0, static_cast<int16_t>(s.boardWidth - 1));
        p.y = std::clamp<int16_t>(p.y, 0, static_cast<int16_t>(s.boardHeight - 1));
    }
}

namespace {

// Moves line i of `which` to line map(i), or takes it out where map(i) is -1, on a stage of
// `size` such lines. Start squares on a line taken out go to line `refuge`; marks on it are
// dropped. Exits, warp targets, start squares and marks off the stage stay as they are.
void moveLines(Stage& s, std::vector<IntendedWarning>& marks, Lines which, int16_t size,
               const std::function<int(int)>& map, int refuge) {
    const Stage old = s;
    const bool rows = which == Lines::Rows;
    // Gives a square's place after the move, or none if its line goes. Just the coordinate across
    // the lines changes: y for rows, x for columns.
    const auto moved = [&](GridPoint p) -> std::optional<GridPoint> {
        const int to = map(rows ? p.y : p.x);
        if (to < 0) return std::nullopt;
        return rows ? GridPoint{p.x, static_cast<int16_t>(to)} : GridPoint{static_cast<int16_t>(to), p.y};
    };
    const auto follow = [&](std::array<GridPoint, kSlots>& slots, int16_t& count) {
        for (int k = std::min<int>(count, kSlots) - 1; k >= 0; --k) {
            GridPoint& t = slots[size_t(k)];
            // map is meant for lines of the old stage, so a target outside it is left as it
            // stands.
            if (!old.onStage(t)) continue;
            if (const auto to = moved(t)) t = *to;
            else removeSlot(slots, count, k);
        }
    };
    if (rows) s.resetBoard(old.boardWidth, size);
    else s.resetBoard(size, old.boardHeight);
    for (int16_t y = 0; y < old.boardHeight; ++y) {
        for (int16_t x = 0; x < old.boardWidth; ++x) {
            const auto to = moved(GridPoint{x, y});
            if (!to) continue;
            // Cells are read from the old copy, so a line moving onto another's place cannot write
            // over one still to be moved.
            Cell c = old.cell(x, y);
            follow(c.exits, c.exitCount);
            follow(c.warpTargets, c.warpCount);
            s.cell(*to) = c;
        }
    }
    for (GridPoint& p : s.startPositions) {
        if (!old.onStage(p)) continue;
        if (const auto to = moved(p)) p = *to;
        else (rows ? p.y : p.x) = static_cast<int16_t>(refuge);
    }
    moveMarks(marks, [&](GridPoint p) -> std::optional<GridPoint> { return old.onStage(p) ? moved(p) : p; });
}

int16_t lineCount(const Stage& s, Lines which) { return which == Lines::Rows ? s.boardHeight : s.boardWidth; }
int16_t lineLength(const Stage& s, Lines which) { return which == Lines::Rows ? s.boardWidth : s.boardHeight; }

// Square `along` of line `line`.
GridPoint onLine(Lines which, int along, int line) {
    const auto a = static_cast<int16_t>(along), l = static_cast<int16_t>(line);
    return which == Lines::Rows ? GridPoint{a, l} : GridPoint{l, a};
}

// The lines at..at + count - 1 are new, and the line that was `at` now follows them: a road
// between side neighbours across that boundary runs on through the new squares between, which
// become path squares leading each way the road led.
void stretchRoads(const Stage& old, Stage& s, Lines which, int16_t at, int16_t count) {
    // At either edge there is no line on one side of the boundary, so there is no road to carry
    // on.
    if (at == 0 || at == lineCount(old, which)) return;
    for (int i = 0; i < lineLength(old, which); ++i) {
        const auto square = [&](int k) { return onLine(which, i, at - 1 + k); };  // 0: before, count + 1: after
        const Cell& a = old.cell(onLine(which, i, at - 1));
        const Cell& b = old.cell(onLine(which, i, at));
        if (a.kind == Ground || b.kind == Ground) continue;  // leftover exits are no road
        const bool on = leadsTo(a, onLine(which, i, at)), back = leadsTo(b, onLine(which, i, at - 1));
        for (int k = 1; k <= count; ++k) {
            paintSquare(s, square(k), PathCell);
            if (on) addExit(s, square(k), square(k + 1));
            if (back) addExit(s, square(k), square(k - 1));
        }
        if (on) redirect(s.cell(square(0)), square(count + 1), square(1));
        if (back) redirect(s.cell(square(count + 1)), square(0), square(count));
    }
}

// Before lines at..at + count - 1 are taken out: a road that runs straight across them, from a
// side neighbour before them through each square between to the one after, is joined across
// the gap in the slot it leaves by, each way it ran. Returns how many exits of the track squares
// that stay, and targets of the warps, still lead into the lines: the roads that are cut.
int joinRoads(Stage& s, Lines which, int16_t at, int16_t count) {
    // A road can be joined only if a line stays on each side of the gap.
    const bool inner = at > 0 && at + count < lineCount(s, which);
    for (int i = 0; inner && i < lineLength(s, which); ++i) {
        const auto square = [&](int k) { return onLine(which, i, at - 1 + k); };  // 0: before, count + 1: after
        // Follows the road from one side to the other: each square before the last must be track
        // and lead to the next, and the last must be track. With count 2, runs(0, 1) checks
        // squares 0, 1 and 2 for their exits, then the kind of 3; runs(3, -1) goes the other way.
        const auto runs = [&](int from, int step) {
            for (int k = from; k != from + step * (count + 1); k += step)
                if (s.cell(square(k)).kind == Ground || !leadsTo(s.cell(square(k)), square(k + step))) return false;
            return s.cell(square(from + step * (count + 1))).kind != Ground;
        };
        const bool on = runs(0, 1), back = runs(count + 1, -1);
        Cell& before = s.cell(square(0));
        Cell& after = s.cell(square(count + 1));
        if (on) join(before, square(1), square(count + 1));
        if (back) join(after, square(count), square(0));
    }
    const auto gone = [&](GridPoint p) {
        const int line = which == Lines::Rows ? p.y : p.x;
        return s.onStage(p) && line >= at && line < at + count;
    };
    // Counted after the joining, so a road carried across the gap is not among the cut ones. A
    // road cut in both directions can count twice, once from each side.
    int cut = 0;
    for (int16_t y = 0; y < s.boardHeight; ++y)
        for (int16_t x = 0; x < s.boardWidth; ++x) {
            if (gone({x, y})) continue;
            const Cell& c = s.cell(x, y);
            if (c.kind != Ground)
                cut += int(std::count_if(c.exits.begin(), c.exits.begin() + usedSlots(c.exitCount), gone));
            if (c.kind == WarpCell)
                cut += int(std::count_if(c.warpTargets.begin(), c.warpTargets.begin() + usedSlots(c.warpCount), gone));
        }
    return cut;
}

}  // namespace

bool insertLines(Stage& s, std::vector<IntendedWarning>& marks, Lines which, int16_t at, int16_t count) {
    const int size = lineCount(s, which) + count;
    // Checked before anything is changed, so on false the stage and marks are as they were.
    if (size > kMaxBoardSide) return false;
    const Stage old = s;
    moveLines(s, marks, which, static_cast<int16_t>(size), [&](int i) { return i < at ? i : i + count; }, 0);
    stretchRoads(old, s, which, at, count);
    return true;
}

std::optional<int> deleteLines(Stage& s, std::vector<IntendedWarning>& marks, Lines which, int16_t at, int16_t count) {
    const int size = lineCount(s, which) - count;
    if (size < 1) return std::nullopt;
    // Must come before moveLines, which takes out the very squares the roads are followed through
    // and drops the exits that lead into them.
    const int cut = joinRoads(s, which, at, count);
    // A start on a deleted line goes to the line that closes the gap, or to the last one if none
    // follows: of 10 rows, deleting 3 and 4 gives refuge 3, and deleting 8 and 9 gives min(8, 7) =
    // 7.
    moveLines(s, marks, which, static_cast<int16_t>(size),
              [&](int i) { return i < at ? i : i < at + count ? -1 : i - count; }, std::min(int(at), size - 1));
    return cut;
}

}  // namespace tw::editor
