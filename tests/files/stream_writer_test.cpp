// The stream writer: what each mode leaves behind when finished, dropped or killed, and its
// refusals, which replaceFile shares.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

#include "files/replace_file.h"
#include "files/stream_writer.h"
#include "support/child.h"
#include "support/temp_dir.h"
#include "tools/words.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Mode = StreamWriter::Mode;

// Runs a writer, or replaceFile in its place, against files in a fresh temporary directory, then
// compares the bytes on disk and the names left there. The names are sorted because directory
// iteration has no set order, and listing them all catches a stray temporary file as well as wrong
// content. A writer goes through open, write and finish in that order, and each returns nullopt on
// success or an error. Writers that must die or could hang run in a child process.
std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(StreamWriter, ReplaceKeepsTheOldFileUntilItFinishes) {
    test::TempDir dir;
    const std::string path = dir / "trace";
    test::writeBytes(path, "old\n");
    {
        StreamWriter out;
        ASSERT_EQ(out.open(path, Mode::Replace), std::nullopt);
        ASSERT_EQ(out.write("a\n"), std::nullopt);
        // Until finish, new lines gather only in the file tempFileFor names, so a reader of path
        // still gets the old bytes.
        EXPECT_EQ(test::readBytes(path), "old\n");
        EXPECT_EQ(test::readBytes(tempFileFor(path)), "a\n");  // written through, no buffer
        ASSERT_EQ(out.write("b\n"), std::nullopt);
        ASSERT_EQ(out.finish(), std::nullopt);
    }
    EXPECT_EQ(test::readBytes(path), "a\nb\n");
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"trace"});
    {
        StreamWriter dropped;  // unfinished: the old file stays and nothing else
        ASSERT_EQ(dropped.open(path, Mode::Replace), std::nullopt);
        ASSERT_EQ(dropped.write("c\n"), std::nullopt);
    }
    // The closing brace destroyed the writer without a finish, which discards "c\n" along with its
    // temporary file.
    EXPECT_EQ(test::readBytes(path), "a\nb\n");
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"trace"});
}

TEST(StreamWriter, AppendAddsToTheEndOrMakesTheFile) {
    test::TempDir dir;
    test::writeBytes(dir / "old", "old\n");
    for (const char* name : {"old", "new"}) {
        StreamWriter out;
        ASSERT_EQ(out.open(dir / name, Mode::Append), std::nullopt);
        ASSERT_EQ(out.write("a\n"), std::nullopt);
        // Read before finish: Append works on the file itself, so the line is there once write
        // returns. The std::string makes == compare text, as two char pointers would compare
        // addresses.
        EXPECT_EQ(test::readBytes(dir / name), name == std::string("old") ? "old\na\n" : "a\n");
        ASSERT_EQ(out.finish(), std::nullopt);
    }
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"new", "old"}));
}

// A writer killed after writing: Replace leaves the old file whole and the lines in its
// temporary file, which the next write of the file removes; Append leaves the lines in the file.
TEST(StreamWriter, AKillKeepsWhatWasWritten) {
    test::TempDir dir;
    const std::string path = dir / "record";
    for (Mode mode : {Mode::Replace, Mode::Append}) {
        test::writeBytes(path, "old\n");
        test::inChild([&] {
            StreamWriter out;
            // Both calls return an error or nothing, so a true value means failure. The child's
            // result is not looked at: had it failed to write, the byte checks below would fail.
            if (out.open(path, mode) || out.write("a\n")) return std::string("not written");
            ::kill(::getpid(), SIGKILL);
            // Reached only if the kill failed. SIGKILL cannot be caught, so no destructor runs and
            // the temporary file is not cleaned up as a dropped writer's is.
            return std::string("alive");
        });
        if (mode == Mode::Append) {
            EXPECT_EQ(test::readBytes(path), "old\na\n");
            continue;
        }
        EXPECT_EQ(test::readBytes(path), "old\n");
        EXPECT_EQ(test::readBytes(tempFileFor(path)), "a\n");
        // The leftover must not block a later save of the same path.
        ASSERT_EQ(replaceFile(path, "new\n"), std::nullopt);
        EXPECT_EQ(test::readBytes(path), "new\n");
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"record"});
    }
}

// Each way of writing refuses what is no regular file, without opening it (a FIFO would wait
// for a reader: the child's time limit catches that), and the input under any name.
TEST(StreamWriter, EveryWayRefusesWhatIsNoRegularFileAndTheInput) {
    test::TempDir dir;
    const std::string in = dir / "in.TWS";
    test::writeBytes(in, "stage");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0666), 0);
    fs::create_directory(dir / "folder");
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    (dir / "socket").copy(a.sun_path, sizeof a.sun_path - 1);
    // Binding is what creates the socket's file, and closing the descriptor does not remove it.
    // The zeroed address and the copy of at most size - 1 bytes keep sun_path null-terminated.
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ::close(socket);
    fs::create_hard_link(in, dir / "hard");
    // A relative target is resolved from the link's own directory, so this reaches the same
    // in.TWS.
    fs::create_symlink("in.TWS", dir / "link");
    const std::string notRegular = ": cannot save: not a regular file";
    const std::string isInput = ": cannot save: the file is " + in + ", which is being read";
    const std::pair<std::string, std::string> cases[] = {
        {"fifo", notRegular}, {"folder", notRegular}, {"socket", notRegular},
        {"in.TWS", isInput},  {"hard", isInput},      {"link", isInput},
    };
    const std::vector<std::string> before = filesIn(dir.path());
    for (const auto& [name, refusal] : cases) {
        // Way 0 is replaceFile, 1 a Replace writer, 2 an Append writer; all three must give the
        // same message.
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(name + " " + std::to_string(way));
            const std::string path = dir / name;
            const std::optional<std::string> got = test::inChild(
                [&] {
                    std::optional<FileError> e;
                    if (way == 0) {
                        e = replaceFile(path, "bytes", in);
                    } else {
                        StreamWriter out;
                        e = out.open(path, way == 1 ? Mode::Replace : Mode::Append, in);
                        // An open that wrongly succeeds is carried through to the end, so the
                        // child answers "written" and the comparison fails.
                        if (!e) e = out.finish();
                    }
                    return e ? inEnglish(*e) : "written";
                },
                false, std::chrono::seconds(5));
            ASSERT_TRUE(got) << "it waited";
            EXPECT_EQ(*got, path + refusal);
        }
    }
    // Kinds are checked as well as names, since a rename over the FIFO or socket would leave a
    // regular file under an unchanged name.
    EXPECT_EQ(filesIn(dir.path()), before);
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
    EXPECT_TRUE(fs::is_socket(dir / "socket"));
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
    EXPECT_EQ(test::readBytes(in), "stage");
}

}  // namespace
}  // namespace tw
