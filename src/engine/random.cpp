/*
 * A 64-bit seed is stretched into four state words, each draw steps that state once, and two
 * mappings turn draws into ints or floats. The same seed and the same order of calls therefore
 * repeat the same values.
 */
#include "random.h"

namespace engine {

static uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

static uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

void Random::reseed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    for (auto& s : s_)
        s = splitmix(x);
}

uint64_t Random::next() {
    const uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    // Widening to 64 bits first keeps the span right even from INT_MIN to INT_MAX, where an int
    // subtraction would overflow.
    const uint64_t span = uint64_t(int64_t(hiExclusive) - lo);
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t v;
    do
        v = next();
    while (v >= limit);
    return int(int64_t(lo) + int64_t(v % span));
}

float Random::range(float lo, float hi) {
    const double unit = double(next() >> 40) / double((1ull << 24) - 1); // [0, 1]
    return float(lo + (double(hi) - lo) * unit);
}

} // namespace engine
