#pragma once
// The scripted player's feeding games: each piece of food is dragged onto the
// place that carries its id (Virur, the bowl of its colour, a chicken), as a
// child would carry it there. Included by player.h after its helpers.
#include <map>
#include <string>
#include <vector>

namespace blocks_player {

// Drags the first `count` pieces of food, in the scene's order, each onto a place
// with its id; pieces of one id take the places of that id in turn.
inline bool feedPieces(Harness& h, size_t count) {
    const std::vector<std::string> pieces = values(h, "find Custom_Drag");
    if (pieces.size() < count) {
        ADD_FAILURE() << "the scene shows " << pieces.size() << " pieces of food, the target is " << count;
        return false;
    }
    std::map<std::string, size_t> turn;
    for (size_t i = 0; i < count; ++i) {
        const std::string id = text(h, pieces[i], "Custom_Drag.id");
        const std::vector<std::string> places = values(h, "find Surface_Generic id=" + id);
        if (places.empty()) {
            ADD_FAILURE() << "no place takes " << pieces[i] << " (id " << id << ")";
            return false;
        }
        const std::string& place = places[turn[id]++ % places.size()];
        if (!run(h, "drag \"" + pieces[i] + "\" \"" + place + "\"")) return false;
        if (i + 1 < count && !run(h, "wait 0.3")) return false;
    }
    return true;
}

// "FEED Virur 6": six treats.
inline bool playFeedVirur(Harness& h) {
    const int n = numberIn(text(h, "UI Root/GameMessage", "Label.text"));
    if (n <= 0) {
        ADD_FAILURE() << "no number in the FeedVirur message";
        return false;
    }
    return feedPieces(h, size_t(n));
}

// The dog and the chickens eat everything the scene offers: nine bones, seven cobs.
inline bool playDogFood(Harness& h) {
    return feedPieces(h, 9);
}
inline bool playFeedChickens(Harness& h) {
    return feedPieces(h, 7);
}

} // namespace blocks_player
