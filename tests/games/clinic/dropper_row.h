#pragma once
// The row of four droppers the dropper and spot games share: each at its own x,
// the one in hand lowered, the others up.
#include "clinic_fixture.h"

namespace clinic_test {

inline constexpr float kDropperRest = 410.5f, kDropperChosen = 303;

struct DropperCase {
    const char* colour;
    float x;
};
inline const DropperCase kDroppers[] = {
    {"red", 182.2f}, {"green", 325.5f}, {"yellow", 463.7f}, {"blue", 607}};

inline std::string dropper(const std::string& colour) {
    return "UI Root/Droppers/Dropper_" + colour;
}

// Exactly the chosen dropper hangs low, at its own x.
inline void expectChosen(Game& g, const std::string& colour) {
    for (const DropperCase& d : kDroppers) {
        const engine::Vec3 p = g.h.engine->findPath(dropper(d.colour))->localPosition;
        EXPECT_FLOAT_EQ(p.x, d.x) << d.colour;
        EXPECT_FLOAT_EQ(p.y, colour == d.colour ? kDropperChosen : kDropperRest) << d.colour;
    }
}

} // namespace clinic_test
