#pragma once
// The scripted child of the two circus dress-up games: it looks at the parts in
// the tray and carries each to where it belongs on the figure, in an order the
// seed turns round. Like the other players it reads the screen through find and
// get and plays only through real drags; it stops after the last part.
#include "player_fair.h"

#include <string>
#include <utility>
#include <vector>

namespace circus_player {

using game_test::run;
using game_test::text;
using game_test::values;
using testing_support::Harness;

// Drags each (piece, place) pair in turn, starting at the seed's pair.
inline bool carryAll(Harness& h, const std::vector<std::pair<std::string, std::string>>& moves, int seed,
                     const char* pause) {
    for (size_t k = 0; k < moves.size(); ++k) {
        const auto& [piece, place] = moves[(k + size_t(seed)) % moves.size()];
        if (!run(h, "drag \"" + piece + "\" \"" + place + "\"") || !run(h, std::string("wait ") + pause))
            return false;
    }
    return true;
}

// Each clown part goes on the pale shape of the same picture on the face:
// ".../part_heart" onto ".../place_heart".
inline bool playMakeClown(Harness& h, int seed) {
    const std::string part = "Games/MakeClown/part_", place = "Games/MakeClown/place_";
    std::map<std::string, std::string> places;
    for (auto& path : values(h, "find Surface_Generic")) {
        const std::string picture = text(h, path, "Picture.picture");
        if (picture.rfind(place, 0) == 0) places[picture.substr(place.size())] = path;
    }
    std::vector<std::pair<std::string, std::string>> moves;
    for (auto& path : values(h, "find Custom_Drag")) {
        const std::string picture = text(h, path, "Picture.picture");
        if (picture.rfind(part, 0) != 0) continue;
        auto at = places.find(picture.substr(part.size()));
        if (at == places.end()) {
            ADD_FAILURE() << "no place on the face for " << picture;
            return false;
        }
        moves.emplace_back(path, at->second);
    }
    if (moves.size() != 8) {
        ADD_FAILURE() << "the tray shows " << moves.size() << " clown parts, not 8";
        return false;
    }
    return carryAll(h, moves, seed, "1.2");
}

// A child knows where clothes go: the helmet on the head, the jacket on the
// body, the sleeve on the arm and the trousers on the legs.
inline bool playStuntman(Harness& h, int seed) {
    const std::map<std::string, std::string> wornOn = {{"Games/Stuntman/helmet", "UI Root/Place_Head"},
                                                       {"Games/Stuntman/top", "UI Root/Place_Body"},
                                                       {"Games/Stuntman/rightarm", "UI Root/Place_Arm"},
                                                       {"Games/Stuntman/bottom", "UI Root/Place_Legs"}};
    std::vector<std::pair<std::string, std::string>> moves;
    for (auto& path : values(h, "find Drag_Stuntman")) {
        auto at = wornOn.find(text(h, path, "Picture.picture"));
        if (at != wornOn.end()) moves.emplace_back(path, at->second);
    }
    if (moves.size() != 4) {
        ADD_FAILURE() << "the tray shows " << moves.size() << " outfit pieces, not 4";
        return false;
    }
    return carryAll(h, moves, seed, "1");
}

// Finishes the current scene, which must be `scene`; false when it cannot.
inline bool playScene(Harness& h, const std::string& scene, int seed) {
    if (!game_test::onScene(h, scene)) return false;
    if (scene == "MakeClown") return playMakeClown(h, seed);
    if (scene == "Stuntman") return playStuntman(h, seed);
    ADD_FAILURE() << "the circus player does not know scene " << scene;
    return false;
}

} // namespace circus_player
