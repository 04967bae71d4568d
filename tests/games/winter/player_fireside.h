#pragma once
// The scripted player of the fireside winter games, in which the message asks
// for a number of things to carry onto one target: marshmallows onto the stick,
// ice cubes into the glass, logs onto the fire. It reads the number on the
// message, finds the things by their picture and carries that many, spread
// along the target as a child would lay them, then stops.
#include "player_winter.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fireside_player {

using game_test::Harness;
using game_test::text;
using game_test::values;

struct Fireside {
    const char* scene;
    const char* piecePicture; // the picture of a thing to carry
    const char* target;       // the object they go onto
    const char* targetSize;   // the field that tells how wide it is
};

inline const Fireside kFireside[] = {
    {"Marshmallows", "Games/Marshmallows/marshmallow", "UI Root/Stick", "Picture.size"},
    {"MakeDrink", "Games/MakeDrink/ice_cube", "UI Root/Glass", "Picture.size"},
    {"CampFire", "Games/CampFire/log", "UI Root/Campfire", "Widget.size"},
};

inline const Fireside* firesideScene(const std::string& scene) {
    for (const Fireside& f : kFireside)
        if (scene == f.scene) return &f;
    return nullptr;
}

// The world point `dx` units right of an object's centre.
inline std::string pointBeside(Harness& h, const std::string& path, float dx) {
    auto at = values(h, "get \"" + path + "\" worldposition");
    if (at.empty()) return "";
    engine::json p = engine::json::parse(at[0], nullptr, false);
    if (!p.is_array() || p.size() < 2) return "";
    return std::to_string(p[0].get<float>() + dx) + " " + std::to_string(p[1].get<float>());
}

inline bool playFireside(Harness& h, const Fireside& f) {
    const int n = game_test::numberIn(text(h, "UI Root/GameMessage", "Label.text"));
    auto pieces = values(h, std::string("find Picture picture=") + f.piecePicture);
    if (n < 1 || pieces.size() < size_t(n)) {
        ADD_FAILURE() << f.scene << ": the message asks for " << n << ", " << pieces.size() << " to carry";
        return false;
    }
    // Side by side along the target, from its middle outwards, all on it.
    engine::json size = engine::json::parse(text(h, f.target, f.targetSize), nullptr, false);
    const float half = size.is_array() && !size.empty() ? size[0].get<float>() / 2 - 40 : 0;
    const float step = std::min(90.f, half / float(std::max(1, n / 2)));
    for (int i = 0; i < n; ++i) {
        const float dx = float((i % 2 ? 1 : -1) * ((i + 1) / 2)) * step;
        const std::string at = pointBeside(h, f.target, dx);
        if (at.empty() || (i > 0 && !game_test::run(h, "wait 0.4")) ||
            !game_test::run(h, "dragat \"" + pieces[size_t(i)] + "\" " + at))
            return false;
    }
    return true;
}

// Finishes the current scene, which must be `scene`; false when it cannot.
inline bool playFiresideScene(Harness& h, const std::string& scene) {
    if (!game_test::onScene(h, scene)) return false;
    if (const Fireside* f = firesideScene(scene)) return playFireside(h, *f);
    ADD_FAILURE() << "the fireside player does not know scene " << scene;
    return false;
}

} // namespace fireside_player
