#pragma once
// The scripted child for the drop-to-place games of the toy shelf, the
// magician's cage and the shape board. It pairs each piece with its place by
// the pictures the screen shows (a toy and the faint toy on its cubby, a key and
// the padlock of its colour, a shape and its sunken outline) and plays only by
// dragging; the seed decides which piece is picked up first, and on odd seeds
// the child first tries a wrong place.
#include "games/shared/driver_steps.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace toys_player {

using game_test::run;
using game_test::text;
using game_test::values;
using testing_support::Harness;

// What follows `prefix` in a picture key, or "".
inline std::string after(const std::string& picture, const std::string& prefix) {
    return picture.rfind(prefix, 0) == 0 ? picture.substr(prefix.size()) : "";
}

struct Board {
    std::vector<std::pair<std::string, std::string>> pieces; // what it shows, path
    std::map<std::string, std::string> places;               // what it waits for -> path
};

// `placePicture` names the child of a place whose picture tells what it waits
// for ("" when the place's own picture does).
inline Board boardOnScreen(Harness& h, const std::string& pieceType, const std::string& piecePrefix,
                           const std::string& placeChild, const std::string& placePrefix) {
    Board b;
    for (auto& path : values(h, "find " + pieceType))
        if (auto what = after(text(h, path, "Picture.picture"), piecePrefix); !what.empty())
            b.pieces.emplace_back(what, path);
    for (auto& path : values(h, "find Surface_Generic")) {
        const std::string shown = placeChild.empty() ? path : path + "/" + placeChild;
        if (auto what = after(text(h, shown, "Picture.picture"), placePrefix); !what.empty())
            b.places[what] = path;
    }
    return b;
}

inline bool drop(Harness& h, const std::string& piece, const std::string& place, const char* pause) {
    return run(h, "drag \"" + piece + "\" \"" + place + "\"") && run(h, pause);
}

inline bool placeAll(Harness& h, const Board& b, size_t expected, int seed, const char* pause) {
    if (b.pieces.size() != expected || b.places.size() != expected) {
        ADD_FAILURE() << "the screen shows " << b.pieces.size() << " pieces and " << b.places.size()
                      << " places, not " << expected;
        return false;
    }
    const size_t n = b.pieces.size();
    for (size_t k = 0; k < n; ++k) {
        const auto& [what, piece] = b.pieces[(k + size_t(seed)) % n];
        auto at = b.places.find(what);
        if (at == b.places.end()) {
            ADD_FAILURE() << "no place for " << what;
            return false;
        }
        if (k == 0 && seed % 2 == 1) {
            // a guess first: the place of another piece
            const auto& other = b.pieces[(k + size_t(seed) + 1) % n].first;
            if (!drop(h, piece, b.places.at(other), "wait 1.5")) return false;
        }
        if (!drop(h, piece, at->second, pause)) return false;
    }
    return true;
}

inline bool playMatchToys(Harness& h, int seed) {
    return placeAll(
        h, boardOnScreen(h, "Drag_MatchToys", "Games/MatchToys/toy_", "Ghost", "Games/MatchToys/toy_"), 10,
        seed, "wait 0.5");
}

inline bool playPadlock(Harness& h, int seed) {
    return placeAll(h, boardOnScreen(h, "Drag_Keys", "Games/Padlock/key_", "", "Games/Padlock/padlock_"), 6,
                    seed, "wait 0.6");
}

inline bool playShapeToBoard(Harness& h, int seed) {
    return placeAll(h,
                    boardOnScreen(h, "Drag_ShapesToBoard", "Games/ShapeToBoard/shape_", "",
                                  "Games/ShapeToBoard/outline_"),
                    7, seed, "wait 0.5");
}

// Finishes the current scene, which must be `scene`; false when it cannot.
inline bool playScene(Harness& h, const std::string& scene, int seed) {
    if (!game_test::onScene(h, scene)) return false;
    if (!run(h, "wait 0.5")) return false; // a look at the board first
    if (scene == "MatchToys") return playMatchToys(h, seed);
    if (scene == "Padlock") return playPadlock(h, seed);
    if (scene == "ShapeToBoard") return playShapeToBoard(h, seed);
    ADD_FAILURE() << "the player does not know scene " << scene;
    return false;
}

} // namespace toys_player
