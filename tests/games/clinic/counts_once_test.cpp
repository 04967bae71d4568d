// Every clinic game that counts counts a cast, a patient, a spot, a star or a
// piece once: the move that counted, made again on the same thing, adds
// nothing, so no patient is cured with the task undone.
#include "clinic_fixture.h"

#include <functional>

using namespace clinic_test;

namespace {

// One row per game. The test expects a score of exactly 1 after play, so play has to make one
// counting move itself and then repeat it; move only labels the trace.
struct Repeated {
    const char* scene;
    const char* score; // the controller's count
    const char* move;  // what the child does, and then again
    std::function<void(Game&)> play;
};

// The strings are captured by value because the table keeps the returned function and runs it long
// after these parameters are gone.
std::function<void(Game&)> putBack(std::string piece, std::string place) {
    return [piece, place](Game& g) { placeAndPutBack(g, piece, place, 3); };
}

const Repeated kRepeated[] = {
    {"SprayCast", "SprayCast_Manager.score", "one cast sprayed four times, then with every other spray",
     [](Game& g) {
         const std::string cast = "UI Root/Patient/Cast_0";
         // The colour is read from the running scene, so the first spray is the one the tag asks
         // for and the cast can count.
         const std::string colour = text(g.h, "UI Root/Tags/Tag_0/Label", "Label.text");
         g.ok("tap \"UI Root/Sprays/Spray_" + colour + "\"");
         tapThere(g, cast, 4);
         // The list is not filtered by colour, so a tag reading Red, say, gets its own spray a
         // second time here, after the four taps above.
         for (const char* other : {"Red", "Blue", "Green", "Yellow"}) {
             g.ok(std::string("tap \"UI Root/Sprays/Spray_") + other + "\"");
             tapThere(g, cast, 1);
         }
     }},
    {"Droppers", "Dropper_Manager.score", "a treated patient's tongue tapped four times",
     [](Game& g) { tapThere(g, "UI Root/Patient_red/Tongue", 4); }},
    {"Spots", "Spot_Manager.score", "a spot tapped away, and its place tapped again",
     [](Game& g) {
         const std::string spot = "UI Root/Boy/Spot_1";
         // The dropper is picked by the spot's own colour, so that the first tap can count.
         g.ok("tap \"UI Root/Droppers/Dropper_" + text(g.h, spot, "SpotObject.thisColor") + "\"");
         tapThere(g, spot, 4);
     }},
    {"DizzyStars", "DizzyStars.score", "a star tapped away, and its place tapped again",
     [](Game& g) { tapThere(g, "UI Root/Stars/Star_1", 4); }},
    {"MedicKit", "MedicKit_Manager.score", "an instrument on its place, lifted and put back",
     putBack("UI Root/Kit/Steth", "UI Root/Kit/Place_Steth")},
    {"Xray", "Xray_Manager.score", "a shape on its shadow, lifted and put back",
     putBack("UI Root/Board/Man", "UI Root/Board/Place_Man")},
    {"LeftRight", "LeftRight_Manager.score", "a limb on the teddy, lifted and put back",
     putBack("UI Root/Teddy/LeftArm", "UI Root/Teddy/Place_LeftArm")},
    {"HealthyFood", "Healthy_Manager.score", "an apple in the pot, and the pot pressed again",
     putBack("UI Root/Food/Apple", "UI Root/Pot")},
    {"FeedSweets", "FeedSweet_Manager.score", "a sweet eaten, and the mouth pressed again",
     putBack("UI Root/Sweets/Sweet_1", "UI Root/Patient/Mouth")},
};

TEST(CountsOnce, TheSameMoveAgainOnTheSameThingAddsNothingAndCuresNothing) {
    for (const Repeated& r : kRepeated) {
        SCOPED_TRACE(std::string(r.scene) + ": " + r.move);
        Game g(r.scene, 2);
        g.ok("wait 1.1"); // the instruction has been said
        r.play(g);
        // A completion can trail its move, by 1.5 s in Droppers for example, so the log is read
        // only after this wait.
        g.ok("wait 2");
        // A score of 0 would mean the first move never counted, 2 or more that a repeat did. One
        // is short of a win: DizzyStars, for example, asks for at least 3.
        EXPECT_EQ(g.get("_GameController", r.score), "1");
        EXPECT_EQ(count(g.log(), kCompletion), 0);
        EXPECT_EQ(count(g.log(), kDance), 0);
        EXPECT_EQ(count(g.log(), "won already"), 0);
    }
}

} // namespace
