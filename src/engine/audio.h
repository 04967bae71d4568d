#pragma once
// Audio players. A player has a set clip that it plays (and restarts) and can
// play other clips once over it. Timing is the engine's: a player reports
// playing for its clip's length on the engine clock, with or without a sound
// card, so the headless runtime and the window behave alike.
//
// A clip played once over the set clip does not make the player report playing:
// the voice's playing state is what holds back the next spoken line, and a short
// effect mixed over it should not swallow a line of praise.
//
// Ducking: while any voice-group player sounds (its set clip, or a one-shot over
// it) the music group plays kDuckDb lower, and comes back up kDuckHold seconds
// after the last voice ends, so chained lines do not make the music pump. Both
// changes are traced ("audio music duck -10 dB", "audio music restore"). Only
// music that plays is ducked, and not while the voice or the music is muted.
#include "engine.h"

namespace engine {

// Volume groups that the settings page switches.
enum class AudioGroup { Voice, Effects, Music };

class AudioSource : public Component {
  public:
    static void describe(Describe<AudioSource>& d);

    std::string clip; // asset key of the set clip
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1;
    std::string group = "voice"; // voice, effects, music

    void setClip(const std::string& key) { clip = key; }
    void Play();
    void PlayOneShot(const std::string& key);
    void Stop();
    bool isPlaying() const;
    // True while this player's voice-group sound (set clip or one-shot) lasts.
    bool speaking() const;
    // Where the trace names this player: its object's path, ":2" for the second on it.
    std::string playerName() const;

    void Awake() override;
    void OnDestroy() override;

  private:
    friend class AudioMix;
    float outVolume() const; // `volume` with the mix rules applied
    double startedAt_ = 0, length_ = 0;
    double oneShotUntil_ = 0;
    bool playing_ = false;
    int voice_ = 0;
};

// The sound of one engine: the switches of the audio groups (the settings page
// sets them), the awake players and the ducking of the music under the voice.
class AudioMix {
  public:
    // The running engine's switch of a group.
    static bool& muted(AudioGroup g);
    static AudioGroup groupOf(const std::string& name);

    static constexpr float kDuckDb = -10;
    static constexpr double kDuckHold = 0.3;
    static bool musicDucked();
    // Applies the ducking rule; the engine calls it at the end of every frame.
    static void update(Engine& e);

  private:
    friend class AudioSource;
    bool muted_[3] = {false, false, false};
    std::vector<AudioSource*> players_;
    bool ducked_ = false;
    double quietSince_ = -1; // engine time the voice fell silent while ducked
};

} // namespace engine
