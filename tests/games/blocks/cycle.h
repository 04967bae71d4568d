#pragma once
// One play cycle driven like a child would: Play in the menu, each drawn game
// finished by the scripted player through taps and drags, then "GameEnd"; and
// the way home through the gate and the review prompt's "Later".
#include "blocks_fixture.h"
#include "core/catalogue.h"

#include <chrono>
#include <filesystem>

namespace blocks_test {

inline bool isGameScene(const std::string& name) {
    for (const char* s : catalogue::gameScenes)
        if (name == s) return true;
    return false;
}

inline std::string missingScenes() {
    std::string missing;
    for (const char* s : catalogue::gameScenes)
        if (!std::filesystem::exists(std::string(KUBIKO_BUILT_ASSETS) + "/scenes/" + s + ".json"))
            missing += std::string(missing.empty() ? "" : ", ") + s;
    return missing;
}

inline std::string sceneNow(Harness& h) {
    auto v = values(h, "scene");
    return v.empty() ? "" : v[0];
}

// Runs the clock until another scene than `from` shows, at most `limit` seconds.
inline std::string nextScene(Harness& h, const std::string& from, double limit) {
    for (double t = 0; t < limit; t += 0.25) {
        run(h, "wait 0.25");
        const std::string now = sceneNow(h);
        if (now != from) return now;
    }
    return from;
}

// "3+4=  ?": taps the answer that shows the sum.
inline bool answerGate(Harness& h) {
    const std::string q = text(h, "UI Root/Question", "Label.text");
    int a = 0, b = 0;
    if (std::sscanf(q.c_str(), "%d+%d", &a, &b) != 2) {
        ADD_FAILURE() << "cannot read the gate's sum: " << q;
        return false;
    }
    for (int k = 1; k <= 6; ++k) {
        const std::string answer = "UI Root/Answers/Answer" + std::to_string(k);
        if (text(h, answer + "/Number", "Label.text") == std::to_string(a + b)) return tap(h, answer);
    }
    ADD_FAILURE() << "no answer shows " << a + b;
    return false;
}

struct CycleResult {
    std::vector<std::string> order;
    double simulated = 0, wall = 0;
};

// From the main menu through sixteen games to "GameEnd".
inline CycleResult playCycle(Harness& h) {
    CycleResult r;
    const auto wallStart = std::chrono::steady_clock::now();
    const double simStart = std::stod(values(h, "time").at(0));
    EXPECT_EQ(sceneNow(h), "MainMenu");
    EXPECT_TRUE(tap(h, "UI Root/Play"));
    std::string scene = sceneNow(h) == "MainMenu" ? nextScene(h, "MainMenu", 2) : sceneNow(h);
    double played = 0;
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE("game " + std::to_string(i + 1) + ": " + scene);
        if (!isGameScene(scene)) {
            ADD_FAILURE() << "expected a game scene, the engine shows " << scene;
            return r;
        }
        EXPECT_EQ(std::count(r.order.begin(), r.order.end(), scene), 0) << scene << " came twice";
        r.order.push_back(scene);
        if (!playScene(h, scene)) return r;
        played = std::stod(values(h, "time").at(0));
        // The dance, the completion 2.8 s later and the next draw 3.75 s after that.
        const std::string next = nextScene(h, scene, 12);
        if (next == scene) {
            const std::string why = lastOf(transcript(), "] error ");
            ADD_FAILURE() << "no scene followed " << scene << (why.empty() ? "" : "; last error: " + why);
            return r;
        }
        scene = next;
    }
    // "GameEnd" celebrates; its level loader asks for the review prompt once that has played.
    EXPECT_FALSE(firstAfter(transcript(), "] scene GameEnd", played).empty())
        << "after the sixteenth: " << scene;
    r.simulated = std::stod(values(h, "time").at(0)) - simStart;
    r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return r;
}

// In "GameEnd": the review prompt through the gate, then "Later" leads home.
inline void reviewThenHome(Harness& h) {
    const double ended = stamp(lastOf(transcript(), "] scene GameEnd"));
    ASSERT_EQ(sceneNow(h) == "GameEnd" ? nextScene(h, "GameEnd", 6) : sceneNow(h), "ParentGate");
    EXPECT_GE(stamp(lastOf(transcript(), "] scene ParentGate")) - ended, 3.9)
        << "the celebration was cut short";
    ASSERT_TRUE(answerGate(h));
    ASSERT_EQ(sceneNow(h) == "ParentGate" ? nextScene(h, "ParentGate", 1) : sceneNow(h), "Review");
    ASSERT_TRUE(tap(h, "UI Root/Prompt/Later"));
    ASSERT_EQ(sceneNow(h) == "Review" ? nextScene(h, "Review", 1) : sceneNow(h), "MainMenu");
}

} // namespace blocks_test
