// What the square where a walk ends does: money, rest, warp and event squares, and the state
// side of drawing the board.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "game.h"

namespace tw {

namespace {

// Money and amounts stop at the ends of the 32-bit range instead of wrapping.
int32_t saturate(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void addMoney(Player& p, int64_t delta) { p.money = saturate(int64_t{p.money} + delta); }

// The prompts' captions are always whole numbers the game wrote itself.
int32_t captionValue(const std::string& caption) {
    int32_t v = 0;
    std::from_chars(caption.data(), caption.data() + caption.size(), v);
    return v;
}

const std::array<const char*, 3> kSeatEventTexts{
    "ｻﾝのマスの金額を全て初期化します｡",
    "ｻﾝのマス(ﾌﾟﾗｽ）の金額を全て初期化します｡",
    "ｻﾝのマス(ﾏｲﾅｽ）の金額を全て初期化します｡",
};
const std::array<const char*, 3> kAllEventTexts{
    "全てのマスの金額を初期化します｡",
    "全てのマス(ﾌﾟﾗｽ）の金額を初期化します｡",
    "全てのマス(ﾏｲﾅｽ）の金額を初期化します｡",
};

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
    // Each test reads the square the seat stands on now: a warp may have moved it.
    if (isOwnedKind(session.cell(current().pos).kind)) landMoney();
    if (session.cell(current().pos).kind == RestCell) landRest();
    if (session.cell(current().pos).kind == WarpCell) landWarp();
    if (session.cell(current().pos).kind == EventCell) landEvent();
}

int32_t Game::drawRandomAmount() {
    const RuleSettings& r = session.rules;
    const int64_t range = int64_t{r.maxAmount} - int64_t{r.minAmount};
    const auto b = static_cast<int64_t>(std::nearbyint(random.next() * static_cast<double>(range)));
    // A step of 0 draws as a step of 1.
    const int64_t step = r.amountStep == 0 ? 1 : r.amountStep;
    const int64_t q = b / step;
    return saturate((q + 1) * step + r.minAmount);
}

void Game::landMoney() {
    MoneyPromptModel& m = ui.frmMoney;
    const Player& lander = current();
    const Cell& c = session.cell(lander.pos);
    const int owner = c.kind - 1;
    const bool hasAmount = c.amount > 0;
    const std::string caption = std::to_string(hasAmount ? c.amount : drawRandomAmount());
    m.txtMoney[0].caption = caption;
    m.txtMoney[1].caption = caption;

    // The upper row receives, the lower row pays.
    const std::string& ownerName = session.players.at(static_cast<size_t>(owner)).name;
    const bool plus = c.sign == 0;
    if (fe.showsWindows) {
        m.txtLeft.caption = plus ? lander.name : ownerName;
        m.txtRight.caption = plus ? ownerName : lander.name;
        m.txtLeft.back = m.txtMoney[0].back = paleColourForName(m.txtLeft.caption);
        m.txtRight.back = m.txtMoney[1].back = paleColourForName(m.txtRight.caption);
    }
    fe.playSound(plus ? "plus.wav" : "minus.wav", 1);

    if (owner == session.currentSeat) {
        if (hasAmount) {
            TraceEvent e(TraceEvent::Money, session.currentSeat, c.amount);
            e.other = owner;
            e.at = lander.pos;
            fe.trace(e);
            return;
        }
        m.txtRight.visible = m.txtMoney[1].visible = false;
        m.lblPlusVisible = m.lblMinusVisible = m.lblYenVisible[1] = false;
    }
    if (lander.controller == Controller::Cpu && ui.frmConf.chkCpuButton) m.timCPUEvent.start();
    m.shown = true;
    fe.runModal(Prompt::Money);
}

void Game::confirmMoney() {
    MoneyPromptModel& m = ui.frmMoney;
    if (!m.shown) return;
    Player& lander = current();
    const GridPoint at = lander.pos;
    Cell& c = session.cell(at);
    const int owner = c.kind - 1;
    const int32_t amount = captionValue(m.txtMoney[0].caption);
    // On the lander's own square the payment and the receipt cancel.
    if (owner != session.currentSeat) {
        const int64_t toLander = c.sign == 0 ? amount : -int64_t{amount};
        addMoney(lander, toLander);
        addMoney(session.players.at(static_cast<size_t>(owner)), -toLander);
    }
    const bool drawn = c.amount <= 0;
    const bool settled = drawn && session.rules.settleAmounts == 1;
    if (settled) {
        c.amount = amount;
        drawCellAmount(at.x, at.y);
    }
    m.txtRight.visible = m.txtMoney[1].visible = true;
    m.lblPlusVisible = m.lblMinusVisible = m.lblYenVisible[1] = true;
    m.timCPUEvent.stop();
    refreshMoneyLabels();
    m.shown = false;

    TraceEvent e(TraceEvent::Money, session.currentSeat, amount);
    e.other = owner;
    e.at = at;
    e.drawn = drawn;
    e.settled = settled && amount > 0;  // 0 or below still counts as no amount
    fe.trace(e);
}

void Game::refreshMoneyLabels() {
    if (!fe.showsWindows) return;
    for (size_t i = 0; i < 4; ++i) ui.frmMain.txtMoney[i] = std::to_string(session.players[i].money);
}

Colour Game::paleColourForName(const std::string& text) const {
    for (int i = 0; i < 4; ++i)
        if (session.players[static_cast<size_t>(i)].name == text) return seatPaleColour(i);
    return 0xFFFFFF;  // not a seat's name; every name the game shows is one
}

void Game::landRest() {
    RestPromptModel& m = ui.frmAbsence;
    if (fe.showsWindows) {
        m.txtName.caption = current().name;
        m.txtName.back = paleColourForName(m.txtName.caption);
    }
    if (current().controller == Controller::Cpu && ui.frmConf.chkCpuButton) m.timCPUEvent.start();
    m.shown = true;
    fe.runModal(Prompt::Rest);
}

void Game::confirmRest() {
    RestPromptModel& m = ui.frmAbsence;
    if (!m.shown) return;
    current().resting = true;
    m.timCPUEvent.stop();
    m.shown = false;
    fe.trace(TraceEvent(TraceEvent::Rest, session.currentSeat));
}

void Game::closeRest() {
    RestPromptModel& m = ui.frmAbsence;
    m.timCPUEvent.stop();
    m.shown = false;
}

void Game::landWarp() {
    Player& p = current();
    const Cell& c = session.cell(p.pos);
    // Only a warp with exactly one target works; a target off the stage makes it inert too.
    if (c.warpCount != 1 || !session.onStage(c.warpTargets[0])) return;
    const GridPoint target = c.warpTargets[0];
    p.prevPos = p.pos;
    placePiece(session.currentSeat, target);
    p.pos = target;
    if (ui.frmConf.chkMapMove) fe.centreView(target.x, target.y);
    TraceEvent e(TraceEvent::Warp, session.currentSeat);
    e.at = target;
    fe.trace(e);
}

void Game::landEvent() {
    EventPromptModel& m = ui.frmEvent;
    const int k = static_cast<int>(random.next() * 3);
    // The stage names 1..4 seats; kept within the four records whatever a board in memory says.
    const int seats = std::clamp<int>(session.stageSeats, 1, 4);
    const int w = static_cast<int>(random.next() * (seats + 1));
    if (w < seats) {
        if (fe.showsWindows) m.txtEvent = session.players[static_cast<size_t>(w)].name + kSeatEventTexts[static_cast<size_t>(k)];
        m.eventKind = std::to_string(k);
    } else {
        if (fe.showsWindows) m.txtEvent = kAllEventTexts[static_cast<size_t>(k)];
        m.eventKind = std::to_string(k + 3);
    }
    m.eventWho = std::to_string(w + 1);
    if (current().controller == Controller::Cpu && ui.frmConf.chkCpuButton) m.timCPUEvent.start();
    m.shown = true;
    fe.runModal(Prompt::Event);
}

void Game::confirmEvent() {
    EventPromptModel& m = ui.frmEvent;
    if (!m.shown) return;
    const int eventKind = captionValue(m.eventKind);
    const int eventSeat = captionValue(m.eventWho);
    TraceEvent e(TraceEvent::Event, session.currentSeat, eventKind);
    e.other = eventSeat;
    // The whole grid, spare column and row included, row by row: the order of the board's cells.
    const EventRule rule(eventKind, eventSeat);
    const size_t columns = static_cast<size_t>(session.boardWidth) + 1;
    const bool listed = fe.tracesCleared;
    std::vector<Cell>& board = session.board;
    for (size_t i = 0; i < board.size(); ++i) {
        if (!rule.clears(board[i])) continue;
        board[i].amount = 0;
        const GridPoint at{static_cast<int16_t>(i % columns), static_cast<int16_t>(i / columns)};
        redrawCell(at.x, at.y);
        if (listed) e.cleared.push_back(at);
    }
    m.timCPUEvent.stop();
    m.shown = false;
    fe.trace(e);
}

void Game::drawBoard() {
    // In fixed mode the missing amounts are drawn row by row, before the board is painted.
    if (session.rules.amountMode == AmountMode::Fixed)
        for (int y = 0; y < session.boardHeight; ++y)
            for (int x = 0; x < session.boardWidth; ++x) {
                Cell& c = session.cell(x, y);
                if (isOwnedKind(c.kind) && c.amount <= 0) c.amount = drawRandomAmount();
            }
    fe.paintBoard();
}

void Game::redrawCell(int16_t x, int16_t y) {
    if (fe.showsWindows) fe.paintCell(x, y);
}

void Game::drawCellAmount(int16_t x, int16_t y) {
    if (fe.showsWindows) fe.paintCellAmount(x, y);
}

}  // namespace tw
