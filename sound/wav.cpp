/*
 * Turns notes into 16-bit samples and wraps them in a mono WAV file with a 44-byte header.
 * renderNotes makes the samples, wavBytes sets header and data down through the two put helpers,
 * and writeWav stores those bytes on disk.
 */
#include "sound/wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace tw::wav {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kAttackS = 0.004;
constexpr double kReleaseS = 0.006;

// From 0 at x = 0 up to 1 at x = 1 along half a cosine, which has no corners to click.
double ramp(double x) { return x >= 1 ? 1.0 : 0.5 - 0.5 * std::cos(kPi * x); }

// Lowest byte first, as WAV wants it on any machine: 22050 in four bytes goes out as 22 56 00 00
// in hex.
void put(std::vector<char>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void put(std::vector<char>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(tag[i]);
}

}  // namespace

std::vector<int16_t> renderNotes(const std::vector<Note>& notes, double volume) {
    std::vector<int16_t> out;
    for (const Note& n : notes) {
        // Cut to whole samples: 90 ms is 1984.5, so 1984.
        const int len = static_cast<int>(kRate * n.ms / 1000);
        for (int i = 0; i < len; ++i) {
            const double t = double(i) / kRate;
            // A quick attack, a soft decay, and a short release down to exactly 0 at the last sample.
            const double env = ramp(i / (kAttackS * kRate)) * ramp((len - 1 - i) / (kReleaseS * kRate)) *
                               std::exp(-4.0 * i / len);
            const double s = std::sin(2 * kPi * n.hz * t) + 0.3 * std::sin(4 * kPi * n.hz * t);
            // The two sines together stay within 1.3, so dividing by it keeps a volume up to 1
            // inside 16 bits.
            out.push_back(static_cast<int16_t>(std::lround(volume * 32767 * env * s / 1.3)));
        }
    }
    return out;
}

std::vector<char> wavBytes(const std::vector<int16_t>& samples) {
    const auto data = static_cast<uint32_t>(samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + data);
    put(out, "RIFF");
    // The bytes after this field: the 44 of the header less the first 8, plus the data.
    put(out, 36 + data, 4);
    put(out, "WAVE");
    put(out, "fmt ");
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, kRate, 4);
    put(out, kRate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    put(out, "data");
    put(out, data, 4);
    for (int16_t s : samples) put(out, static_cast<uint16_t>(s), 2);
    return out;
}

bool writeWav(const std::string& path, const std::vector<int16_t>& samples) {
    const std::vector<char> bytes = wavBytes(samples);
    std::ofstream o(path, std::ios::binary);
    o.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(o);
}

}  // namespace tw::wav
