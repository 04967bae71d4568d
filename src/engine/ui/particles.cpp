/*
 * Throws particles outward from the object's world position, then moves, resizes and removes them
 * frame by frame. Awake, OnEnable and Start settle when the first burst comes; emit fills
 * particles_, and Update ages what is there until none are left, at which point the object may
 * destroy itself. The scene-wide limit is worked out afresh at each burst.
 */
#include "particles.h"

#include "../assets.h"

#include <algorithm>

namespace engine {

void ParticleBurst::describe(Describe<ParticleBurst>& d) {
    d.field("count", &ParticleBurst::count)
        .field("speedMin", &ParticleBurst::speedMin)
        .field("speedMax", &ParticleBurst::speedMax)
        .field("lifetime", &ParticleBurst::lifetime)
        .field("gravity", &ParticleBurst::gravity)
        .field("sizeStart", &ParticleBurst::sizeStart)
        .field("sizeEnd", &ParticleBurst::sizeEnd)
        .field("colors", &ParticleBurst::colors)
        .field("picture", &ParticleBurst::picture)
        .field("spread", &ParticleBurst::spread)
        .field("direction", &ParticleBurst::direction)
        .field("emitOnStart", &ParticleBurst::emitOnStart)
        .field("emitOnEnable", &ParticleBurst::emitOnEnable)
        .field("destroyWhenDone", &ParticleBurst::destroyWhenDone)
        .field("depth", &ParticleBurst::depth)
        .op("Emit", &ParticleBurst::emit);
}

void ParticleBurst::Awake() {
    if (!picture.empty()) engine().assets().get(picture, "picture"); // a missing picture is reported now
    // Must be set before OnEnable runs: it holds back the first switch-on's burst until Start,
    // after which each switch-on throws one.
    waitForStart_ = emitOnStart;
}

void ParticleBurst::OnEnable() {
    if (emitOnEnable && !waitForStart_) emit();
}

void ParticleBurst::Start() {
    if (emitOnEnable && waitForStart_) {
        waitForStart_ = false;
        emit();
    }
}

namespace {
uint64_t fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    // Unsigned, so a path with bytes above 127 hashes the same whether plain char is signed or
    // not.
    for (unsigned char c : s)
        h = (h ^ c) * 1099511628211ull;
    return h;
}
} // namespace

void ParticleBurst::emit() {
    // Counted before the seed is made, so two bursts in one frame differ.
    ++bursts_;
    engine().trace("burst", gameObject().path());
    // Same seed, same scene, same frame: the same burst; and nothing taken from the game's draws.
    random_.reseed(engine().random().seed() ^ fnv1a(gameObject().path()) ^
                   (engine().frameCount() * 0x9E3779B97F4A7C15ull) ^ (uint64_t(bursts_) << 32));
    const Vec3 at = gameObject().worldPosition();
    size_t inTheAir = 0;
    engine().forEachObject([&](const GameObject& o) {
        for (const auto* b : o.getComponents<ParticleBurst>())
            inTheAir += b->particles_.size();
    });
    // With 240 in the air and a count of 20, 16 are thrown; with no room the burst is still
    // counted and traced. The inner max keeps the clamp's upper bound from falling below its
    // lower.
    const int n = std::clamp(count, 0, std::max(0, kMaxParticles - int(inTheAir)));
    for (int i = 0; i < n; ++i) {
        Particle p{};
        // Direction 90 with spread 60 gives angles from 60 to 120 degrees.
        const float angle = (direction + random_.range(-spread / 2, spread / 2)) * 3.14159265f / 180.f;
        const float speed = random_.range(std::min(speedMin, speedMax), std::max(speedMin, speedMax));
        p.position = at;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
        p.color = colors.empty() ? Color{} : colors[size_t(random_.range(0, int(colors.size())))];
        p.rotation = random_.range(0.f, 360.f);
        p.size = {sizeStart, sizeStart};
        p.life = std::max(lifetime, 0.f);
        particles_.push_back(p);
    }
}

void ParticleBurst::Update() {
    const float dt = float(engine().deltaTime());
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
        // A life of zero counts as finished, which avoids the division.
        const float t = p.life > 0 ? std::min(p.age / p.life, 1.f) : 1.f;
        const float s = sizeStart + (sizeEnd - sizeStart) * t;
        p.size = {s, s};
    }
    // Ages add up frame by frame in float; a hair of slack lets a particle die on the frame it is due.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life - 1e-4f; });
    if (destroyWhenDone && particles_.empty() && !waitForStart_ && !gameObject().destroyed())
        engine().destroy(&gameObject());
}

} // namespace engine
