// Writes the game's four sound effects as 16-bit mono WAV files into the given folder.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Note {
    double hz;
    double ms;
};

// Each note a sine with a little of its octave, shaped by a quick attack and a soft decay.
std::vector<int16_t> render(const std::vector<Note>& notes, double volume) {
    std::vector<int16_t> out;
    for (const Note& n : notes) {
        const int len = static_cast<int>(kRate * n.ms / 1000);
        for (int i = 0; i < len; ++i) {
            const double t = double(i) / kRate;
            const double env = std::min(1.0, i / (0.004 * kRate)) * std::exp(-4.0 * i / len);
            const double s = std::sin(2 * kPi * n.hz * t) + 0.3 * std::sin(4 * kPi * n.hz * t);
            out.push_back(static_cast<int16_t>(volume * 32767 * env * s / 1.3));
        }
    }
    return out;
}

void put(std::ofstream& o, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool writeWav(const std::string& path, const std::vector<int16_t>& samples) {
    std::ofstream o(path, std::ios::binary);
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    o.write("RIFF", 4);
    put(o, 36 + data, 4);
    o.write("WAVEfmt ", 8);
    put(o, 16, 4);
    put(o, 1, 2);  // PCM
    put(o, 1, 2);  // mono
    put(o, kRate, 4);
    put(o, kRate * 2, 4);
    put(o, 2, 2);
    put(o, 16, 2);
    o.write("data", 4);
    put(o, data, 4);
    for (int16_t s : samples) put(o, static_cast<uint16_t>(s), 2);
    return static_cast<bool>(o);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    const bool ok = writeWav(dir + "/begin.wav", render({{659, 90}, {988, 180}}, 0.5)) &&
                    writeWav(dir + "/go.wav", render({{1320, 45}}, 0.35)) &&
                    writeWav(dir + "/plus.wav", render({{784, 80}, {988, 80}, {1175, 80}, {1568, 220}}, 0.5)) &&
                    writeWav(dir + "/minus.wav", render({{440, 120}, {349, 120}, {262, 260}}, 0.5));
    return ok ? 0 : 1;
}
