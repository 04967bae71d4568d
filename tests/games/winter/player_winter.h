#pragma once
// The scripted player of the winter games: it reads the pieces on the screen
// through the driver and plays them by taps and drags, as a child would. It stops after
// the move that finishes the game.
#include "games/shared/driver_steps.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace winter_player {

using game_test::Harness;
using game_test::tap;
using game_test::text;
using game_test::values;

// Skates pair by their picture: the two skates that look alike (one for each foot).
inline bool playSkates(Harness& h) {
    std::map<std::string, std::vector<std::string>> byPicture;
    for (auto& b : values(h, "find Button")) {
        const std::string picture = text(h, b, "Picture.picture");
        if (picture.rfind("Games/Skates/skate_", 0) == 0) byPicture[picture].push_back(b);
    }
    int pairs = 0;
    for (auto& [picture, skates] : byPicture) {
        if (skates.size() != 2) {
            ADD_FAILURE() << skates.size() << " skates show " << picture;
            return false;
        }
        // Let the praise of the last pair be said before the next one.
        if (pairs > 0 && !game_test::run(h, "wait 1.2")) return false;
        if (!tap(h, skates[0]) || !tap(h, skates[1])) return false;
        ++pairs;
    }
    if (pairs != 8) ADD_FAILURE() << pairs << " pairs on the ice";
    return pairs == 8;
}

// The colour a picture names after its prefix ("Games/PaintIgloo/igloo_red" -> "red"), or "".
inline std::string colourAfter(const std::string& picture, const std::string& prefix) {
    return picture.rfind(prefix, 0) == 0 ? picture.substr(prefix.size()) : "";
}

// Colour-tap games: each white piece shows the colour it wants (an igloo's flag
// and door, a lolly's edge and bow): take that paint, then the piece. `colourOf`
// reads it from a button's picture, "" for a button that is no piece.
inline bool playColourTaps(Harness& h, const std::string& what,
                           const std::function<std::string(const std::string&)>& colourOf) {
    std::map<std::string, std::string> pots;
    std::vector<std::pair<std::string, std::string>> pieces; // colour, piece
    for (auto& b : values(h, "find Button")) {
        const std::string picture = text(h, b, "Picture.picture");
        if (auto c = colourAfter(picture, "Games/PaintIgloo/brush_"); !c.empty()) pots[c] = b;
        if (auto c = colourOf(picture); !c.empty()) pieces.emplace_back(c, b);
    }
    if (pieces.size() != 4) ADD_FAILURE() << pieces.size() << " " << what << " to colour";
    bool first = true;
    for (auto& [colour, piece] : pieces) {
        if (!pots.count(colour)) {
            ADD_FAILURE() << "no paint for the " << colour << " piece";
            return false;
        }
        if (!first && !game_test::run(h, "wait 1.6")) return false; // the praise is said
        first = false;
        if (!tap(h, pots[colour]) || !tap(h, piece)) return false;
    }
    return pieces.size() == 4;
}

// An igloo's picture names its colour ("Games/PaintIgloo/igloo_red").
inline bool playPaintIgloo(Harness& h) {
    return playColourTaps(h, "igloos", [](const std::string& picture) {
        return colourAfter(picture, "Games/PaintIgloo/igloo_");
    });
}

// Taps the button whose number, written on a label inside it, is `n`.
inline bool tapButtonShowing(Harness& h, int n) {
    for (auto& l : values(h, "find Label"))
        if (text(h, l, "Label.text") == std::to_string(n)) return tap(h, l.substr(0, l.rfind('/')));
    ADD_FAILURE() << "no button shows " << n;
    return false;
}

// Counts the teeth the bear shows (after letting it count them), then taps that number.
inline bool playPolarBear(Harness& h) {
    if (!tap(h, "UI Root/StartButton")) return false;
    int shown = 0;
    for (auto& t : values(h, "find Picture picture=Games/PolarBear/tooth"))
        shown += game_test::shown(h, t);
    if (!game_test::run(h, "wait " + std::to_string(2 * shown))) return false;
    return tapButtonShowing(h, shown);
}

// Drag-to-place games: every loose piece ("Games/<scene>/<piece><name>") goes
// onto the place drawn for it ("Games/<scene>/<place><name>": a dashed outline,
// a slot or a shadow of its colour), as a child matches them by eye. A placed
// piece that takes no more touches is left alone.
inline bool playPlaces(Harness& h, const std::string& scene, int pieces, const std::string& piecePrefix,
                       const std::string& placePrefix) {
    const std::string folder = "Games/" + scene + "/";
    std::map<std::string, std::string> loose, places;
    for (auto& p : values(h, "find Picture")) {
        const std::string picture = text(h, p, "Picture.picture");
        if (auto name = colourAfter(picture, folder + placePrefix); !name.empty())
            places[name] = p;
        else if (auto name = colourAfter(picture, folder + piecePrefix);
                 !name.empty() &&
                 values(h, "get \"" + p + "\" Picture.catchTouches") == std::vector<std::string>{"true"})
            loose[name] = p;
    }
    int placed = 0;
    for (auto& [name, piece] : loose) {
        if (!places.count(name)) continue;
        if (!game_test::run(h, "wait 0.3") ||
            !game_test::run(h, "drag \"" + piece + "\" \"" + places[name] + "\""))
            return false;
        ++placed;
    }
    if (placed != pieces)
        ADD_FAILURE() << placed << " pieces placed in " << scene << ", " << pieces << " wanted";
    return placed == pieces;
}

// Reads the number on the message ("Pop 7 SNOW Flakes!") and pops that many flakes.
inline bool playSnowFlake(Harness& h) {
    const std::string message = text(h, "UI Root/GameMessage", "Label.text");
    const int n = game_test::numberIn(message);
    auto flakes = values(h, "find Picture picture=Games/SnowFlake/flake");
    if (n < 1 || flakes.size() < size_t(n)) {
        ADD_FAILURE() << "the message \"" << message << "\" asks for more than the " << flakes.size()
                      << " flakes";
        return false;
    }
    for (int i = 0; i < n; ++i)
        if ((i > 0 && !game_test::run(h, "wait 0.4")) || !tap(h, flakes[size_t(i)])) return false;
    return true;
}

// Counts the fish swimming in the bowl and taps the button of that number.
inline bool playFishBowl(Harness& h) {
    int shown = 0;
    for (auto& f : values(h, "find Picture")) {
        if (text(h, f, "Picture.picture").rfind("Games/FishBowl/fish_", 0) != 0) continue;
        shown += game_test::shown(h, f);
    }
    return tapButtonShowing(h, shown);
}

// A lolly's picture names its shape, then its flavour ("Games/Lollies/star_yellow").
inline bool playLollies(Harness& h) {
    return playColourTaps(h, "lollies", [](const std::string& picture) {
        const std::string rest = colourAfter(picture, "Games/Lollies/");
        return rest.find('_') == std::string::npos ? "" : rest.substr(rest.find('_') + 1);
    });
}

// Reads the recipe card and carries each ingredient it names into the blender.
inline bool playBlender(Harness& h) {
    std::map<std::string, std::string> ingredients;
    for (auto& i : values(h, "find Blender_DragAndDrop_Item"))
        ingredients[text(h, i, "Blender_DragAndDrop_Item.thisObjectName")] = i;
    int added = 0;
    for (auto& l : values(h, "find Label")) {
        if (l.rfind("UI Root/Recipe/", 0) != 0) continue;
        const std::string shown = text(h, l, "Label.text");
        const std::string named = game_test::nameOfText(h, "Text/Blender/", shown);
        const std::string wanted = named.empty() ? shown : named;
        if (!ingredients.count(wanted)) {
            ADD_FAILURE() << "the recipe asks for " << wanted << ", which is not on the counter";
            return false;
        }
        if ((added > 0 && !game_test::run(h, "wait 1.2")) ||
            !game_test::run(h, "drag \"" + ingredients[wanted] + "\" \"UI Root/Blender\""))
            return false;
        ++added;
    }
    if (added != 3) ADD_FAILURE() << added << " ingredients in the blender";
    return added == 3;
}

// Finishes the current scene, which must be `scene`; false when it cannot.
inline bool playWinterScene(Harness& h, const std::string& scene) {
    if (!game_test::onScene(h, scene)) return false;
    if (scene == "Skates") return playSkates(h);
    if (scene == "PaintIgloo") return playPaintIgloo(h);
    if (scene == "PolarBear") return playPolarBear(h);
    if (scene == "SnowmanBuild") return playPlaces(h, scene, 7, "", "ghost_");
    if (scene == "SnowMachine") return playPlaces(h, scene, 6, "", "ghost_");
    if (scene == "IceTray") return playPlaces(h, scene, 6, "cube_", "slot_");
    if (scene == "IceCrystal") return playPlaces(h, scene, 8, "crystal_", "place_");
    if (scene == "FixIgloo") return playPlaces(h, scene, 4, "piece_", "place_");
    if (scene == "SnowFlake") return playSnowFlake(h);
    if (scene == "FishBowl") return playFishBowl(h);
    if (scene == "Lollies") return playLollies(h);
    if (scene == "Blender") return playBlender(h);
    ADD_FAILURE() << "the winter player does not know scene " << scene;
    return false;
}

} // namespace winter_player
