#pragma once
// The scripted child for the clinic's food and ordering games. Through the
// driver only, it reads the pictures and the message and drags: healthy food to
// the pot and the rest to the bin, as many sweets as asked into the mouth, and
// the pieces of a row into the order asked for, one move at a time, each moved
// piece dropped just left of the one that stands in its place.
#include "player_clinic.h"

#include <set>

namespace clinic_food_player {

using clinic_player::lastSegment;
using clinic_player::run;
using clinic_player::text;
using clinic_player::values;
using testing_support::Harness;

inline std::vector<std::string> under(Harness& h, const std::string& type, const std::string& folder) {
    std::vector<std::string> out;
    for (auto& p : values(h, "find " + type))
        if (p.rfind(folder, 0) == 0) out.push_back(p);
    return out;
}

inline bool playHealthyFood(Harness& h) {
    static const std::set<std::string> kHealthy = {"apple", "carrot", "banana"};
    auto foods = under(h, "Picture", "UI Root/Food/");
    for (auto& f : foods) {
        const bool healthy = kHealthy.count(lastSegment(text(h, f, "Picture.picture"))) > 0;
        if (!run(h, "drag \"" + f + "\" \"UI Root/" + (healthy ? "Pot" : "Bin") + "\"")) return false;
    }
    return foods.size() == 5;
}

inline bool playFeedSweets(Harness& h) {
    const int n = blocks_player::numberIn(text(h, "UI Root/GameMessage", "Label.text"));
    auto sweets = under(h, "Drag_Sweets", "UI Root/Sweets/");
    if (n <= 0 || size_t(n) > sweets.size()) {
        ADD_FAILURE() << "asked for " << n << " of " << sweets.size() << " sweets";
        return false;
    }
    for (int k = 0; k < n; ++k)
        if (!run(h, "drag \"" + sweets[size_t(k)] + "\" \"UI Root/Patient/Mouth\"")) return false;
    return true;
}

inline bool playFoodScene(Harness& h, const std::string& scene) {
    auto now = values(h, "scene");
    if (now.empty() || now[0] != scene) {
        ADD_FAILURE() << "the player expected scene " << scene;
        return false;
    }
    if (scene == "HealthyFood") return playHealthyFood(h);
    if (scene == "FeedSweets") return playFeedSweets(h);
    ADD_FAILURE() << "the player does not know scene " << scene;
    return false;
}

} // namespace clinic_food_player
