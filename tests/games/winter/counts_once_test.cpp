// A done piece counts once. A coloured lolly takes no more taps, of its own
// colour or another; a fitted igloo piece stays on its spot and is not carried
// again. Repeating the move that did it adds nothing: no fireworks, chime,
// praise, try-again or picture, the score stays and no dance comes. Fish and
// polar bear: once the right number is tapped the number buttons rest, so a
// second tap (or a wrong one during the dance) says nothing again, and one
// dance, one completion and one next game follow.
#include "winter_fixture.h"

using namespace winter_test;

namespace {

const char* kNumberSaid = "audio _GameController/Narration oneshot Lines/Numbers/";

engine::Vec3 world(Game& g, const std::string& path) {
    engine::GameObject* o = g.h.engine->findPath(path);
    return o ? o->worldPosition() : engine::Vec3{1e9f, 1e9f, 1e9f};
}

struct Repeat {
    const char* what;
    const char* scene;
    std::vector<std::string> done; // the moves that finish the piece
    const char* piece;
    // "" taps the piece again, "snow" carries it to the empty snow, else the place it is let go on.
    const char* again;
    int times;
    const char* score; // the controller's member
};

const Repeat kRepeats[] = {
    {"the coloured heart tapped three times more",
     "Lollies",
     {"tap \"UI Root/Lollies/Lolly_heart\""},
     "UI Root/Lollies/Lolly_heart",
     "",
     3,
     "LolliesFlavour_Manager.score"},
    {"the coloured heart tapped with the blue brush in use",
     "Lollies",
     {"tap \"UI Root/Lollies/Lolly_heart\"", "wait 1", "tap \"UI Root/Brushes/Brush_blue\""},
     "UI Root/Lollies/Lolly_heart",
     "",
     1,
     "LolliesFlavour_Manager.score"},
    {"the fitted blue piece lifted and put back on its place three times",
     "FixIgloo",
     {"drag \"UI Root/Igloo/Piece_blue\" \"UI Root/Igloo/Place_blue\""},
     "UI Root/Igloo/Piece_blue",
     "UI Root/Igloo/Place_blue",
     3,
     "FixIgloo_Manager.score"},
    {"the fitted blue piece carried off to the snow",
     "FixIgloo",
     {"drag \"UI Root/Igloo/Piece_blue\" \"UI Root/Igloo/Place_blue\""},
     "UI Root/Igloo/Piece_blue",
     "snow",
     1,
     "FixIgloo_Manager.score"},
};

TEST(WinterCountsOnce, ADonePieceRepeatedAddsNothingAndNoDanceComes) {
    for (const Repeat& r : kRepeats) {
        SCOPED_TRACE(r.what);
        Game g(r.scene);
        g.ok("wait 1.1");
        for (const std::string& m : r.done)
            g.ok(m);
        ASSERT_EQ(controller(g, r.score), "1");
        g.ok("wait 1.2"); // its praise is said
        const std::string picture = g.get(r.piece, "Picture.picture");
        const engine::Vec3 at = world(g, r.piece);
        for (int i = 0; i < r.times; ++i) {
            SCOPED_TRACE("repeat " + std::to_string(i + 1));
            std::string move = "tap \"" + std::string(r.piece) + "\"";
            if (std::string(r.again) == "snow") {
                move = "dragat \"" + std::string(r.piece) + "\" 0 470";
            } else if (*r.again) {
                // Off the centre, so the press and the release are far enough apart to be a drag.
                const engine::Vec3 p = world(g, r.again);
                move = "dragat \"" + std::string(r.piece) + "\" " + std::to_string(p.x + 25) + " " +
                       std::to_string(p.y - 20);
            }
            auto out = g.ok(move);
            for (const char* none : {"spawn", "magic-chime", "TryAgain/", "picture "})
                EXPECT_EQ(count(out, none), 0) << none;
            EXPECT_EQ(controller(g, r.score), "1");
            EXPECT_EQ(g.get(r.piece, "Picture.picture"), picture);
            EXPECT_EQ(world(g, r.piece), at);
            auto later = g.ok("wait 1");
            EXPECT_EQ(count(later, kPraise), 0);
        }
        g.ok("wait 3");
        EXPECT_EQ(count(g.log(), kDance), 0) << "one piece done is not the task done";
    }
}

struct Answer {
    const char* scene;
    std::vector<std::string> before; // moves before the answer
};
const Answer kAnswers[] = {
    {"FishBowl", {}},
    {"PolarBear", {"tap \"UI Root/StartButton\"", "wait 1"}},
};

TEST(WinterCountsOnce, ASecondTapOnTheRightNumberSaysNothingAgainAndOneDanceAndNextGameFollow) {
    for (const Answer& a : kAnswers) {
        SCOPED_TRACE(a.scene);
        Game g(a.scene);
        g.ok("wait 0.5");
        for (const std::string& m : a.before)
            g.ok(m);
        const double at = g.now();
        auto right = g.ok("tap \"UI Root/Number_0\"");
        EXPECT_EQ(count(right, kNumberSaid), 1);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(g.get("UI Root/Number_" + std::to_string(i), "Button.isEnabled"), "false") << i;
        g.ok("wait 0.3");
        auto second = g.ok("tap \"UI Root/Number_0\"");
        g.ok("wait 2.5"); // the dance is on
        auto during = g.ok("tap \"UI Root/Number_0\"");
        auto wrong = g.ok("tap \"UI Root/Number_1\"");
        for (auto* out : {&second, &during, &wrong}) {
            EXPECT_EQ(count(*out, kNumberSaid), 0);
            EXPECT_EQ(count(*out, "spawn") + count(*out, "magic-chime") + count(*out, "TryAgain/"), 0);
            EXPECT_EQ(count(*out, "the game is won"), 0) << "the controller is not asked again";
        }
        g.ok("wait 9");
        const auto& log = g.log();
        auto since = [&](const std::string& needle) {
            long n = 0;
            for (const std::string& l : log)
                n += l.find(needle) != std::string::npos && stamp(l) >= at - 1e-9;
            return n;
        };
        EXPECT_EQ(since(kNumberSaid), 1);
        EXPECT_EQ(since("spawn Prefabs/Fireworks"), 1);
        EXPECT_EQ(since(kPraise), 1);
        EXPECT_EQ(since(kDance), 1);
        EXPECT_EQ(since("spawn misc/myParticles"), 1);
        EXPECT_EQ(since("] scene "), 1) << "one next game";
    }
}

} // namespace
