// The operations of one game over its session and controls.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "controls.h"
#include "frontend.h"
#include "random_source.h"
#include "session.h"

namespace tw {

enum class MouseButton { Left, Right, Middle };

// What the game wizard gathers for a new game. The seat count is the stage's.
struct SeatSetup {
    std::string name;
    Controller controller = Controller::Man;
    int32_t money = 0;
};
struct NewGame {
    Stage stage;
    std::array<SeatSetup, 4> seats;
    RuleSettings rules;  // seatCount is taken from the stage
};
// The wizard's defaults: names, MAN seats with 0 Gold, random amounts that stay, 10 to 500 in
// steps of 10, 25 rounds; no stage.
extern const NewGame kWizardDefaults;

class Game {
public:
    explicit Game(Frontend& frontend, uint64_t seed = RandomSource::clockSeed())
        : fe(frontend), random(seed) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Frontend& fe;
    GameSession session;
    Controls ui;
    RandomSource random;

    // Sets up the seats, rules and stage of a new game and starts it, as the wizard's completion
    // does: seats, rules, the stage and its board drawn, the pieces on their start squares.
    void startGame(NewGame setup);
    // Puts a stage into the session and draws its board.
    void applyStage(Stage stage);
    // Takes over a game read from a save file and shows it, moving or waiting for GO. The file
    // holds no `resting` flags: keepResting takes them from the game that was running, else
    // every seat's is cleared. A walk that cannot go on ends at once; a game past its turn
    // limit shows "Finish".
    void restoreGame(GameSession loaded, bool keepResting);

    // Turns.
    void startNewGame();
    void pressGo();
    void advanceTurn();
    void pressEsc();      // the Esc pause, on the key's release in the main window
    void tickCPUMain();   // a tick of timCPUMain
    void tickMove();      // a tick of timMove

    // Movement.
    void showMoveTargets();
    void MoveToBox(int16_t x, int16_t y);
    void stepAtRandom();
    bool isAllowedStep(GridPoint target) const;
    bool hasAllowedStep() const;
    void pressBoard(MouseButton button, GridPoint square);  // click-to-move
    void clickDie();
    void placePiece(int seat, GridPoint square);

    // Landing.
    void landOnCell();
    void landMoney();
    int32_t drawRandomAmount();
    void refreshMoneyLabels();
    Colour paleColourForName(const std::string& text) const;
    void confirmMoney();    // OK or timCPUEvent of frmMoney
    void landRest();
    void confirmRest();     // OK or timCPUEvent of frmAbsence
    void closeRest();       // the close box of frmAbsence
    void landWarp();
    void landEvent();
    void confirmEvent();    // OK or timCPUEvent of frmEvent

    // Board drawing: the state side, then the frontend paints.
    void drawBoard();
    void redrawCell(int16_t x, int16_t y);
    void drawCellAmount(int16_t x, int16_t y);

    // The seat after the current one: seat 0 before the first GO and after the last seat in play.
    int nextSeat() const;
    // The seat whose turn it is: the one that walks, or the one whose GO is pending (seat 0 at
    // "Finish").
    int seatOnTurn() const;

    Player& current() { return session.players.at(static_cast<size_t>(session.currentSeat)); }
    const Player& current() const { return session.players.at(static_cast<size_t>(session.currentSeat)); }

private:
    void showTurnCaption(int round);
    void step(GridPoint target);  // an allowed step: MoveToBox from its second step on
    void showFinish();
    void nameNextSeat(int seat);
    void setMovesLeft(int16_t moves);
    void rollDie();
};

// A point inside the image of seat `seat`'s piece, as the same point of the board surface over
// the square the piece stands on. The image stands 100 twips higher than its square, so a press
// anywhere on a piece lands on the piece's own square.
TwipsPlace pieceToBoard(const GameSession& s, int seat, double ix, double iy);

// Which handler each pacing timer calls on a tick; both the windows and the headless clock
// drive the timers from this table.
struct TimerSlot {
    Timer& (*timer)(Controls&);
    void (Game::*tick)();
};
extern const std::array<TimerSlot, 5> kTimerSlots;

// Each prompt's shown flag and what its OK does.
struct PromptSlot {
    bool (*shown)(const Controls&);
    void (Game::*confirm)();
};
const PromptSlot& promptSlot(Prompt prompt);

// The seats in play with the most money: every seat in a tie.
std::array<bool, 4> richestSeats(const GameSession& s);

// Seat count clamped to the four records, for loops over the seats in play.
int seatsInPlay(const GameSession& s);

// True once `round` lies beyond a turn limit of 1 or more: the game has played all its rounds.
bool pastTurnLimit(int round, int16_t turnLimit);

}  // namespace tw
