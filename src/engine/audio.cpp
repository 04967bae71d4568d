#include "audio.h"

#include "assets.h"
#include "backend/backend.h"

namespace engine {

void AudioSource::describe(Describe<AudioSource>& d) {
    d.field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("volume", &AudioSource::volume)
        .field("group", &AudioSource::group)
        .op("Play", &AudioSource::Play)
        .op("Stop", &AudioSource::Stop)
        .op("PlayOneShot", &AudioSource::PlayOneShot);
}

bool& AudioMix::muted(AudioGroup g) {
    return Engine::current().groupMuted(int(g));
}

AudioGroup AudioMix::groupOf(const std::string& name) {
    if (name == "music") return AudioGroup::Music;
    if (name == "effects") return AudioGroup::Effects;
    return AudioGroup::Voice;
}

std::string AudioSource::playerName() const {
    int nth = 0;
    for (auto& c : gameObject().components()) {
        if (dynamic_cast<AudioSource*>(c.get())) ++nth;
        if (c.get() == this) break;
    }
    return nth > 1 ? gameObject().path() + ":" + std::to_string(nth) : gameObject().path();
}

void AudioSource::Awake() {
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::Play() {
    Engine& e = engine();
    AudioOut* out = e.backend().audio();
    if (out && voice_) out->stop(voice_);
    voice_ = 0;
    e.trace("audio", playerName() + " play " + clip);
    const AssetInfo* a = clip.empty() ? nullptr : e.assets().get(clip, "audio");
    playing_ = true;
    startedAt_ = e.time();
    length_ = a ? a->length : 0;
    if (out && a && !a->file.empty() && !AudioMix::muted(AudioMix::groupOf(group)))
        voice_ = out->play(e.assets().fullPath(*a), loop, volume);
}

void AudioSource::PlayOneShot(const std::string& key) {
    Engine& e = engine();
    e.trace("audio", playerName() + " oneshot " + key);
    const AssetInfo* a = e.assets().get(key, "audio");
    if (AudioOut* out = e.backend().audio();
        out && a && !a->file.empty() && !AudioMix::muted(AudioMix::groupOf(group)))
        out->play(e.assets().fullPath(*a), false, volume);
}

void AudioSource::Stop() {
    Engine& e = engine();
    e.trace("audio", playerName() + " stop");
    if (AudioOut* out = e.backend().audio(); out && voice_) out->stop(voice_);
    voice_ = 0;
    playing_ = false;
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    if (loop) return true;
    return engine().time() < startedAt_ + length_ - 1e-9;
}

void AudioSource::OnDestroy() {
    if (!Engine::running()) return;
    if (AudioOut* out = engine().backend().audio(); out && voice_) out->stop(voice_);
}

} // namespace engine
