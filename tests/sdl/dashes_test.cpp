// Dashed outlines rasterise as dashes at every size: nothing is drawn beyond where the same
// outline drawn solid would reach (no bars, bands or spikes), and the gaps stay open.
#if KUBIKO_HAVE_SDL
#include "engine/backend/sdl/dashes.h"
#include "engine/backend/sdl/raster_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<uint32_t> pixels(const std::string& svg, int px, int& w, int& h) {
    std::string why;
    const engine::RasterRuns r = engine::rasteriseSvg(std::vector<uint8_t>(svg.begin(), svg.end()), px, why);
    EXPECT_FALSE(r.empty()) << why;
    w = r.width(), h = r.height();
    std::vector<uint32_t> out(size_t(w) * size_t(h));
    if (!r.empty()) r.unpack(out.data(), w * 4);
    return out;
}

std::string picture(const char* box, const std::string& shape, const std::string& stroke) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")") + box + R"(">)" + "<" + shape +
           R"( fill="none" stroke="#2B1F3D" stroke-linejoin="round" )" + stroke + "/></svg>";
}

TEST(DashedOutlines, StayWithinTheSolidOutlineAndKeepTheirGaps) {
    const struct {
        const char* name;
        const char* box;
        double extent; // of the box, in its units
        std::string shape;
    } shapes[] = {
        // The ellipse drew bars across itself and a spike at its start at these sizes.
        {"ellipse", "0 0 300 260", 300, R"(ellipse cx="150" cy="130" rx="140" ry="120")"},
        {"rounded rectangle", "0 0 240 180", 240, R"(rect x="10" y="10" width="220" height="160" rx="24")"},
        {"polygon", "0 0 160 180", 180, R"(polygon points="80,10 140,55 120,165 40,165 20,55")"},
        {"path of lines, curves and an arc", "0 0 360 246", 360,
         R"(path d="M10,10 H350 V110 A70,70 0 0 0 280,180 V236 h-270 q-4,-40 0,-80 C20,120 0,40 10,10 Z")"},
    };
    for (const auto& s : shapes) {
        // The faults showed at some sizes and not others, by what was rasterised before.
        std::vector<int> sizes{64, 200, 777};
        for (int px = 300; px <= 400; px += 3)
            sizes.push_back(px);
        for (int px : sizes) {
            SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(px) + " px");
            int w = 0, h = 0, sw = 0, sh = 0;
            const std::vector<uint32_t> dashed =
                pixels(picture(s.box, s.shape, R"(stroke-width="6" stroke-dasharray="18 12")"), px, w, h);
            // The same outline solid and a pixel wider each side: where the dashes may reach. Its
            // inner corners are cut short a little, where the dashes' are not: only what lies more
            // than half a pixel past it is counted.
            const std::string wider = std::to_string(6 + 2 * s.extent / px);
            const std::vector<uint32_t> solid =
                pixels(picture(s.box, s.shape, "stroke-width=\"" + wider + "\""), px, sw, sh);
            ASSERT_EQ(w, sw);
            ASSERT_EQ(h, sh);
            size_t beyond = 0, inked = 0, gaps = 0;
            for (size_t i = 0; i < dashed.size(); ++i) {
                const uint32_t a = dashed[i] >> 24, b = solid[i] >> 24;
                if (a > b + 128) ++beyond;
                if (b > 200) ++inked, gaps += a < 60;
            }
            EXPECT_EQ(beyond, 0u) << "pixels drawn where the solid outline does not reach";
            // 12 of every 30 units are gaps (fewer of the wider outline's pixels).
            EXPECT_GT(gaps, inked / 4) << "the gaps closed";
            EXPECT_LT(gaps, inked * 2 / 3) << "the dashes went missing";
        }
    }
}

TEST(DashedOutlines, WhatIsNotADashedShapeStaysAsItIs) {
    const std::string cases[] = {
        picture("0 0 10 10", R"(rect width="8" height="8")", ""),
        picture("0 0 10 10", R"(rect width="8" height="8")", R"(stroke-dasharray="none")"),
        picture("0 0 10 10", R"(rect width="8" height="8")", R"(stroke-dasharray="10%")"),
        picture("0 0 10 10", R"(path d="M1,1 X 4,4")", R"(stroke-dasharray="2 2")"),
        picture("0 0 10 10", R"(path d="M1,1 A3")", R"(stroke-dasharray="2 2")"),
        picture("0 0 10 10", R"(rect width="8" height="8")", R"(stroke-dasharray="0 0")"),
        R"(<svg><text>stroke-dasharray="2 2"</text></svg>)",
        R"(<svg><rect width="8" height="8" stroke-dasharray="2 2"></rect></svg>)",
        R"(<svg><rect width="8" height="8" stroke-dasharray="2 2)",
    };
    for (const std::string& svg : cases)
        EXPECT_EQ(engine::dashesAsPaths(svg), svg);
}

} // namespace
#endif
