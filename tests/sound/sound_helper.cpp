// Plays one sound as the game does, for tests that watch a whole process: its output, its
// stderr and how it ends. Usage: sound_helper FILE MODE [wait]. Prints "device 1" or
// "device 0" once play has returned; with "wait" it then waits ten seconds to be ended.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "sound/sound.h"

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    tw::SoundPlayer player;
    player.play(argv[1], std::atoi(argv[2]));
    std::printf("device %d\n", player.hasDevice() ? 1 : 0);
    std::fflush(stdout);
    if (argc < 4) return 0;
    for (int i = 0; i < 100; ++i) usleep(100000);  // a caught signal cuts one sleep short only
    return 3;
}
