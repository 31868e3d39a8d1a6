// The one-channel WAV player behind playSound.
#pragma once

#include <future>
#include <string>

struct Mix_Chunk;

namespace tw {

// Plays sound files named relative to the working directory: WAV, or whatever else SDL_mixer
// reads. Without an audio device it stays silent, at once and without a word.
class SoundPlayer {
public:
    // The audio device opens on a worker thread (it takes about a tenth of a second), so the
    // windows need not wait for it; the first sound waits if it comes sooner.
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // A new sound cuts off the one playing, even when the new file cannot be played.
    // mode 0: over and over until the next sound; above 0: once, returning at once; below 0:
    // once, returning when it has ended, and a short beep of our own for a file that is
    // missing or cannot be played. Other modes are silent for such a file.
    void play(const std::string& file, int mode);
    // Waits until the device has been opened or has failed to.
    bool hasDevice();

private:
    std::future<bool> opening_;
    bool open_ = false;
    Mix_Chunk* current_ = nullptr;
    Mix_Chunk* beep_ = nullptr;
};

}  // namespace tw
