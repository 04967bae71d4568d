#pragma once
#include "engine/language.h"
// A scripted player for the clinic games. Like the block games' player it
// plays through the driver only: it reads what the screen shows (pictures,
// labels, whether a piece is there) and taps. It stops after the move that
// finishes the game; the caller waits for the dance or the completion.
//
//   clinic_player::playClinicScene(h, "Thermometers");
#include "games/shared/driver_steps.h"

#include <string>
#include <vector>

namespace clinic_player {

using game_test::run;
using game_test::shown;
using game_test::tap;
using game_test::text;
using game_test::values;
using testing_support::Harness;

// The number a child reads on a button ("Seven" -> 7, "Sieben" in German), or -1.
inline int numberWord(const std::string& w, const std::string& language = "en") {
    for (int k = 1; k <= 10; ++k)
        if (w == engine::language::numberWord(language, k)) return k;
    return -1;
}

// The last segment of an asset key ("Games/Thermometers/7" -> "7").
inline std::string lastSegment(const std::string& key) {
    return key.substr(key.rfind('/') + 1);
}

// Presses start, watches the thermometer until the answers come up, counts its
// red bars and taps the button with that number.
inline bool playThermometers(Harness& h) {
    if (!tap(h, "UI Root/StartButton")) return false;
    const std::string first = "UI Root/Answers/Answer_1";
    for (int s = 0; s < 20 && !shown(h, first); ++s)
        run(h, "wait 1");
    if (!shown(h, first)) {
        ADD_FAILURE() << "the answers never came up";
        return false;
    }
    const int bars = std::stoi(lastSegment(text(h, "UI Root/Thermometer", "Picture.picture")));
    for (auto& b : {"Answer_1", "Answer_2", "Answer_3", "Answer_4"}) {
        const std::string path = std::string("UI Root/Answers/") + b;
        if (numberWord(text(h, path + "/Label", "Label.text"), h.engine->language()) == bars)
            return tap(h, path);
    }
    ADD_FAILURE() << "no button shows " << bars;
    return false;
}

// Takes each dropper in turn and gives it to the child in the shirt of its colour.
inline bool playDroppers(Harness& h) {
    int treated = 0;
    for (auto& d : values(h, "find Button")) {
        if (d.rfind("UI Root/Droppers/", 0) != 0) continue;
        const std::string pic = lastSegment(text(h, d, "Picture.picture")); // "dropper_red"
        const std::string colour = pic.substr(pic.find('_') + 1);
        if (!tap(h, d) || !tap(h, "UI Root/Patient_" + colour + "/Tongue")) return false;
        ++treated;
    }
    if (treated != 4) ADD_FAILURE() << treated << " droppers on the shelf";
    return treated == 4;
}

// Reads the colour word on the tag beside each cast, takes the spray of that
// colour out of the row and sprays the cast.
inline bool playSprayCast(Harness& h) {
    std::vector<std::string> sprays;
    for (auto& s : values(h, "find Button"))
        if (s.rfind("UI Root/Sprays/", 0) == 0) sprays.push_back(s);
    for (int k = 0; k < 4; ++k) {
        const std::string shown = text(h, "UI Root/Tags/Tag_" + std::to_string(k) + "/Label", "Label.text");
        const std::string named = game_test::nameOfText(h, "Text/SprayCast/", shown);
        const std::string word = named.empty() ? shown : named;
        std::string spray;
        for (auto& s : sprays)
            if (lastSegment(text(h, s, "Picture.picture")) == "spray_" + word) spray = s;
        if (spray.empty()) {
            ADD_FAILURE() << "no spray for the word \"" << word << "\"";
            return false;
        }
        if (!tap(h, spray) || !tap(h, "UI Root/Patient/Cast_" + std::to_string(k))) return false;
    }
    return true;
}

// Takes the dropper of each spot's colour and taps the spot, until the boy is clear.
inline bool playSpots(Harness& h) {
    const auto spots = values(h, "find SpotObject");
    if (spots.size() < 11) ADD_FAILURE() << spots.size() << " spots on the boy";
    for (auto& s : spots) {
        const std::string pic = lastSegment(text(h, s, "Picture.picture")); // "spot_red"
        const std::string colour = pic.substr(pic.find('_') + 1);
        if (!tap(h, "UI Root/Droppers/Dropper_" + colour) || !tap(h, s)) return false;
    }
    return spots.size() >= 11;
}

// Taps the answer button that reads `n` in digits.
inline bool tapNumber(Harness& h, int n) {
    for (auto& b : {"Answer_1", "Answer_2", "Answer_3", "Answer_4"}) {
        const std::string path = std::string("UI Root/Answers/") + b;
        if (text(h, path + "/Label", "Label.text") == std::to_string(n)) return tap(h, path);
    }
    ADD_FAILURE() << "no button shows " << n;
    return false;
}

// Presses start and listens: counts the beats until the start button works again
// and the last beat has sounded, then taps that number.
inline bool playHeartBeat(Harness& h) {
    if (!tap(h, "UI Root/StartButton")) return false;
    int beats = 0;
    auto listen = [&](const std::string& cmd) {
        std::vector<std::string> out;
        run(h, cmd, &out);
        for (auto& l : out)
            beats += l.find("play SoundFx/heartbeat") != std::string::npos;
    };
    for (int s = 0; s < 60 && text(h, "UI Root/StartButton", "Button.isEnabled") != "true"; ++s)
        listen("wait 0.5");
    listen("wait 1.2");
    return tapNumber(h, beats);
}

// Counts the children sitting on the chairs and taps their number.
inline bool playChairs(Harness& h) {
    int children = 0;
    for (int k = 1; k <= 9; ++k)
        children += shown(h, "UI Root/Room/Kid_" + std::to_string(k));
    return tapNumber(h, children);
}

// Reads the number asked for and taps that many stars away.
inline bool playDizzyStars(Harness& h) {
    const int n = game_test::numberIn(text(h, "UI Root/GameMessage", "Label.text"));
    std::vector<std::string> stars;
    for (auto& s : values(h, "find Button"))
        if (s.rfind("UI Root/Stars/", 0) == 0) stars.push_back(s);
    if (n <= 0 || size_t(n) > stars.size()) {
        ADD_FAILURE() << "asked for " << n << " of " << stars.size() << " stars";
        return false;
    }
    for (int k = 0; k < n; ++k)
        if (!tap(h, stars[size_t(k)])) return false;
    return true;
}

// Finishes the current scene, which must be `scene`; false when it cannot.
inline bool playClinicScene(Harness& h, const std::string& scene) {
    if (!game_test::onScene(h, scene)) return false;
    if (scene == "Thermometers") return playThermometers(h);
    if (scene == "Droppers") return playDroppers(h);
    if (scene == "SprayCast") return playSprayCast(h);
    if (scene == "Spots") return playSpots(h);
    if (scene == "HeartBeat") return playHeartBeat(h);
    if (scene == "Chairs") return playChairs(h);
    if (scene == "DizzyStars") return playDizzyStars(h);
    ADD_FAILURE() << "the player does not know scene " << scene;
    return false;
}

} // namespace clinic_player
