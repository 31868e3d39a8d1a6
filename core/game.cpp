// Turns and movement.
#include "game.h"

#include <algorithm>

namespace tw {

namespace {
constexpr int kRollFrames = 51;
constexpr int16_t kMaxTurnNumber = 32767;
const char* const kFinish = "Finish";
const char* const kResume = "CPU の再開";

int usedSlots(int16_t count) { return std::clamp<int>(count, 0, kSlots); }
}  // namespace

int seatsInPlay(const GameSession& s) { return std::clamp<int>(s.rules.seatCount, 1, 4); }

bool pastTurnLimit(int round, int16_t turnLimit) { return turnLimit >= 1 && round > turnLimit; }

const NewGame kWizardDefaults = [] {
    NewGame g;
    for (size_t i = 0; i < 4; ++i) g.seats[i] = SeatSetup{"ﾌﾟﾚｲﾔｰ " + std::to_string(i + 1), Controller::Man, 0};
    RuleSettings& r = g.rules;
    r.amountMode = AmountMode::Random;
    r.paymentMode = 0;
    r.settleAmounts = 1;
    r.turnLimit = 25;
    r.amountStep = 10;
    r.maxAmount = 500;
    r.minAmount = 10;
    return g;
}();

const std::array<TimerSlot, 5> kTimerSlots{{
    {[](Controls& c) -> Timer& { return c.frmMain.timCPUMain; }, &Game::tickCPUMain},
    {[](Controls& c) -> Timer& { return c.frmMain.timMove; }, &Game::tickMove},
    {[](Controls& c) -> Timer& { return c.frmMoney.timCPUEvent; }, &Game::confirmMoney},
    {[](Controls& c) -> Timer& { return c.frmAbsence.timCPUEvent; }, &Game::confirmRest},
    {[](Controls& c) -> Timer& { return c.frmEvent.timCPUEvent; }, &Game::confirmEvent},
}};

const PromptSlot& promptSlot(Prompt prompt) {
    static const std::array<PromptSlot, 3> slots{{
        {[](const Controls& c) { return c.frmMoney.shown; }, &Game::confirmMoney},
        {[](const Controls& c) { return c.frmAbsence.shown; }, &Game::confirmRest},
        {[](const Controls& c) { return c.frmEvent.shown; }, &Game::confirmEvent},
    }};
    return slots[static_cast<size_t>(prompt)];
}

std::array<bool, 4> richestSeats(const GameSession& s) {
    const int seats = seatsInPlay(s);
    int32_t best = s.players[0].money;
    for (int i = 1; i < seats; ++i) best = std::max(best, s.players[static_cast<size_t>(i)].money);
    std::array<bool, 4> out{};
    for (int i = 0; i < seats; ++i) out[static_cast<size_t>(i)] = s.players[static_cast<size_t>(i)].money == best;
    return out;
}

void Game::applyStage(Stage stage) {
    static_cast<Stage&>(session) = std::move(stage);
    drawBoard();
}

void Game::startGame(NewGame setup) {
    for (size_t i = 0; i < 4; ++i) {
        Player& p = session.players[i];
        p.name = setup.seats[i].name;
        p.money = setup.seats[i].money;
        p.controller = setup.seats[i].controller;
    }
    session.rules = setup.rules;
    session.rules.seatCount = setup.stage.stageSeats;
    applyStage(std::move(setup.stage));
    for (size_t i = 0; i < 4; ++i) session.players[i].pos = session.startPositions[i];
    startNewGame();
}

void Game::setMovesLeft(int16_t moves) {
    session.movesLeft = moves;
    if (fe.showsWindows) ui.frmMain.txtMove = std::to_string(moves);
}

void Game::showTurnCaption(int round) {
    if (fe.showsWindows) ui.frmMain.caption = session.captionBase + " 第" + std::to_string(round) + "ﾀｰﾝ";
}

int Game::nextSeat() const {
    return session.currentSeat + 1 >= seatsInPlay(session) ? 0 : session.currentSeat + 1;
}

int Game::seatOnTurn() const {
    if (session.phase == Phase::Moving) return session.currentSeat;
    return ui.frmMain.goKind == GoKind::Finish ? 0 : nextSeat();
}

void Game::nameNextSeat(int seat) {
    MainWindowModel& m = ui.frmMain;
    const Player& p = session.players.at(static_cast<size_t>(seat));
    m.cmdOK.caption = p.name;
    m.goKind = GoKind::Turn;
    m.backOk = seatColour(seat);
    if (p.controller == Controller::Cpu) m.timCPUMain.start();
}

TwipsPlace pieceToBoard(const GameSession& s, int seat, double ix, double iy) {
    const GridPoint pos = s.players.at(static_cast<size_t>(seat)).pos;
    return TwipsPlace{double(pos.x) * cellTwips + ix, double(pos.y) * cellTwips + iy};
}

void Game::placePiece(int seat, GridPoint square) {
    ui.frmMain.unit.at(static_cast<size_t>(seat)).place =
        TwipsPlace{double(square.x) * cellTwips, double(square.y) * cellTwips - kPieceLiftTwips};
}

void Game::startNewGame() {
    fe.drawFieldBackground();
    fe.placeWindows();
    session.currentSeat = -1;
    session.turnNumber = 1;
    session.phase = Phase::Waiting;
    MainWindowModel& m = ui.frmMain;
    for (int i = 0; i < 4; ++i) {
        if (i >= session.rules.seatCount) m.unit[i].visible = false;
        m.txtName[i] = session.players[i].name;
        m.txtMoney[i] = std::to_string(session.players[i].money);
    }
    session.captionBase = "Tallowin  <" + session.stageTitle + ">";
    showTurnCaption(session.turnNumber);
    m.picDice = 0;
    for (int i = 0; i < 4; ++i) placePiece(i, session.startPositions[i]);
    nameNextSeat(0);
}

void Game::pressGo() {
    fe.playSound("begin.wav", 1);
    MainWindowModel& m = ui.frmMain;
    switch (m.goKind) {
    case GoKind::Finish:
        m.timCPUMain.stop();
        m.timMove.stop();
        fe.showResults();
        return;
    case GoKind::Resume:
        m.cmdOK.caption = session.pausedGoCaption;
        m.cmdOK.enabled = session.pausedGoEnabled;
        m.goKind = m.pausedGoKind;
        m.timCPUMain.start();
        return;
    case GoKind::Turn:
        break;
    }
    m.cmdOK.enabled = false;
    advanceTurn();
    if (current().resting) {
        fe.trace(TraceEvent(TraceEvent::Skip, session.currentSeat));
        session.phase = Phase::Moving;
        advanceTurn();
        return;
    }
    rollDie();
    for (TargetBox& box : m.toBox) box.colour = seatColour(session.currentSeat);
    if (ui.frmConf.chkUnitMove) m.timMove.start();
    showMoveTargets();
    // A walk stopped by a square without an allowed step ends at once (see showMoveTargets).
    if (session.movesLeft == 0) advanceTurn();
}

void Game::rollDie() {
    int face = 0;
    for (int frame = 0; frame < kRollFrames; ++frame) {
        face = static_cast<int>(random.next() * 6);
        if (fe.showsWindows) fe.showDieFrame(face);
    }
    ui.frmMain.picDice = face;
    setMovesLeft(static_cast<int16_t>(face + 1));
    fe.trace(TraceEvent(TraceEvent::Roll, session.currentSeat, session.movesLeft));
}

void Game::advanceTurn() {
    GameSession& s = session;
    MainWindowModel& m = ui.frmMain;
    const int seats = seatsInPlay(s);
    if (s.phase == Phase::Waiting) {
        s.currentSeat = static_cast<int16_t>(nextSeat());
        fe.trace(TraceEvent(TraceEvent::Turn, s.currentSeat, s.turnNumber));
        return;
    }
    if (s.movesLeft != 0) return;
    for (TargetBox& box : m.toBox) box.visible = false;
    m.timMove.stop();
    m.timCPUMain.stop();
    if (current().resting)
        current().resting = false;
    else
        landOnCell();
    s.phase = Phase::Waiting;
    m.cmdOK.enabled = true;
    nameNextSeat(nextSeat());
    if (s.currentSeat < seats - 1) {
        showTurnCaption(s.turnNumber);
        return;
    }
    // The round counter stops at 32767; the comparison runs in int, so a limit of 32767
    // still ends the game after that round.
    const int next = s.turnNumber + 1;
    s.turnNumber = static_cast<int16_t>(std::min<int>(next, kMaxTurnNumber));
    if (pastTurnLimit(next, s.rules.turnLimit))
        showFinish();
    else
        showTurnCaption(s.turnNumber);
}

void Game::showFinish() {
    MainWindowModel& m = ui.frmMain;
    m.backOk = kButtonFace;
    m.cmdOK.caption = kFinish;
    m.goKind = GoKind::Finish;
}

void Game::restoreGame(GameSession loaded, bool keepResting) {
    for (size_t i = 0; i < 4; ++i) loaded.players[i].resting = keepResting && session.players[i].resting;
    session = std::move(loaded);
    GameSession& s = session;
    MainWindowModel& m = ui.frmMain;
    drawBoard();
    setMovesLeft(s.movesLeft);
    const int seats = seatsInPlay(s);
    for (int i = 0; i < 4; ++i) {
        const Player& p = s.players[static_cast<size_t>(i)];
        m.unit[static_cast<size_t>(i)].visible = i < seats;
        m.txtName[static_cast<size_t>(i)] = p.name;
        m.txtMoney[static_cast<size_t>(i)] = std::to_string(p.money);
        placePiece(i, p.pos);
    }
    const bool over = pastTurnLimit(s.turnNumber, s.rules.turnLimit);
    // A game saved at "Finish" counts one round past its last: the caption names the last.
    showTurnCaption(over ? s.turnNumber - 1 : s.turnNumber);
    m.picDice = 0;
    // Whatever GO did in the game that ran before, a CPU pause or "Finish", is over.
    m.pausedGoKind = GoKind::Turn;
    m.timCPUMain.stop();
    for (TargetBox& box : m.toBox) box.visible = false;
    if (s.movesLeft != 0 && !over) {
        m.cmdOK.enabled = false;
        m.backOk = seatColour(s.currentSeat);
        m.cmdOK.caption = current().name;
        m.goKind = GoKind::Turn;
        for (TargetBox& box : m.toBox) box.colour = seatColour(s.currentSeat);
        if (ui.frmConf.chkUnitMove)
            m.timMove.start();
        else
            m.timMove.stop();
        showMoveTargets();
        if (s.movesLeft == 0) advanceTurn();  // no allowed step from here: the walk ends, as after a roll
        return;
    }
    s.phase = Phase::Waiting;
    m.timMove.stop();
    m.cmdOK.enabled = true;
    nameNextSeat(over ? 0 : nextSeat());
    if (over) showFinish();
}

void Game::pressEsc() {
    MainWindowModel& m = ui.frmMain;
    if (!m.timCPUMain.running) return;
    m.timCPUMain.stop();
    session.pausedGoCaption = m.cmdOK.caption;
    m.pausedGoKind = m.goKind;
    m.cmdOK.caption = kResume;
    m.goKind = GoKind::Resume;
    session.pausedGoEnabled = m.cmdOK.enabled;
    m.cmdOK.enabled = true;
    fe.showMessage("CPU の一時停止", "報告");
}

void Game::tickCPUMain() {
    if (session.phase == Phase::Moving)
        stepAtRandom();
    else if (ui.frmConf.chkCpuButton)
        pressGo();
}

void Game::tickMove() {
    if (session.phase == Phase::Moving) stepAtRandom();
}

bool Game::isAllowedStep(GridPoint target) const {
    if (session.currentSeat < 0) return false;
    const Player& p = current();
    if (target == p.prevPos) return false;
    const Cell& c = session.cell(p.pos);
    const auto end = c.exits.begin() + usedSlots(c.exitCount);
    return std::find(c.exits.begin(), end, target) != end;
}

bool Game::hasAllowedStep() const {
    if (session.currentSeat < 0) return false;
    const Player& p = current();
    const Cell& c = session.cell(p.pos);
    const auto end = c.exits.begin() + usedSlots(c.exitCount);
    return std::any_of(c.exits.begin(), end, [&](GridPoint t) { return !(t == p.prevPos); });
}

void Game::showMoveTargets() {
    GameSession& s = session;
    MainWindowModel& m = ui.frmMain;
    const Player& p = current();
    if (fe.showsWindows) {
        if (ui.frmConf.chkMapMove) fe.centreView(p.pos.x, p.pos.y);
        for (int i = 0; i < usedSlots(s.cell(p.prevPos).exitCount); ++i) m.toBox[i].visible = false;
        const Cell& c = s.cell(p.pos);
        for (int i = 0; i < usedSlots(c.exitCount); ++i) {
            m.toBox[i].place = TwipsPlace{double(c.exits[i].x) * cellTwips, double(c.exits[i].y) * cellTwips};
            m.toBox[i].visible = !(c.exits[i] == p.prevPos);
        }
    }
    if (p.controller == Controller::Cpu) m.timCPUMain.start();
    s.phase = Phase::Moving;
    // A square with no allowed step ends the walk there: it becomes the landing square.
    if (s.movesLeft > 0 && !hasAllowedStep()) setMovesLeft(0);
}

void Game::MoveToBox(int16_t x, int16_t y) {
    const GridPoint target{x, y};
    if (isAllowedStep(target)) step(target);
}

void Game::step(GridPoint target) {
    Player& p = current();
    p.prevPos = p.pos;
    placePiece(session.currentSeat, target);
    p.pos = target;
    setMovesLeft(static_cast<int16_t>(session.movesLeft - 1));
    fe.playSound("go.wav", 1);
    TraceEvent step(TraceEvent::Step, session.currentSeat);
    step.at = target;
    fe.trace(step);
    showMoveTargets();
    advanceTurn();
}

void Game::stepAtRandom() {
    if (!hasAllowedStep()) return;
    // A drawn exit is an allowed step unless it leads back: then it is drawn again.
    const Cell& c = session.cell(current().pos);
    const int n = usedSlots(c.exitCount);
    for (;;) {
        const int i = static_cast<int>(random.next() * n + 1);
        const GridPoint target = c.exits[static_cast<size_t>(i - 1)];
        if (!(target == current().prevPos)) return step(target);
    }
}

void Game::pressBoard(MouseButton button, GridPoint square) {
    if (session.currentSeat == -1) return;
    if (button == MouseButton::Left && session.phase == Phase::Moving && !ui.frmConf.chkUnitMove &&
        current().controller == Controller::Man)
        MoveToBox(square.x, square.y);
}

void Game::clickDie() {
    if (session.phase != Phase::Moving) return;
    ConfModel& conf = ui.frmConf;
    conf.chkUnitMove = !conf.chkUnitMove;
    if (conf.chkUnitMove)
        ui.frmMain.timMove.start();
    else
        ui.frmMain.timMove.stop();
}

}  // namespace tw
