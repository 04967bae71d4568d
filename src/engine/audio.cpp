/*
 * Starts and stops clips on the backend's audio device while keeping each player's timing on the
 * engine clock. Awake enters a player in the engine's mix and OnDestroy takes it out. Once a
 * frame, update goes through those players, decides whether a voice sounds over music and flips
 * the ducked flag. outVolume reads that flag both for new sounds and for music already sounding.
 */
#include "audio.h"

#include "assets.h"
#include "backend/backend.h"

#include <algorithm>
#include <cmath>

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
    // The enum's value is the index, so a new group needs its own slot in muted_. Writing the
    // switch stops no sound by itself.
    return Engine::current().audioMix().muted_[int(g)];
}

AudioGroup AudioMix::groupOf(const std::string& name) {
    if (name == "music") return AudioGroup::Music;
    if (name == "effects") return AudioGroup::Effects;
    // Any other name, even an empty one, counts as voice and so ducks the music.
    return AudioGroup::Voice;
}

bool AudioMix::musicDucked() {
    return Engine::current().audioMix().ducked_;
}

void AudioMix::update(Engine& e) {
    AudioMix& d = e.audioMix();
    // Only sounding music steps back, so scenes without music trace nothing.
    bool speaking = false, music = false;
    for (AudioSource* p : d.players_) {
        speaking = speaking || p->speaking();
        music = music || (groupOf(p->group) == AudioGroup::Music && p->isPlaying());
    }
    // Muted players still report playing, so the switches are checked here too.
    speaking = speaking && music && !muted(AudioGroup::Voice) && !muted(AudioGroup::Music);
    bool change = false;
    if (speaking) {
        d.quietSince_ = -1;
        change = !d.ducked_;
    } else if (d.ducked_) {
        // Voice ending at 2.0 s restores the music on the first frame at or past 2.3 s; speech
        // before then resets the wait.
        if (d.quietSince_ < 0) d.quietSince_ = e.time();
        change = e.time() >= d.quietSince_ + kDuckHold - 1e-9;
    }
    if (!change) return;
    // Set before the volumes below, since outVolume reads it.
    d.ducked_ = speaking;
    d.quietSince_ = -1;
    e.trace("audio",
            d.ducked_ ? "music duck " + formatNumber(kDuckDb) + " dB" : std::string("music restore"));
    if (AudioOut* out = e.backend().audio())
        for (AudioSource* p : d.players_)
            if (p->voice_ && groupOf(p->group) == AudioGroup::Music)
                out->setVolume(p->voice_, p->outVolume());
}

float AudioSource::outVolume() const {
    const bool ducked = AudioMix::groupOf(group) == AudioGroup::Music && engine().audioMix().ducked_;
    // Decibels to a factor: -10 dB is about 0.316, so volume 0.5 becomes 0.158.
    return ducked ? volume * std::pow(10.f, AudioMix::kDuckDb / 20) : volume;
}

bool AudioSource::speaking() const {
    if (AudioMix::groupOf(group) != AudioGroup::Voice) return false;
    return isPlaying() || engine().time() < oneShotUntil_ - 1e-9;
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
    auto& players = engine().audioMix().players_;
    if (std::find(players.begin(), players.end(), this) == players.end()) players.push_back(this);
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::Play() {
    Engine& e = engine();
    AudioOut* out = e.backend().audio();
    if (out && voice_) out->stop(voice_);
    voice_ = 0;
    e.trace("audio", playerName() + " play " + clip);
    // Without an asset the length is 0, so an unlooped player stops reporting playing at once.
    const AssetInfo* a = clip.empty() ? nullptr : e.assets().get(clip, "audio");
    playing_ = true;
    startedAt_ = e.time();
    length_ = a ? a->length : 0;
    if (out && a && !a->file.empty() && !AudioMix::muted(AudioMix::groupOf(group)))
        if (const std::string path = e.assets().fullPath(*a); !path.empty())
            voice_ = out->play(path, loop, outVolume());
}

void AudioSource::PlayOneShot(const std::string& key) {
    Engine& e = engine();
    e.trace("audio", playerName() + " oneshot " + key);
    const AssetInfo* a = e.assets().get(key, "audio");
    // A shorter clip never brings the end forward: with 5 s noted, a 1 s clip at 3 s leaves 5.
    if (a) oneShotUntil_ = std::max(oneShotUntil_, e.time() + a->length);
    if (AudioOut* out = e.backend().audio();
        out && a && !a->file.empty() && !AudioMix::muted(AudioMix::groupOf(group)))
        if (const std::string path = e.assets().fullPath(*a); !path.empty())
            out->play(path, false, outVolume());
}

// One-shots keep no handle, so they play on and speaking() may stay true.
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
    auto& players = engine().audioMix().players_;
    // The mix holds bare pointers; one left behind would dangle in update.
    players.erase(std::remove(players.begin(), players.end(), this), players.end());
    if (AudioOut* out = engine().backend().audio(); out && voice_) out->stop(voice_);
}

} // namespace engine
