#pragma once
// The scripted player's placing games: each piece still on offer is dragged onto
// an open place that carries its id (the cell of its colour, the hole of its
// shape, the chest of its colour, the roof's outline...), as a child would carry
// it there, until the game's number of pieces is in. The tray of "GridCopy"
// refills as it plays, so the pieces are looked at afresh after every drop.
// Included by player.h after its helpers.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace blocks_player {

// How many correct drops finish each placing scene.
inline const std::map<std::string, int>& placingTargets() {
    static const std::map<std::string, int> t = {
        {"GridCopy", 9}, {"ShapeBoard", 7}, {"CubesToChests", 5}, {"CubesToFurnaces", 7},
        {"FixHouse", 6}, {"Armour_Boy", 4}, {"Armour_Girl", 4},   {"FixAnimals", 4},
    };
    return t;
}

inline bool isPlacingScene(const std::string& scene) {
    return placingTargets().count(scene) > 0;
}

// One piece that can still be picked up and an open place for it, or false.
inline bool nextPlacing(Harness& h, std::string& piece, std::string& place) {
    for (auto& p : values(h, "find Custom_Drag")) {
        const auto on = values(h, "get \"" + p + "\" Custom_Drag.enabled");
        if (on.empty() || on[0] != "true") continue;
        const auto places = values(h, "find Surface_Generic id=" + text(h, p, "Custom_Drag.id"));
        if (places.empty()) continue;
        piece = p;
        place = places[0];
        return true;
    }
    return false;
}

// Places `count` pieces, looking for a moment before each: a block that has
// just appeared in the tray cannot be picked up in its first frame.
inline bool placePieces(Harness& h, int count) {
    for (int placed = 0; placed < count; ++placed) {
        std::string piece, place;
        if (!run(h, "wait 0.3")) return false;
        if (!nextPlacing(h, piece, place)) {
            ADD_FAILURE() << "nothing left to place after " << placed << " of " << count;
            return false;
        }
        if (!run(h, "drag \"" + piece + "\" \"" + place + "\"")) return false;
        // A taken piece has vanished into its place or sits there, switched off.
        const auto on = values(h, "find Custom_Drag");
        if (std::find(on.begin(), on.end(), piece) != on.end() &&
            values(h, "get \"" + piece + "\" Custom_Drag.enabled") == std::vector<std::string>{"true"}) {
            ADD_FAILURE() << "the drop of " << piece << " on " << place << " was not taken";
            return false;
        }
    }
    return true;
}

// Finishes a placing scene; false for a scene that is not one.
inline bool playPlacingScene(Harness& h, const std::string& scene) {
    auto it = placingTargets().find(scene);
    if (it == placingTargets().end()) return false;
    return placePieces(h, it->second);
}

} // namespace blocks_player
