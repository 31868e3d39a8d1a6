/*
 * Checks the reading, checking and writing of stage files, and what a load does to a running game.
 * Most tests edit one line of a small 2x2 example stage, encode it as Shift-JIS and pass the bytes
 * to parseStage, then compare the stage or the English text of the error. Good stages also go back
 * through formatStage, which must give the same bytes or values. The LoadStageTest fixture takes
 * the longer path, from a file on disk through readStage to applyStage, and compares the whole
 * session before and after. The remaining tests cover stageProblems, which applies the reader's
 * checks to a stage in memory, and previewStageHeader, which fills in just the first four header
 * values.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

#include "core/headless.h"
#include "file_fixtures.h"
#include "files/save_file.h"
#include "files/stage_file.h"
#include "stage_maker.h"
#include "support/child.h"
#include "support/game_access.h"
#include "support/temp_dir.h"
#include "tools/words.h"

namespace tw {
namespace {

using test::exampleStageLines;
using test::repeated;
using test::sjisLines;
using test::with;

const std::string kSample = std::string(TALLOWIN_SOURCE_DIR) + "/stages/sample.TWS";

// For input that should parse. A failure is recorded with ADD_FAILURE because the ASSERT macros
// need a function returning void; the test then goes on with an empty Stage, so a caller that
// compares two parsed stages should also check a known value.
Stage parsed(const std::string& bytes) {
    Result<Stage> r = parseStage(bytes, "t.TWS");
    if (!r) ADD_FAILURE() << inEnglish(r.error());
    return r ? r.value() : Stage{};
}

TEST(StageFile, ReadsTheSampleStageAndWritesItBackUnchanged) {
    Result<Stage> r = readStage(kSample);
    ASSERT_TRUE(r) << inEnglish(r.error());
    const Stage& s = r.value();
    EXPECT_EQ(s.boardWidth, 12);
    EXPECT_EQ(s.boardHeight, 9);
    EXPECT_EQ(s.stageSeats, 4);
    EXPECT_EQ(s.stageTitle, "ｻﾝﾌﾟﾙ周回ｺｰｽ");
    // Indexes count from 0 but messages count seats, exits and warp targets from 1, so
    // startPositions[2] is what an error would call seat 3.
    EXPECT_EQ(s.startPositions[2], (GridPoint{10, 7}));
    EXPECT_EQ(s.cell(5, 7).kind, WarpCell);
    EXPECT_EQ(s.cell(5, 7).warpTargets[0], (GridPoint{9, 1}));
    EXPECT_EQ(s.cell(6, 4).exitCount, 4);
    // Byte for byte: this also covers the turn from Shift-JIS to the UTF-8 held in memory and
    // back, and the writer's choice of quotes and line ends.
    EXPECT_EQ(formatStage(s).value(), test::readBytes(kSample));
}

TEST(StageFile, TheSameValuesReadTheSameInAnyLayout) {
    const std::string saveLayout = formatStage(test::gridStage(3, 2)).value();
    const Stage want = parsed(saveLayout);
    // Stops here if the first parse failed, since the comparisons below could otherwise pass with
    // an empty stage on both sides.
    ASSERT_EQ(want.boardWidth, 3);
    // Line breaks and commas are equal separators, and blanks around a comma are not part of a
    // value. A comma followed by line breaks is still one separator, while two commas in a row
    // enclose an empty value, which is an error for a number. The title of gridStage holds a comma
    // itself, so relayout must leave quoted text alone.
    for (const char* sep : {"\r\n", ",", "\n", "\r", " ,\t", ",\r\n\r\n"}) {
        EXPECT_EQ(parsed(test::relayout(saveLayout, sep)), want) << "separator " << testing::PrintToString(sep);
    }
    // A save file read as a stage reads as its stage, the lines after the squares unread.
    Result<Stage> fromSave = parseStage(formatSave(test::gridGame(3, 2)).value(), "t.TWV");
    ASSERT_TRUE(fromSave);
    EXPECT_EQ(fromSave.value(), want);
}

TEST(StageFile, AQuotedTitleWithCommasLoadsWhole) {
    // The doubled comma inside the quotes is text, not an empty value. Looking at the last start
    // position as well shows that the eight numbers after the title were not shifted by its
    // commas.
    Stage s = parsed(sjisLines(with(exampleStageLines(), 1, "2,2,2,\"a, b,,c\",0,0,0,0,0,0,0,0")));
    EXPECT_EQ(s.stageTitle, "a, b,,c");
    EXPECT_EQ(s.startPositions[3], (GridPoint{0, 0}));
}

TEST(StageFile, TheSpareColumnAndRowAreAllZeroGround) {
    Stage s = parsed(formatStage(test::gridStage(4, 3)).value());
    // The board holds one column and one row more than the stage: 4x3 squares are stored as 5x4
    // cells. The spare cells are not in the file, so the reader has to supply them.
    ASSERT_EQ(s.board.size(), 5u * 4u);
    for (int y = 0; y <= 3; ++y) EXPECT_EQ(s.cell(4, y), Cell{}) << y;
    for (int x = 0; x <= 4; ++x) EXPECT_EQ(s.cell(x, 3), Cell{}) << x;
    // The last real square, next to both spare edges, must have kept its values: gridStage gives
    // it kind 1 + (3 + 3 * 2) % 9 = 1 and four exits.
    EXPECT_NE(s.cell(3, 2), Cell{});
}

// The order is kind, sign, amount, exitCount, warpCount, then ten groups of exit x, exit y, warp
// x, warp y: 5 + 10 * 4 = 45. Exits and warp targets alternate, so in "5,0,0,2,0,1,0,0,0,2,0" exit
// 1 is (1, 0), warp target 1 is (0, 0) and exit 2 is (2, 0). A tail of four values fills exit 10
// and warp target 10.
std::string square(const std::string& head, const std::string& tail = "") {
    // A square's 45 values: head, zeros, then tail at the end.
    int given = static_cast<int>(std::count(head.begin(), head.end(), ',')) + 1 +
                (tail.empty() ? 0 : static_cast<int>(std::count(tail.begin(), tail.end(), ',')) + 1);
    std::string s = head;
    // Values are counted by their commas, so an empty one counts too: "7,,0" is three values and
    // gets 42 zeros. An empty tail counts as none.
    for (int i = given; i < 45; ++i) s += ",0";
    if (!tail.empty()) s += "," + tail;
    return s;
}

// Exit slots above exitCount, warp slots 2..10, the target of an inert warp, the start squares of
// seats not in play and stagePairs are never used: kept as they stand, whatever they hold.
TEST(StageFile, ValuesNeverUsedAreKeptAndWrittenBack) {
    std::vector<std::string> lines = exampleStageLines();
    // The stage has two seats, so the start squares of seats 3 and 4, (-1, 70) and (32767,
    // -32768), may lie off it. They still have to fit in 16 bits.
    lines[0] = "2,2,2,\"T\",0,0,1,1,-1,70,32767,-32768";
    lines[1] = "-32768,32767,5,6,7,8,-9,10";
    // exitCount is 1, so exit 2 at (99, -7) is out of use, as are warp targets 1 and 2 at (-7, 99)
    // and (12, 13) with a warpCount of 0. The tail puts (4, 4) in warp target 10.
    lines[2] = square("5,3,-5,1,0,1,0,-7,99,99,-7,12,13", "4,4");
    lines[3] = square("6,0,0,1,2,0,0,90,90");  // warpCount 2: an inert warp
    lines[4] = square("6,0,0,1,0,0,0,-1,-1");
    const std::string bytes = sjisLines(lines);
    Stage s = parsed(bytes);
    EXPECT_EQ(s.startPositions[2], (GridPoint{-1, 70}));
    EXPECT_EQ(s.stagePairs[0], (std::array<int16_t, 2>{-32768, 32767}));
    EXPECT_EQ(s.cell(0, 0).exits[1], (GridPoint{99, -7}));
    EXPECT_EQ(s.cell(1, 0).warpTargets[0], (GridPoint{90, 90}));
    EXPECT_EQ(formatStage(s).value(), bytes);
}

class LoadStageTest : public testing::Test {
protected:
    // The values set here lie outside the stage, so a load that reset or overwrote one of them
    // would show up when sessions are compared. The amount mode matters as well: with Random the
    // loaded board keeps the stage's amounts and can be compared with it directly, while Fixed
    // draws new ones.
    LoadStageTest() : h(7) {
        h.record = true;
        GameSession& s = tw::test::sessionOf(h.game);
        s.players[1].name = "B";
        s.players[1].money = 900;
        s.rules.amountMode = AmountMode::Random;
        s.rules.seatCount = 2;
        s.currentSeat = 1;
        s.turnNumber = 4;
        s.captionBase = "Tallowin  <old>";
    }
    std::string write(const std::string& name, const std::string& bytes) {
        std::string path = dir / name;
        test::writeBytes(path, bytes);
        return path;
    }
    // What the wizard does with a stage file: read it whole, then hand it to the game.
    std::optional<FileError> load(const std::string& path) {
        // A failed read returns before the game is touched, which is why a bad file can't leave a
        // half-loaded board.
        Result<Stage> r = readStage(path);
        if (!r) return r.error();
        h.game.applyStage(std::move(r.value()));
        return std::nullopt;
    }
    test::TempDir dir;
    HeadlessGame h;
};

TEST_F(LoadStageTest, TakesOnlyTheStageAndDrawsTheBoard) {
    // A copy, not a reference: it has to keep the values from before the load.
    GameSession before = h.game.session();
    ASSERT_EQ(load(kSample), std::nullopt);
    const Stage want = readStage(kSample).value();
    const GameSession& s = h.game.session();
    EXPECT_EQ(s.board, want.board);
    EXPECT_EQ(s.stageTitle, want.stageTitle);
    EXPECT_EQ(s.startPositions, want.startPositions);
    // Puts the seven stage fields back to their old values and compares the rest in one go, so a
    // change to a field not named here fails the test. A field added to Stage must be restored
    // here too. The caption is among the rest: applyStage leaves the old title in it.
    GameSession rest = s;  // everything else as it was
    rest.board = before.board;
    rest.boardWidth = before.boardWidth;
    rest.boardHeight = before.boardHeight;
    rest.stageSeats = before.stageSeats;
    rest.stageTitle = before.stageTitle;
    rest.startPositions = before.startPositions;
    rest.stagePairs = before.stagePairs;
    EXPECT_EQ(rest, before);
    EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "board"), 1) << testing::PrintToString(h.log);
}

TEST_F(LoadStageTest, FixedAmountsAreDrawnForTheNewBoard) {
    tw::test::sessionOf(h.game).rules = RuleSettings{AmountMode::Fixed, 0, 1, 25, 10, 2, 500, 10};
    ASSERT_EQ(load(kSample), std::nullopt);
    const GameSession& s = h.game.session();
    // In Fixed mode the draw leaves this amount alone. For the drawn one below, the test asks just
    // that it is above zero, not for a certain value.
    EXPECT_EQ(s.cell(10, 3).amount, 150);  // as the stage gives it
    EXPECT_GT(s.cell(3, 1).amount, 0);     // drawn
}

TEST_F(LoadStageTest, ASecondLoadLeavesNothingOfTheFirstBoard) {
    // The 6x5 board has 7 * 6 = 42 cells and the 2x2 one 3 * 3 = 9, so cells left over from the
    // first load would show in the size as well as in the contents.
    ASSERT_EQ(load(write("big.TWS", formatStage(test::gridStage(6, 5)).value())), std::nullopt);
    const std::string small = sjisLines(exampleStageLines());
    ASSERT_EQ(load(write("small.TWS", small)), std::nullopt);
    const GameSession& s = h.game.session();
    EXPECT_EQ(s.board.size(), 9u);
    EXPECT_EQ(s.board, parsed(small).board);
    EXPECT_EQ(s.stagePairs, parsed(small).stagePairs);
}

// A text may hold kMaxTextBytes bytes of Shift-JIS, plain or quoted, where "" counts as one;
// what the writer writes of such a text reads back.
TEST(StageFile, ATextAsLongAsTheLimitReads) {
    const std::string plain(kMaxTextBytes, 'a');
    EXPECT_EQ(parsed(sjisLines(with(exampleStageLines(), 1, "2,2,2," + plain + ",0,0,0,0,0,0,0,0"))).stageTitle, plain);
    // The last character is a quote, which is doubled in the file: 1025 bytes stand between the
    // outer quotes but count as 1024.
    const std::string quoteLast = std::string(kMaxTextBytes - 1, 'a') + "\"";
    // The limit counts Shift-JIS bytes, not the UTF-8 ones in memory: あ takes two bytes in the
    // file and three in memory, so 512 of them just fit although the string is 1536 bytes long.
    for (const std::string& title : {plain, repeated("あ", kMaxTextBytes / 2), quoteLast}) {
        Stage s = parsed(sjisLines(exampleStageLines()));
        s.stageTitle = title;
        const Result<std::string> written = formatStage(s);
        ASSERT_TRUE(written) << inEnglish(written.error());
        EXPECT_EQ(parsed(written.value()).stageTitle, title);
    }
}

// One broken file and the error it must give. The message starts with the line number; the path
// and its colon are added when it is compared.
struct BadStage {
    const char* what;
    std::vector<std::string> lines;
    std::string message;  // after "FILE:"
};

TEST_F(LoadStageTest, AFailedLoadReportsWhyAndLeavesTheGameAsItWas) {
    const std::vector<std::string> good = exampleStageLines();
    std::vector<std::string> cut = good;
    // Ten values: the five counts and kinds, exit 1, warp target 1 and the x of exit 2. The file
    // then ends, so the y of exit 2 is the first value missed.
    cut[3] = "1,0,0,2,0,0,0,0,0,1";
    cut.resize(4);
    std::vector<std::string> headerOnly = good;
    headerOnly.resize(2);
    const std::vector<BadStage> cases{
        {"ends in a square", cut, "4: the file ends where square (1, 0) exit 2 y belongs"},
        {"ends after the header", headerOnly, "2: the file ends where square (0, 0) kind belongs"},
        {"empty", {}, "1: the file ends where boardWidth belongs"},
        {"int32 overflow", with(good, 5, square("2,1,2147483648")),
         "5: square (0, 1) amount: 2147483648 does not fit in a 32-bit field (-2147483648..2147483647)"},
        {"int16 overflow", with(good, 3, square("-40000")),
         "3: square (0, 0) kind: -40000 does not fit in a 16-bit field (-32768..32767)"},
        {"text for a number", with(good, 1, "2,2,two,\"T\",0,0,0,0,0,0,0,0"),
         "1: stageSeats: two is text where a number belongs"},
        {"quoted number", with(good, 2, "0,0,0,\"1\",0,0,0,0"),
         "2: stagePairs 1 value 2: \"1\" is text where a number belongs"},
        {"empty number", with(good, 6, square("7,,0")), "6: square (1, 1) sign: an empty value where a number belongs"},
        {"unclosed quote", with(good, 1, "2,2,2,\"ﾀｲﾄﾙ,0,0,0,0,0,0,0,0"),
         "1: stageTitle: broken quote: \"ﾀｲﾄﾙ,0,0,0,0,0,0,0,0 has no closing quote on its line"},
        {"text after the quote", with(good, 1, "2,2,2,\"ﾀｲ\"ﾄﾙ,0,0,0,0,0,0,0,0"),
         "1: stageTitle: broken quote: \"ﾀｲ\"ﾄﾙ has text after its closing quote"},
        {"width 0", with(good, 1, "0,2,2,\"T\",0,0,0,0,0,0,0,0"), "1: boardWidth: 0 is outside 1..68"},
        {"width 69", with(good, 1, "69,2,2,\"T\",0,0,0,0,0,0,0,0"), "1: boardWidth: 69 is outside 1..68"},
        {"height 69", with(good, 1, "2,69,2,\"T\",0,0,0,0,0,0,0,0"), "1: boardHeight: 69 is outside 1..68"},
        {"no seats", with(good, 1, "2,2,0,\"T\",0,0,0,0,0,0,0,0"), "1: stageSeats: 0 is outside 1..4"},
        {"five seats", with(good, 1, "2,2,5,\"T\",0,0,0,0,0,0,0,0"), "1: stageSeats: 5 is outside 1..4"},
        {"eleven exits", with(good, 4, square("1,0,0,11")), "4: square (1, 0) exitCount: 11 is outside 0..10"},
        {"negative exits", with(good, 4, square("1,0,0,-1")), "4: square (1, 0) exitCount: -1 is outside 0..10"},
        {"warpCount 11", with(good, 4, square("6,0,0,0,11")), "4: square (1, 0) warpCount: 11 is outside 0..10"},
        {"exit in the spare column", with(good, 3, square("5,0,0,2,0,1,0,0,0,2,0")),
         "3: square (0, 0) exit 2: (2, 0) is outside the 2x2 stage"},
        {"exit 10 in use off the stage", with(good, 3, square("5,0,0,10", "-1,0,0,0")),
         "3: square (0, 0) exit 10: (-1, 0) is outside the 2x2 stage"},
        {"working warp off the stage", with(good, 6, square("6,0,0,0,1,0,0,0,-1")),
         "6: square (1, 1) warp target 1: (0, -1) is outside the 2x2 stage"},
        {"start of a seat in play", with(good, 1, "2,2,2,\"T\",0,0,5,5,0,0,0,0"),
         "1: startPositions seat 2: (5, 5) is outside the 2x2 stage"},
        {"long plain title", with(good, 1, "2,2,2," + std::string(kMaxTextBytes + 1, 'a') + ",0,0,0,0,0,0,0,0"),
         "1: stageTitle: the text is too long: 1025 bytes of Shift-JIS, at most 1024"},
        {"long quoted title", with(good, 1, "2,2,2,\"" + repeated("あ", 513) + "\",0,0,0,0,0,0,0,0"),
         "1: stageTitle: the text is too long: 1026 bytes of Shift-JIS, at most 1024"},
    };
    // Loads a good stage first, so that there is a board to lose. The session and the log length
    // are taken after it and must hold through all the failed loads.
    ASSERT_EQ(load(kSample), std::nullopt);
    const GameSession before = h.game.session();
    const size_t logged = h.log.size();
    for (const BadStage& c : cases) {
        std::string path = write("bad.TWS", sjisLines(c.lines));
        std::optional<FileError> e = load(path);
        ASSERT_TRUE(e) << c.what;
        EXPECT_EQ(inEnglish(*e), path + ":" + c.message) << c.what;
        EXPECT_EQ(h.game.session(), before) << c.what;
    }
    EXPECT_EQ(h.log.size(), logged);  // nothing painted
}

// A square is read in one pass where it can be and value by value otherwise, as the squares near
// the file's end are unless bytes follow them: a broken square is reported the same either way, a
// good one read the same.
TEST(StageFile, ASquareReadsTheSameInOnePassAndValueByValue) {
    const std::vector<std::string> good = exampleStageLines();
    std::string after;
    // Eight squares of zeros, 91 bytes each with the line end, or 728 bytes to follow the last
    // square. The stage is complete before them, so they must not change what is read.
    for (int i = 0; i < 8; ++i) after += square("0") + "\r\n";
    EXPECT_EQ(parsed(sjisLines(good) + after), parsed(sjisLines(good)));
    const struct {
        std::string square;
        std::string message;  // after "square (x, y) "
    } cases[] = {
        {square("-40000"), "kind: -40000 does not fit in a 16-bit field (-32768..32767)"},
        {square("0,32768"), "sign: 32768 does not fit in a 16-bit field (-32768..32767)"},
        {square("2,1,2147483648"), "amount: 2147483648 does not fit in a 32-bit field (-2147483648..2147483647)"},
        {square("2,1,-123456789012"), "amount: -123456789012 does not fit in a 32-bit field (-2147483648..2147483647)"},
        {square("1,0,0,11"), "exitCount: 11 is outside 0..10"},
        {square("1,0,0,-1"), "exitCount: -1 is outside 0..10"},
        {square("6,0,0,0,11"), "warpCount: 11 is outside 0..10"},
        {square("6,0,0,0,-1"), "warpCount: -1 is outside 0..10"},
        {square("0", "-32769"), "warp target 10 y: -32769 does not fit in a 16-bit field (-32768..32767)"},
        {square("5,0,0,2,0,1,0,0,0,2,0"), "exit 2: (2, 0) is outside the 2x2 stage"},
        {square("5,0,0,10", "-1,0,0,0"), "exit 10: (-1, 0) is outside the 2x2 stage"},
        {square("5,0,0,1,0,0,2"), "exit 1: (0, 2) is outside the 2x2 stage"},
        {square("6,0,0,0,1,0,0,0,-1"), "warp target 1: (0, -1) is outside the 2x2 stage"},
        {square("6,0,0,0,1,0,0,2,0"), "warp target 1: (2, 0) is outside the 2x2 stage"},
        {square("7,,0"), "sign: an empty value where a number belongs"},
        {square("7,x,0"), "sign: x is text where a number belongs"},
    };
    for (const auto& c : cases) {
        // The first and the last square of the stage. Each is tried with and without the bytes
        // after it, so the last one is read both ways and must give the same message.
        for (const auto& [line, at] : {std::pair{3, "(0, 0)"}, std::pair{6, "(1, 1)"}}) {
            const std::string bytes = sjisLines(with(good, static_cast<size_t>(line), c.square));
            const std::string want = "t.TWS:" + std::to_string(line) + ": square " + at + " " + c.message;
            for (const std::string& file : {bytes, bytes + after}) {
                const Result<Stage> r = parseStage(file, "t.TWS");
                ASSERT_FALSE(r) << c.square;
                EXPECT_EQ(inEnglish(r.error()), want) << (file.size() > bytes.size() ? "with bytes after" : "");
            }
        }
    }
    // Values in range that are not the game's, and points of slots out of use, read the same too.
    const std::string odd = square("5,-3,-5,2,3,1,0,-7,99,0,1,12,13", "32767,-32768");
    const std::string bytes = sjisLines(with(good, 6, odd));
    EXPECT_EQ(parsed(bytes + after), parsed(bytes));
    EXPECT_EQ(parsed(bytes).cell(1, 1).warpTargets[9], (GridPoint{32767, -32768}));
}

TEST_F(LoadStageTest, BytesThatAreNotShiftJisAndMissingFilesAreReported) {
    ASSERT_EQ(load(kSample), std::nullopt);
    const GameSession before = h.game.session();
    std::string bad = sjisLines(exampleStageLines());
    // C0 B2 are the first two characters of the title, one byte each. Two bytes replace two, so
    // the rest of the file stays where it was.
    bad.replace(bad.find("\xC0\xB2"), 2, "\x85\x40");
    std::string path = write("bytes.TWS", bad);
    std::optional<FileError> e = load(path);
    ASSERT_TRUE(e);
    EXPECT_EQ(inEnglish(*e), path + ":1: stageTitle: the bytes 85 40 are not Shift-JIS");
    // The error carries the raw field with its quotes. The bad byte 85 is spelled out as the four
    // characters \x85, 40 appears as the @ it is in ASCII, and the rest is turned into UTF-8.
    EXPECT_EQ(e->value, "\"\\x85@\xEF\xBE\x84\xEF\xBE\x99\"");  // "\x85@ﾄﾙ"
    e = load(dir / "none.TWS");
    ASSERT_TRUE(e);
    EXPECT_EQ(inEnglish(*e), dir / "none.TWS" + ": cannot open the file: No such file or directory");
    EXPECT_EQ(h.game.session(), before);
}

// A FIFO, a folder, a device or a socket is refused at once; a FIFO is not left waiting for a
// writer. The reads run in a child process, so that one that waits fails the test.
TEST(StageFile, WhatIsNotARegularFileIsRefusedAtOnce) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo.TWS").c_str(), 0600), 0);
    // The link has to be judged by what it points to: here a FIFO, which would block an ordinary
    // open for reading until a writer came.
    std::filesystem::create_symlink(dir / "fifo.TWS", dir / "link.TWS");
    std::filesystem::create_directory(dir / "folder.TWS");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir / "socket.TWS";
    // Strictly less, to leave room for the ending zero: copy() writes none, and the one there
    // comes from the zeroed address.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    for (const std::string& path : {dir / "fifo.TWS", dir / "link.TWS", dir / "folder.TWS", socketPath,
                                    std::string("/dev/null")}) {
        // Runs the three ways of reading a file in the child and returns their messages joined by
        // line breaks. No result means that the child did not finish. The messages name no line,
        // since nothing was read.
        const std::optional<std::string> got = test::inChild([&] {
            const auto message = [](const auto& read) { return read ? std::string("read") : inEnglish(read.error()); };
            GameSession s;
            const std::optional<FileError> preview = previewStageHeader(path, s);
            return message(readStage(path)) + "\n" + message(readSave(path)) + "\n" +
                   (preview ? inEnglish(*preview) : "read");
        });
        ASSERT_TRUE(got) << path << ": the read did not end";
        const std::string refused = path + ": not a regular file";
        EXPECT_EQ(*got, refused + "\n" + refused + "\n" + refused);
    }
    ::close(sock);
}

// Only a warp square's one target moves a piece, so only that target must lie on the stage.
TEST(StageFile, AnUnusedWarpTargetOffTheStageIsCarried) {
    const std::vector<std::string> good = exampleStageLines();
    // The same numbers with kind 6 make a working warp and are refused in the failed-load cases.
    // With kind 5 the target is out of use, and both the reader and stageProblems must let it
    // pass.
    const std::string bytes = sjisLines(with(good, 6, square("5,0,0,0,1,0,0,0,-1")));
    Result<Stage> r = parseStage(bytes, "t.TWS");
    ASSERT_TRUE(r) << inEnglish(r.error());
    EXPECT_EQ(r.value().cell(1, 1).warpTargets[0], (GridPoint{0, -1}));
    EXPECT_TRUE(stageProblems(r.value()).empty());
    EXPECT_EQ(formatStage(r.value()).value(), bytes);
}

// An off-stage point whose y stands on a later line is reported at the line of its x.
TEST(StageFile, AnOffStagePointIsReportedAtTheLineOfItsX) {
    std::vector<std::string> lines = exampleStageLines();
    lines[0] = "2,2,2,\"T\",0,0,7";  // seat 1's start x ends the line; its y begins the next
    // Since line breaks are plain separators, the first 1 here is the missing y, giving the point
    // (7, 1). It can be judged only once the y is read, so the reader must remember the line of
    // the x.
    lines[1] = "1,0,0,0,0,0,0,0,0,0";
    Result<Stage> r = parseStage(sjisLines(lines), "t.TWS");
    ASSERT_FALSE(r);
    EXPECT_EQ(inEnglish(r.error()), "t.TWS:1: startPositions seat 2: (7, 1) is outside the 2x2 stage");
}

// The checks of the reader, over a stage in memory: every problem, with its square.
TEST(StageProblems, ListsEveryProblemWithItsSquare) {
    Stage s = parsed(sjisLines(exampleStageLines()));
    ASSERT_TRUE(stageProblems(s).empty());
    s.stageSeats = 2;
    s.startPositions[1] = {5, 5};
    s.cell(0, 0).exitCount = 2;
    s.cell(0, 0).exits[1] = {2, 0};                 // the spare column
    s.cell(1, 0).exitCount = 11;
    // In memory the exits stand between exitCount and warpCount, unlike in the file, where the two
    // counts are neighbours. This makes a warp with no exits and one target.
    s.cell(1, 1) = Cell{WarpCell, 0, 0, 0, {}, 1, {}};
    s.cell(1, 1).warpTargets[0] = {0, -1};
    s.cell(0, 1).warpCount = 1;                      // not a warp square: its target is unused
    s.cell(0, 1).warpTargets[0] = {9, 9};
    const std::vector<StageProblem> p = stageProblems(s);
    // Problems come in file order: the header first, then the squares row by row. The bad
    // exitCount in (1, 0) counts once, with no problem added for its exits, and (0, 1) gives none.
    ASSERT_EQ(p.size(), 4u);
    EXPECT_FALSE(p[0].field.square);
    EXPECT_EQ(inEnglish(p[0]), "startPositions seat 2: (5, 5) is outside the 2x2 stage");
    EXPECT_EQ(p[1].field.square, (GridPoint{0, 0}));
    EXPECT_EQ(inEnglish(p[1]), "square (0, 0) exit 2: (2, 0) is outside the 2x2 stage");
    EXPECT_EQ(p[2].field.square, (GridPoint{1, 0}));
    EXPECT_EQ(inEnglish(p[2]), "square (1, 0) exitCount: 11 is outside 0..10");
    EXPECT_EQ(p[3].field.square, (GridPoint{1, 1}));
    // The last 1 is the number of the target counted from 1, so it stands for warpTargets[0].
    EXPECT_EQ(p[3].field, (Field{FieldName::WarpTarget, GridPoint{1, 1}, 1}));

    // The reader stops at the first of them, with the same values and words.
    const Result<std::string> bytes = formatStage(s);
    // The writer does not refuse a stage with problems; it is the reader that does.
    ASSERT_TRUE(bytes);
    Result<Stage> r = parseStage(bytes.value(), "t.TWS");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, FileErrorKind::OffStage);
    EXPECT_EQ(r.error().field, p[0].field);
    EXPECT_EQ(r.error().point, p[0].point);
    EXPECT_EQ(inEnglish(r.error()), "t.TWS:1: " + inEnglish(p[0]));

    Stage bad;
    bad.boardWidth = 0;
    bad.boardHeight = 70;
    bad.stageSeats = 5;
    // One for each of the three header values. With the size itself out of range, neither start
    // positions nor squares add to the list.
    EXPECT_EQ(stageProblems(bad).size(), 3u);
}

TEST(StagePreview, ReadsTheFourHeaderValuesEvenWhenTheSquaresAreBroken) {
    test::TempDir dir;
    std::string path = dir / "p.TWS";
    // The header breaks off after six values and no square follows, yet the preview succeeds
    // because it needs just the first four. It leaves the board empty, so the size in the session
    // then describes no squares.
    test::writeBytes(path, sjisLines({"3,4,2,\"見本, 1\",0,0", "garbage"}));
    GameSession s;
    EXPECT_EQ(previewStageHeader(path, s), std::nullopt);
    EXPECT_EQ(s.boardWidth, 3);
    EXPECT_EQ(s.boardHeight, 4);
    EXPECT_EQ(s.stageSeats, 2);
    EXPECT_EQ(s.stageTitle, "見本, 1");
    EXPECT_TRUE(s.board.empty());
}

TEST(StagePreview, AValueThatCannotBeReadKeepsItsOldValue) {
    test::TempDir dir;
    std::string path = dir / "p.TWS";
    GameSession s;
    s.boardWidth = 7;
    s.boardHeight = 1;
    s.stageSeats = 2;
    s.stageTitle = "old";
    test::writeBytes(path, "x,3,9,\"new\"\r\n");
    // A bad value does not stop the preview: x is skipped, 3 is taken, 9 is out of range and
    // skipped, and the title is taken. The error returned is the first one, about boardWidth.
    std::optional<FileError> e = previewStageHeader(path, s);
    ASSERT_TRUE(e);
    EXPECT_EQ(inEnglish(*e), path + ":1: boardWidth: x is text where a number belongs");
    EXPECT_EQ(s.boardWidth, 7);
    EXPECT_EQ(s.boardHeight, 3);
    EXPECT_EQ(s.stageSeats, 2);  // 9 is outside 1..4
    EXPECT_EQ(s.stageTitle, "new");

    // Works on the session left by the first preview: the width becomes 5, while the height stays
    // at the 3 read before, because the unclosed quote stands in its place.
    test::writeBytes(path, "5,\"open");
    previewStageHeader(path, s);
    EXPECT_EQ(s.boardWidth, 5);
    EXPECT_EQ(s.boardHeight, 3);
    EXPECT_EQ(s.stageTitle, "new");

    const GameSession before = s;
    e = previewStageHeader(dir / "none.TWS", s);
    ASSERT_TRUE(e);
    EXPECT_EQ(s, before);
}

}  // namespace
}  // namespace tw
