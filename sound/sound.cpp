#include "sound/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include "sound/wav.h"

namespace tw {

namespace {

// alsa-lib writes its errors to stderr. With no sound server and no sound card, as on a build
// server, SDL settles on its ALSA backend, whose open then fails with a string of "cannot find
// card" lines. The game is silent without a device and says nothing, so ALSA's messages are
// dropped (all of them: nothing else here uses ALSA). SDL loads the same libasound this
// program links, so the handler holds for SDL's calls too. Picking SDL's driver ourselves
// would not help: SDL falls back to ALSA because it cannot tell a missing card in advance.
void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

bool openDevice() {
    snd_lib_error_set_handler(dropAlsaError);
    // SDL would catch SIGINT and SIGTERM for an event loop the game does not run, and `kill`
    // would no longer end the game.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(1);
    return true;
}

Mix_Chunk* makeBeep() {
    const std::vector<char> bytes = wav::wavBytes(wav::renderNotes({{880, 150}}, 0.3));
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
}

}  // namespace

SoundPlayer::SoundPlayer() : opening_(std::async(std::launch::async, openDevice)) {}

SoundPlayer::~SoundPlayer() {
    if (!hasDevice()) return;
    Mix_HaltChannel(0);
    if (current_) Mix_FreeChunk(current_);
    if (beep_) Mix_FreeChunk(beep_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundPlayer::hasDevice() {
    if (opening_.valid()) {
        open_ = opening_.get();
        if (open_) beep_ = makeBeep();
    }
    return open_;
}

void SoundPlayer::play(const std::string& file, int mode) {
    if (!hasDevice()) return;
    Mix_HaltChannel(0);
    if (current_) Mix_FreeChunk(current_);
    current_ = Mix_LoadWAV(file.c_str());  // read afresh at every play, as the files may change
    bool playing = current_ && Mix_PlayChannel(0, current_, mode == 0 ? -1 : 0) >= 0;
    if (mode >= 0) return;
    if (!playing && beep_) playing = Mix_PlayChannel(0, beep_, 0) >= 0;
    while (playing && Mix_Playing(0)) SDL_Delay(5);
}

}  // namespace tw
