#pragma once
#include "engine/language.h"
// A scripted player for the fair and learning games. Like the block games'
// player it reads only what the screen shows (pieces and their pictures, through
// find and get) and plays only through real taps; it stops after the move that
// finishes the game, and the caller waits for the dance and what follows.
#include "games/shared/driver_steps.h"

#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fair_player {

using game_test::run;
using game_test::tap;
using game_test::text;
using game_test::values;
using testing_support::Harness;

// The bears on the board by the letter on their sign: picture ".../bear_upper_a" is a big A.
struct Bears {
    std::map<std::string, std::string> upper, lower; // letter -> object path
};
inline Bears bearsOnScreen(Harness& h) {
    Bears b;
    for (auto& path : values(h, "find TweenRotation")) {
        const std::string picture = text(h, path, "Picture.picture");
        const auto cut = picture.rfind('_');
        if (cut == std::string::npos) continue;
        const std::string letter = picture.substr(cut + 1);
        if (picture.find("bear_upper_") != std::string::npos) b.upper[letter] = path;
        if (picture.find("bear_lower_") != std::string::npos) b.lower[letter] = path;
    }
    return b;
}

// Eight pairs, a big letter and its little letter; `littleFirst` starts each pair with the little one.
inline bool playAlphabetBears(Harness& h, bool littleFirst) {
    const Bears b = bearsOnScreen(h);
    int pairs = 0;
    for (auto& [letter, big] : b.upper) {
        auto little = b.lower.find(letter);
        if (little == b.lower.end()) continue;
        const auto [first, second] =
            littleFirst ? std::pair(little->second, big) : std::pair(big, little->second);
        if (!tap(h, first) || !tap(h, second)) return false;
        // A child looks for the next pair while the fireworks go off.
        if (!run(h, "wait 1.2")) return false;
        ++pairs;
    }
    if (pairs != 8) ADD_FAILURE() << "the board shows " << pairs << " letter pairs, not 8";
    return pairs == 8;
}

// Each white balloon gets the brush of the colour its dashed ring and knot ask for;
// the seed turns the order round, so the first balloon is not always the same.
inline bool playBalloons(Harness& h, int seed) {
    std::map<std::string, std::string> brushes;
    std::vector<std::pair<std::string, std::string>> balloons; // colour, path
    for (auto& path : values(h, "find Button")) {
        const std::string picture = text(h, path, "Picture.picture");
        const auto cut = picture.rfind('_');
        if (cut == std::string::npos) continue;
        const std::string colour = picture.substr(cut + 1);
        if (picture.find("Games/Balloons/brush_") == 0) brushes[colour] = path;
        if (picture.find("Games/Balloons/balloon_white_") == 0) balloons.emplace_back(colour, path);
    }
    if (balloons.size() != 5) {
        ADD_FAILURE() << "the sky shows " << balloons.size() << " white balloons, not 5";
        return false;
    }
    for (size_t k = 0; k < balloons.size(); ++k) {
        const auto& [colour, balloon] = balloons[(k + size_t(seed)) % balloons.size()];
        auto brush = brushes.find(colour);
        if (brush == brushes.end()) {
            ADD_FAILURE() << "no " << colour << " brush";
            return false;
        }
        if (!tap(h, brush->second) || !tap(h, balloon)) return false;
        if (!run(h, "wait 0.8")) return false;
    }
    return true;
}

// The words a child reads for a whole hour, in the language spoken.
inline std::string hourWords(int hour, const std::string& language = "en") {
    return hour >= 1 && hour <= 12 ? engine::language::hourPhrase(language, hour) : "";
}

// The hour a clock picture shows: "Games/Clocks/7" reads seven o'clock; 0 for no clock.
inline int hourShown(const std::string& picture) {
    const std::string prefix = "Games/Clocks/";
    if (picture.rfind(prefix, 0) != 0) return 0;
    const std::string rest = picture.substr(prefix.size());
    return !rest.empty() && std::isdigit(static_cast<unsigned char>(rest[0])) ? std::stoi(rest) : 0;
}

// Reads the clock, then taps the box whose words say that hour; `wrongFirst`
// taps another box before, as a child who guesses.
inline bool playWhatTime(Harness& h, bool wrongFirst) {
    int hour = 0;
    for (auto& path : values(h, "find Picture"))
        if (int shown = hourShown(text(h, path, "Picture.picture"))) hour = shown;
    if (hour == 0) {
        ADD_FAILURE() << "no clock on the screen";
        return false;
    }
    std::string right, wrong;
    for (auto& label : values(h, "find Label")) {
        const std::string box = label.substr(0, label.rfind('/'));
        (text(h, label, "Label.text") == hourWords(hour, h.engine->language()) ? right : wrong) = box;
    }
    if (right.empty()) {
        ADD_FAILURE() << "no box says " << hourWords(hour);
        return false;
    }
    if (wrongFirst && (!tap(h, wrong) || !run(h, "wait 1.5"))) return false;
    return tap(h, right);
}

// Reads the clock on the card, then taps the button with the number its short
// hand points to; `wrongFirst` taps another number before, as a child who guesses.
inline bool playClockCards(Harness& h, bool wrongFirst) {
    int hour = 0;
    std::string right, wrong;
    for (auto& path : values(h, "find Picture"))
        if (int shown = hourShown(text(h, path, "Picture.picture"))) hour = shown;
    for (auto& path : values(h, "find Button")) {
        const std::string picture = text(h, path, "Picture.picture");
        const std::string prefix = "Games/Clocks/button_";
        if (picture.rfind(prefix, 0) != 0) continue;
        (hour != 0 && picture == prefix + std::to_string(hour) ? right : wrong) = path;
    }
    if (right.empty()) {
        ADD_FAILURE() << "no button for " << hourWords(hour);
        return false;
    }
    if (wrongFirst && (!tap(h, wrong) || !run(h, "wait 1.5"))) return false;
    return tap(h, right);
}

// The number on a clock tile or place picture ("Games/FixClock/number_7" -> 7), or 0.
inline int numberOn(const std::string& picture, const std::string& prefix) {
    return picture.rfind(prefix, 0) == 0 ? std::stoi(picture.substr(prefix.size())) : 0;
}

// Carries each number tile to the place that shows its number faintly; the seed
// decides which tile the child picks up first.
inline bool playFixClock(Harness& h, int seed) {
    std::map<int, std::string> places;
    for (auto& path : values(h, "find Surface_Generic"))
        if (int n = numberOn(text(h, path, "Picture.picture"), "Games/FixClock/place_")) places[n] = path;
    std::vector<std::pair<int, std::string>> tiles;
    for (auto& path : values(h, "find Custom_Drag"))
        if (int n = numberOn(text(h, path, "Picture.picture"), "Games/FixClock/number_"))
            tiles.emplace_back(n, path);
    if (tiles.size() != 12 || places.size() != 12) {
        ADD_FAILURE() << "the clock shows " << places.size() << " places and " << tiles.size() << " numbers";
        return false;
    }
    for (size_t k = 0; k < tiles.size(); ++k) {
        const auto& [n, tile] = tiles[(k + size_t(seed)) % tiles.size()];
        if (!run(h, "drag \"" + tile + "\" \"" + places[n] + "\"") || !run(h, "wait 0.4")) return false;
    }
    return true;
}

// Carries each cotton candy top to the stick whose waiting fluff has its colour;
// the seed decides which top the child picks up first.
inline bool playCottonCandy(Harness& h, int seed) {
    const std::string stick = "Games/CottonCandy/stick_", candy = "Games/CottonCandy/candy_";
    std::map<std::string, std::string> sticks;
    std::vector<std::pair<std::string, std::string>> tops; // colour, path
    for (auto& path : values(h, "find Surface_Generic")) {
        const std::string picture = text(h, path, "Picture.picture");
        if (picture.rfind(stick, 0) == 0) sticks[picture.substr(stick.size())] = path;
    }
    for (auto& path : values(h, "find CottonCandy_Drag")) {
        const std::string picture = text(h, path, "Picture.picture");
        if (picture.rfind(candy, 0) == 0) tops.emplace_back(picture.substr(candy.size()), path);
    }
    if (tops.size() != 8 || sticks.size() != 8) {
        ADD_FAILURE() << "the stall shows " << sticks.size() << " sticks and " << tops.size() << " tops";
        return false;
    }
    for (size_t k = 0; k < tops.size(); ++k) {
        const auto& [colour, top] = tops[(k + size_t(seed)) % tops.size()];
        auto at = sticks.find(colour);
        if (at == sticks.end()) {
            ADD_FAILURE() << "no " << colour << " stick";
            return false;
        }
        if (!run(h, "drag \"" + top + "\" \"" + at->second + "\"") || !run(h, "wait 0.5")) return false;
    }
    return true;
}

// Reads the colour the message names and knocks ducks of that colour until the
// dancers come; `wrongFirst` taps a duck of another colour before, as a child who
// guesses.
inline bool playKnockDuck(Harness& h, bool wrongFirst) {
    std::string colour;
    for (auto& label : values(h, "find Label"))
        if (std::string c = game_test::nameOfText(h, "Text/KnockDuck/", text(h, label, "Label.text"));
            !c.empty())
            colour = c;
    if (colour.empty()) {
        ADD_FAILURE() << "no message names a duck colour";
        return false;
    }
    const std::string prefix = "Games/KnockDuck/duck_";
    std::vector<std::string> right, wrong;
    for (auto& path : values(h, "find KnockDuck_Tapped")) {
        const std::string picture = text(h, path, "Picture.picture");
        if (picture.rfind(prefix, 0) == 0) (picture == prefix + colour ? right : wrong).push_back(path);
    }
    if (wrongFirst && !wrong.empty() && (!tap(h, wrong.front()) || !run(h, "wait 1.5"))) return false;
    for (auto& duck : right) {
        if (!tap(h, duck) || !run(h, "wait 1")) return false;
        if (values(h, "findtag Player").empty()) return true; // the dancers have come
    }
    ADD_FAILURE() << "every " << colour << " duck is down and no dance came";
    return false;
}

// Finishes the current scene, which must be `scene`; false when it cannot.
inline bool playScene(Harness& h, const std::string& scene, int seed) {
    if (!game_test::onScene(h, scene)) return false;
    if (scene == "AlphabetBears") return playAlphabetBears(h, seed % 2 == 1);
    if (scene == "Balloons") return playBalloons(h, seed);
    if (scene == "WhatTime") return playWhatTime(h, seed % 2 == 0);
    if (scene == "ClockCards") return playClockCards(h, seed % 2 == 0);
    if (scene == "FixClock") return playFixClock(h, seed);
    if (scene == "CottonCandy") return playCottonCandy(h, seed);
    if (scene == "KnockDuck") return playKnockDuck(h, seed % 2 == 0);
    ADD_FAILURE() << "the player does not know scene " << scene;
    return false;
}

} // namespace fair_player
