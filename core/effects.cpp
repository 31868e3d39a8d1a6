// What the square where a walk ends does: money, rest, warp and event squares, and the state
// side of drawing the board.
#include <algorithm>
#include <cmath>
#include <limits>

#include "game.h"
#include "walk.h"

namespace tw {

namespace {

// Money and amounts stop at the ends of the 32-bit range instead of wrapping.
int32_t saturate(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void addMoney(Player& p, int64_t delta) { p.money = saturate(int64_t{p.money} + delta); }

// Which squares event `eventKind` about seat number `eventSeat` (1-based) clears: that seat's
// squares (kinds 0..2) or every owned square (3..5); of either sign, plus squares only or
// minus squares only, as eventKind % 3 is 0, 1 or 2.
struct EventRule {
    int lowKind, highKind;
    int sign;  // -1: either
    EventRule(int eventKind, int eventSeat)
        : lowKind(eventKind < 3 ? eventSeat : OwnedCell1), highKind(eventKind < 3 ? eventSeat : OwnedCell4),
          sign(eventKind % 3 - 1) {}
    bool clears(const Cell& c) const { return c.kind >= lowKind && c.kind <= highKind && (sign < 0 || c.sign == sign); }
};

}  // namespace

void Game::landOnCell() {
    ++state_.walks;
    state_.landedOn = current().pos;
    // The square's kind decides; a warp may then have moved the seat on to an event square.
    const int16_t kind = session_.cell(current().pos).kind;
    if (isOwnedKind(kind))
        landMoney();
    else if (kind == RestCell)
        landRest();
    else if (kind == WarpCell)
        landWarp();
    if ((kind == WarpCell ? session_.cell(current().pos).kind : kind) == EventCell) landEvent();
}

int32_t drawnAmount(const RuleSettings& r, double u) {
    const int64_t range = int64_t{r.maxAmount} - int64_t{r.minAmount};
    const auto b = static_cast<int64_t>(std::nearbyint(u * static_cast<double>(range)));
    // A step of 0 draws as a step of 1.
    const int64_t step = r.amountStep == 0 ? 1 : r.amountStep;
    const int64_t q = b / step;
    return saturate((q + 1) * step + r.minAmount);
}

int32_t Game::drawRandomAmount() { return drawnAmount(session_.rules, random_.next()); }

// The prompt waits for its answer; a CPU lander answers through the prompt's timer.
void Game::openPrompt(Prompt p, Pending prompt) {
    state_.pending = std::move(prompt);
    if (answersItself()) promptTimer(p).start();
    if (fe_) fe_->promptOpened(p);
}

void Game::closePrompt(Prompt p) {
    promptTimer(p).stop();
    state_.pending = std::monostate{};
}

void Game::landMoney() {
    const Player& lander = current();
    const Cell& c = session_.cell(lander.pos);
    MoneyPrompt m;
    m.lander = session_.currentSeat;
    m.owner = c.kind - 1;
    const bool hasAmount = c.amount > 0;
    m.amount = hasAmount ? c.amount : drawRandomAmount();
    m.plus = c.sign == 0;
    m.ownSquare = m.owner == session_.currentSeat;
    if (fe_) fe_->playSound(m.plus ? Sound::Plus : Sound::Minus, 1);
    if (m.ownSquare && hasAmount) {
        if (fe_) {
            TraceEvent e(TraceEvent::Money, session_.currentSeat, c.amount);
            e.other = m.owner;
            e.at = lander.pos;
            fe_->trace(e);
        }
        return;
    }
    openPrompt(Prompt::Money, m);
}

void Game::confirmMoney() {
    const auto* m = std::get_if<MoneyPrompt>(&state_.pending);
    if (!m) return;
    const MoneyPrompt prompt = *m;
    Player& lander = currentPlayer();
    const GridPoint at = lander.pos;
    Cell& c = session_.cell(at);
    // On the lander's own square the payment and the receipt cancel.
    if (!prompt.ownSquare) {
        const int64_t toLander = c.sign == 0 ? prompt.amount : -int64_t{prompt.amount};
        addMoney(lander, toLander);
        addMoney(session_.players.at(static_cast<size_t>(prompt.owner)), -toLander);
    }
    const bool drawn = c.amount <= 0;
    const bool settled = drawn && session_.rules.settleAmounts == 1;
    if (settled) {
        setAmount(c, prompt.amount);
        drawCellAmount(at.x, at.y);
    }
    closePrompt(Prompt::Money);

    if (fe_) {
        TraceEvent e(TraceEvent::Money, session_.currentSeat, prompt.amount);
        e.other = prompt.owner;
        e.at = at;
        e.drawn = drawn;
        e.settled = settled && prompt.amount > 0;  // 0 or below still counts as no amount
        fe_->trace(e);
    }
    handOver();
}

void Game::landRest() { openPrompt(Prompt::Rest, RestPrompt{session_.currentSeat}); }

void Game::confirmRest() {
    if (!std::holds_alternative<RestPrompt>(state_.pending)) return;
    currentPlayer().resting = true;
    closePrompt(Prompt::Rest);
    if (fe_) fe_->trace(TraceEvent(TraceEvent::Rest, session_.currentSeat));
    handOver();
}

// The close box ends the prompt without the rest.
void Game::closeRest() {
    if (!std::holds_alternative<RestPrompt>(state_.pending)) return;
    closePrompt(Prompt::Rest);
    handOver();
}

void Game::landWarp() {
    Player& p = currentPlayer();
    const Cell& c = session_.cell(p.pos);
    const std::optional<GridPoint> to = warpTarget(session_, c);
    if (!to) return;
    const GridPoint target = *to;
    p.prevPos = p.pos;
    placePiece(session_.currentSeat, target);
    p.pos = target;
    if (showsWindows() && state_.switches.mapMove) fe_->centreView(target.x, target.y);
    if (fe_) {
        TraceEvent e(TraceEvent::Warp, session_.currentSeat);
        e.at = target;
        fe_->trace(e);
    }
}

void Game::landEvent() {
    const int k = static_cast<int>(random_.next() * 3);
    // The stage names 1..4 seats; kept within the four records whatever a board in memory says.
    const int seats = std::clamp<int>(session_.stageSeats, 1, 4);
    const int w = static_cast<int>(random_.next() * (seats + 1));
    openPrompt(Prompt::Event, EventPrompt{w < seats ? k : k + 3, w + 1});
}

void Game::confirmEvent() {
    const auto* m = std::get_if<EventPrompt>(&state_.pending);
    if (!m) return;
    const EventPrompt prompt = *m;
    TraceEvent e(TraceEvent::Event, session_.currentSeat, prompt.kind);
    e.other = prompt.seat;
    // The whole grid, spare column and row included, row by row: the order of the board's cells.
    const EventRule rule(prompt.kind, prompt.seat);
    const size_t columns = static_cast<size_t>(session_.boardWidth) + 1;
    const bool listed = fe_ && fe_->tracesCleared;
    // Unless the squares are listed or painted, one with no amount has nothing to clear: the
    // one test of most squares.
    const bool quiet = !listed && !showsWindows();
    std::vector<Cell>& board = session_.board;
    const size_t cells = board.size();
    for (size_t i = 0; i < cells; ++i) {
        if ((quiet && board[i].amount == 0) || !rule.clears(board[i])) continue;
        setAmount(board[i], 0);
        const GridPoint at{static_cast<int16_t>(i % columns), static_cast<int16_t>(i / columns)};
        redrawCell(at.x, at.y);
        if (listed) e.cleared.push_back(at);
    }
    closePrompt(Prompt::Event);
    if (fe_) fe_->trace(e);
    handOver();
}

void Game::drawBoard() {
    // In fixed mode the missing amounts are drawn row by row, before the board is painted.
    if (session_.rules.amountMode == AmountMode::Fixed)
        for (int y = 0; y < session_.boardHeight; ++y)
            for (int x = 0; x < session_.boardWidth; ++x) {
                Cell& c = session_.cell(x, y);
                if (isOwnedKind(c.kind) && c.amount <= 0) setAmount(c, drawRandomAmount());
            }
    if (fe_) fe_->paintBoard();
}

void Game::setAmount(Cell& c, int32_t amount) {
    if (c.amount == amount) return;
    c.amount = amount;
    changedAmounts_.push_back(static_cast<size_t>(&c - session_.board.data()));
}

void Game::redrawCell(int16_t x, int16_t y) {
    if (showsWindows()) fe_->paintCell(x, y);
}

void Game::drawCellAmount(int16_t x, int16_t y) {
    if (showsWindows()) fe_->paintCellAmount(x, y);
}

}  // namespace tw
