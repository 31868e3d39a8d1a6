// Every kind of problem the tool reports, line by line as it prints it: the file readers' errors
// (check), the save writer's (resave) and the stage warnings (lint).
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "files/file_fixtures.h"
#include "files/replace_file.h"
#include "files/stage_file.h"
#include "support/stage_board.h"
#include "support/tool_run.h"

namespace tw::test {
namespace {

// The tool's output with the folder's path taken out of every file name.
std::string withoutFolder(std::string out, const TempDir& dir) {
    // The slash belongs to the prefix, so what remains of a path is the bare name, such as
    // "in.TWV".
    const std::string prefix = dir.path().string() + "/";
    // Each search starts where the last match was cut out, because the text behind it has moved up
    // to that offset.
    for (size_t at = out.find(prefix); at != std::string::npos; at = out.find(prefix, at)) out.erase(at, prefix.size());
    return out;
}

// Offsets at which the values of a file start, outside quotes.
std::vector<size_t> valueStarts(const std::string& bytes) {
    std::vector<size_t> out{0};
    bool quoted = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // A doubled quote inside a text flips this twice and leaves it as it was. Single bytes are
        // enough for Shift-JIS: the second byte of a character is 0x40 or higher, so it can't pass
        // for a quote, a comma or a newline.
        if (bytes[i] == '"') quoted = !quoted;
        if (quoted) continue;
        if (bytes[i] == ',') out.push_back(i + 1);
        // A newline that ends the file starts no value: for "1,2\n3\n" the offsets are 0, 2 and 4.
        if (bytes[i] == '\n' && i + 1 < bytes.size()) out.push_back(i + 1);
    }
    return out;
}

// Every field's name: a save cut short before each value. The squares after the first are left
// out (they are named as the first is), the header, the first square and the game part are all in.
TEST(ProblemLines, CheckNamesEveryFieldWhereTheFileEnds) {
    TempDir dir;
    const std::string save = sjisLines(exampleSaveLines());
    const std::vector<size_t> starts = valueStarts(save);
    std::vector<std::string> args{"check"};
    for (size_t k = 0; k < starts.size(); ++k) {
        // The two header lines together hold 20 values and a square holds 45, so the first square
        // ends at k = 64. The other three of the 2x2 stage are k = 65 to 199, and the game part
        // starts at 200. A value added to the header or to a square moves these bounds.
        if (k >= 20 + 45 && k < 20 + 4 * 45) continue;
        const std::string name = dir / ("cut-" + std::to_string(k) + ".TWV");
        // The cut falls right after the comma or newline in front of value k, so value k is the
        // first one missing; k = 0 writes an empty file.
        writeBytes(name, save.substr(0, starts[k]));
        args.push_back(name);
    }
    const ToolRun r = runTool(dir, args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(withoutFolder(r.out, dir), readBytes(std::string(TALLOWIN_SOURCE_DIR) + "/tests/tools/data/cut_lines.txt"));
}

struct Bad {
    const char* name;  // the file's name: .TWV is read as a save
    std::string bytes;
    std::string line;  // as check prints it
};

// Lines count from 1, as in the reports. The text goes through sjisLines with the rest, so cases
// that need broken Shift-JIS change the finished bytes instead.
std::string stageWith(size_t line, const std::string& text) { return sjisLines(with(exampleStageLines(), line, text)); }
std::string saveWith(size_t line, const std::string& text) { return sjisLines(with(exampleSaveLines(), line, text)); }
// Pads a square's line with zeros to its 45 values: kind, sign, amount, exitCount, warpCount, then
// ten groups of four for up to ten exits and ten warp targets. "7,,0" counts as three values, so
// 42 zeros follow. Commas are counted blindly, so a head must hold no quoted comma.
std::string square(const std::string& head) {
    std::string line = head;
    for (size_t n = static_cast<size_t>(std::count(head.begin(), head.end(), ',')) + 1; n < 45; ++n) line += ",0";
    return line;
}

// A lead byte of Shift-JIS with no byte after it, in place of the "@".
std::string withByte(std::string bytes) {
    // The text must contain an "@", and the first one is taken. In "T@" the next byte is the
    // closing quote, which can't be the second half of a character.
    bytes[bytes.find('@')] = '\x85';
    return bytes;
}

TEST(ProblemLines, CheckWordsEveryKindOfReadError) {
    TempDir dir;
    std::string notSjis = sjisLines(exampleStageLines());
    // C0 B2 is ﾀｲ in Shift-JIS, a piece of the example's title. If the example lost it, find would
    // give npos and replace would throw, so the case can't go on with an intact file.
    notSjis.replace(notSjis.find("\xC0\xB2"), 2, "\x85\x40");
    // Whether a number fits its field is settled first: an exitCount of 99999 does not fit 16
    // bits, while a warpCount of 11 fits and is outside 0..10. Exits and warp targets take turns
    // in a square's line, x before y: in exit.TWS values 6 and 7 are exit 1, 8 and 9 warp target
    // 1, and 14 and 15 exit 3, (-1, 0). In start.TWS the comma before the line break leaves no
    // empty value, so seat 2 gets (5, 5), reported at the line of its x.
    const std::vector<Bad> cases{
        {"int16.TWS", stageWith(3, square("-40000")), "int16.TWS:3: square (0, 0) kind: -40000 does not fit in a 16-bit field (-32768..32767)"},
        {"int16range.TWS", stageWith(4, square("1,0,0,99999")), "int16range.TWS:4: square (1, 0) exitCount: 99999 does not fit in a 16-bit field (0..10)"},
        {"int32.TWS", stageWith(5, square("2,1,2147483648")), "int32.TWS:5: square (0, 1) amount: 2147483648 does not fit in a 32-bit field (-2147483648..2147483647)"},
        {"text.TWS", stageWith(1, "2,2,two,\"T\",0,0,0,0,0,0,0,0"), "text.TWS:1: stageSeats: two is text where a number belongs"},
        {"quoted.TWS", stageWith(2, "0,0,0,\"1\",0,0,0,0"), "quoted.TWS:2: stagePairs 1 value 2: \"1\" is text where a number belongs"},
        {"empty.TWS", stageWith(6, square("7,,0")), "empty.TWS:6: square (1, 1) sign: an empty value where a number belongs"},
        {"unclosed.TWS", stageWith(1, "2,2,2,\"ﾀｲﾄﾙ,0,0"), "unclosed.TWS:1: stageTitle: broken quote: \"ﾀｲﾄﾙ,0,0 has no closing quote on its line"},
        {"after.TWS", stageWith(1, "2,2,2,\"ﾀｲ\"ﾄﾙ,0,0,0,0,0,0,0,0"), "after.TWS:1: stageTitle: broken quote: \"ﾀｲ\"ﾄﾙ has text after its closing quote"},
        {"width.TWS", stageWith(1, "069,2,2,\"T\",0,0,0,0,0,0,0,0"), "width.TWS:1: boardWidth: 069 is outside 1..68"},
        {"height.TWS", stageWith(1, "2,0,2,\"T\",0,0,0,0,0,0,0,0"), "height.TWS:1: boardHeight: 0 is outside 1..68"},
        {"seats.TWS", stageWith(1, "2,2,5,\"T\",0,0,0,0,0,0,0,0"), "seats.TWS:1: stageSeats: 5 is outside 1..4"},
        {"warps.TWS", stageWith(4, square("6,0,0,0,11")), "warps.TWS:4: square (1, 0) warpCount: 11 is outside 0..10"},
        {"exit.TWS", stageWith(3, square("5,0,0,3,0,1,0,0,0,1,1,0,0,-1,0")), "exit.TWS:3: square (0, 0) exit 3: (-1, 0) is outside the 2x2 stage"},
        {"warp.TWS", stageWith(6, square("6,0,0,0,1,0,0,0,-1")), "warp.TWS:6: square (1, 1) warp target 1: (0, -1) is outside the 2x2 stage"},
        {"start.TWS", stageWith(1, "2,2,2,\"T\",0,0,5,\n5,0,0,0,0"), "start.TWS:1: startPositions seat 2: (5, 5) is outside the 2x2 stage"},
        {"long.TWS", stageWith(1, "2,2,2," + std::string(kMaxTextBytes + 1, 'a') + ",0,0,0,0,0,0,0,0"),
         "long.TWS:1: stageTitle: the text is too long: 1025 bytes of Shift-JIS, at most 1024"},
        {"bytes.TWS", notSjis, "bytes.TWS:1: stageTitle: the bytes 85 40 are not Shift-JIS"},
        {"byte.TWS", withByte(stageWith(1, "2,2,2,\"T@\",0,0,0,0,0,0,0,0")), "byte.TWS:1: stageTitle: the bytes 85 are not Shift-JIS"},
        {"seatCount.TWV", saveWith(7, "1,0,1,25,10,5,500,10"), "seatCount.TWV:7: seatCount: 5 is outside 1..4"},
        {"max.TWV", saveWith(7, "1,0,1,25,10,2,5000000000,10"), "max.TWV:7: maxAmount: 5000000000 does not fit in a 32-bit field (-2147483648..2147483647)"},
        {"pos.TWV", saveWith(9, "\"ﾌﾟﾚｲﾔｰ 2\",1,1000,2,0,0,0"), "pos.TWV:9: seat 2 pos: (2, 0) is outside the 2x2 stage"},
        {"prev.TWV", saveWith(9, "\"ﾌﾟﾚｲﾔｰ 2\",1,1000,0,0,0,-1"), "prev.TWV:9: seat 2 prevPos: (0, -1) is outside the 2x2 stage"},
        {"name.TWV", saveWith(8, "\"ﾌﾟﾚｲﾔｰ 1,0,1000,1,0,0,0"), "name.TWV:8: seat 1 name: broken quote: \"ﾌﾟﾚｲﾔｰ 1,0,1000,1,0,0,0 has no closing quote on its line"},
        {"control.TWV", saveWith(9, "\"ﾌﾟﾚｲﾔｰ 2\",x,1000,0,0,0,0"), "control.TWV:9: seat 2 controller: x is text where a number belongs"},
        {"moves.TWV", saveWith(12, "7,0,1,1,\"C\""), "moves.TWV:12: movesLeft: 7 is outside 0..6"},
        {"current.TWV", saveWith(12, "3,-1,1,1,\"C\""), "current.TWV:12: currentSeat: -1 is outside 0..1"},
        {"caption.TWV", saveWith(12, "0,0,1,1," + std::string(kMaxTextBytes + 1, 'c')), "caption.TWV:12: captionBase: the text is too long: 1025 bytes of Shift-JIS, at most 1024"},
        {"escaped.TWS", std::string(3, '\x01'), "escaped.TWS:1: boardWidth: \\x01\\x01\\x01 is text where a number belongs"},
        {"shortened.TWS", stageWith(1, std::string(70, 'w')), "shortened.TWS:1: boardWidth: " + std::string(60, 'w') + "... is text where a number belongs"},
    };
    std::vector<std::string> args{"check"};
    std::string want;
    for (const Bad& c : cases) {
        writeBytes(dir / c.name, c.bytes);
        args.push_back(dir / c.name);
        // check prints in the order of its arguments, so want has to grow in step with args.
        want += c.line + "\n";
    }
    std::filesystem::create_directory(dir / "folder.TWS");
    args.push_back(dir / "folder.TWS");
    want += "folder.TWS: not a regular file\n";
    args.push_back(dir / "none.TWS");
    want += "none.TWS: cannot open the file: No such file or directory\n";
    // The comma operator creates the file first and then hands over its path, because resize_file
    // needs a file that exists. 64 << 20 is 67108864 bytes, and one more takes it just past the 64
    // MiB in the report.
    std::filesystem::resize_file((writeBytes(dir / "huge.TWS", ""), dir / "huge.TWS"), (uintmax_t{64} << 20) + 1);
    args.push_back(dir / "huge.TWS");
    want += "huge.TWS: larger than 64 MiB; no stage or save file is that large\n";
    const ToolRun r = runTool(dir, args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(withoutFolder(r.out, dir), want);
}

TEST(ProblemLines, ResaveWordsTheSaveErrors) {
    TempDir dir;
    const std::string in = dir / "in.TWV";
    // The input is sound, so each failure below comes from the output path alone.
    writeBytes(in, sjisLines(exampleSaveLines()));
    std::filesystem::create_directory(dir / "folder.TWV");
    writeBytes(dir / "file", "");
    // The target is relative to the link's own folder, so the link points at itself.
    std::filesystem::create_symlink("loop.TWV", dir / "loop.TWV");
    // Another save of busy.TWV under way: it holds the lock on the temporary file.
    const std::string temp = tempFileFor(dir / "busy.TWV");
    writeBytes(temp, "");
    // flock ties the lock to this open file description, so another process that opens the file
    // anew is shut out. The descriptor has to stay open until the loop is done; O_CLOEXEC keeps it
    // from being passed on to the tool.
    const int held = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::filesystem::create_directory(tempFileFor(dir / "blocked.TWV"));
    // Taken from the bare name: the file part of the temporary name must not depend on the folder,
    // or this would not match the report.
    const std::string blocker = std::filesystem::path(tempFileFor("blocked.TWV")).filename();
    const std::vector<std::pair<std::string, std::string>> cases{
        {"in.TWV", "in.TWV: cannot save: the file is in.TWV, which is being read"},
        {"blocked.TWV", "blocked.TWV: cannot save: " + blocker + " stands where the temporary file goes"},
        {"folder.TWV", "folder.TWV: cannot save: not a regular file"},
        {"file/x.TWV", "file/x.TWV: cannot create a new file in the folder file: Not a directory"},
        {"loop.TWV", "loop.TWV: cannot save: too many levels of symbolic links"},
        {"busy.TWV", "busy.TWV: cannot save: another save of this file is under way"},
    };
    for (const auto& [out, line] : cases) {
        const ToolRun r = runTool(dir, {"resave", in, dir / out});
        EXPECT_EQ(r.status, 1) << out;
        // resave complains on stderr, whereas check and lint list their findings on stdout.
        EXPECT_EQ(withoutFolder(r.err, dir), line + "\n");
    }
    ::close(held);
}

TEST(ProblemLines, LintWordsEveryKindOfWarning) {
    TempDir dir;
    std::vector<std::pair<const char*, Board>> stages;
    Board b = soundBoard();
    // (5, 4) and (4, 4) lie side by side and are reported as one group, at the earlier line; (5,
    // 2) stands alone and gets its own warning.
    b.exitsOf({5, 4}, {{5, 3}});
    b.s.cell(4, 4).kind = BlankCell;
    b.s.cell(5, 2).kind = RestCell;
    stages.push_back({"unreached.TWS", b});
    b = soundBoard(false);
    // The only exit of (4, 0) leads back to (3, 0), and a piece may not turn straight round, so
    // the walk ends.
    b.add({3, 0}, {4, 0});
    b.exitsOf({4, 0}, {{3, 0}});
    // The warp's target has one exit, back to (3, 2). That gives three warnings: the warp leads
    // nowhere, a walk ends at (4, 3), and the exit joins squares that do not touch.
    b.warp({3, 2}, {4, 3});
    b.exitsOf({4, 3}, {{3, 2}});
    stages.push_back({"deadEnds.TWS", b});
    b = soundBoard(false);
    // A piece that starts counts as coming from (0, 0), so an exit to that very square is no use
    // to it.
    b.exitsOf({5, 0}, {{0, 0}});
    b.s.startPositions[0] = {5, 0};
    stages.push_back({"start.TWS", b});
    b = soundBoard(false);
    b.add({3, 2}, {4, 2});
    // A ring of four squares with no exit out of it: once over the step from (3, 2), a piece goes
    // round there for good.
    b.loop({{4, 2}, {5, 2}, {5, 3}, {4, 3}}, false);
    stages.push_back({"step.TWS", b});
    b = soundBoard(false);
    b.warp({3, 2}, {4, 3});
    b.loop({{4, 3}, {5, 3}, {5, 4}, {4, 4}}, false);
    stages.push_back({"warp.TWS", b});
    b = soundBoard();
    b.s.cell(2, 2).kind = PathCell;
    b.s.cell(0, 1).kind = PathCell;
    // Seats are given from 0 and printed from 1. Seat 1 ends up with 3 plus squares against 1
    // minus, a difference of 2.
    b.own({0, 2}, 0, 0);
    b.own({1, 2}, 0, 0);
    stages.push_back({"seats.TWS", b});
    b = soundBoard();
    b.s.cell(3, 0).kind = Ground;  // on the ring, its exits kept
    b.own({0, 2}, 2, 0);           // seat 2's, in a two-seat stage
    stages.push_back({"leftovers.TWS", b});
    std::vector<std::string> args{"lint"};
    for (const auto& [name, board] : stages) {
        writeBytes(dir / name, formatStage(board.s).value());
        args.push_back(dir / name);
    }
    const ToolRun r = runTool(dir, args);
    // Warnings alone give status 3, apart from the 1 that check returns for files it can't read.
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(withoutFolder(r.out, dir),
              "unreached.TWS:20: warning: square (5, 2) is on the track but no piece of a seat in play ever reaches it\n"
              "unreached.TWS:31: warning: square (4, 4) and 1 square touching it are on the track but no piece of a seat in play ever reaches them\n"
              "deadEnds.TWS:7: warning: square (4, 0) offers no allowed step to a piece that came from (3, 0), so a walk ends there early\n"
              "deadEnds.TWS:18: warning: warp square (3, 2) sends pieces to (4, 3), where a piece that came from the warp has no allowed step\n"
              "deadEnds.TWS:25: warning: square (4, 3) offers no allowed step to a piece that came from (3, 2), so a walk ends there early\n"
              "deadEnds.TWS:25: warning: square (4, 3) has an exit to (3, 2), which is not one of the four squares beside it\n"
              "start.TWS:8: warning: square (5, 0) offers no allowed step to a piece that came from (0, 0) (a piece starts here as if it came from (0, 0)), so a walk ends there early\n"
              "start.TWS:8: warning: square (5, 0) has an exit to (0, 0), which is not one of the four squares beside it\n"
              "step.TWS:18: warning: the step from square (3, 2) to (4, 2) is a one-way join: a piece that takes it stays within 4 squares and can no longer reach (0, 0)\n"
              "warp.TWS:18: warning: the warp from square (3, 2) to (4, 3) is a one-way join: a piece that takes it stays within 4 squares and can no longer reach (0, 0)\n"
              "seats.TWS:4: warning: seat 1 owns 3 plus and 1 minus squares, lopsided by more than 1\n"
              "seats.TWS:4: warning: seat 2 owns no money square (kind 2)\n"
              "leftovers.TWS:6: warning: square (3, 0) is Ground, off the track, but keeps 2 exits\n"
              "leftovers.TWS:15: warning: seat 3 is not in play but owns 1 money square (kind 3)\n"
              "14 warnings, 0 errors in 7 files\n");
}

}  // namespace
}  // namespace tw::test
