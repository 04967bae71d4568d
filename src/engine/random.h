#pragma once
// The engine's one source of random numbers. The generator (xoshiro256**) and
// the mapping to ranges are written out here, so a seed gives the same game on
// every machine and standard library.
#include <cstdint>

namespace engine {

class Random {
  public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    // An integer in [lo, hi); hi <= lo gives lo.
    int range(int lo, int hiExclusive);
    // A float in [lo, hi], both ends included.
    float range(float lo, float hi);
    uint64_t next();

  private:
    uint64_t s_[4]{};
    uint64_t seed_ = 1;
};

} // namespace engine
