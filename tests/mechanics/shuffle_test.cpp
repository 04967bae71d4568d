// The position shuffle and the numbered answer buttons.
#include "mech_fixture.h"
#include "mechanics/shuffle.h"

#include <algorithm>
#include <map>
#include <set>

using namespace testing_support;

namespace {

using engine::Vec3;

// Checks the shuffle through world positions and through the random numbers it uses up. A test
// first calls play, which loads this scene and sets the engine pointer that obj, order and
// arrangement depend on. It then reseeds the engine's generator, shuffles, and reads the result as
// a word of place indices, where "0123" means that nothing moved. Fixed seeds make even the
// statistical checks repeatable. The button tests call the mechanics functions directly, with
// their own lists in place of the component's.
std::string shuffleScene(bool randomizeNow) {
    // Places under two parents: world positions move, parents stay.
    return std::string(R"({"objects": [
      {"name": "Order", "components": [{"type": "Custom_RandomOrder", "randomizeNow": )") +
           (randomizeNow ? "true" : "false") + R"(,
         "objectsToMove": ["Left/A", "Left/B", "Right/C", "Right/D"], "newObjectPosition": [[0, 0, 0]]}]},
      {"name": "Left", "position": [-100, 0], "children": [
         {"name": "A", "position": [0, 100]}, {"name": "B", "position": [0, -100]}]},
      {"name": "Right", "position": [100, 0], "children": [
         {"name": "C", "position": [0, 100]}, {"name": "D", "position": [0, -100, 5]}]},
      {"name": "Labels", "children": [
         {"name": "L0", "components": [{"type": "Label"}]}, {"name": "L1", "components": [{"type": "Label"}]},
         {"name": "L2", "components": [{"type": "Label"}]}, {"name": "L3", "components": [{"type": "Label"}]}]}
    ]})";
}

const std::vector<std::string> kObjects = {"Left/A", "Left/B", "Right/C", "Right/D"};
// Runs parallel to kObjects: entry k is the starting place of object k, parent plus local
// position. Right/D is (100, 0, 0) + (0, -100, 5) = (100, -100, 5).
const std::vector<Vec3> kPlaces = {{-100, 100, 0}, {-100, -100, 0}, {100, 100, 0}, {100, -100, 5}};

struct ShuffleTest : ::testing::Test {
    Harness h;
    engine::Engine* e = nullptr;
    // Not done in SetUp, because each test chooses whether the scene shuffles by itself at the
    // start.
    void play(bool randomizeNow) {
        h.scene("S", shuffleScene(randomizeNow));
        h.buildList({"S"});
        e = &h.start();
        h.ok("frames 1");
    }
    engine::GameObject* obj(const std::string& p) { return e->findPath(p); }
    Custom_RandomOrder& order() { return *obj("Order")->getComponent<Custom_RandomOrder>(); }
    // Which place each object stands on, as a word of place indices.
    std::string arrangement() {
        std::string s;
        for (auto& p : kObjects) {
            const Vec3 w = obj(p)->worldPosition();
            auto it = std::find_if(kPlaces.begin(), kPlaces.end(),
                                   [&](Vec3 q) { return q.x == w.x && q.y == w.y && q.z == w.z; });
            // A position that matches no place exactly becomes '?', and two objects on one place
            // repeat a digit, so neither can pass for a proper arrangement.
            s += it == kPlaces.end() ? '?' : char('0' + (it - kPlaces.begin()));
        }
        return s;
    }
    void putBack() {
        for (size_t k = 0; k < kObjects.size(); ++k)
            obj(kObjects[k])->setWorldPosition(kPlaces[k]);
    }
};

TEST_F(ShuffleTest, WithoutRandomizeNowNothingMovesAndNothingIsDrawn) {
    play(false);
    EXPECT_EQ(arrangement(), "0123");
    // A new generator with the same seed gives the same next number only if the engine's has not
    // been drawn from since seeding.
    engine::Random fresh(e->random().seed());
    EXPECT_EQ(e->random().next(), fresh.next());
}

TEST_F(ShuffleTest, EveryArrangementIsAboutEquallyLikelyAndThePlacesAreKept) {
    play(true);
    EXPECT_EQ(obj("Left/A")->parent(), obj("Left")); // parents stay
    std::map<std::string, int> seen;
    // Four objects have 4! = 24 arrangements, so 4800 runs give an expected count of 200 for each.
    const int runs = 24 * 200;
    for (int seed = 1; seed <= runs; ++seed) {
        putBack();
        e->random().reseed(uint64_t(seed));
        order().RandomizeStart();
        const std::string a = arrangement();
        // Sorting the word removes the order: "2031" becomes "0123", while a doubled place such as
        // "2030" becomes "0023" and fails.
        std::string sorted = a;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, "0123") << "seed " << seed << ": places lost or doubled";
        ++seen[a];
    }
    ASSERT_EQ(seen.size(), 24u); // the unchanged arrangement included
    // Sums the squared distance from 200, divided by 200, over the arrangements; a count of 220
    // adds 400 / 200 = 2.
    double chi2 = 0;
    for (auto& [a, n] : seen)
        chi2 += (n - 200.0) * (n - 200.0) / 200.0;
    EXPECT_LT(chi2, 55.0) << "23 degrees of freedom; 49.7 is the 0.1 % tail";
}

TEST_F(ShuffleTest, ItDrawsExactlyOnceForEachObjectFromTheShrinkingList) {
    play(false);
    for (uint64_t seed : {3u, 77u, 1234u}) {
        e->random().reseed(seed);
        order().RandomizeStart();
        // The mirror repeats the expected draws from the same seed: one from 4, 3, 2 and then 1
        // candidates. If the shuffle drew more or fewer times, the two generators would be out of
        // step and their next numbers would differ.
        engine::Random mirror(seed);
        for (int left = 4; left >= 1; --left)
            mirror.range(0, left);
        EXPECT_EQ(e->random().next(), mirror.next()) << "seed " << seed;
    }
    EXPECT_EQ(order().positionsList.size(), 0u);
    EXPECT_EQ(order().newObjectPosition.size(), 4u); // grown from the scene's one entry
}

TEST_F(ShuffleTest, TwoObjectsOnOnePlaceStayTwoAndASingleObjectStays) {
    play(false);
    // The places to hand out are now 0, 1, 2 and 0 again, so after any shuffle two objects must
    // stand on place 0; matching places by value could merge them.
    obj("Right/D")->setWorldPosition(kPlaces[0]); // A and D share a place
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        e->random().reseed(seed);
        order().RandomizeStart();
        std::multiset<std::string> places;
        for (auto& p : kObjects) {
            const Vec3 w = obj(p)->worldPosition();
            places.insert(std::to_string(w.x) + "," + std::to_string(w.y) + "," + std::to_string(w.z));
        }
        EXPECT_EQ(places.count("-100.000000,100.000000,0.000000"), 2u);
        EXPECT_EQ(places.size(), 4u);
    }
    // newObjectPosition still has four entries from the runs above, so this also covers a list
    // longer than the objects.
    order().objectsToMove = {obj("Left/B")};
    const Vec3 before = obj("Left/B")->worldPosition();
    order().RandomizeStart();
    EXPECT_EQ(obj("Left/B")->worldPosition().x, before.x);
    EXPECT_EQ(obj("Left/B")->worldPosition().y, before.y);
}

TEST_F(ShuffleTest, AMissingObjectIsAnErrorLineAndNothingMoves) {
    play(false);
    // The gap is at index 2, behind two valid objects; "0123" afterwards shows that those were not
    // moved before the gap was found.
    order().objectsToMove[2] = nullptr;
    auto out = h.ok("call Order Custom_RandomOrder.RandomizeStart");
    EXPECT_EQ(grep(out, "] error position shuffle").size(), 1u);
    EXPECT_EQ(arrangement(), "0123");
}

TEST_F(ShuffleTest, TheWinningNumberIsOnExactlyOneButtonAndNoNumberRepeats) {
    play(false);
    std::vector<engine::Ref<engine::Label>> labels;
    for (int k = 0; k < 4; ++k)
        labels.emplace_back(obj("Labels/L" + std::to_string(k))->getComponent<engine::Label>());
    std::vector<engine::Ref<engine::GameObject>> buttons;
    for (auto& p : kObjects)
        buttons.emplace_back(obj(p));
    std::vector<Vec3> positionsList, newObjectPosition(4);
    std::vector<int> onPlace(4, 0);
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        putBack();
        e->random().reseed(seed);
        const int winning = e->random().range(3, 11); // 3 to 10
        // Starts empty on each pass, so the size check below sees what a single fill leaves
        // behind.
        std::vector<int> candidates;
        mechanics::fillNumberedAnswers(candidates, 10, winning, labels, 4);
        mechanics::RandomizeObjectPositions(buttons, 4, positionsList, newObjectPosition);
        std::set<int> shown;
        int winners = 0;
        for (auto& l : labels) {
            const int n = std::stoi(l.get()->text);
            EXPECT_TRUE(n >= 1 && n <= 10);
            shown.insert(n);
            winners += n == winning;
        }
        ASSERT_EQ(winners, 1) << "seed " << seed;
        ASSERT_EQ(shown.size(), 4u) << "seed " << seed;
        EXPECT_EQ(labels[0].get()->text, std::to_string(winning));
        EXPECT_EQ(candidates.size(), 5u); // ten, less the winner, less four draws
        // Label 0 holds the winner and belongs to the first button, Left/A, so the first digit is
        // the winner's place. With 400 seeds and four places about 100 are expected on each, and
        // the limit of 60 leaves wide room for chance.
        ++onPlace[size_t(arrangement()[0] - '0')];
    }
    // Where the right answer stands is the shuffle's alone.
    for (int n : onPlace)
        EXPECT_GT(n, 60);
}

TEST_F(ShuffleTest, AnswerLabelsCanShowWordsAndAShortLabelListIsAnErrorNotACrash) {
    play(false);
    std::vector<engine::Ref<engine::Label>> labels = {obj("Labels/L0")->getComponent<engine::Label>(),
                                                      obj("Labels/L1")->getComponent<engine::Label>()};
    std::vector<int> candidates;
    auto words = [](int n) { return "n" + std::to_string(n); };
    e->random().reseed(9);
    // Three answers are asked for but there are two labels. Eleven numbers less the winner 4 less
    // three draws leave the seven checked below.
    mechanics::fillNumberedAnswers(candidates, 11, 4, labels, 3, words);
    EXPECT_EQ(labels[0].get()->text, "n4");
    EXPECT_EQ(labels[1].get()->text.substr(0, 1), "n");
    EXPECT_EQ(candidates.size(), 7u); // the third draw still happens
    // The fill was called directly, not by a command, so its error line is picked up from the
    // answer of the next one.
    EXPECT_EQ(grep(h.run("frames 1"), "] error answer labels: no label 2").size(), 1u);
}

} // namespace
