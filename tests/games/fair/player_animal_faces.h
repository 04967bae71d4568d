#pragma once
// The scripted child of the animal-face counting game. It reads only the
// screen: the colour of each place and of each face from their pictures, and
// the number on each tile from its label; it counts the faces of a colour and
// carries the tile with that number to the colour's place.
#include "games/shared/driver_steps.h"

#include <map>
#include <string>
#include <vector>

namespace animal_faces_player {

using game_test::run;
using game_test::text;
using game_test::values;
using testing_support::Harness;

inline constexpr const char* kArt = "Games/AnimalFaces/";
inline const std::vector<std::string> kColours = {"orange", "blue", "pink", "red"};

// The colour a picture of the game shows ("Games/AnimalFaces/cat_pink" -> "pink"), or "".
inline std::string colourOf(const std::string& picture) {
    if (picture.rfind(kArt, 0) != 0) return "";
    const auto cut = picture.rfind('_');
    return cut == std::string::npos ? "" : picture.substr(cut + 1);
}

// What the screen shows: per colour its place and how many faces; the tiles by their number.
struct Board {
    std::map<std::string, std::string> places; // colour -> path
    std::map<std::string, int> faces;          // colour -> faces counted
    std::map<std::string, std::string> tiles;  // number on the tile -> path
};

inline Board boardOnScreen(Harness& h) {
    Board b;
    for (auto& path : values(h, "find Surface_Generic")) {
        const std::string picture = text(h, path, "Picture.picture");
        if (picture.rfind(std::string(kArt) + "place_", 0) == 0) b.places[colourOf(picture)] = path;
    }
    // Faces are the pictures of an animal: not a card, place, speaker or tile.
    for (auto& path : values(h, "find Picture")) {
        const std::string picture = text(h, path, "Picture.picture");
        const std::string name = picture.substr(std::min(picture.size(), std::string(kArt).size()));
        if (colourOf(picture).empty()) continue;
        bool furniture = false;
        for (const char* part : {"card_", "place_", "speaker_"})
            furniture = furniture || name.rfind(part, 0) == 0;
        if (!furniture) b.faces[colourOf(picture)] += 1;
    }
    for (auto& path : values(h, "find Drag_AnimalFaceNum"))
        b.tiles[text(h, path, "Label.text")] = path;
    return b;
}

// Fills the four places, in an order the seed turns round; `wrongFirst` first
// tries a tile with a number no colour has, as a child who guesses.
inline bool playAnimalFaces(Harness& h, int seed, bool wrongFirst) {
    if (!run(h, "wait 0.5")) return false; // a look at the board first
    const Board b = boardOnScreen(h);
    if (b.places.size() != 4 || b.faces.size() != 4) {
        ADD_FAILURE() << "the set shows " << b.places.size() << " places and faces of " << b.faces.size()
                      << " colours";
        return false;
    }
    if (wrongFirst) {
        for (auto& [number, tile] : b.tiles) {
            bool fits = false;
            for (auto& [colour, n] : b.faces)
                fits = fits || number == std::to_string(n);
            if (fits) continue;
            if (!run(h, "drag \"" + tile + "\" \"" + b.places.begin()->second + "\"") || !run(h, "wait 1.5"))
                return false;
            break;
        }
    }
    for (size_t k = 0; k < kColours.size(); ++k) {
        const std::string& colour = kColours[(k + size_t(seed)) % kColours.size()];
        auto place = b.places.find(colour);
        auto faces = b.faces.find(colour);
        auto tile = faces == b.faces.end() ? b.tiles.end() : b.tiles.find(std::to_string(faces->second));
        if (place == b.places.end() || tile == b.tiles.end()) {
            ADD_FAILURE() << "no place or no tile for the " << colour << " faces";
            return false;
        }
        if (!run(h, "drag \"" + tile->second + "\" \"" + place->second + "\"") || !run(h, "wait 0.6"))
            return false;
    }
    return true;
}

} // namespace animal_faces_player
