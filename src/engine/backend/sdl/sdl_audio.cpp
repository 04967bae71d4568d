#include "sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A voice id is the channel + 1 in the low byte and the channel's play count above it,
// so an id kept past its clip never stops whatever plays on that channel later.
constexpr int kChannelBits = 8;
constexpr uint32_t kGenerationMask = (1u << 22) - 1;

int voiceId(int channel, uint32_t generation) {
    return int(((generation & kGenerationMask) << kChannelBits) | uint32_t(channel + 1));
}
} // namespace

SdlAudio::SdlAudio(ErrorFn onError) : onError_(std::move(onError)) {}

std::unique_ptr<SdlAudio> SdlAudio::open(ErrorFn onError, std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    // A driver that found no device at all is not asked to open one: ALSA with no card
    // answers that with a page of its own error lines on stderr. (-1: the driver cannot tell.)
    if (SDL_GetNumAudioDevices(0) == 0) {
        why = std::string("the ") + SDL_GetCurrentAudioDriver() + " driver finds no output device";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    // The clips are 22 kHz; mixing at their rate keeps decoded clips small.
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudio> a(new SdlAudio(std::move(onError)));
    const int n = Mix_AllocateChannels(32);
    a->generation_.assign(size_t(n), 0);
    a->playing_.assign(size_t(n), nullptr);
    return a;
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    for (auto& [file, c] : chunks_)
        Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunkFor(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return it->second.chunk;
    }
    if (failed_.count(file)) return nullptr;
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) {
        failed_[file] = true;
        onError_("sound " + file + " unreadable: " + Mix_GetError());
        return nullptr;
    }
    lru_.push_front(file);
    chunks_[file] = Cached{c, lru_.begin()};
    bytes_ += c->alen;
    trimCache();
    return c;
}

void SdlAudio::trimCache() {
    // Oldest first; a chunk still sounding on some channel stays.
    for (auto it = lru_.end(); bytes_ > kCacheBytes && it != lru_.begin();) {
        --it;
        auto c = chunks_.find(*it);
        bool busy = it == lru_.begin();
        for (size_t ch = 0; ch < playing_.size() && !busy; ++ch)
            busy = playing_[ch] == c->second.chunk && Mix_Playing(int(ch));
        if (busy) continue;
        for (auto& p : playing_)
            if (p == c->second.chunk) p = nullptr;
        bytes_ -= c->second.chunk->alen;
        Mix_FreeChunk(c->second.chunk);
        chunks_.erase(c);
        it = lru_.erase(it);
    }
}

int SdlAudio::freeChannel() {
    int ch = Mix_GroupAvailable(-1);
    if (ch >= 0) return ch;
    const int n = int(generation_.size());
    if (n >= kMaxChannels) return -1;
    const int grown = Mix_AllocateChannels(std::min(kMaxChannels, n * 2));
    generation_.resize(size_t(grown), 0);
    playing_.resize(size_t(grown), nullptr);
    return Mix_GroupAvailable(-1);
}

int SdlAudio::play(const std::string& file, bool loop, float volume) {
    if (file.empty()) return 0;
    Mix_Chunk* c = chunkFor(file);
    if (!c) return 0;
    const int ch = freeChannel();
    if (ch < 0) return 0; // every channel busy: this clip is skipped, timing stays the engine's
    Mix_Volume(ch, int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(ch, c, loop ? -1 : 0) < 0) return 0;
    playing_[size_t(ch)] = c;
    return voiceId(ch, ++generation_[size_t(ch)]);
}

bool SdlAudio::voicePlaying(int voice) const {
    const int ch = (voice & ((1 << kChannelBits) - 1)) - 1;
    if (ch < 0 || size_t(ch) >= generation_.size()) return false;
    if (voiceId(ch, generation_[size_t(ch)]) != voice) return false;
    return Mix_Playing(ch) != 0;
}

void SdlAudio::stop(int voice) {
    if (voicePlaying(voice)) Mix_HaltChannel((voice & ((1 << kChannelBits) - 1)) - 1);
}

void SdlAudio::setVolume(int voice, float volume) {
    if (voicePlaying(voice))
        Mix_Volume((voice & ((1 << kChannelBits) - 1)) - 1,
                   int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void SdlAudio::setPaused(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

} // namespace engine
