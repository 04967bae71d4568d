#pragma once
// The scripted child of the two counting rides. It presses the start button,
// counts what the screen shows (the children who pop up in the coaster, the
// flashes of the haunted house's light), and taps the button whose label shows
// that many; `wrongFirst` taps another number before, as a child who guesses.
#include "games/shared/driver_steps.h"

#include <string>

namespace rides_player {

using game_test::run;
using game_test::shown;
using game_test::tap;
using game_test::text;
using game_test::values;
using testing_support::Harness;

// The answer button whose label reads `n`, and one that does not (each "" when none).
struct Answers {
    std::string right, wrong;
};
inline Answers answersFor(Harness& h, int n) {
    Answers a;
    for (int k = 1; k <= 4; ++k) {
        const std::string button = "UI Root/Answers/Answer_" + std::to_string(k);
        (text(h, button + "/Label", "Label.text") == std::to_string(n) ? a.right : a.wrong) = button;
    }
    return a;
}

inline bool answer(Harness& h, int counted, bool wrongFirst) {
    const Answers a = answersFor(h, counted);
    if (a.right.empty()) {
        ADD_FAILURE() << "no button shows " << counted;
        return false;
    }
    if (wrongFirst && (!tap(h, a.wrong) || !run(h, "wait 1.5"))) return false;
    return tap(h, a.right);
}

// Watches the coaster until no new child has come up for a while, then counts them.
inline bool playRollacoaster(Harness& h, bool wrongFirst) {
    if (!tap(h, "UI Root/Coaster/StartButton")) return false;
    // The children the car shows (hidden ones are not seen).
    auto children = [&] {
        int n = 0;
        for (auto& path : values(h, "find Picture"))
            n += path.rfind("UI Root/Coaster/Kid_", 0) == 0 && shown(h, path);
        return n;
    };
    int seen = -1;
    for (int s = 0; s < 20; ++s) {
        if (!run(h, "wait 2.5")) return false;
        const int now = children();
        if (now == seen) break;
        seen = now;
    }
    if (seen <= 0) {
        ADD_FAILURE() << "no child came up in the coaster";
        return false;
    }
    return answer(h, seen, wrongFirst);
}

// Counts each time the attic light comes on, until the number buttons appear.
inline bool playHauntedHouse(Harness& h, bool wrongFirst) {
    if (!tap(h, "UI Root/StartButton")) return false;
    int flashes = 0;
    bool lit = false;
    for (int s = 0; s < 120 && !shown(h, "UI Root/Answers/Answer_1"); ++s) {
        const bool now = shown(h, "UI Root/Light");
        flashes += now && !lit;
        lit = now;
        if (!run(h, "wait 0.25")) return false;
    }
    if (flashes == 0) {
        ADD_FAILURE() << "the light never came on";
        return false;
    }
    return answer(h, flashes, wrongFirst);
}

} // namespace rides_player
