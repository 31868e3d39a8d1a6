// The game's record options: --record FILE writes a record of the game as it goes, --replay
// RECORD plays one in the windows.
#pragma once

#include <QString>

#include <memory>

#include "ui/command_line.h"
#include "ui/game_windows.h"

namespace tw::ui {

struct RecordOptions {
    QString record;  // --record FILE
    QString replay;  // --replay RECORD
};
// The record options of `line`; a lone file named *.TWR (any case) is taken as --replay's (the
// desktop's association). A replay with another file, or with --record, is a usage error of
// `line`, as a second file is.
RecordOptions recordOptions(CommandLine& line);

// The windows of a game recorded to `path`, made now so that a file that cannot be made is
// said at once (on stderr); none then.
std::unique_ptr<GameWindows> recordingWindows(const QString& path);
// The windows playing the record at `path`; none, with RECORD:LINE: reason on stderr, when it
// does not read or does not start.
std::unique_ptr<GameWindows> replayWindows(const QString& path);

}  // namespace tw::ui
