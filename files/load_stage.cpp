// Kept apart from the readers, which need no game.
#include "core/game.h"
#include "stage_file.h"

namespace tw {

// The stage is read in full before the session changes, so a failed read leaves the game as it
// was. Only the stage's own fields are replaced; players and rules stay.
std::optional<FileError> loadStage(Game& game, const std::string& path) {
    Result<GameSession> read = readStage(path);
    if (!read) return read.error();
    GameSession& stage = read.value();
    GameSession& s = game.session;
    s.board = std::move(stage.board);
    s.boardWidth = stage.boardWidth;
    s.boardHeight = stage.boardHeight;
    s.stageSeats = stage.stageSeats;
    s.stageTitle = std::move(stage.stageTitle);
    s.startPositions = stage.startPositions;
    s.stagePairs = stage.stagePairs;
    game.drawBoard();
    return std::nullopt;
}

}  // namespace tw
