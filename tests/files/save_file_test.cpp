#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "file_fixtures.h"
#include "files/save_file.h"
#include "files/replace_file.h"
#include "files/stage_file.h"
#include "stage_maker.h"
#include "support/child.h"
#include "support/temp_dir.h"
#include "tools/words.h"

namespace tw {
namespace {

using test::exampleSaveLines;
using test::sjisLines;
using test::with;

// The session that exampleSaveLines spells out as text. A change to either one must be made in the
// other too, or the layout test fails.
GameSession exampleGame() {
    GameSession s;
    s.resetBoard(2, 2);
    s.stageSeats = 2;
    s.stageTitle = "ﾀｲﾄﾙ";
    s.cell(0, 0) = Cell{PathCell, 0, 0, 2, {GridPoint{1, 0}, GridPoint{0, 1}}, 0, {}};
    s.cell(1, 0) = Cell{1, 0, 0, 2, {GridPoint{0, 0}, GridPoint{1, 1}}, 0, {}};
    s.cell(0, 1) = Cell{2, 1, 120, 2, {GridPoint{1, 1}, GridPoint{0, 0}}, 0, {}};
    s.cell(1, 1) = Cell{RestCell, 0, 0, 2, {GridPoint{1, 0}, GridPoint{0, 1}}, 0, {}};
    s.rules = RuleSettings{AmountMode::Random, 0, 1, 25, 10, 2, 500, 10};
    // All four players need their names although two are in play, because the file has a line for
    // each of the four.
    for (int i = 0; i < 4; ++i) s.players[static_cast<size_t>(i)].name = "ﾌﾟﾚｲﾔｰ " + std::to_string(i + 1);
    s.players[0].money = 1000;
    s.players[0].pos = {1, 0};
    s.players[1].controller = Controller::Cpu;
    s.players[1].money = 1000;
    s.currentSeat = 0;
    s.turnNumber = 1;
    s.phase = Phase::Waiting;
    s.captionBase = "Tallowin  <ﾀｲﾄﾙ>";
    return s;
}

// What reading back can give: the fields the file does not hold are those of a fresh session.
GameSession asRead(GameSession s) {
    // The file does not hold resting, so it reads back as false. Every other field must come back
    // unchanged, since whole sessions are compared.
    for (Player& p : s.players) p.resting = false;
    return s;
}

// Each direction is compared with its own fixed value. A round trip alone would pass if writer and
// reader shared the same mistake, such as two swapped fields.
TEST(SaveFile, WritesAndReadsTheExampleLayout) {
    const std::string bytes = sjisLines(exampleSaveLines());
    EXPECT_EQ(formatSave(exampleGame()).value(), bytes);
    Result<GameSession> r = parseSave(bytes, "e.TWV");
    ASSERT_TRUE(r) << inEnglish(r.error());
    EXPECT_EQ(r.value(), exampleGame());
}

TEST(SaveFile, WhatIsWrittenReadsBackTheSame) {
    test::TempDir dir;
    GameSession game = test::gridGame(9, 6);
    // Set on purpose, so that the comparison shows the flag is lost in the file and not carried
    // over.
    game.players[1].resting = true;
    // Saved before the first GO, and in the middle of a move.
    for (auto [seat, moves] : {std::pair<int16_t, int16_t>{-1, 0}, {2, 3}}) {
        // The reader takes seat -1 only while no moves are left, which is the state before the
        // first GO. Seat 2 with 3 moves left needs at least three seats in play.
        game.currentSeat = seat;
        game.movesLeft = moves;
        ASSERT_EQ(saveGame(game, dir / "g.TWV"), std::nullopt);
        Result<GameSession> r = readSave(dir / "g.TWV");
        ASSERT_TRUE(r) << inEnglish(r.error());
        EXPECT_EQ(r.value(), asRead(game));
    }
    // A save file read as a stage gives its stage, amounts and all.
    Result<Stage> stage = readStage(dir / "g.TWV");
    // readStage has to accept the lines that follow the stage part in a save.
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage.value().board, game.board);
}

TEST(SaveFile, ADoubleQuoteInATextIsWrittenDoubled) {
    GameSession s = exampleGame();
    // The name holds a comma and ends in a quote, the two places where a reader could split or
    // close the text too early. Its last quote is written as three: two for the quote itself and
    // one that closes the text.
    s.players[2].name = "say \"hi\", \"";
    s.stageTitle = "\"";
    const std::string bytes = formatSave(s).value();
    EXPECT_NE(bytes.find("\r\n\"say \"\"hi\"\", \"\"\",0,0,0,0,0,0\r\n"), std::string::npos);
    // A title of one quote becomes four: the opening one, the doubled one and the closing one.
    // Position 0 means that the file starts with this line.
    EXPECT_EQ(bytes.find("2,2,2,\"\"\"\",0,0"), 0u);
    Result<GameSession> r = parseSave(bytes, "q.TWV");
    ASSERT_TRUE(r) << inEnglish(r.error());
    EXPECT_EQ(r.value(), s);
}

TEST(SaveFile, ASaveOverALongerFileLeavesNothingOfIt) {
    test::TempDir dir;
    std::string path = dir / "g.TWV";
    // The 20 x 20 game is far longer than the 2 x 2 example. Writing over it in place without
    // cutting the file would leave its last lines behind the new save.
    test::writeBytes(path, formatSave(test::gridGame(20, 20)).value());
    ASSERT_EQ(saveGame(exampleGame(), path), std::nullopt);
    EXPECT_EQ(test::readBytes(path), sjisLines(exampleSaveLines()));
}

// The folder holds exactly these files: no temporary file is left behind.
std::vector<std::string> filesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    // The iterator skips only "." and "..", so a temporary file whose name starts with a dot is
    // listed too. It gives names in no fixed order, hence the sort; expected lists must be in
    // sorted order.
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Writes beyond a file size limit fail with EFBIG, for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // By default SIGXFSZ ends the process. Only when it is ignored does the write return an
        // error that the save can report.
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit lim = old_;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without special rights.
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    sighandler_t oldHandler_;
};

TEST(SaveFile, AFailedWriteLeavesTheOldFileWhole) {
    test::TempDir dir;
    const std::string path = dir / "g.TWV";
    const std::string old = sjisLines(exampleSaveLines());
    test::writeBytes(path, old);
    std::optional<FileError> e;
    {
        // The 10 x 10 game has a hundred square lines of more than 80 bytes each, over 8000 bytes,
        // so the write passes the limit partway. The limit holds for the whole process; the block
        // ends it before the results are checked.
        FileSizeLimit limit(4096);
        e = saveGame(test::gridGame(10, 10), path);
    }
    ASSERT_TRUE(e);
    EXPECT_EQ(inEnglish(*e), path + ": cannot write the file: File too large");
    EXPECT_EQ(test::readBytes(path), old);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"g.TWV"});
}

TEST(SaveFile, SavesThatCannotBeMadeAreReportedAndChangeNothing) {
    test::TempDir dir;
    const std::string old = sjisLines(exampleSaveLines());
    test::writeBytes(dir / "g.TWV", old);
    std::filesystem::create_directory(dir / "folder.TWV");

    // g.TWV is a regular file, so it cannot serve as the folder in which the temporary file is
    // created.
    std::optional<FileError> e = saveGame(exampleGame(), dir / "g.TWV/x.TWV");  // under a file
    ASSERT_TRUE(e);
    EXPECT_EQ(inEnglish(*e), dir / "g.TWV/x.TWV" + ": cannot create a new file in the folder " + dir / "g.TWV" +
                                ": Not a directory");

    e = saveGame(exampleGame(), dir / "folder.TWV");
    ASSERT_TRUE(e);
    EXPECT_EQ(inEnglish(*e), dir / "folder.TWV" + ": cannot save: not a regular file");

    GameSession emoji = exampleGame();
    // The four bytes are one character beyond Shift-JIS. The "ab" before it shows that the message
    // quotes just the character at fault, and index 1 is reported as seat 2.
    emoji.players[1].name = "ab\xF0\x9F\x98\x80";
    e = saveGame(emoji, dir / "g.TWV");
    ASSERT_TRUE(e);
    EXPECT_EQ(inEnglish(*e), dir / "g.TWV" + ": cannot save: seat 2 name: \"\xF0\x9F\x98\x80\" has no Shift-JIS code");

    GameSession lineBreak = exampleGame();
    lineBreak.captionBase = "a\nb";
    e = saveGame(lineBreak, dir / "g.TWV");
    ASSERT_TRUE(e);
    EXPECT_EQ(inEnglish(*e), dir / "g.TWV" + ": cannot save: captionBase: a line break cannot be written in a save file");

    // What the reader would refuse: a text longer than the limit in Shift-JIS, not in UTF-8.
    GameSession longTitle = exampleGame();
    longTitle.stageTitle.clear();
    // Each character takes 2 bytes in Shift-JIS and 3 in UTF-8. 512 of them would fill the 1024
    // bytes exactly, so 513 is the first count that is too long, at 1026.
    for (int i = 0; i < 513; ++i) longTitle.stageTitle += "あ";
    const std::string tooLong = ": cannot save: stageTitle: the text is too long: 1026 bytes of Shift-JIS, at most 1024";
    e = saveGame(longTitle, dir / "g.TWV");
    ASSERT_TRUE(e);
    EXPECT_EQ(inEnglish(*e), dir / "g.TWV" + tooLong);
    // A stage save must apply the same limit with the same message, or it could write a file that
    // cannot be read again.
    e = saveStage(longTitle, dir / "g.TWV");
    ASSERT_TRUE(e);
    EXPECT_EQ(inEnglish(*e), dir / "g.TWV" + tooLong);

    // Checked once, after all the refused saves: none of them may have touched the old file or
    // left a temporary one.
    EXPECT_EQ(test::readBytes(dir / "g.TWV"), old);
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"folder.TWV", "g.TWV"}));
}

// A save keeps the mode of the file it replaces; a new file gets the umask's.
TEST(SaveFile, TheOldFilesModeIsKept) {
    test::TempDir dir;
    const auto modeOf = [](const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        // The mask drops the file type bits and keeps the permission, set-id and sticky bits.
        return st.st_mode & 07777;
    };
    // The umask belongs to the whole process, so the old one is kept and put back at the end. With
    // 022, a new file asked for with 0666 gets 0644.
    const mode_t umask = ::umask(022);
    ASSERT_EQ(saveGame(exampleGame(), dir / "new.TWV"), std::nullopt);
    EXPECT_EQ(modeOf(dir / "new.TWV"), 0644u);
    // Neither mode is the 0644 of a new file, so a replacement that did not copy the mode would
    // show. 0664 also has the group write bit that the umask takes away when a file is created.
    for (mode_t mode : {0600, 0664}) {
        for (const char* name : {"g.TWV", "s.TWS"}) {
            const std::string path = dir / name;
            test::writeBytes(path, "old");
            // chmod is not subject to the umask, so the file has exactly this mode before the
            // save.
            ASSERT_EQ(::chmod(path.c_str(), mode), 0);
            const bool save = std::string(name) == "g.TWV";
            ASSERT_EQ(save ? saveGame(exampleGame(), path) : saveStage(exampleGame(), path), std::nullopt);
            EXPECT_EQ(modeOf(path), mode) << name;
        }
    }
    ::umask(umask);
}

// The temporary file has a short name that fits beside the longest; one left by a save cut
// short goes with the next save of that file, and none of it ends up in the save (it is made
// anew, never written over).
TEST(SaveFile, ALongNameSavesAndALeftoverTemporaryFileGoes) {
    test::TempDir dir;
    std::string japanese;
    for (int i = 0; i < 78; ++i) japanese += "あ";
    for (const std::string& name : {std::string(251, 'n') + ".TWV", japanese + ".TWV"}) {
        const std::string path = dir / name;
        ASSERT_EQ(saveGame(exampleGame(), path), std::nullopt) << name.size();
        test::writeBytes(tempFileFor(path), std::string(8192, 'x'));  // longer than the save
        ASSERT_EQ(saveGame(exampleGame(), path), std::nullopt);
        EXPECT_EQ(test::readBytes(path), sjisLines(exampleSaveLines()));
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{name});
        std::filesystem::remove(path);
    }
    EXPECT_EQ(tempFileFor("a/b/c.TWV").rfind("a/b/.", 0), 0u);
    EXPECT_NE(tempFileFor("c.TWV"), tempFileFor("d.TWV"));
}

// Of two saves of one file at once, the second is refused while the first holds the temporary
// file; no save removes the file that another is writing. The lock a save takes is exclusive:
// not even a shared lock lets it in.
TEST(SaveFile, ASaveWhileAnotherOfTheSameFileIsUnderWayIsRefused) {
    test::TempDir dir;
    const std::string path = dir / "g.TWV";
    for (int lock : {LOCK_EX, LOCK_SH}) {
        test::writeBytes(path, "old");
        const int other = ::open(tempFileFor(path).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(other, 0);
        ASSERT_EQ(::flock(other, lock), 0);
        std::optional<FileError> e = saveGame(exampleGame(), path);
        ASSERT_TRUE(e) << lock;
        EXPECT_EQ(inEnglish(*e), path + ": cannot save: another save of this file is under way");
        EXPECT_EQ(test::readBytes(path), "old");
        EXPECT_TRUE(std::filesystem::exists(tempFileFor(path)));
        ::close(other);
        ASSERT_EQ(saveGame(exampleGame(), path), std::nullopt);
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"g.TWV"});
    }
}

// What stands at the temporary file's name and is no leftover of a save stays, and the message
// names it, not the folder.
TEST(SaveFile, WhatStandsWhereTheTemporaryFileGoesIsNamed) {
    test::TempDir dir;
    const std::string path = dir / "g.TWV";
    const std::string temp = tempFileFor(path);
    test::writeBytes(path, "old");
    std::filesystem::create_directory(temp);
    std::optional<FileError> e = saveGame(exampleGame(), path);
    ASSERT_TRUE(e);
    EXPECT_EQ(inEnglish(*e), path + ": cannot save: " + temp + " stands where the temporary file goes");
    EXPECT_TRUE(std::filesystem::is_directory(temp));
    std::filesystem::remove(temp);
    std::filesystem::create_symlink("g.TWV", temp);
    e = saveGame(exampleGame(), path);
    ASSERT_TRUE(e);
    EXPECT_EQ(inEnglish(*e), path + ": cannot save: " + temp + " stands where the temporary file goes");
    EXPECT_TRUE(std::filesystem::is_symlink(temp));
    EXPECT_EQ(test::readBytes(path), "old");
}

// The example game saved to path by a child process as the user nobody: "saved" or the error.
std::optional<std::string> savedAsNobody(const std::string& path) {
    // The child gives back only a string, so the error is put into words there. Callers must check
    // that a result came back before they use it.
    return test::inChild(
        [&] {
            const std::optional<FileError> e = saveGame(exampleGame(), path);
            return e ? inEnglish(*e) : "saved";
        },
        true);
}

// As an ordinary user: a file one may not write is not replaced, even in a folder one may write
// (where a rename could replace it), neither one's own read-only file nor another user's.
TEST(SaveFile, AFileItsUserMayNotWriteIsLeftAsItIs) {
    if (!test::canBeNobody()) GTEST_SKIP() << "only root can act as another user";
    test::TempDir dir;
    // nobody owns the folder and could rename a new file over either of these. Only the rights of
    // the file itself can stop the save.
    ASSERT_EQ(::chown(dir.path().c_str(), test::kNobody, test::kNobody), 0);
    const std::string own = dir / "own.TWV";
    const std::string others = dir / "others.TWV";
    test::writeBytes(own, "old");
    ASSERT_EQ(::chown(own.c_str(), test::kNobody, test::kNobody), 0);
    ASSERT_EQ(::chmod(own.c_str(), 0444), 0);
    test::writeBytes(others, "old");
    ASSERT_EQ(::chmod(others.c_str(), 0644), 0);
    for (const std::string& path : {own, others}) {
        // A file replaced by nobody would belong to nobody, so for others.TWV the owner would give
        // away a replacement.
        struct stat before {};
        ::stat(path.c_str(), &before);
        const std::optional<std::string> got = savedAsNobody(path);
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, path + ": cannot save: the file may not be written: Permission denied");
        struct stat after {};
        ::stat(path.c_str(), &after);
        EXPECT_EQ(test::readBytes(path), "old");
        EXPECT_EQ(after.st_uid, before.st_uid);
    }
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"others.TWV", "own.TWV"}));
}

// The kernel does not follow a link in a sticky folder that all may write (such as /tmp) when
// the link is neither the user's nor the folder owner's; nor does a save. Elsewhere, or owned by
// them, a link is followed.
TEST(SaveFile, AnotherUsersLinkInASharedStickyFolderIsNotFollowed) {
    if (!test::canBeNobody()) GTEST_SKIP() << "only root can act as another user";
    test::TempDir dir;
    // nobody must be able to pass through the temporary folder to reach the links and their
    // targets.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    for (const char* folder : {"sticky", "open", "out"}) std::filesystem::create_directory(dir / folder);
    ASSERT_EQ(::chmod((dir / "sticky").c_str(), 01777), 0);
    ASSERT_EQ(::chmod((dir / "open").c_str(), 0777), 0);
    // The targets are created in this folder, so nobody needs to own it. A refusal can then come
    // only from the link.
    ASSERT_EQ(::chown((dir / "out").c_str(), test::kNobody, test::kNobody), 0);
    // A third user, neither the one who saves nor root, who owns the folders with the links. Only
    // the number matters for lchown.
    constexpr uid_t kDaemon = 1;
    struct Case {
        const char* link;
        uid_t owner;
        bool followed;
    };
    // The first two links are followed because they belong to the saving user and to the folder's
    // owner. The last two have the same owner and differ only in the folder's sticky bit, which
    // alone decides between refused and followed.
    for (const Case& c : {Case{"sticky/nobody.TWV", test::kNobody, true}, Case{"sticky/root.TWV", 0, true},
                          Case{"sticky/daemon.TWV", kDaemon, false}, Case{"open/daemon.TWV", kDaemon, true}}) {
        SCOPED_TRACE(c.link);
        const std::string link = dir / c.link;
        // Each case has its own target, such as out/sticky-daemon.TWV, which does not exist
        // beforehand. Its presence afterwards shows whether the link was followed.
        const std::string target = dir / ("out/" + std::filesystem::path(c.link).parent_path().string() + "-" +
                                          std::filesystem::path(c.link).filename().string());
        std::filesystem::create_symlink(target, link);
        // lchown changes the link itself. chown would follow it and fail, as the target does not
        // exist yet.
        ASSERT_EQ(::lchown(link.c_str(), c.owner, c.owner), 0);
        const std::optional<std::string> got = savedAsNobody(link);
        ASSERT_TRUE(got);
        if (c.followed) {
            EXPECT_EQ(*got, "saved");
            EXPECT_EQ(test::readBytes(target), sjisLines(exampleSaveLines()));
        } else {
            EXPECT_EQ(*got, link + ": cannot save: the link " + link +
                                " is another user's, in a sticky folder that all may write");
            EXPECT_FALSE(std::filesystem::exists(target));
        }
    }
}

// Each user's saves have a temporary file of their own: a leftover of another user in a sticky
// folder (which this user may not remove) is in no one's way. One that another user left at this
// user's own name is named, with the reason it cannot be removed.
TEST(SaveFile, AnotherUsersLeftoverTemporaryFileIsInNoOnesWay) {
    if (!test::canBeNobody()) GTEST_SKIP() << "only root can act as another user";
    test::TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 01777), 0);
    const std::string path = dir / "g.TWV";
    const std::optional<std::string> nobodys = test::inChild([&] { return tempFileFor(path); }, true);
    ASSERT_TRUE(nobodys);
    EXPECT_NE(*nobodys, tempFileFor(path));
    test::writeBytes(tempFileFor(path), "root's leftover");
    const std::optional<std::string> got = savedAsNobody(path);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, "saved");
    EXPECT_EQ(test::readBytes(path), sjisLines(exampleSaveLines()));

    test::writeBytes(*nobodys, "planted");
    EXPECT_EQ(savedAsNobody(path), path + ": cannot save: " + *nobodys +
                                       " stands where the temporary file goes and cannot be removed: Operation not permitted");
    EXPECT_EQ(test::readBytes(*nobodys), "planted");
}

// A save through a symbolic link replaces the file it points to; the link stays a link.
TEST(SaveFile, ASaveThroughALinkReplacesItsTarget) {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "real");
    test::writeBytes(dir / "real/g.TWV", "old");
    // A relative target is resolved from the folder that holds the link, not from the working
    // directory.
    std::filesystem::create_symlink("real/g.TWV", dir / "link.TWV");      // relative
    std::filesystem::create_symlink(dir / "link.TWV", dir / "chain.TWV");  // a link to the link
    std::filesystem::create_symlink("real/new.TWV", dir / "dangling.TWV");
    const std::string bytes = sjisLines(exampleSaveLines());
    for (auto [name, target] : {std::pair{"link.TWV", "real/g.TWV"}, {"chain.TWV", "real/g.TWV"},
                                 {"dangling.TWV", "real/new.TWV"}}) {
        SCOPED_TRACE(name);
        // Put back before each round, so that the bytes saved through link.TWV cannot make the
        // check for chain.TWV pass.
        test::writeBytes(dir / "real/g.TWV", "old");
        ASSERT_EQ(saveGame(exampleGame(), dir / name), std::nullopt);
        // A rename onto the path as given would have put a regular file in place of the link.
        EXPECT_TRUE(std::filesystem::is_symlink(dir / name));
        EXPECT_EQ(test::readBytes(dir / target), bytes);
    }
    EXPECT_EQ(filesIn(dir / "real"), (std::vector<std::string>{"g.TWV", "new.TWV"}));

    // This link points to itself, so following it never reaches a file and the save has to give
    // up.
    std::filesystem::create_symlink("loop.TWV", dir / "loop.TWV");
    std::optional<FileError> e = saveGame(exampleGame(), dir / "loop.TWV");
    ASSERT_TRUE(e);
    EXPECT_EQ(inEnglish(*e), dir / "loop.TWV" + ": cannot save: too many levels of symbolic links");
}

TEST(SaveFile, BadSavesAreRefusedWithTheirLine) {
    const std::vector<std::string> good = exampleSaveLines();
    std::vector<std::string> cut = good;
    cut.resize(9);
    cut[8] = "\"ﾌﾟﾚｲﾔｰ 2\",1,1000";
    struct Case {
        std::vector<std::string> lines;
        std::string message;
    };
    // Each case spoils one line and expects that line's number. The limits depend on other values:
    // with two seats in play currentSeat may be -1..1, but once moves are left it must be 0..1. A
    // text one byte over the limit is refused both inside quotes and without them.
    const std::vector<Case> cases{
        {cut, "9: the file ends where seat 2 pos x belongs"},
        {with(good, 7, "1,0,1,25,10,0,500,10"), "7: seatCount: 0 is outside 1..4"},
        {with(good, 7, "1,0,1,25,10,5,500,10"), "7: seatCount: 5 is outside 1..4"},
        {with(good, 7, "1,0,1,25,10,2,5000000000,10"),
         "7: maxAmount: 5000000000 does not fit in a 32-bit field (-2147483648..2147483647)"},
        {with(good, 9, "\"ﾌﾟﾚｲﾔｰ 2\",1,1000,2,0,0,0"), "9: seat 2 pos: (2, 0) is outside the 2x2 stage"},
        {with(good, 9, "\"ﾌﾟﾚｲﾔｰ 2\",1,1000,0,0,0,-1"), "9: seat 2 prevPos: (0, -1) is outside the 2x2 stage"},
        {with(good, 8, "\"ﾌﾟﾚｲﾔｰ 1,0,1000,1,0,0,0"),
         "8: seat 1 name: broken quote: \"ﾌﾟﾚｲﾔｰ 1,0,1000,1,0,0,0 has no closing quote on its line"},
        {with(good, 12, "7,0,1,1,\"C\""), "12: movesLeft: 7 is outside 0..6"},
        {with(good, 12, "0,-2,1,1,\"C\""), "12: currentSeat: -2 is outside -1..1"},
        {with(good, 12, "0,2,1,1,\"C\""), "12: currentSeat: 2 is outside -1..1"},
        {with(good, 12, "3,-1,1,1,\"C\""), "12: currentSeat: -1 is outside 0..1"},
        {with(good, 12, "0,0,1,1"), "12: the file ends where captionBase belongs"},
        {with(good, 9, "\"" + std::string(kMaxTextBytes + 1, 'n') + "\",1,1000,0,0,0,0"),
         "9: seat 2 name: the text is too long: 1025 bytes of Shift-JIS, at most 1024"},
        {with(good, 12, "0,0,1,1," + std::string(kMaxTextBytes + 1, 'c')),
         "12: captionBase: the text is too long: 1025 bytes of Shift-JIS, at most 1024"},
    };
    for (const Case& c : cases) {
        Result<GameSession> r = parseSave(sjisLines(c.lines), "b.TWV");
        ASSERT_FALSE(r) << c.message;
        EXPECT_EQ(inEnglish(r.error()), "b.TWV:" + c.message);
    }
    // Seats not in play may stand anywhere; they never move.
    Result<GameSession> r = parseSave(sjisLines(with(good, 11, "\"ﾌﾟﾚｲﾔｰ 4\",0,0,-9,99,0,0")), "b.TWV");
    // Seat 4 stands at (-9, 99) on a 2 x 2 stage and is accepted, while (2, 0) is refused above
    // for seat 2, which is in play. The position is kept as read, not moved onto the stage.
    ASSERT_TRUE(r) << inEnglish(r.error());
    EXPECT_EQ(r.value().players[3].pos, (GridPoint{-9, 99}));
}

}  // namespace
}  // namespace tw
