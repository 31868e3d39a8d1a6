// Tones and 16-bit mono WAV files: the game's sound effects are made of these.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tw::wav {

constexpr int kRate = 22050;

struct Note {
    double hz;
    double ms;
};

// The notes one after another, each a sine with a little of its octave. Every note rises from
// silence and falls back to it, so none clicks where it starts or ends.
std::vector<int16_t> renderNotes(const std::vector<Note>& notes, double volume);

// The bytes of a WAV file holding the samples at kRate.
std::vector<char> wavBytes(const std::vector<int16_t>& samples);

bool writeWav(const std::string& path, const std::vector<int16_t>& samples);

}  // namespace tw::wav
