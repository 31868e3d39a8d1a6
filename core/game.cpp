// Turns and movement.
#include "game.h"

#include "walk.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace tw {

namespace {
constexpr int16_t kMaxTurnNumber = 32767;
}  // namespace

// The clamp keeps loops over the seats within the four players, whatever the rules hold: a count
// of 0 gives one seat, 9 gives four.
int seatsInPlay(const GameSession& s) { return std::clamp<int>(s.rules.seatCount, 1, 4); }

// A limit of 0 or below means no end. With a limit of 25, round 25 is still played and 26 is past
// it.
bool pastTurnLimit(int round, int16_t turnLimit) { return turnLimit >= 1 && round > turnLimit; }

const NewGame kWizardDefaults = [] {
    NewGame g;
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

// Slots 2 to 4 must stay in the order of Prompt: a prompt is turned into its slot by adding 2, and
// a slot back into its prompt by its distance from slot 2.
const std::array<TimerSlot, 6> kTimerSlots{{
    {[](const GameState& s) -> const Timer& { return s.timers.timCPUMain; }, &Game::tickCPUMain},
    {[](const GameState& s) -> const Timer& { return s.timers.timMove; }, &Game::tickMove},
    {[](const GameState& s) -> const Timer& { return s.timers.timCPUEvent[0]; }, &Game::tickPrompt<Prompt::Money>},
    {[](const GameState& s) -> const Timer& { return s.timers.timCPUEvent[1]; }, &Game::tickPrompt<Prompt::Rest>},
    {[](const GameState& s) -> const Timer& { return s.timers.timCPUEvent[2]; }, &Game::tickPrompt<Prompt::Event>},
    {[](const GameState& s) -> const Timer& { return s.timers.timDie; }, &Game::tickDie},
}};

// Null when nothing waits and also while a die roll is pending, as a roll is no prompt. Callers
// compare the result by address with the entries of kTimerSlots.
const TimerSlot* promptSlot(const Pending& pending) {
    if (std::holds_alternative<MoneyPrompt>(pending)) return &kTimerSlots[2];
    if (std::holds_alternative<RestPrompt>(pending)) return &kTimerSlots[3];
    if (std::holds_alternative<EventPrompt>(pending)) return &kTimerSlots[4];
    return nullptr;
}

// Ties mark several seats, and seats out of play stay false even if they hold more. With three
// seats at 500, 900 and 900, the second and third are marked.
std::array<bool, 4> richestSeats(const GameSession& s) {
    const int seats = seatsInPlay(s);
    int32_t best = s.players[0].money;
    for (int i = 1; i < seats; ++i) best = std::max(best, s.players[static_cast<size_t>(i)].money);
    std::array<bool, 4> out{};
    for (int i = 0; i < seats; ++i) out[static_cast<size_t>(i)] = s.players[static_cast<size_t>(i)].money == best;
    return out;
}

void Game::applyStage(Stage stage, std::shared_ptr<const WalkTable> walks) {
    // Replaces just the Stage part of the session; players and rules stay. The walk table is built
    // after this, because it is made from the session's new board.
    static_cast<Stage&>(session_) = std::move(stage);
    walks_ = walks ? std::move(walks) : std::make_shared<const WalkTable>(session_);
    state_.lit = {};  // no box stands on the squares of a board gone
    // The entries are indexes into the board, so those of the old board go before drawBoard may
    // add new ones for amounts it draws.
    changedAmounts_.clear();
    changedAmounts_.reserve(session_.board.size());  // room for most games' changes, got at once
    planner_->newBoard(walks_);
    drawBoard();
}

void Game::startGame(NewGame setup) {
    if (fe_) fe_->started(setup);
    for (size_t i = 0; i < 4; ++i) {
        Player& p = session_.players[i];
        p.name = setup.seats[i].name;
        p.money = setup.seats[i].money;
        p.controller = setup.seats[i].controller;
        // A person's seat is held at Random, the value stepsAtRandom expects for seats without a
        // planner.
        state_.strengths[i] = p.controller == Controller::Cpu ? setup.seats[i].strength : Strength::Random;
    }
    session_.rules = setup.rules;
    // The stage decides the number of seats, over whatever count came with the rules.
    session_.rules.seatCount = setup.stage.stageSeats;
    if (setup.planner) planner_ = std::move(setup.planner);
    applyStage(std::move(setup.stage), std::move(setup.walks));
    // Read from the session, since setup.stage has been moved from by now.
    for (size_t i = 0; i < 4; ++i) session_.players[i].pos = session_.startPositions[i];
    startNewGame();
}

// Takes over a position as it stands: nothing is drawn and the frontend is not told. Without a
// walk table in the snapshot one is built from session_, not from the moved-from snapshot.session,
// so session_ has to be declared before walks_ in the class.
Game::Game(GameSnapshot snapshot, Frontend* frontend)
    : fe_(frontend),
      session_(std::move(snapshot.session)),
      state_(std::move(snapshot.state)),
      random_(snapshot.random),
      planner_(std::move(snapshot.planner)),
      handOverOwed_(snapshot.handOverOwed),
      changedAmounts_(std::move(snapshot.changedAmounts)),
      boxesOn_(snapshot.boxesOn),
      walks_(snapshot.walks ? std::move(snapshot.walks) : std::make_shared<const WalkTable>(session_)) {}

GameSnapshot Game::snapshot() const {
    return GameSnapshot{session_, state_, random_, handOverOwed_, changedAmounts_, boxesOn_, walks_, planner_};
}

// A fresh random source keeps a look-ahead from playing out the very draws the real game will make
// next.
GameSnapshot Game::lookahead(uint64_t seed) const {
    GameSnapshot s = snapshot();
    s.random = RandomSource(seed);
    return s;
}

// Before the first turn currentSeat is -1, which gives seat 0. With three seats in play, seat 2 is
// followed by 0.
int Game::nextSeat() const {
    return session_.currentSeat + 1 >= seatsInPlay(session_) ? 0 : session_.currentSeat + 1;
}

// The result is a 0-based index. During a walk it is the seat that moves, between turns the one GO
// will start, and at "Finish" it is 0.
int Game::seatOnTurn() const {
    if (session_.phase == Phase::Moving) return session_.currentSeat;
    return state_.goKind == GoKind::Finish ? 0 : nextSeat();
}

// Starts the CPU's timer but does not stop it for a person, so advanceTurn and restoreGame stop it
// before they get here.
void Game::nameNextSeat(int seat) {
    state_.goSeat = seat;
    state_.goKind = GoKind::Turn;
    if (session_.players.at(static_cast<size_t>(seat)).controller == Controller::Cpu) state_.timers.timCPUMain.start();
}

// Moves the piece alone. The player's pos has to be set to the same square by the caller, or
// brokenInvariant reports the two apart.
void Game::placePiece(int seat, GridPoint square) { state_.pieces.at(static_cast<size_t>(seat)).square = square; }

void Game::startNewGame() {
    if (fe_) {
        fe_->drawFieldBackground();
        fe_->placeWindows();
    }
    // No seat has moved yet: the first GO steps from -1 to seat 0. Until then current() has no
    // player to give, which is why several checks test for a negative seat.
    session_.currentSeat = -1;
    session_.turnNumber = 1;
    session_.phase = Phase::Waiting;
    for (int i = 0; i < 4; ++i)
        if (i >= session_.rules.seatCount) state_.pieces[static_cast<size_t>(i)].visible = false;
    session_.captionBase = "Tallowin  <" + session_.stageTitle + ">";
    state_.round = session_.turnNumber;
    state_.die = 0;
    for (int i = 0; i < 4; ++i) placePiece(i, session_.startPositions[static_cast<size_t>(i)]);
    nameNextSeat(0);
}

void Game::pressGo() {
    GameState& st = state_;
    if (!fits(Verb::Go)) return;
    if (fe_) fe_->playSound(Sound::Begin, 1);
    switch (st.goKind) {
    case GoKind::Finish:
        showResults();
        return;
    case GoKind::Resume:
        // Undoes pressEsc: GO gets back the meaning and the enabled state it had, and the CPU goes
        // on where it stopped. No turn begins.
        st.goKind = st.pausedGoKind;
        st.goEnabled = st.pausedGoEnabled;
        st.timers.timCPUMain.start();
        return;
    case GoKind::Turn:
        break;
    }
    st.goEnabled = false;
    // The phase is Waiting here, so this call makes the next seat the current one; what follows is
    // about that seat.
    advanceTurn();
    if (current().resting) {
        if (fe_) fe_->trace(TraceEvent(TraceEvent::Skip, session_.currentSeat));
        // A resting seat gets a walk of no steps. With movesLeft at 0, the second advanceTurn
        // takes its end-of-walk branch, which clears the rest instead of landing and hands over.
        session_.phase = Phase::Moving;
        advanceTurn();
        return;
    }
    // The roll comes before showMoveTargets, which lights nothing while movesLeft is 0.
    rollDie();
    if (st.switches.unitMove) st.timers.timMove.start();
    showMoveTargets();
    // A walk stopped by a square without an allowed step ends at once (see showMoveTargets),
    // or when the die has stopped.
    if (session_.movesLeft == 0 && !st.rolling()) advanceTurn();
}

// All 51 faces are drawn at the press; the last one stays. A window shows them one frame a
// tick of timDie, and the game takes no GO, step or tick until they are shown.
void Game::rollDie() {
    Timer& frames = state_.timers.timDie;
    int face = 0;
    // A timer with an interval of 0 or less does not tick, so the frames would never end; such a
    // roll gets its outcome at once.
    if (fe_ && fe_->animatesDie && frames.intervalMs > 0) {
        DieRoll roll;
        for (int8_t& f : roll.faces) f = static_cast<int8_t>(random_.next() * 6);
        face = roll.faces.back();
        state_.pending = roll;
        frames.start();
    } else {
        // Passes over the draws of the frames nobody sees. Both branches then use up the same
        // number of draws and give the same face, so a record plays back alike with or without the
        // animation.
        random_.discard(kRollFrames - 1);
        face = static_cast<int>(random_.next() * 6);
        state_.die = face;
    }
    // Faces count from 0: a draw of 0.5 gives face 3 and so 4 moves. The moves are set at once
    // even if frames are still to be shown; the pending roll is what holds steps back.
    session_.movesLeft = static_cast<int16_t>(face + 1);
    if (fe_) fe_->trace(TraceEvent(TraceEvent::Roll, session_.currentSeat, session_.movesLeft));
}

// The frames before the last only show: they are no action.
void Game::tickDie() {
    auto* roll = std::get_if<DieRoll>(&state_.pending);
    if (!roll) return;
    if (roll->framesLeft > 1) {
        // Counts up as framesLeft counts down: with 51 frames, 51 left shows faces[0] and 2 left
        // shows faces[49]. The last face is left to endRoll.
        state_.die = roll->faces[static_cast<size_t>(kRollFrames - roll->framesLeft)];
        --roll->framesLeft;
        return;
    }
    // The last frame goes through apply, so that the end of the roll reaches acted and thus a
    // record.
    apply(makeAction(seatFor(Verb::Rolled), Verb::Rolled, Origin::Timers));
}

void Game::endRoll() {
    // The face is read before the next line destroys the roll. std::get throws without a roll,
    // which refusal prevents by accepting Rolled only while one is pending.
    state_.die = std::get<DieRoll>(state_.pending).faces.back();
    state_.pending = std::monostate{};
    state_.timers.timDie.stop();
    // Catches up on a walk that had no allowed step from the start: pressGo could not end it while
    // the die was rolling.
    if (session_.phase == Phase::Moving && session_.movesLeft == 0) advanceTurn();
}

// Called at both ends of a turn, and the phase tells which. In Waiting it brings on the next seat;
// in Moving it ends a finished walk with the landing. With moves left, or a prompt or roll
// pending, the second case does nothing.
void Game::advanceTurn() {
    GameSession& s = session_;
    if (s.phase == Phase::Waiting) {
        s.currentSeat = static_cast<int16_t>(nextSeat());
        if (fe_) fe_->trace(TraceEvent(TraceEvent::Turn, s.currentSeat, s.turnNumber));
        return;
    }
    if (s.movesLeft != 0 || !takesInput()) return;
    state_.lit = {};
    state_.timers.timMove.stop();
    state_.timers.timCPUMain.stop();
    // Set before the landing, because a prompt opened there may be answered much later; its
    // confirm method then finds the debt and calls handOver.
    handOverOwed_ = true;
    if (current().resting)
        currentPlayer().resting = false;
    else
        landOnCell();
    // If the landing opened a prompt, the turn stays open here and the answer hands over.
    if (takesInput()) handOver();
}

// The end of a turn, once its landing has been answered: the next seat is named on GO and the
// rounds are counted. Runs once for each landing, whoever answers it.
void Game::handOver() {
    if (!handOverOwed_) return;
    handOverOwed_ = false;
    GameSession& s = session_;
    const int seats = seatsInPlay(s);
    s.phase = Phase::Waiting;
    state_.goEnabled = true;
    // currentSeat still names the seat that just played; it changes at the next GO.
    nameNextSeat(nextSeat());
    // A round ends with the last seat in play. With three seats, 0 and 1 return here and 2 goes on
    // to count.
    if (s.currentSeat < seats - 1) {
        state_.round = s.turnNumber;
        return;
    }
    // The round counter stops at 32767; the comparison runs in int, so a limit of 32767
    // still ends the game after that round.
    const int next = s.turnNumber + 1;
    s.turnNumber = static_cast<int16_t>(std::min<int>(next, kMaxTurnNumber));
    // Comes after nameNextSeat, which sets goKind to Turn and would undo "Finish". With a limit of
    // 25, the end of round 25 makes next 26 and leaves state_.round at 25.
    if (pastTurnLimit(next, s.rules.turnLimit))
        showFinish();
    else
        state_.round = s.turnNumber;
}

// The caption keeps the number of the last round played.
void Game::showFinish() { state_.goKind = GoKind::Finish; }

void Game::showResults() {
    Timers& t = state_.timers;
    for (Timer* timer : {&t.timCPUMain, &t.timMove, &t.timCPUEvent[0], &t.timCPUEvent[1], &t.timCPUEvent[2], &t.timDie})
        timer->stop();
    if (fe_) fe_->showResults();
}

void Game::restoreGame(GameSession loaded, bool keepResting) {
    if (fe_) fe_->restored(loaded, keepResting);
    for (size_t i = 0; i < 4; ++i) {
        // The rest comes from the game that ran before, and only if asked for; the loaded game's
        // own resting flags are overwritten.
        loaded.players[i].resting = keepResting && session_.players[i].resting;
        if (loaded.players[i].controller != Controller::Cpu) state_.strengths[i] = Strength::Random;
    }
    session_ = std::move(loaded);
    // Table and planner follow the session, as both must describe the loaded board before a box is
    // lit or a step is chosen.
    walks_ = std::make_shared<const WalkTable>(session_);
    planner_->newBoard(walks_);
    GameSession& s = session_;
    GameState& st = state_;
    Timers& t = st.timers;
    st.pending = std::monostate{};
    handOverOwed_ = false;
    changedAmounts_.clear();
    for (Timer* timer : {&t.timCPUEvent[0], &t.timCPUEvent[1], &t.timCPUEvent[2], &t.timDie}) timer->stop();
    drawBoard();
    const int seats = seatsInPlay(s);
    for (int i = 0; i < 4; ++i) {
        st.pieces[static_cast<size_t>(i)].visible = i < seats;
        placePiece(i, s.players[static_cast<size_t>(i)].pos);
    }
    const bool over = pastTurnLimit(s.turnNumber, s.rules.turnLimit);
    // A game saved at "Finish" counts one round past its last: the caption names the last.
    st.round = over ? static_cast<int16_t>(s.turnNumber - 1) : s.turnNumber;
    st.die = 0;
    // Whatever GO did in the game that ran before, a CPU pause or "Finish", is over.
    st.pausedGoKind = GoKind::Turn;
    t.timCPUMain.stop();
    st.lit = {};
    // Saved in mid-walk: the same seat goes on with its remaining moves, without a new roll.
    // showMoveTargets sets the phase back to Moving.
    if (s.movesLeft != 0 && !over) {
        st.goEnabled = false;
        st.goSeat = s.currentSeat;
        st.goKind = GoKind::Turn;
        if (st.switches.unitMove)
            t.timMove.start();
        else
            t.timMove.stop();
        showMoveTargets();
        if (s.movesLeft == 0) advanceTurn();  // no allowed step from here: the walk ends, as after a roll
        return;
    }
    s.phase = Phase::Waiting;
    t.timMove.stop();
    st.goEnabled = true;
    nameNextSeat(over ? 0 : nextSeat());
    // Has to follow nameNextSeat, which resets goKind to Turn.
    if (over) showFinish();
}

void Game::pressEsc() {
    GameState& st = state_;
    if (!fits(Verb::Pause)) return;
    st.timers.timCPUMain.stop();
    // Both old values are kept before they are overwritten, for pressGo to restore. GO is enabled
    // even in mid-walk, where it was off, since it is now the way out of the pause.
    st.pausedGoKind = st.goKind;
    st.goKind = GoKind::Resume;
    st.pausedGoEnabled = st.goEnabled;
    st.goEnabled = true;
    if (fe_) fe_->cpuPaused();
}

// All it calls in one body: a simulation fires millions of these. The ticks of a walk's steps
// come in one call, as nothing else runs between them.
[[gnu::flatten]] bool Game::fireRunningTimer() {
    // A waiting prompt goes first, since no step or GO is accepted until it is answered. The
    // return value tells whether something was due; timMove and timDie are not looked at.
    if (const TimerSlot* prompt = promptSlot(state_.pending)) {
        answerByTimer(static_cast<Prompt>(prompt - &kTimerSlots[2]));
        return true;
    }
    if (!state_.timers.timCPUMain.ticks()) return false;
    tickCPUMain();
    // Asked again after each step, because a step can end the walk, stop the timer or open a
    // prompt.
    while (session_.phase == Phase::Moving && state_.timers.timCPUMain.ticks() && canStep() && !personPlays(session_.currentSeat + 1)) {
        // With no one to tell, random steps are taken as apply would take them, without the actions.
        if (!fe_ && walks_ && stepsAtRandom()) {
            walkAtRandom();
            assert(!brokenInvariant());
        } else {
            apply(timedStep());
        }
    }
    return true;
}

void Game::tickCPUMain() {
    // One timer serves both halves of a CPU turn: steps during the walk, the press of GO between
    // turns. The switch cpuButton holds back just the GO.
    if (session_.phase == Phase::Moving)
        stepByTimer();
    else if (state_.switches.cpuButton)
        apply(makeAction(seatFor(Verb::Go), Verb::Go, Origin::Timers));
}

void Game::tickMove() {
    if (session_.phase == Phase::Moving) stepByTimer();
}

void Game::stepByTimer() {
    // The test comes before timedStep, which uses currentSeat as an index and may ask the planner
    // for a choice.
    if (canStep()) apply(timedStep());
}

Action Game::timedStep() {
    const int seat = seatFor(Verb::Step);
    if (stepsAtRandom()) return stepAction(seat, 0, Origin::Timers);
    const Strength strength = state_.strengths.at(static_cast<size_t>(session_.currentSeat));
    // The planner names a square, the action a box. A square that is no allowed step becomes box
    // 0, which is a step drawn at random.
    return stepAction(seat, boxOn(planner_->choose(session_, strength)), Origin::Timers);
}

// A person's pieces that move by themselves are drawn at random too, whatever strength is stored.
bool Game::stepsAtRandom() const {
    return state_.strengths.at(static_cast<size_t>(session_.currentSeat)) == Strength::Random ||
           current().controller != Controller::Cpu;
}

int Game::boxOn(GridPoint square) const {
    if (session_.currentSeat < 0 || !isAllowedStep(square)) return 0;
    const Cell& c = session_.cell(current().pos);
    // Box numbers are slot positions plus one, so the third exit is box 3. If two slots lead to
    // the same square, the first is named.
    return static_cast<int>(std::find(c.exits.begin(), c.exits.end(), square) - c.exits.begin()) + 1;
}

// Seats count from 1 here, and 0 is the game itself. Before the first turn currentSeat is -1, so
// the verbs bound to it give 0 as well.
int Game::seatFor(Verb verb) const {
    switch (verb) {
    case Verb::Go: return state_.goKind == GoKind::Turn ? seatOnTurn() + 1 : 0;
    case Verb::Step:
    case Verb::Answer:
    case Verb::Close:
    case Verb::Rolled: return session_.currentSeat + 1;
    default: return 0;
    }
}

Refusal Game::refusal(const Action& a) const {
    // A remote person is held to the same limits as the one at this machine; timers and a replay
    // are not.
    const bool local = a.origin == Origin::Local || a.origin == Origin::Remote;
    if (a.origin == Origin::Remote && a.seat == 0) return Refusal::Forbidden;
    if (a.seat != seatFor(a.verb)) return Refusal::WrongSeat;
    if (playedElsewhere(a)) return Refusal::Elsewhere;
    const GameState& st = state_;
    switch (a.verb) {
    case Verb::Go:  // no GO while a prompt waits, the die rolls or a walk goes on (but for the resume)
        return takesInput() && !(st.goKind == GoKind::Turn && session_.phase == Phase::Moving) ? Refusal::None
                                                                                               : Refusal::NotPending;
    case Verb::Step:
        if (a.box < 0 || a.box > kSlots) return Refusal::BadValue;
        if (session_.currentSeat < 0 || session_.phase != Phase::Moving || !takesInput() || session_.movesLeft <= 0)
            return Refusal::NotPending;
        // The person steps a MAN seat while pieces do not move by themselves; the game draws.
        if (local && (a.box == 0 || st.switches.unitMove || current().controller != Controller::Man))
            return Refusal::Forbidden;
        if (a.box == 0) return canStep() ? Refusal::None : Refusal::NotPending;
        // exitCount is tested first, so that an unused slot is not taken for an exit.
        return a.box <= usedSlots(session_.cell(current().pos).exitCount) && isAllowedStep(boxTarget(a.box))
                   ? Refusal::None
                   : Refusal::NotAStep;
    case Verb::Answer: {
        const TimerSlot* waiting = promptSlot(st.pending);
        return waiting && waiting == &kTimerSlots[2 + static_cast<size_t>(a.prompt)] ? Refusal::None
                                                                                      : Refusal::NotPending;
    }
    case Verb::Close: return std::holds_alternative<RestPrompt>(st.pending) ? Refusal::None : Refusal::NotPending;
    // A running CPU timer is what there is to pause; without one, Esc is refused.
    case Verb::Pause: return st.timers.timCPUMain.running ? Refusal::None : Refusal::NotPending;
    case Verb::Die: return takesInput() && session_.phase == Phase::Moving ? Refusal::None : Refusal::NotPending;
    case Verb::Rolled:
        if (local) return Refusal::Forbidden;  // only the die's frames end a roll
        return st.rolling() ? Refusal::None : Refusal::NotPending;
    case Verb::Controller: return a.box >= 1 && a.box <= 4 ? Refusal::None : Refusal::BadValue;
    case Verb::Settings:
    case Verb::Switches:
    case Verb::Intervals:
    case Verb::Results: return Refusal::None;
    }
    return Refusal::NotPending;
}

// A remote seat acts only for itself, and only it: the person here gives it no GO, step, answer,
// close or controller, and the timers step it and press its GO only while the computer plays it.
bool Game::playedElsewhere(const Action& a) const {
    // A controller action is sent by seat 0 and names the seat it changes in box.
    const int seat = a.verb == Verb::Controller ? a.box : a.seat;
    const bool remote = remoteSeat(seat);
    switch (a.origin) {
    case Origin::Remote: return !remote;
    case Origin::Local:
        return remote && (a.verb == Verb::Go || a.verb == Verb::Step || a.verb == Verb::Answer ||
                          a.verb == Verb::Close || a.verb == Verb::Controller);
    case Origin::Timers: return (a.verb == Verb::Go || a.verb == Verb::Step) && personPlays(seat);
    case Origin::Replay: return false;
    }
    return false;
}

Refusal Game::apply(const Action& a) {
    // The checks come before any change, which is what lets a refused action leave the game as it
    // was. acted is told last and so sees the state after the action.
    const Refusal r = refusal(a);
    if (r != Refusal::None) return r;
    dispatch(a);
    assert(!brokenInvariant());
    if (fe_) fe_->acted(a);
    return r;
}

const char* Game::brokenInvariant() const {
    const GameSession& s = session_;
    const GameState& st = state_;
    for (int i = 0; i < seatsInPlay(s); ++i) {
        const GridPoint pos = s.players[static_cast<size_t>(i)].pos;
        if (!s.onStage(pos)) return "a piece stands off the stage";
        if (!(st.pieces[static_cast<size_t>(i)].square == pos)) return "a piece stands elsewhere than its seat";
    }
    for (size_t p = 0; p < st.timers.timCPUEvent.size(); ++p)
        if (st.timers.timCPUEvent[p].running && promptSlot(st.pending) != &kTimerSlots[2 + p])
            return "a prompt's timer runs while it does not wait";
    // A game paused at "Finish" counts as finished too: GO then says Resume and pausedGoKind holds
    // the end. With a limit of 25, round 25 may then stand beside turn number 26.
    const bool finished = st.goKind == GoKind::Finish || (st.goKind == GoKind::Resume && st.pausedGoKind == GoKind::Finish);
    if (st.round != s.turnNumber && !(finished && st.round == s.turnNumber - 1)) return "the round is not the turn count's";
    if (hasAllowedStep() && (s.phase != Phase::Moving || s.movesLeft <= 0 || s.currentSeat < 0))
        return "a box is lit while no seat moves";
    if (handOverOwed_ && !st.waitsForPrompt()) return "a hand-over is owed with no prompt waiting";
    return nullptr;
}

// Relies on refusal having passed the action: boxes, seats and pending prompts are not checked
// again here.
void Game::dispatch(const Action& a) {
    switch (a.verb) {
    case Verb::Go: pressGo(); break;
    case Verb::Step:
        if (a.box == 0)
            stepToDrawnExit();
        else
            step(boxTarget(a.box));
        break;
    case Verb::Answer:
        if (a.prompt == Prompt::Money)
            confirmMoney();
        else if (a.prompt == Prompt::Rest)
            confirmRest();
        else
            confirmEvent();
        break;
    case Verb::Close: closeRest(); break;
    case Verb::Pause: pressEsc(); break;
    case Verb::Die: clickDie(); break;
    case Verb::Rolled: endRoll(); break;
    case Verb::Settings: openSettings(); break;
    case Verb::Switches: setSwitches(a.switches); break;
    // Seats are 1 to 4 in the action and 0 to 3 in the arrays.
    case Verb::Controller: setController(a.box - 1, a.controller, a.strength); break;
    case Verb::Intervals: confirmSettings(a.moveMs, a.cpuMs); break;
    case Verb::Results: showResults(); break;
    }
}

std::optional<Action> boxKey(const Game& g, int box) {
    // An unlit box gives no action. A lit one may still be refused by apply, for instance on a
    // CPU's turn.
    if (box < 1 || box > kSlots || !g.state().lit[static_cast<size_t>(box - 1)]) return std::nullopt;
    return stepAction(g.seatFor(Verb::Step), box);
}

// Goes on after a match that is not allowed, since another slot may lead to the same square.
// prevPos is part of the test, so the answer depends on where the piece came from.
bool Game::isAllowedStep(GridPoint target) const {
    if (session_.currentSeat < 0) return false;
    const Player& p = current();
    const Cell& c = session_.cell(p.pos);
    for (int i = 0; i < usedSlots(c.exitCount); ++i)
        if (c.exits[static_cast<size_t>(i)] == target && allowedStep(c, i, p.prevPos)) return true;
    return false;
}

// Read as two words: a walk asks this at every step.
bool Game::hasAllowedStep() const {
    // The two copies below cover 8 and 2 bytes; another number of slots needs other sizes.
    static_assert(kSlots == 10);
    uint64_t first = 0;
    uint16_t last = 0;
    std::memcpy(&first, state_.lit.data(), 8);
    std::memcpy(&last, state_.lit.data() + 8, 2);
    return (first | last) != 0;
}

void Game::showMoveTargets() { lightBoxes(nullptr); }

// The boxes lit are the allowed steps: the walk table's after a step by the lit boxes, else
// found by one look at the square's exits.
void Game::lightBoxes(const WalkTable::Step* known) {
    GameSession& s = session_;
    const Player& p = current();
    if (showsWindows() && state_.switches.mapMove) fe_->centreView(p.pos.x, p.pos.y);
    // Starting a timer that already runs changes nothing, so this does not begin its interval
    // afresh at each step.
    if (p.controller == Controller::Cpu) state_.timers.timCPUMain.start();
    s.phase = Phase::Moving;
    state_.lit = {};
    if (s.movesLeft == 0) return;  // the walk ends here: no box to light
    if (known && known->to != WalkTable::kUnlisted) {
        boxesOn_ = known->to;
        // Bit k stands for box k + 1: a value of 5 lights boxes 1 and 3.
        for (size_t k = 0; k < kSlots; ++k) state_.lit[k] = (known->lit >> k & 1) != 0;
        if (s.movesLeft > 0 && known->lit == 0) s.movesLeft = 0;
        return;
    }
    const Cell& c = s.cell(p.pos);
    boxesOn_ = static_cast<size_t>(&c - s.board.data());
    const GridPoint back = p.prevPos;
    bool any = false;
    for (int i = 0; i < usedSlots(c.exitCount); ++i) {
        const bool lit = allowedStep(c, i, back);
        state_.lit[static_cast<size_t>(i)] = lit;
        any = any || lit;
    }
    // A square with no allowed step ends the walk there: it becomes the landing square.
    if (s.movesLeft > 0 && !any) s.movesLeft = 0;
}

void Game::MoveToBox(int16_t x, int16_t y) {
    const GridPoint target{x, y};
    const int box = boxOn(target);
    // Asked as a Replay, so the limits on who may step do not apply, though phase, pending prompt
    // and exits are still tested. The step bypasses apply, so acted is not called.
    if (box != 0 && refusal(stepAction(seatFor(Verb::Step), box, Origin::Replay)) == Refusal::None) step(target);
}

void Game::step(GridPoint target, const WalkTable::Step* known) {
    Player& p = currentPlayer();
    // The old square is kept before pos changes; the allowed steps from the new square depend on
    // it.
    p.prevPos = p.pos;
    placePiece(session_.currentSeat, target);
    p.pos = target;
    // Counted down before the boxes are lit: at 0 none are, and lightBoxes may itself set 0 when
    // the square offers no step.
    --session_.movesLeft;
    if (fe_) {
        fe_->playSound(Sound::Go, 1);
        TraceEvent step(TraceEvent::Step, session_.currentSeat);
        step.at = target;
        fe_->trace(step);
    }
    lightBoxes(known);
    if (session_.movesLeft == 0) advanceTurn();
}

void Game::stepAtRandom() {
    if (fits(Verb::Step)) stepToDrawnExit();
}

// The same layout as a table step's lit field, so walkAtRandom can begin with these bits and go on
// with the table's.
uint32_t Game::litBits() const {
    uint32_t bits = 0;
    for (size_t k = 0; k < kSlots; ++k) bits |= uint32_t{state_.lit[k]} << k;
    return bits;
}

void Game::stepToDrawnExit() {
    // boxesOn_ is the square lightBoxes last lit boxes for, so that must have run for the piece's
    // present square.
    const Cell& c = session_.board[boxesOn_];
    const int i = drawnSlot(random_, usedSlots(c.exitCount), litBits());
    step(c.exits[static_cast<size_t>(i)], walks_ ? &walks_->step(boxesOn_, i) : nullptr);
}

// The steps before the last go by the table alone; the last is step()'s, as is one to a square
// that lights no box (a step the table does not list lights none).
void Game::walkAtRandom() {
    // Needs a walk table, moves left and a lit box. The walk runs on local copies, and the session
    // stays behind until they are written back.
    const WalkTable& t = *walks_;
    size_t at = boxesOn_;
    uint32_t lit = litBits();
    Player& p = currentPlayer();
    GridPoint pos = p.pos, prev = p.prevPos;
    int moves = session_.movesLeft;
    for (;;) {
        const WalkTable::Step& st = t.step(at, drawnSlot(random_, t.exits(at), lit));
        // With 3 moves and lit boxes all along, two rounds change the locals and the third writes
        // them back and calls step. That call takes the last move off itself, so moves still
        // includes it.
        if (moves == 1 || st.lit == 0) {
            p.prevPos = prev;
            p.pos = pos;
            placePiece(session_.currentSeat, pos);
            session_.movesLeft = static_cast<int16_t>(moves);
            boxesOn_ = at;
            return step(st.at, &st);
        }
        prev = pos;
        pos = st.at;
        --moves;
        at = st.to;
        lit = st.lit;
    }
}

void Game::clickDie() {
    if (!fits(Verb::Die)) return;
    Switches& sw = state_.switches;
    sw.unitMove = !sw.unitMove;
    // Takes effect within the walk: the timer starts or stops now, without waiting for the next
    // GO.
    if (sw.unitMove)
        state_.timers.timMove.start();
    else
        state_.timers.timMove.stop();
}

void Game::setSwitches(Switches switches) { state_.switches = switches; }

// A seat that changes hands while its prompt waits: the computer answers it on its timer, a
// person with its OK.
void Game::setController(int seat, Controller controller, Strength strength) {
    session_.players.at(static_cast<size_t>(seat)).controller = controller;
    state_.strengths.at(static_cast<size_t>(seat)) = controller == Controller::Cpu ? strength : Strength::Random;
    const TimerSlot* prompt = promptSlot(state_.pending);
    // Another seat's change leaves the waiting prompt's timer alone. The controller is stored
    // above first, so that answersItself judges by the new one.
    if (!prompt || seat != session_.currentSeat) return;
    Timer& timer = promptTimer(static_cast<Prompt>(prompt - &kTimerSlots[2]));
    if (answersItself())
        timer.start();
    else
        timer.stop();
}

void Game::applyCpuInterval(int32_t ms) {
    // The main timer and the three prompts share one CPU interval. A value of 0 or less is stored
    // as it is and keeps them from ticking.
    Timers& t = state_.timers;
    t.timCPUMain.intervalMs = ms;
    for (Timer& prompt : t.timCPUEvent) prompt.intervalMs = ms;
}

void Game::confirmSettings(int32_t moveMs, int32_t cpuMs) {
    state_.timers.timMove.intervalMs = moveMs;
    const Player& onTurn = session_.players.at(static_cast<size_t>(seatOnTurn()));
    // Lets the CPU go on after the dialog if it is on turn. During an Esc pause the timer stays
    // off, as GO is to restart it.
    if (state_.goKind != GoKind::Resume && onTurn.controller == Controller::Cpu) state_.timers.timCPUMain.start();
    applyCpuInterval(cpuMs);
}

}  // namespace tw
