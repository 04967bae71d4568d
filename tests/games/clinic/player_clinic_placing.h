#pragma once
// A scripted player for the clinic's placing games. Through the driver only, as
// a child matches by eye: every loose piece ("Games/<scene>/<name>", still taking touches) goes
// onto the place drawn in its shape ("Games/<scene>/<place prefix><name>"),
// mirrored the same way.
//
//   clinic_placing_player::playPlacing(h, "MedicKit");
#include "games/shared/driver_steps.h"

#include <map>
#include <string>

namespace clinic_placing_player {

using game_test::run;
using game_test::text;
using game_test::values;
using testing_support::Harness;

// The place pictures' prefix in each game.
inline std::string placePrefix(const std::string& scene) {
    if (scene == "MedicKit") return "place_";
    if (scene == "Xray") return "xray_";
    if (scene == "LeftRight") return "outline_";
    return "";
}

// Puts every loose piece on its place; false when one has none or not four were placed.
inline bool playPlacing(Harness& h, const std::string& scene) {
    const std::string folder = "Games/" + scene + "/", prefix = folder + placePrefix(scene);
    std::map<std::string, std::string> places;
    std::vector<std::pair<std::string, std::string>> loose;
    for (auto& p : values(h, "find Picture")) {
        const std::string picture = text(h, p, "Picture.picture");
        if (picture.rfind(folder, 0) != 0) continue;
        // The same picture mirrored is another shape: a right arm is not a left one.
        const std::string look = text(h, p, "Picture.flipX") == "true" ? "mirrored " : "";
        if (picture.rfind(prefix, 0) == 0)
            places[look + picture.substr(prefix.size())] = p;
        else if (text(h, p, "Picture.catchTouches") == "true")
            loose.emplace_back(look + picture.substr(folder.size()), p);
    }
    int placed = 0;
    for (auto& [look, piece] : loose) {
        auto at = places.find(look);
        if (at == places.end()) {
            ADD_FAILURE() << "no place looks like the " << look << " in " << scene;
            return false;
        }
        if (!run(h, "wait 1.1") || !run(h, "drag \"" + piece + "\" \"" + at->second + "\"")) return false;
        ++placed;
    }
    if (placed != 4) ADD_FAILURE() << placed << " pieces placed in " << scene;
    return placed == 4;
}

} // namespace clinic_placing_player
