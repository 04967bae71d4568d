#pragma once
// The scripted child for the clinic's food and ordering games. Through the
// driver only, it reads the pictures and the message and drags: healthy food to
// the pot and the rest to the bin, as many sweets as asked into the mouth, and
// the pieces of a row into the order asked for, one move at a time, each moved
// piece dropped just left of the one that stands in its place.
#include "player_clinic.h"

#include <algorithm>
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
    const int n = game_test::numberIn(text(h, "UI Root/GameMessage", "Label.text"));
    auto sweets = under(h, "Drag_Sweets", "UI Root/Sweets/");
    if (n <= 0 || size_t(n) > sweets.size()) {
        ADD_FAILURE() << "asked for " << n << " of " << sweets.size() << " sweets";
        return false;
    }
    for (int k = 0; k < n; ++k)
        if (!run(h, "drag \"" + sweets[size_t(k)] + "\" \"UI Root/Patient/Mouth\"")) return false;
    return true;
}

// How a row's pieces rank in the order asked for, read from their pictures: the
// longest tongue first; the fullest beaker first, or the emptiest.
inline int rankOf(const std::string& scene, const std::string& picture) {
    const int n = std::stoi(picture.substr(picture.rfind('_') + 1));
    return scene == "LeastFull" ? n : -n;
}

struct Piece {
    std::string path;
    float x;
    int rank;
};

inline std::vector<Piece> row(Harness& h, const std::string& scene) {
    std::vector<Piece> pieces;
    for (auto& p : under(h, "DragDropItem", "UI Root/Row/")) {
        auto pos = engine::json::parse(values(h, "get \"" + p + "\" position").at(0));
        pieces.push_back({p, pos[0].get<float>(), rankOf(scene, lastSegment(text(h, p, "Picture.picture")))});
    }
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.x < b.x; });
    return pieces;
}

// Left to right, the piece that belongs in each place is dropped just left of the
// one standing there. A row already in order still needs one move to be judged (a touch that
// does not move is no drag).
inline bool playOrdering(Harness& h, const std::string& scene) {
    for (int moves = 0; moves < 10; ++moves) {
        auto pieces = row(h, scene);
        if (pieces.size() < 4) {
            ADD_FAILURE() << pieces.size() << " pieces in the row";
            return false;
        }
        size_t wrong = 0;
        while (wrong < pieces.size() &&
               std::all_of(pieces.begin() + long(wrong), pieces.end(),
                           [&](const Piece& p) { return p.rank >= pieces[wrong].rank; }))
            ++wrong;
        if (wrong == pieces.size()) {
            if (moves > 0) return true;
            return run(h, "dragat \"" + pieces[0].path + "\" " + std::to_string(pieces[0].x + 10) + " 60");
        }
        auto next = std::min_element(pieces.begin() + long(wrong), pieces.end(),
                                     [](const Piece& a, const Piece& b) { return a.rank < b.rank; });
        if (!run(h, "dragat \"" + next->path + "\" " + std::to_string(pieces[wrong].x - 60) + " 60"))
            return false;
    }
    ADD_FAILURE() << "the row never came into order";
    return false;
}

inline bool playFoodScene(Harness& h, const std::string& scene) {
    if (!game_test::onScene(h, scene)) return false;
    if (scene == "HealthyFood") return playHealthyFood(h);
    if (scene == "FeedSweets") return playFeedSweets(h);
    if (scene == "Tongues" || scene == "MostFull" || scene == "LeastFull") return playOrdering(h, scene);
    ADD_FAILURE() << "the player does not know scene " << scene;
    return false;
}

} // namespace clinic_food_player
