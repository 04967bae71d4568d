#pragma once
// Sound through SDL2_mixer: every clip is a chunk on a mixer channel, so a
// player's set clip, one-shots over it and looping music all mix together.
#include "engine/backend/backend.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class SdlAudio : public AudioOut {
  public:
    using ErrorFn = std::function<void(const std::string&)>;
    // Opens the sound device; nullptr with `why` set when there is none.
    static std::unique_ptr<SdlAudio> open(ErrorFn onError, std::string& why);
    ~SdlAudio() override;

    int play(const std::string& file, bool loop, float volume) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    void setPaused(bool paused) override;

    // Decoded clips are kept up to this many bytes; the least recently played go first.
    static constexpr size_t kCacheBytes = 24u << 20;
    static constexpr int kMaxChannels = 64;

    size_t cachedBytes() const { return bytes_; }
    bool voicePlaying(int voice) const;

  private:
    explicit SdlAudio(ErrorFn onError);
    struct Cached {
        Mix_Chunk* chunk = nullptr;
        std::list<std::string>::iterator lru;
    };
    Mix_Chunk* chunkFor(const std::string& file);
    void trimCache();
    int freeChannel();

    ErrorFn onError_;
    std::map<std::string, Cached> chunks_;
    std::list<std::string> lru_; // front: most recently played
    std::map<std::string, bool> failed_;
    std::vector<uint32_t> generation_; // per channel: bumped on every play
    std::vector<Mix_Chunk*> playing_;  // per channel: the chunk last started there
    size_t bytes_ = 0;
};

} // namespace engine
