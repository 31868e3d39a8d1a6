#include "sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace tw {

SoundPlayer::SoundPlayer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(1);
    open_ = true;
}

SoundPlayer::~SoundPlayer() {
    if (!open_) return;
    Mix_HaltChannel(0);
    if (current_) Mix_FreeChunk(current_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundPlayer::play(const std::string& file, int mode) {
    if (!open_) return;
    Mix_HaltChannel(0);
    if (current_) {
        Mix_FreeChunk(current_);
        current_ = nullptr;
    }
    current_ = Mix_LoadWAV(file.c_str());  // read afresh at every play, as the files may change
    if (!current_) return;
    if (Mix_PlayChannel(0, current_, mode == 0 ? -1 : 0) < 0) return;
    if (mode < 0)
        while (Mix_Playing(0)) SDL_Delay(5);
}

}  // namespace tw
