// A turned picture's edge is smooth: the pixels along it mix the picture with what is under it,
// by how much of them it covers, and never darken where its clear texels are mixed in.
#if KUBIKO_HAVE_SDL
#include "engine/backend/sdl/blend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TurnedBlend, EdgesMixWithWhatIsUnderThemWithoutADarkFringe) {
    constexpr int kS = 24, kD = 64;
    constexpr uint32_t kRed = 0xffff0000u, kBlue = 0xff0000ffu;
    const struct {
        const char* what;
        int margin; // clear black texels around the red square
        float angle, scale;
        engine::Color c;
    } cases[] = {
        {"solid to its edges", 0, 30, 1, {1, 1, 1, 1}},
        {"a clear margin", 4, 30, 1, {1, 1, 1, 1}},
        {"a clear margin, grown and turned back", 4, -50, 1.7f, {1, 1, 1, 1}},
        {"solid to its edges, faded", 0, 12, 1, {1, 1, 1, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint32_t> texels(size_t(kS) * kS, 0);
        for (int y = c.margin; y < kS - c.margin; ++y)
            for (int x = c.margin; x < kS - c.margin; ++x)
                texels[size_t(y) * kS + size_t(x)] = kRed;
        const engine::Texels src{reinterpret_cast<const uint8_t*>(texels.data()), kS * 4, kS, kS, true};
        SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, kD, kD, 32, SDL_PIXELFORMAT_RGB888);
        ASSERT_NE(dst, nullptr);
        SDL_FillRect(dst, nullptr, kBlue);
        const float side = kS * c.scale;
        const engine::Placement at{{(kD - side) / 2, (kD - side) / 2, side, side}, c.angle, SDL_FLIP_NONE};
        engine::blendTurned(dst, {0, 0, kD, kD}, src, at, c.c);
        int red = 0, mixed = 0, wrong = 0;
        for (int y = 0; y < kD; ++y)
            for (int x = 0; x < kD; ++x) {
                const uint32_t p =
                    static_cast<const uint32_t*>(dst->pixels)[y * (dst->pitch / 4) + x] & 0xffffffu;
                const int r = int(p >> 16), g = int(p >> 8 & 0xff), b = int(p & 0xff);
                red += p == (kRed & 0xffffffu);
                mixed += p != (kRed & 0xffffffu) && p != (kBlue & 0xffffffu);
                // Red over blue: whatever the share, the two add up to a whole.
                wrong += g != 0 || r + b < 252 || r + b > 258;
            }
        EXPECT_EQ(wrong, 0) << "pixels darker or other than red mixed with blue";
        const int inner = int(float(kS - 2 * c.margin) * c.scale);
        EXPECT_GT(mixed, inner * 2) << "the edge is not mixed";
        if (c.c.a == 1) {
            EXPECT_GT(red, inner * inner / 2) << "the middle is the picture's own";
        }
        SDL_FreeSurface(dst);
    }
}

} // namespace
#endif
