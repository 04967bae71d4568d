#pragma once
// A scripted player for the two pair-finding fair games. It plays through real
// taps and reads only the screen: on the memory cards the face a card shows once
// it is turned over (the child remembers it), on the toy shelves the toys'
// pictures. It stops after the tap that makes the last pair.
#include "games/shared/driver_steps.h"

#include <map>
#include <string>
#include <vector>

namespace pairs_player {

using game_test::run;
using game_test::tap;
using game_test::text;
using game_test::values;
using testing_support::Harness;

// The pieces on the table whose pictures are the game's, in an order the seed turns round.
inline std::vector<std::string> pieces(Harness& h, const std::string& prefix, int seed) {
    std::vector<std::string> kept;
    for (auto& p : values(h, "find Button"))
        if (text(h, p, "Picture.picture").rfind(prefix, 0) == 0) kept.push_back(p);
    std::vector<std::string> turned;
    for (size_t k = 0; k < kept.size(); ++k)
        turned.push_back(kept[(k + size_t(seed) * 5) % kept.size()]);
    return turned;
}

// Memory: a face seen twice is a pair to take at once; otherwise the child
// turns over an unknown card and, when its twin was seen before, taps that;
// else turns over one more unknown card, remembering what both showed.
inline bool playMatchCards(Harness& h, int seed) {
    const std::string back = "Games/MatchCards/card_back";
    const std::vector<std::string> unknown = pieces(h, "Games/MatchCards/", seed);
    if (unknown.size() != 16) {
        ADD_FAILURE() << "the table shows " << unknown.size() << " cards, not 16";
        return false;
    }
    std::map<std::string, std::vector<std::string>> seen; // face -> its cards seen, not yet matched
    size_t next = 0;
    // Turns over the next unknown card; its face, or "" when none is left or it shows none.
    auto turnNext = [&](std::string& card) -> std::string {
        if (next >= unknown.size()) return "";
        card = unknown[next++];
        if (!tap(h, card)) return "";
        const std::string face = text(h, card, "Picture.picture");
        return face == back ? "" : face;
    };
    int pairs = 0;
    auto paired = [&](const std::string& face) {
        seen.erase(face);
        return ++pairs == 8 || run(h, "wait 1");
    };
    while (pairs < 8) {
        std::string known;
        for (auto& [face, cards] : seen)
            if (cards.size() == 2) known = face;
        if (!known.empty()) {
            if (!tap(h, seen[known][0]) || !tap(h, seen[known][1]) || !paired(known)) return false;
            continue;
        }
        std::string a, b;
        const std::string faceA = turnNext(a);
        if (faceA.empty()) break;
        if (seen[faceA].size() == 1) {
            if (!tap(h, seen[faceA][0]) || !paired(faceA)) return false;
            continue;
        }
        const std::string faceB = turnNext(b);
        if (faceB.empty()) break;
        if (faceB == faceA) {
            if (!paired(faceA)) return false;
            continue;
        }
        seen[faceA].push_back(a);
        seen[faceB].push_back(b);
        if (!run(h, "wait 1")) return false; // both turn face down again
    }
    if (pairs != 8) ADD_FAILURE() << "the player found " << pairs << " pairs, not 8";
    return pairs == 8;
}

// Toys: the same pictures make a pair; `wrongFirst` taps two different toys
// before, as a child who guesses.
inline bool playToyGrid(Harness& h, int seed, bool wrongFirst) {
    std::map<std::string, std::vector<std::string>> kinds;
    std::vector<std::string> order;
    for (auto& p : pieces(h, "Games/ToyGrid/", seed)) {
        const std::string picture = text(h, p, "Picture.picture");
        if (kinds[picture].empty()) order.push_back(picture);
        kinds[picture].push_back(p);
    }
    if (order.size() != 6) {
        ADD_FAILURE() << "the shelves show " << order.size() << " kinds of toy, not 6";
        return false;
    }
    if (wrongFirst && (!tap(h, kinds[order[0]][0]) || !tap(h, kinds[order[1]][0]) || !run(h, "wait 0.6")))
        return false;
    for (size_t k = 0; k < order.size(); ++k) {
        const auto& two = kinds[order[k]];
        if (two.size() != 2) {
            ADD_FAILURE() << order[k] << " stands " << two.size() << " times";
            return false;
        }
        if (!tap(h, two[0]) || !tap(h, two[1])) return false;
        if (k + 1 < order.size() && !run(h, "wait 0.8")) return false;
    }
    return true;
}

// Finishes the current scene, which must be `scene`; false when it cannot.
inline bool playScene(Harness& h, const std::string& scene, int seed) {
    if (!game_test::onScene(h, scene)) return false;
    if (scene == "MatchCards") return playMatchCards(h, seed);
    if (scene == "ToyGrid") return playToyGrid(h, seed, seed % 2 == 0);
    ADD_FAILURE() << "the player does not know scene " << scene;
    return false;
}

} // namespace pairs_player
