#pragma once
// A burst of particles each time its object is switched on (unless emitOnEnable
// is off: then only when asked, by Emit, so a scene opening shows nothing). Particles live in
// world space: once thrown they no longer follow the object. The renderer draws
// particles() with pictureKey() (empty: a round dot) at `depth`, like widgets.
//
// Particles draw from a generator of their own, seeded from the engine's seed,
// the object's path and the frame: effects never take numbers from the game's
// random source, so a firework cannot change what a game draws next.
#include "../engine.h"

namespace engine {

class ParticleBurst : public Component {
  public:
    static void describe(Describe<ParticleBurst>& d);

    struct Particle {
        Vec3 position; // world space
        Vec2 size;
        Color color;
        float rotation;  // degrees about z
        float age, life; // seconds
        Vec3 velocity;   // world units per second
    };
    // In the air at once across the scene, all bursts together; a burst throws what room is left.
    // Drawn in software, a spark costs about 12 us at 1080p: a child's burst is a few dozen, and
    // sixteen fireworks thrown within a second took 7 ms a frame.
    static constexpr int kMaxParticles = 256;

    int count = 20;
    float speedMin = 200, speedMax = 400;
    float lifetime = 1;
    float gravity = 0; // units/s^2, pulling down
    float sizeStart = 24, sizeEnd = 0;
    std::vector<Color> colors; // each particle takes one; none: white
    std::string picture;       // asset key; empty: a round dot
    float spread = 360;        // degrees, centred on direction
    float direction = 90;      // degrees, 0 = right, 90 = up
    bool emitOnStart = false;  // first burst at Start rather than at the first switch-on
    bool emitOnEnable = true;  // off: bursts only by Emit
    bool destroyWhenDone = false;
    int depth = 0;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override { particles_.clear(); }
    DrawKind drawKind() const override { return DrawKind::Particles; }

    // Throws a burst now.
    void emit();
    const std::vector<Particle>& particles() const { return particles_; }
    const std::string& pictureKey() const { return picture; }
    int bursts() const { return bursts_; }

  private:
    std::vector<Particle> particles_;
    Random random_;
    int bursts_ = 0;
    bool waitForStart_ = false;
};

} // namespace engine
