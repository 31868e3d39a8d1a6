// The operations of one game over its session and state.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "action.h"
#include "frontend.h"
#include "planner.h"
#include "random_source.h"
#include "session.h"
#include "state.h"
#include "walk.h"

namespace tw {

// What the game wizard gathers for a new game. The seat count is the stage's.
struct SeatSetup {
    std::string name;
    Controller controller = Controller::Man;
    Strength strength = Strength::Random;  // of a CPU seat
    int32_t money = 0;
};
struct NewGame {
    Stage stage;
    std::shared_ptr<const WalkTable> walks;  // the stage's, when the caller has it; else it is made
    // The caller's, to keep its tables from game to game on one stage (it serves one game at a
    // time); else the game makes its own.
    std::shared_ptr<Planner> planner;
    std::array<SeatSetup, 4> seats;
    RuleSettings rules;  // seatCount is taken from the stage
};
// The wizard's defaults: MAN seats with 0 Gold, random amounts that stay, 10 to 500 in steps of
// 10, 25 rounds; no stage. The names are the wizard's own.
extern const NewGame kWizardDefaults;

// The whole game as a value: a copy shares nothing with the game it was taken from but the
// planner's tables, a cache of the board's walks.
struct GameSnapshot {
    GameSession session;
    GameState state;
    RandomSource random;
    bool handOverOwed = false;
    std::vector<size_t> changedAmounts;
    size_t boxesOn = 0;  // the board cell whose exits the lit boxes stand on
    std::shared_ptr<const WalkTable> walks;
    std::shared_ptr<Planner> planner = std::make_shared<Planner>();
};

class Game {
public:
    explicit Game(Frontend& frontend, uint64_t seed = RandomSource::clockSeed()) : fe_(&frontend), random_(seed) {}
    Game(Frontend& frontend, RandomSource random) : fe_(&frontend), random_(random) {}
    // A game that no one watches: it makes no sound, paints nothing and tells no events.
    explicit Game(RandomSource random) : fe_(nullptr), random_(random) {}
    // A game taken up from a snapshot; it paints and sounds only in a frontend it is given.
    explicit Game(GameSnapshot snapshot, Frontend* frontend = nullptr);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const GameSession& session() const { return session_; }
    const GameState& state() const { return state_; }
    const RandomSource& random() const { return random_; }
    GameSnapshot snapshot() const;
    // A snapshot to look ahead on: its random source is seeded anew, so what it plays tells
    // nothing of the game's coming draws.
    GameSnapshot lookahead(uint64_t seed) const;
    const Player& current() const { return session_.players.at(static_cast<size_t>(session_.currentSeat)); }
    // The seat after the current one: seat 0 before the first GO and after the last seat in play.
    int nextSeat() const;
    // The seat whose turn it is: the one that walks, or the one whose GO is pending (seat 0 at
    // "Finish").
    int seatOnTurn() const;

    // Sets up the seats, rules and stage of a new game and starts it, as the wizard's completion
    // does: seats, rules, the stage and its board drawn, the pieces on their start squares.
    void startGame(NewGame setup);
    // Puts a stage into the session, with its walk table (made here when none is given), and
    // draws its board.
    void applyStage(Stage stage, std::shared_ptr<const WalkTable> walks = nullptr);
    // Takes over a game read from a save file and shows it, moving or waiting for GO. The file
    // holds no `resting` flags: keepResting takes them from the game that was running, else
    // every seat's is cleared. The strengths of the seats that stay CPU stay. A walk that cannot
    // go on ends at once; a game past its turn limit shows "Finish". A prompt or a roll of the
    // game before is dropped.
    void restoreGame(GameSession loaded, bool keepResting);
    // Hands the stage over as played, amounts and all; the game is over.
    Stage takeStage() { return std::move(static_cast<Stage&>(session_)); }
    // The board cells (indices into board) whose amount play has changed since the stage was
    // put in, in the order of the changes; a cell may come more than once. Putting back only
    // these makes the board as it was.
    const std::vector<size_t>& changedAmounts() const { return changedAmounts_; }

    // The one way the game changes once it has started or been restored: the handlers below do
    // what an accepted action says. Refused: what does not fit what the game waits for, names
    // another seat than the one it acts for, or comes from an origin that may not do it (the
    // steps of a CPU seat are its own; a remote seat acts only for its own seat, and never for
    // the game; a seat played at another machine takes nothing from the person here, nor steps
    // or GO from the timers while its person plays it). An accepted action is announced to the
    // frontend.
    Refusal apply(const Action& a);
    // Why apply would refuse `a`, or Refusal::None.
    Refusal refusal(const Action& a) const;
    // What must hold between actions, or the first rule broken: pieces stand on stage squares,
    // where their seats' positions say; a prompt's timer runs only while that prompt waits; the
    // round is the turn count's; boxes are lit only while a seat moves with steps left; a
    // hand-over is owed only while a landing's prompt waits. Debug builds check it after every
    // action.
    const char* brokenInvariant() const;
    // The seat (1..4, or 0 for the game) that an action of this verb acts for now.
    int seatFor(Verb verb) const;

    // Turns.
    void startNewGame();
    void pressGo();
    void advanceTurn();
    void pressEsc();      // the Esc pause, on the key's release in the main window
    // The timers' ticks: each applies what it does as the action it is, from Origin::Timers.
    void tickCPUMain();   // a tick of timCPUMain
    void tickMove();      // a tick of timMove
    void tickDie();       // a tick of timDie: the roll's next frame, the last as "rolled"
    template <Prompt P>
    void tickPrompt() {  // a tick of the prompt's timCPUEvent: its answer
        answerByTimer(P);
    }
    void endRoll();       // the roll's last frame shown
    // Stops every timer and shows the results: nothing in the game moves any more.
    void showResults();
    // Fires what the running timer fires, with no clock: the waiting prompt's, or else
    // timCPUMain. In a game of CPU seats that press the buttons, with the die not shown and
    // no timMove, these are the only timers and only one runs at a time, so this plays the game
    // the clock plays. The GO and the steps of a walk go in one call, up to the landing.
    // False when neither runs: the results show.
    bool fireRunningTimer();

    // Movement.
    void showMoveTargets();
    void MoveToBox(int16_t x, int16_t y);
    // A step to the square of a lit box, drawn at random.
    void stepAtRandom();
    // A step on a tick of timCPUMain or timMove: a CPU seat of ふつう or つよい takes the step
    // its plan gives, any other seat a random one.
    void stepByTimer();
    bool isAllowedStep(GridPoint target) const;
    // A box is lit: showMoveTargets found an allowed step.
    bool hasAllowedStep() const;
    // The box (1..10) of the first exit to `square` when it is an allowed step, or 0; the
    // square a box's exit leads to.
    int boxOn(GridPoint square) const;
    GridPoint boxTarget(int box) const { return session_.cell(current().pos).exits.at(static_cast<size_t>(box - 1)); }
    void clickDie();
    void placePiece(int seat, GridPoint square);

    // Landing. A prompt waits in the state for its confirm (OK, or a tick of its timCPUEvent)
    // or its close box; the hand-over to the next seat follows the answer.
    void landOnCell();
    void landMoney();
    int32_t drawRandomAmount();
    void confirmMoney();
    void landRest();
    void confirmRest();
    void closeRest();
    void landWarp();
    void landEvent();
    void confirmEvent();

    // Board drawing: the state side, then the frontend paints.
    void drawBoard();
    void redrawCell(int16_t x, int16_t y);
    void drawCellAmount(int16_t x, int16_t y);

    // The settings dialog: the switches and the controllers take effect at once (a CPU seat's
    // strength at its next step, a seat that is not CPU steps at random); OK sets the
    // intervals (timMove's, then the CPU's on timCPUMain and the prompts' timCPUEvent) and starts
    // timCPUMain when the seat on turn is CPU and the CPU is not paused.
    void setSwitches(Switches switches);
    void setController(int seat, Controller controller, Strength strength = Strength::Random);
    void confirmSettings(int32_t moveMs, int32_t cpuMs);
    void applyCpuInterval(int32_t ms);
    // The settings item of the file menu: the CPU pauses while the dialog is open.
    void openSettings() { state_.timers.timCPUMain.stop(); }
    // How long one frame of a roll shows; 0 or less shows none.
    void setDieFrameMs(int32_t ms) { state_.timers.timDie.intervalMs = ms; }
    // The seats played at other machines (GameState::remote), as a hosted game starts.
    void setRemoteSeats(std::array<bool, 4> remote) { state_.remote = remote; }
    bool remoteSeat(int seat) const { return seat >= 1 && seat <= 4 && state_.remote[static_cast<size_t>(seat - 1)]; }

private:
    friend struct GameTestAccess;  // tests set up positions the operations cannot reach

    Player& currentPlayer() { return session_.players.at(static_cast<size_t>(session_.currentSeat)); }
    Timer& promptTimer(Prompt p) { return state_.timers.timCPUEvent[static_cast<size_t>(p)]; }
    void openPrompt(Prompt p, Pending prompt);
    void closePrompt(Prompt p);
    void handOver();
    // An allowed step: MoveToBox from its second step on. `known`: the walk table's step, when
    // it is one of the lit boxes' exits.
    void step(GridPoint target, const WalkTable::Step* known = nullptr);
    void lightBoxes(const WalkTable::Step* known);  // showMoveTargets, given the step just taken
    // A tick of prompt p's timCPUEvent: its answer. Called straight, fireRunningTimer's joins its body.
    void answerByTimer(Prompt p) { apply(answerAction(seatFor(Verb::Answer), p, Origin::Timers)); }
    void stepToDrawnExit();       // a step to a lit box drawn at random; one is lit
    // The rest of the walk by steps as stepToDrawnExit takes them, in a game no one watches.
    void walkAtRandom();
    uint32_t litBits() const;     // bit k: box k + 1 is lit
    // stepByTimer's step, once canStep holds: the box a planning CPU seat chooses, else random.
    Action timedStep();
    bool stepsAtRandom() const;  // the seat on turn is no CPU seat that plans its steps
    bool playedElsewhere(const Action& a) const;  // a remote seat's rule (Refusal::Elsewhere)
    // Seat 1..4 is remote and its person plays it: no timer walks it or presses its GO.
    bool personPlays(int seat) const {
        return remoteSeat(seat) && session_.players[static_cast<size_t>(seat - 1)].controller == Controller::Man;
    }
    // The seat on turn answers its prompt on its timer: a CPU seat that presses the buttons.
    bool answersItself() const { return current().controller == Controller::Cpu && state_.switches.cpuButton; }
    void dispatch(const Action& a);  // the handler of an accepted action
    void showFinish();
    void nameNextSeat(int seat);
    void rollDie();
    bool takesInput() const { return std::holds_alternative<std::monostate>(state_.pending); }
    // The game's own action of this verb, for the seat it acts for, would be taken now: the
    // handlers keep apply's rule when they are called directly.
    bool fits(Verb verb) const { return refusal(makeAction(seatFor(verb), verb, Origin::Replay)) == Refusal::None; }
    // A step may be taken now: nothing pending, steps left, and a lit box to step to.
    bool canStep() const { return takesInput() && session_.movesLeft > 0 && hasAllowedStep(); }
    bool showsWindows() const { return fe_ && fe_->showsWindows; }
    void setAmount(Cell& c, int32_t amount);

    Frontend* fe_;  // none: no one watches
    GameSession session_;
    GameState state_;
    RandomSource random_;
    std::shared_ptr<Planner> planner_ = std::make_shared<Planner>();  // draws nothing from random_
    bool handOverOwed_ = false;  // a walk has landed and the next seat is not yet named
    std::vector<size_t> changedAmounts_;
    // The square whose exits the lit boxes stand on, set with them: a tick's random step looks
    // no further. Lit boxes are on the board in play; a new board comes with none.
    size_t boxesOn_ = 0;  // an index into the board
    std::shared_ptr<const WalkTable> walks_;  // of the board in play
};

// Keyboard play as the person's action: box 1..10, when lit, taken as a press on its square.
// None for a key that is no step.
std::optional<Action> boxKey(const Game& g, int box);

// Which handler each pacing timer calls on a tick; both the windows and the headless clock
// drive the timers from this table.
struct TimerSlot {
    const Timer& (*timer)(const GameState&);
    void (Game::*tick)();
};
extern const std::array<TimerSlot, 6> kTimerSlots;
// The slot of the timer that confirms the prompt waiting in `pending`, if one waits.
const TimerSlot* promptSlot(const Pending& pending);

// The seats in play with the most money: every seat in a tie.
std::array<bool, 4> richestSeats(const GameSession& s);

// The amount drawRandomAmount gives for the random number u in [0, 1).
int32_t drawnAmount(const RuleSettings& r, double u);

// Seat count clamped to the four records, for loops over the seats in play.
int seatsInPlay(const GameSession& s);

// True once `round` lies beyond a turn limit of 1 or more: the game has played all its rounds.
bool pastTurnLimit(int round, int16_t turnLimit);

}  // namespace tw
