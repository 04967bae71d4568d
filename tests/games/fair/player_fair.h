#pragma once
// A scripted player for the fair and learning games. Like the block games'
// player it reads only what the screen shows (pieces and their pictures, through
// find and get) and plays only through real taps; it stops after the move that
// finishes the game, and the caller waits for the dance and what follows.
#include "games/blocks/player.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fair_player {

using blocks_player::run;
using blocks_player::tap;
using blocks_player::text;
using blocks_player::values;
using testing_support::Harness;

// The bears on the board by the letter on their sign: picture ".../bear_upper_a" is a big A.
struct Bears {
    std::map<std::string, std::string> upper, lower; // letter -> object path
};
inline Bears bearsOnScreen(Harness& h) {
    Bears b;
    for (auto& path : values(h, "find TweenRotation")) {
        const std::string picture = text(h, path, "Picture.picture");
        const auto cut = picture.rfind('_');
        if (cut == std::string::npos) continue;
        const std::string letter = picture.substr(cut + 1);
        if (picture.find("bear_upper_") != std::string::npos) b.upper[letter] = path;
        if (picture.find("bear_lower_") != std::string::npos) b.lower[letter] = path;
    }
    return b;
}

// Eight pairs, a big letter and its little letter; `littleFirst` starts each pair with the little one.
inline bool playAlphabetBears(Harness& h, bool littleFirst) {
    const Bears b = bearsOnScreen(h);
    int pairs = 0;
    for (auto& [letter, big] : b.upper) {
        auto little = b.lower.find(letter);
        if (little == b.lower.end()) continue;
        const auto [first, second] =
            littleFirst ? std::pair(little->second, big) : std::pair(big, little->second);
        if (!tap(h, first) || !tap(h, second)) return false;
        // A child looks for the next pair while the fireworks go off.
        if (!run(h, "wait 1.2")) return false;
        ++pairs;
    }
    if (pairs != 8) ADD_FAILURE() << "the board shows " << pairs << " letter pairs, not 8";
    return pairs == 8;
}

// Finishes the current scene, which must be `scene`; false when it cannot.
inline bool playScene(Harness& h, const std::string& scene, int seed) {
    auto now = values(h, "scene");
    if (now.empty() || now[0] != scene) {
        ADD_FAILURE() << "the player expected scene " << scene << ", the engine shows "
                      << (now.empty() ? "nothing" : now[0]);
        return false;
    }
    if (scene == "AlphabetBears") return playAlphabetBears(h, seed % 2 == 1);
    ADD_FAILURE() << "the player does not know scene " << scene;
    return false;
}

} // namespace fair_player
