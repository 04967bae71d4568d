// The dropper game: choosing a dropper lowers it and raises the others (here
// for the spots too, which share the row); a patient takes only the drop of
// their own colour, once, turns happy and jumps; the fourth ends the game 1.5 s
// later without a dance.
#include "dropper_row.h"

using namespace clinic_test;

namespace {

constexpr const char* kDrop = "audio _GameController/Soundfx play SoundFx/drop";

struct PatientCase {
    const char* colour; // the dropper the patient needs
    const char* happy;
    const char* stopCall;
};
const PatientCase kPatients[] = {
    {"red", "Patients/Girl_1_happy", "RedTweenStop"},
    {"green", "Patients/Boy_2_happy", "GreenTweenStop"},
    {"yellow", "Patients/Girl_2_happy", "YellowTweenStop"},
    {"blue", "Patients/Girl_3_happy", "BlueTweenStop"},
};

std::string patient(const std::string& colour) {
    return "UI Root/Patient_" + colour;
}

// Both games of the row: the dropper game and the spots.
TEST(DropperRow, RedInHandAtStartAndEachDropperLowersAloneWhenChosen) {
    for (auto [scene, manager] :
         {std::pair{"Droppers", "Dropper_Manager"}, std::pair{"Spots", "Spot_Manager"}}) {
        SCOPED_TRACE(scene);
        Game g(scene);
        const auto active = [&] {
            return text(g.h, "_GameController", std::string(manager) + ".activeColor");
        };
        EXPECT_EQ(active(), "red");
        expectChosen(g, "red");
        // Each in turn, then the first again: the one before always goes back up.
        for (const char* c : {"blue", "green", "yellow", "red", "yellow"}) {
            g.ok("tap " + dropper(c));
            EXPECT_EQ(active(), c);
            expectChosen(g, c);
        }
    }
}

TEST(DropperGame, EachPatientTakesOnlyTheirColourOnceTurnsHappyAndJumps) {
    for (const PatientCase& c : kPatients) {
        SCOPED_TRACE(c.colour);
        Game g("Droppers");
        const std::string tongue = patient(c.colour) + "/Tongue";
        const std::string sick = text(g.h, patient(c.colour), "Picture.picture");
        // Every other dropper: a try-again line, nothing counted or changed.
        for (const DropperCase& d : kDroppers) {
            if (std::string(d.colour) == c.colour) continue;
            g.ok("tap " + dropper(d.colour));
            auto out = g.ok("tap " + tongue);
            EXPECT_EQ(count(out, kMistake), 1) << "with " << d.colour;
            EXPECT_EQ(count(out, "picture"), 0);
            EXPECT_EQ(count(out, kDrop), 0);
            g.ok("wait 1.1"); // the line ends, so the next one can come
        }
        EXPECT_EQ(g.get("_GameController", "Dropper_Manager.score"), "0");
        EXPECT_EQ(text(g.h, patient(c.colour), "Picture.picture"), sick);
        EXPECT_EQ(g.get(tongue, "Button.isEnabled"), "true");

        const engine::Vec3 rest = g.h.engine->findPath(patient(c.colour))->localPosition;
        g.ok("tap " + dropper(c.colour));
        auto out = g.ok("tap " + tongue);
        EXPECT_EQ(count(out, kDrop), 1);
        EXPECT_EQ(count(out, "picture " + patient(c.colour) + " " + c.happy), 1);
        EXPECT_EQ(count(out, kMistake), 0);
        EXPECT_EQ(count(out, kPraise), 0) << "the happy jump is the praise";
        EXPECT_EQ(g.get("_GameController", "Dropper_Manager.score"), "1");
        EXPECT_EQ(g.get(tongue, "Button.isEnabled"), "false");

        g.ok("wait 0.1");
        EXPECT_EQ(g.get(patient(c.colour), "TweenPosition.enabled"), "true");
        EXPECT_GT(g.h.engine->findPath(patient(c.colour))->localPosition.y, rest.y) << "up in the air";
        // Tapped again, even with the right dropper: nothing.
        auto again = g.ok("tap " + tongue);
        EXPECT_EQ(count(again, kDrop) + count(again, kMistake) + count(again, "picture"), 0);

        g.ok("wait 2");
        EXPECT_EQ(g.get(patient(c.colour), "TweenPosition.enabled"), "false") << c.stopCall;
        EXPECT_NEAR(g.h.engine->findPath(patient(c.colour))->localPosition.y, rest.y, 6.f) << "landed";
        EXPECT_EQ(g.get("_GameController", "Dropper_Manager.score"), "1");
        EXPECT_EQ(count(g.log(), kCompletion), 0);
    }
}

TEST(DropperGame, TheFourthPatientEndsTheGameWithoutADance) {
    Game g("Droppers");
    double last = 0;
    for (const PatientCase& c : kPatients) {
        g.ok("tap " + dropper(c.colour));
        last = stamp(lastOf(g.ok("tap " + patient(c.colour) + "/Tongue"), kDrop));
        if (std::string(c.colour) != "blue") {
            g.ok("wait 1.6");
            EXPECT_EQ(count(g.log(), kCompletion), 0) << "only the fourth ends it";
        }
    }
    EXPECT_EQ(g.get("_GameController", "Dropper_Manager.score"), "4");
    g.ok("wait 6");
    EXPECT_TRUE(near(stamp(firstAfter(g.log(), kCompletion, last)), last + 1.5));
    EXPECT_EQ(count(g.log(), kCompletion), 1);
    EXPECT_EQ(count(g.log(), kDance), 0);
    EXPECT_EQ(count(g.log(), "WinLine"), 0);
}

} // namespace
