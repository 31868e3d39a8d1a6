// The one-channel WAV player behind playSound.
#pragma once

#include <string>

struct Mix_Chunk;

namespace tw {

// Plays WAV files named relative to the working directory. Without an audio device, or for a
// file that is missing or unplayable, it stays silent.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // mode 0: over and over until the next sound; below 0: once, returning when it ends;
    // above 0: once, returning at once. A new sound cuts off the one playing.
    void play(const std::string& file, int mode);
    bool hasDevice() const { return open_; }

private:
    bool open_ = false;
    Mix_Chunk* current_ = nullptr;
};

}  // namespace tw
