#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "sound/sound.h"
#include "sound/wav.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// SDL_mixer's output on the disk driver: 16-bit stereo at 44100 Hz.
constexpr int kOutRate = 44100;
constexpr int kOutFrameBytes = 4;
// The mixer fills buffers of 1024 frames (23 ms), and a sound starts or stops only between two,
// so a window of one buffer holds one sound: never part of one and part of the next.
constexpr int kWindowFrames = 1024;

// A plain sine, loud or quiet, with no fade.
std::vector<int16_t> tone(int ms, int amplitude) {
    std::vector<int16_t> s(static_cast<size_t>(tw::wav::kRate * ms / 1000));
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>(amplitude * std::sin(double(i) * 0.12));
    return s;
}

struct Fixture : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("tallowin-sound-" + std::to_string(::getpid()));
    fs::path mixed = dir / "mixed.raw";
    void SetUp() override {
        fs::create_directories(dir);
        tw::wav::writeWav((dir / "loud.wav").string(), tone(5000, 20000));   // 500 windows
        tw::wav::writeWav((dir / "quiet.wav").string(), tone(300, 3000));    // 30 windows
        tw::wav::writeWav((dir / "short.wav").string(), tone(100, 3000));    // 10 windows
        std::ofstream(dir / "garbage.wav") << "RIFF but not a sound at all";
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }
};

// The disk driver writes what the mixer plays into a file, a little faster than real time.
struct DiskSound : Fixture {
    void SetUp() override {
        Fixture::SetUp();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", mixed.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "5", 1);  // ms for each 23 ms buffer
    }
    // Waits until the device has written `ms` more of output, however long that takes.
    void waitForOutput(int ms) const {
        const auto until = fs::file_size(mixed) + uintmax_t{kOutRate} * ms / 1000 * kOutFrameBytes;
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (fs::file_size(mixed) < until) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the device stopped writing";
            std::this_thread::sleep_for(1ms);
        }
    }
    // The output, one letter for each buffer by its loudest sample: '.' silence, 'q' a quiet
    // tone, 'L' a loud one, '?' anything else.
    std::string shape() const {
        std::ifstream in(mixed, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        std::string out;
        const size_t frames = bytes.size() / kOutFrameBytes;
        for (size_t w = 0; w + kWindowFrames <= frames; w += kWindowFrames) {
            int peak = 0;
            for (size_t f = w; f < w + kWindowFrames; ++f) {
                int16_t left;
                std::memcpy(&left, &bytes[f * kOutFrameBytes], 2);
                peak = std::max(peak, std::abs(int{left}));
            }
            out += peak < 100 ? '.' : peak >= 1000 && peak <= 4000 ? 'q' : peak > 10000 ? 'L' : '?';
        }
        return out;
    }
};

size_t count(const std::string& s, char c) { return static_cast<size_t>(std::count(s.begin(), s.end(), c)); }

TEST_F(DiskSound, ANewSoundCutsOffTheOnePlaying) {
    struct Case {
        const char* next;
        int mode;
        const char* shape;  // the pattern of the whole output
    } cases[] = {
        {"quiet.wav", -1, "\\.*L+q+\\.*"},   // the quiet one takes over, to its end
        {"missing.wav", 1, "\\.*L+\\.+"},    // silence takes over
        {"garbage.wav", 1, "\\.*L+\\.+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        {
            tw::SoundPlayer player;
            ASSERT_TRUE(player.hasDevice());
            // Over and over, so that only the next sound ends it, however late that comes.
            player.play(path("loud.wav"), 0);
            waitForOutput(500);
            player.play(path(c.next), c.mode);
            waitForOutput(300);
        }
        const std::string s = shape();
        EXPECT_TRUE(std::regex_match(s, std::regex(c.shape))) << s;
        if (c.mode < 0) {
            EXPECT_EQ(count(s, 'q'), 13u) << "the quiet sound did not play to its end";  // 300 ms
        }
    }
}

TEST_F(DiskSound, ModeZeroPlaysOverAndOverUntilTheNextSound) {
    {
        tw::SoundPlayer player;
        player.play(path("short.wav"), 0);
        waitForOutput(1000);
        player.play(path("missing.wav"), 1);
        waitForOutput(200);
    }
    const std::string s = shape();
    EXPECT_TRUE(std::regex_match(s, std::regex("\\.*q+\\.+"))) << s;
    EXPECT_GE(count(s, 'q'), 40u);  // a second: 43 buffers of a file of 4.3
}

// Played once and waited for: the caller's next sound must not cut it short.
TEST_F(DiskSound, ModeBelowZeroReturnsWhenTheSoundHasEnded) {
    {
        tw::SoundPlayer player;
        player.play(path("quiet.wav"), -1);
        player.play(path("loud.wav"), 1);
    }
    const std::string s = shape();
    // play() looks for the end every 5 ms, so some silence may come before the next sound.
    EXPECT_TRUE(std::regex_match(s, std::regex("\\.*q+\\.*L*\\.*"))) << s;
    EXPECT_EQ(count(s, 'q'), 13u);
}

// Below 0 a file that cannot be played gives our own short beep and waits for it; the other
// modes stay silent.
TEST_F(DiskSound, AFileThatCannotBePlayed) {
    struct Case {
        const char* file;
        int mode;
        bool beeps;
    } cases[] = {
        {"missing.wav", -1, true}, {"garbage.wav", -1, true}, {"missing.wav", 1, false},
        {"garbage.wav", 1, false}, {"missing.wav", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " mode " + std::to_string(c.mode));
        {
            tw::SoundPlayer player;
            ASSERT_TRUE(player.hasDevice());
            player.play(path(c.file), c.mode);
            waitForOutput(300);
        }
        const std::string s = shape();
        const size_t sounding = s.size() - count(s, '.');
        if (c.beeps)
            EXPECT_EQ(sounding, 7u) << s;  // the beep is 150 ms long
        else
            EXPECT_EQ(sounding, 0u) << s;
    }
}

struct HelperRun {
    std::string out, err;
    int status = 0;
    std::chrono::duration<double> took{};
};

// Runs the helper with only the given environment, collecting its stdout and stderr. With
// `terminate`, sends it SIGTERM once it has printed its line.
HelperRun runHelper(const std::vector<std::string>& args, const std::vector<std::string>& env, bool terminate = false) {
    int out[2], err[2];
    EXPECT_EQ(pipe(out), 0);
    EXPECT_EQ(pipe(err), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<std::string> all{SOUND_HELPER};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv, envp;
    for (const std::string& a : all) argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    HelperRun r;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, SOUND_HELPER, &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    while (open > 0 && poll(fds, 2, 10000) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buf[256];
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n <= 0) {
                fds[i].fd = -1;
                --open;
                continue;
            }
            (i == 0 ? r.out : r.err).append(buf, static_cast<size_t>(n));
            if (i == 0 && terminate && r.out.find('\n') != std::string::npos) {
                kill(pid, SIGTERM);
                terminate = false;
            }
        }
    }
    waitpid(pid, &r.status, 0);
    r.took = std::chrono::steady_clock::now() - start;
    close(out[0]);
    close(err[0]);
    return r;
}

struct NoDevice : Fixture {};

// As on a build server: no sound card. play returns at once, even for a long sound it would
// wait for, and nothing at all is written to stderr.
TEST_F(NoDevice, PlayReturnsAtOnceAndSaysNothing) {
    tw::wav::writeWav(path("long.wav"), tone(10000, 3000));
    const std::string noCard = path("no-card.conf");
    std::ofstream(noCard) << "pcm.!default { type hw card \"tallowin-no-card\" }\n";
    const std::vector<std::vector<std::string>> envs = {
        {"SDL_AUDIODRIVER=no-such-driver"},
        {"SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=" + noCard},
        // SDL's own choice: no sound server to reach, then ALSA without a card.
        {"PULSE_SERVER=unix:" + path("no-server"), "ALSA_CONFIG_PATH=" + noCard},
    };
    for (const auto& env : envs) {
        SCOPED_TRACE(env.front());
        const HelperRun r = runHelper({path("long.wav"), "-1"}, env);
        EXPECT_EQ(r.out, "device 0\n");
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << r.status;
        EXPECT_LT(r.took.count(), 5.0) << "waited for a sound that cannot play";
    }
}

// With the device open, SIGTERM still ends the game: the audio library leaves the signals alone.
TEST(SoundSignals, TerminateEndsTheProgramWhileTheDeviceIsOpen) {
    const HelperRun r = runHelper({"missing.wav", "1", "wait"}, {"SDL_AUDIODRIVER=dummy"}, true);
    EXPECT_EQ(r.out, "device 1\n");
    EXPECT_TRUE(WIFSIGNALED(r.status) && WTERMSIG(r.status) == SIGTERM) << "status " << r.status;
}

}  // namespace
