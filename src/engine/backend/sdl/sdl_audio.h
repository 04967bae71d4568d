#pragma once
// Sound through SDL's own audio device and a small mixer of ours: every clip plays on a
// channel of its own, so a player's set clip, one-shots over it and looping music all mix
// together. Clips are Ogg Vorbis (libvorbisfile) or WAV, decoded once and kept.
#include "engine/backend/backend.h"

#include <SDL_audio.h>

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SdlAudio : public AudioOut {
  public:
    using ErrorFn = std::function<void(const std::string&)>;
    // Opens the sound device; nullptr with `why` set when there is none.
    static std::unique_ptr<SdlAudio> open(ErrorFn onError, std::string& why);
    // A mixer that no device pulls: whoever holds it calls mixInto.
    static std::unique_ptr<SdlAudio> detached(ErrorFn onError);
    ~SdlAudio() override;

    int play(const std::string& file, bool loop, float volume) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    void setPaused(bool paused) override;

    // Decoded clips are kept up to this many bytes (about 280 s of mono clips); the least
    // recently played go first.
    static constexpr size_t kCacheBytes = 12u << 20;
    static constexpr int kMaxChannels = 64;
    static constexpr int kRate = 22050; // the clips' own rate: no resampling as they play
    static constexpr int kMaxVolume = 128;

    size_t cachedBytes() const { return bytes_; }
    bool voicePlaying(int voice) const;

    // A clip decoded to 16-bit samples at kRate, one or two channels interleaved.
    struct Samples {
        std::vector<int16_t> data;
        int channels = 1;
        size_t frames() const { return data.size() / size_t(channels); }
    };
    // Decodes an Ogg Vorbis or WAV file; false with `why` set for anything else.
    static bool decode(const std::string& file, Samples& out, std::string& why);
    // Adds `frames` stereo frames of what plays into `out` (clipped); what ends is let go.
    void mixInto(int16_t* out, int frames);

  private:
    explicit SdlAudio(ErrorFn onError);
    struct Channel {
        const Samples* clip = nullptr; // null: free
        size_t pos = 0;                // next frame
        int volume = kMaxVolume;
        bool loop = false;
        bool paused = false;
    };
    struct Cached {
        std::unique_ptr<Samples> samples;
        std::list<std::string>::iterator lru;
    };
    static void callback(void* self, Uint8* stream, int len);
    const Samples* clipFor(const std::string& file);
    void trimCache();
    int freeChannel() const;
    int channelOf(int voice) const; // -1 unless the voice still plays

    ErrorFn onError_;
    SDL_AudioDeviceID device_ = 0;
    std::map<std::string, Cached> clips_;
    std::list<std::string> lru_; // front: most recently played
    std::map<std::string, bool> failed_;
    // Shared with the device's thread, under SDL_LockAudioDevice.
    std::array<Channel, kMaxChannels> channels_{};
    std::array<uint32_t, kMaxChannels> generation_{}; // per channel: bumped on every play
    std::vector<int32_t> mix_;                        // the callback's sums
    size_t bytes_ = 0;
};

} // namespace engine
