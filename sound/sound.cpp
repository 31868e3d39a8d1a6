#include "sound/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <dlfcn.h>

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

// SDL_mixer brings some forty libraries of its own (codecs, sound servers, X extensions).
// They are loaded here, on the worker thread that opens the device, rather than by the
// program loader before the first window can show. A library that is missing means silence.
struct Sdl {
#define TW_SDL_FUNCTIONS(X)                                                                      \
    X(SDL_SetHint) X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_RWFromConstMem) X(SDL_RWFromFile) \
    X(SDL_Delay) X(SDL_CreateThread) X(SDL_WaitThread) X(Mix_OpenAudio) X(Mix_CloseAudio) X(Mix_AllocateChannels) X(Mix_LoadWAV_RW)    \
    X(Mix_FreeChunk) X(Mix_PlayChannelTimed) X(Mix_HaltChannel) X(Mix_Playing)
#define TW_SDL_POINTER(name) decltype(&::name) name = nullptr;
    TW_SDL_FUNCTIONS(TW_SDL_POINTER)

    bool load() {
        void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        void* mixer = ::dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
        if (!mixer) return false;
        if (alsa)
            if (auto set = reinterpret_cast<decltype(&snd_lib_error_set_handler)>(::dlsym(alsa, "snd_lib_error_set_handler")))
                set(dropAlsaError);
        bool all = true;
#define TW_SDL_LOOKUP(name) all = (name = reinterpret_cast<decltype(name)>(::dlsym(mixer, #name))) && all;
        TW_SDL_FUNCTIONS(TW_SDL_LOOKUP)
        return all;
    }
};
Sdl sdl;

int openOnSdlThread(void* opened) {
    // SDL would catch SIGINT and SIGTERM for an event loop the game does not run, and `kill`
    // would no longer end the game.
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    bool& ok = *static_cast<bool*>(opened);
    ok = sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (ok && sdl.Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ok = false;
    }
    if (ok) sdl.Mix_AllocateChannels(1);
    return 0;
}

bool openDevice() {
    if (!sdl.load()) return false;
    // On a thread of SDL's own, which frees what SDL keeps per thread when it ends; the worker
    // thread this runs on is not one.
    bool opened = false;
    SDL_Thread* t = sdl.SDL_CreateThread(openOnSdlThread, "tallowin-audio", &opened);
    if (!t) return false;
    sdl.SDL_WaitThread(t, nullptr);
    return opened;
}

Mix_Chunk* makeBeep() {
    const std::vector<char> bytes = wav::wavBytes(wav::renderNotes({{880, 150}}, 0.3));
    return sdl.Mix_LoadWAV_RW(sdl.SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
}

}  // namespace

SoundPlayer::SoundPlayer() : opening_(std::async(std::launch::async, openDevice)) {}

SoundPlayer::~SoundPlayer() {
    if (!hasDevice()) return;
    sdl.Mix_HaltChannel(0);
    if (current_) sdl.Mix_FreeChunk(current_);
    if (beep_) sdl.Mix_FreeChunk(beep_);
    sdl.Mix_CloseAudio();
    sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
    // Read afresh at every play, as the files may change, and only then does it replace the
    // sound playing (in one step, so no silent buffer comes between them).
    Mix_Chunk* next = sdl.Mix_LoadWAV_RW(sdl.SDL_RWFromFile(file.c_str(), "rb"), 1);
    bool playing = next && sdl.Mix_PlayChannelTimed(0, next, mode == 0 ? -1 : 0, -1) >= 0;
    if (!playing) sdl.Mix_HaltChannel(0);
    if (current_) sdl.Mix_FreeChunk(current_);
    current_ = next;
    if (mode >= 0) return;
    if (!playing && beep_) playing = sdl.Mix_PlayChannelTimed(0, beep_, 0, -1) >= 0;
    while (playing && sdl.Mix_Playing(0)) sdl.SDL_Delay(5);
}

}  // namespace tw
