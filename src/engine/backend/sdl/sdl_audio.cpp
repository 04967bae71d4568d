#include "sdl_audio.h"

#include <SDL.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {
// A voice id is the channel + 1 in the low byte and the channel's play count above it,
// so an id kept past its clip never stops whatever plays on that channel later.
constexpr int kChannelBits = 8;
constexpr uint32_t kGenerationMask = (1u << 22) - 1;
constexpr int kDeviceFrames = 1024;

int voiceId(int channel, uint32_t generation) {
    return int(((generation & kGenerationMask) << kChannelBits) | uint32_t(channel + 1));
}

int volumeOf(float v) {
    return int(std::lround(std::clamp(v, 0.f, 1.f) * SdlAudio::kMaxVolume));
}

// Holds the device's lock for a scope; a mixer with no device has nothing to lock.
class Locked {
  public:
    explicit Locked(SDL_AudioDeviceID d) : d_(d) {
        if (d_) SDL_LockAudioDevice(d_);
    }
    ~Locked() {
        if (d_) SDL_UnlockAudioDevice(d_);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

  private:
    SDL_AudioDeviceID d_;
};

// Converts interleaved 16-bit samples of `channels` at `rate` to kRate, keeping mono mono and
// folding anything wider than stereo to stereo.
bool toOurRate(const int16_t* in, size_t samples, int channels, int rate, SdlAudio::Samples& out,
               std::string& why) {
    const int outChannels = channels == 1 ? 1 : 2;
    out.channels = outChannels;
    if (rate == SdlAudio::kRate && channels == outChannels) {
        out.data.assign(in, in + samples);
        return true;
    }
    SDL_AudioStream* s = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(channels), rate, AUDIO_S16SYS,
                                            Uint8(outChannels), SdlAudio::kRate);
    if (!s) {
        why = SDL_GetError();
        return false;
    }
    // SDL's resampler holds back the last few hundred frames even when flushed: silence after
    // the clip pushes them out, and the clip is cut back to its own length.
    const size_t frames = samples / size_t(channels);
    const size_t want = size_t((uint64_t(frames) * SdlAudio::kRate + uint64_t(rate) / 2) / uint64_t(rate));
    const std::vector<int16_t> tail(size_t(4096) * size_t(channels), 0);
    bool ok = SDL_AudioStreamPut(s, in, int(samples * sizeof(int16_t))) == 0 &&
              SDL_AudioStreamPut(s, tail.data(), int(tail.size() * sizeof(int16_t))) == 0 &&
              SDL_AudioStreamFlush(s) == 0;
    out.data.clear();
    out.data.reserve(want * size_t(outChannels) + 8192);
    int16_t piece[4096];
    for (int got = 1; ok && got > 0;) {
        got = SDL_AudioStreamGet(s, piece, sizeof piece);
        ok = got >= 0;
        if (got > 0) out.data.insert(out.data.end(), piece, piece + size_t(got) / sizeof(int16_t));
    }
    out.data.resize(std::min(out.data.size() / size_t(outChannels), want) * size_t(outChannels));
    if (!ok) why = SDL_GetError();
    SDL_FreeAudioStream(s);
    return ok;
}

bool decodeVorbis(const std::string& file, SdlAudio::Samples& out, std::string& why) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) {
        why = "not an Ogg Vorbis stream";
        return false;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    const int channels = info ? info->channels : 0;
    const long rate = info ? info->rate : 0;
    bool ok = channels > 0 && channels <= 8 && rate >= 4000 && rate <= 384000;
    if (!ok) why = "its channels or rate are out of range";
    std::vector<int16_t> pcm;
    // A clip's length as it says, a hint only: a damaged header must not reserve gigabytes.
    const ogg_int64_t said = ov_pcm_total(&vf, -1);
    if (ok && said > 0 && said < ogg_int64_t(rate) * 600) pcm.reserve(size_t(said) * size_t(channels));
    char buf[8192];
    int section = 0;
    while (ok) {
        const long n = ov_read(&vf, buf, sizeof buf, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (n == 0) break;
        if (n == OV_HOLE) continue; // a gap in the stream: what follows still plays
        if (n < 0) {
            ok = false;
            why = "damaged Ogg Vorbis data";
            break;
        }
        const ogg_int64_t before = ogg_int64_t(pcm.size());
        // Ten minutes is longer than any clip: past that the file is not one of ours.
        if (before > ogg_int64_t(rate) * channels * 600) {
            ok = false;
            why = "longer than ten minutes";
            break;
        }
        pcm.resize(pcm.size() + size_t(n) / sizeof(int16_t));
        std::memcpy(pcm.data() + before, buf, size_t(n) / sizeof(int16_t) * sizeof(int16_t));
    }
    ov_clear(&vf);
    if (ok && pcm.empty()) {
        ok = false;
        why = "no sound in it";
    }
    if (ok && rate == SdlAudio::kRate && channels <= 2) { // our clips: kept as decoded, no copy
        out.channels = channels;
        out.data = std::move(pcm);
        return true;
    }
    return ok && toOurRate(pcm.data(), pcm.size(), channels, int(rate), out, why);
}

bool decodeWav(const std::string& file, SdlAudio::Samples& out, std::string& why) {
    SDL_AudioSpec wav{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(file.c_str(), &wav, &buf, &len)) {
        why = SDL_GetError();
        return false;
    }
    if (len == 0) {
        SDL_FreeWAV(buf);
        why = "no sound in it";
        return false;
    }
    // To 16-bit at the file's own rate and channels; toOurRate does the rest.
    SDL_AudioCVT cvt;
    bool ok = SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, wav.channels,
                                wav.freq) >= 0;
    std::vector<uint8_t> bytes;
    if (ok) {
        bytes.resize(size_t(len) * size_t(std::max(1, cvt.len_mult)));
        std::memcpy(bytes.data(), buf, len);
        cvt.buf = bytes.data();
        cvt.len = int(len);
        ok = cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0;
        bytes.resize(cvt.needed ? size_t(cvt.len_cvt) : size_t(len));
    }
    if (!ok) why = SDL_GetError();
    SDL_FreeWAV(buf);
    const size_t samples = bytes.size() / sizeof(int16_t) / wav.channels * wav.channels;
    if (ok && samples == 0) {
        ok = false;
        why = "no sound in it";
    }
    return ok && toOurRate(reinterpret_cast<const int16_t*>(bytes.data()), samples, wav.channels, wav.freq,
                           out, why);
}
} // namespace

bool SdlAudio::decode(const std::string& file, Samples& out, std::string& why) {
    char magic[4] = {};
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) {
        why = std::strerror(errno);
        return false;
    }
    const size_t n = std::fread(magic, 1, sizeof magic, f);
    std::fclose(f);
    if (n == 4 && std::memcmp(magic, "OggS", 4) == 0) return decodeVorbis(file, out, why);
    if (n == 4 && std::memcmp(magic, "RIFF", 4) == 0) return decodeWav(file, out, why);
    why = "neither Ogg Vorbis nor WAV";
    return false;
}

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
    std::unique_ptr<SdlAudio> a(new SdlAudio(std::move(onError)));
    // The clips are 22 kHz; mixing at their rate keeps decoded clips small. SDL converts to
    // whatever the device takes.
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kDeviceFrames;
    want.callback = &SdlAudio::callback;
    want.userdata = a.get();
    SDL_AudioSpec have{};
    a->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!a->device_) {
        why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(a->device_, 0);
    return a;
}

std::unique_ptr<SdlAudio> SdlAudio::detached(ErrorFn onError) {
    return std::unique_ptr<SdlAudio>(new SdlAudio(std::move(onError)));
}

SdlAudio::~SdlAudio() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::callback(void* self, Uint8* stream, int len) {
    static_cast<SdlAudio*>(self)->mixInto(reinterpret_cast<int16_t*>(stream), len / int(2 * sizeof(int16_t)));
}

void SdlAudio::mixInto(int16_t* out, int frames) {
    if (std::none_of(channels_.begin(), channels_.end(),
                     [](const Channel& c) { return c.clip && !c.paused; })) {
        std::memset(out, 0, size_t(frames) * 2 * sizeof(int16_t)); // nothing sounds: the usual case at rest
        return;
    }
    mix_.assign(size_t(frames) * 2, 0);
    for (Channel& c : channels_) {
        if (!c.clip || c.paused) continue;
        const Samples& s = *c.clip;
        const size_t total = s.frames();
        const int16_t* d = s.data.data();
        int32_t* m = mix_.data();
        for (int f = 0; f < frames && c.clip; ++f) {
            if (c.pos >= total) {
                if (!c.loop) {
                    c.clip = nullptr;
                    break;
                }
                c.pos = 0;
            }
            const size_t i = c.pos * size_t(s.channels);
            const int32_t l = d[i] * c.volume / kMaxVolume;
            const int32_t r = s.channels == 2 ? d[i + 1] * c.volume / kMaxVolume : l;
            m[2 * f] += l;
            m[2 * f + 1] += r;
            ++c.pos;
        }
        if (c.clip && !c.loop && c.pos >= total) c.clip = nullptr;
    }
    for (size_t i = 0; i < mix_.size(); ++i)
        out[i] = int16_t(std::clamp<int32_t>(mix_[i], INT16_MIN, INT16_MAX));
}

const SdlAudio::Samples* SdlAudio::clipFor(const std::string& file) {
    if (auto it = clips_.find(file); it != clips_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return it->second.samples.get();
    }
    if (failed_.count(file)) return nullptr;
    auto s = std::make_unique<Samples>();
    std::string why;
    if (!decode(file, *s, why)) {
        failed_[file] = true;
        onError_("sound " + file + " unreadable: " + why);
        return nullptr;
    }
    s->data.shrink_to_fit();
    lru_.push_front(file);
    const Samples* p = s.get();
    bytes_ += s->data.size() * sizeof(int16_t);
    clips_[file] = Cached{std::move(s), lru_.begin()};
    trimCache();
    return p;
}

void SdlAudio::trimCache() {
    // Oldest first; a clip still sounding on some channel stays.
    Locked lock(device_);
    for (auto it = lru_.end(); bytes_ > kCacheBytes && it != lru_.begin();) {
        --it;
        auto c = clips_.find(*it);
        bool busy = it == lru_.begin();
        for (const Channel& ch : channels_)
            busy = busy || ch.clip == c->second.samples.get();
        if (busy) continue;
        bytes_ -= c->second.samples->data.size() * sizeof(int16_t);
        clips_.erase(c);
        it = lru_.erase(it);
    }
}

int SdlAudio::freeChannel() const {
    for (int ch = 0; ch < kMaxChannels; ++ch)
        if (!channels_[size_t(ch)].clip) return ch;
    return -1;
}

int SdlAudio::play(const std::string& file, bool loop, float volume) {
    if (file.empty()) return 0;
    const Samples* s = clipFor(file);
    if (!s) return 0;
    Locked lock(device_);
    const int ch = freeChannel();
    if (ch < 0) return 0; // every channel busy: this clip is skipped, timing stays the engine's
    channels_[size_t(ch)] = Channel{s, 0, volumeOf(volume), loop, false};
    return voiceId(ch, ++generation_[size_t(ch)]);
}

int SdlAudio::channelOf(int voice) const {
    const int ch = (voice & ((1 << kChannelBits) - 1)) - 1;
    if (ch < 0 || ch >= kMaxChannels) return -1;
    if (voiceId(ch, generation_[size_t(ch)]) != voice || !channels_[size_t(ch)].clip) return -1;
    return ch;
}

bool SdlAudio::voicePlaying(int voice) const {
    Locked lock(device_);
    return channelOf(voice) >= 0;
}

void SdlAudio::stop(int voice) {
    Locked lock(device_);
    if (const int ch = channelOf(voice); ch >= 0) channels_[size_t(ch)].clip = nullptr;
}

void SdlAudio::setVolume(int voice, float volume) {
    Locked lock(device_);
    if (const int ch = channelOf(voice); ch >= 0) channels_[size_t(ch)].volume = volumeOf(volume);
}

void SdlAudio::setPaused(bool paused) {
    // What plays now holds or goes on; a clip started while paused plays.
    Locked lock(device_);
    for (Channel& c : channels_)
        if (c.clip) c.paused = paused;
}

} // namespace engine
