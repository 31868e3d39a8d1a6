// Writes the game's four sound effects as 16-bit mono WAV files into the given folder.
#include <cstdio>
#include <string>

#include "sound/wav.h"

int main(int argc, char** argv) {
    using tw::wav::renderNotes;
    using tw::wav::writeWav;
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    const bool ok = writeWav(dir + "/begin.wav", renderNotes({{659, 90}, {988, 180}}, 0.5)) &&
                    writeWav(dir + "/go.wav", renderNotes({{1320, 45}}, 0.35)) &&
                    writeWav(dir + "/plus.wav", renderNotes({{784, 80}, {988, 80}, {1175, 80}, {1568, 220}}, 0.5)) &&
                    writeWav(dir + "/minus.wav", renderNotes({{440, 120}, {349, 120}, {262, 260}}, 0.5));
    return ok ? 0 : 1;
}
