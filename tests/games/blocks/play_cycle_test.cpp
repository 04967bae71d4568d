// The whole play cycle on the built assets, through real input only.
//
// Tested: from the main menu, Play; sixteen games in the order the game list
// draws them, each finished by the scripted player with taps and drags; the
// seventeenth draw is "GameEnd", whose level loader asks for the review prompt
// behind the parent gate; the gate's sum is answered, "Later" leads home, and a
// second cycle runs through a full list of sixteen again.
// End state: each cycle played each game scene once, no error line, and the
// prompt came after each cycle. One cycle's simulated and wall time are printed.
#include "blocks_fixture.h"
#include "core/catalogue.h"

#include <chrono>
#include <filesystem>
#include <iostream>

using namespace blocks_test;

namespace {

bool isGameScene(const std::string& name) {
    for (const char* s : catalogue::gameScenes)
        if (name == s) return true;
    return false;
}

std::string missingScenes() {
    std::string missing;
    for (const char* s : catalogue::gameScenes)
        if (!std::filesystem::exists(std::string(KUBIKO_BUILT_ASSETS) + "/scenes/" + s + ".json"))
            missing += std::string(missing.empty() ? "" : ", ") + s;
    return missing;
}

std::string sceneNow(Harness& h) {
    auto v = values(h, "scene");
    return v.empty() ? "" : v[0];
}

// Runs the clock until another scene than `from` shows, at most `limit` seconds.
std::string nextScene(Harness& h, const std::string& from, double limit) {
    for (double t = 0; t < limit; t += 0.25) {
        run(h, "wait 0.25");
        const std::string now = sceneNow(h);
        if (now != from) return now;
    }
    return from;
}

// "3+4=  ?": taps the answer that shows the sum.
bool answerGate(Harness& h) {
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
CycleResult playCycle(Harness& h) {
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
    // "GameEnd" shows only for a moment: its level loader asks for the review prompt when it starts.
    EXPECT_FALSE(firstAfter(transcript(), "] scene GameEnd", played).empty())
        << "after the sixteenth: " << scene;
    r.simulated = std::stod(values(h, "time").at(0)) - simStart;
    r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return r;
}

// In "GameEnd": the review prompt through the gate, then "Later" leads home.
void reviewThenHome(Harness& h) {
    ASSERT_EQ(sceneNow(h) == "GameEnd" ? nextScene(h, "GameEnd", 2) : sceneNow(h), "ParentGate");
    ASSERT_TRUE(answerGate(h));
    ASSERT_EQ(sceneNow(h) == "ParentGate" ? nextScene(h, "ParentGate", 1) : sceneNow(h), "Review");
    ASSERT_TRUE(tap(h, "UI Root/Prompt/Later"));
    ASSERT_EQ(sceneNow(h) == "Review" ? nextScene(h, "Review", 1) : sceneNow(h), "MainMenu");
}

TEST(PlayCycle, SixteenGamesThenGameEndTheReviewPromptHomeAndAFullSecondCycle) {
    const std::string missing = missingScenes();
    ASSERT_TRUE(missing.empty()) << "game scenes not built yet: " << missing;
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Harness h{{}, KUBIKO_BUILT_ASSETS};
        h.start();
        auto& assets = h.engine->assets();
        std::vector<std::string> lines;
        for (auto& [key, info] : assets.all())
            if (info.kind == "audio" && key.rfind("Lines/", 0) == 0) lines.push_back(key);
        for (auto& key : lines)
            assets.setClipLength(key, 1.0);
        transcript().clear();
        run(h, "wait 1.1");
        run(h, "seed " + std::to_string(seed));

        const CycleResult first = playCycle(h);
        ASSERT_EQ(first.order.size(), 16u);
        std::cout << "[ cycle    ] seed " << seed << ": one cycle took " << first.simulated
                  << " s simulated, " << first.wall << " s wall\n";
        reviewThenHome(h);
        // Home again: the list is full for the next Play.
        EXPECT_EQ(engine::json::parse(h.value("get _App MyLumenSingleton.gamesList")).size(), 16u);
        const size_t before = transcript().size();

        const CycleResult second = playCycle(h);
        ASSERT_EQ(second.order.size(), 16u);
        // The second cycle starts its count afresh.
        const std::vector<std::string> since(transcript().begin() + long(before), transcript().end());
        EXPECT_FALSE(firstAfter(since, "log levelCounter 0").empty());
        EXPECT_EQ(sceneNow(h) == "GameEnd" ? nextScene(h, "GameEnd", 2) : sceneNow(h), "ParentGate");

        std::vector<std::string> sorted1 = first.order, sorted2 = second.order;
        std::sort(sorted1.begin(), sorted1.end());
        std::sort(sorted2.begin(), sorted2.end());
        std::vector<std::string> all(catalogue::gameScenes.begin(), catalogue::gameScenes.end());
        std::sort(all.begin(), all.end());
        EXPECT_EQ(sorted1, all);
        EXPECT_EQ(sorted2, all);
        EXPECT_NE(first.order, second.order) << "two cycles drew the same order";
        for (auto& l : transcript())
            EXPECT_EQ(l.find("] error "), std::string::npos) << l;
    }
}

// Each scene load of the cycle came from a draw of the level loader, in the order drawn.
TEST(PlayCycle, EveryGameIsLoadedByTheDrawThatNamedIt) {
    const std::string missing = missingScenes();
    ASSERT_TRUE(missing.empty()) << "game scenes not built yet: " << missing;
    Harness h{{}, KUBIKO_BUILT_ASSETS};
    h.start();
    for (auto& [key, info] : h.engine->assets().all())
        if (info.kind == "audio" && key.rfind("Lines/", 0) == 0) h.engine->assets().setClipLength(key, 1.0);
    transcript().clear();
    run(h, "wait 1.1");
    run(h, "seed 9");
    const CycleResult c = playCycle(h);
    ASSERT_EQ(c.order.size(), 16u);
    // "levelCounter N" is logged before the N-th draw loads its scene.
    std::vector<std::string> loads;
    int counter = -1;
    for (auto& l : transcript()) {
        if (auto at = l.find("log levelCounter "); at != std::string::npos)
            counter = std::stoi(l.substr(at + 17));
        if (auto at = l.find("] scene "); at != std::string::npos) {
            const std::string name = l.substr(at + 8);
            if (isGameScene(name)) {
                EXPECT_EQ(counter, int(loads.size())) << name;
                loads.push_back(name);
            }
        }
    }
    EXPECT_EQ(loads, c.order);
}

} // namespace
