#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "sound/sound.h"

namespace fs = std::filesystem;

namespace {

void put32(std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); }
void put16(std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); }

// A short 16-bit mono tone.
void writeTone(const fs::path& path, int ms) {
    const int rate = 22050, n = rate * ms / 1000;
    std::ofstream o(path, std::ios::binary);
    o.write("RIFF", 4);
    put32(o, 36 + n * 2);
    o.write("WAVEfmt ", 8);
    put32(o, 16);
    put16(o, 1);
    put16(o, 1);
    put32(o, rate);
    put32(o, rate * 2);
    put16(o, 2);
    put16(o, 16);
    o.write("data", 4);
    put32(o, n * 2);
    for (int i = 0; i < n; ++i) put16(o, uint16_t(int16_t(12000 * std::sin(i * 0.12))));
}

bool hasSignal(const fs::path& out) {
    std::ifstream in(out, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    for (char b : bytes)
        if (b != 0) return true;
    return false;
}

struct SoundTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("tallowin-sound-" + std::to_string(::getpid()));
    fs::path mixed = dir / "mixed.raw";
    void SetUp() override {
        fs::create_directories(dir);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", mixed.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(SoundTest, PlaysAWavFileToTheDevice) {
    writeTone(dir / "go.wav", 200);
    {
        tw::SoundPlayer player;
        ASSERT_TRUE(player.hasDevice());
        player.play((dir / "go.wav").string(), -1);  // waits until it has played
    }
    EXPECT_TRUE(hasSignal(mixed));
}

TEST_F(SoundTest, MissingFileIsSilent) {
    {
        tw::SoundPlayer player;
        player.play((dir / "nothing.wav").string(), 1);
        player.play((dir / "nothing.wav").string(), -1);  // returns at once
    }
    EXPECT_FALSE(hasSignal(mixed));
}

TEST(SoundWithoutDeviceTest, StaysSilentWithNoAudioDriver) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    tw::SoundPlayer player;
    EXPECT_FALSE(player.hasDevice());
    player.play("begin.wav", 1);
}

}  // namespace
