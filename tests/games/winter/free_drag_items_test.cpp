// The two loose winter drag items, on a small board of their own (ice slots of
// two colours, a plain drop place, the pieces). An ice-slot piece lets go in
// any slot, whatever its id, silently; anywhere else it draws one try-again;
// it never goes back to where it started, stays draggable, and logs each
// branch of its release. A swelling piece grows by 1.3 on each axis when it is
// picked up and, let go anywhere, stays there at twice its size for good.
#include "support.h"

using testing_support::Harness;

namespace {

struct FreeDragBoard : ::testing::Test {
    Harness h{{}, std::string(KUBIKO_FIXTURES) + "/free_drag_items"};
    void SetUp() override {
        h.failOnUndeclaredErrors();
        h.start();
        h.ok("frames 2");
    }
    // The log lines of a command's answer, without their time stamps.
    std::vector<std::string> logs(const std::vector<std::string>& out) {
        std::vector<std::string> seen;
        for (auto& l : out)
            if (auto at = l.find("] log "); at != std::string::npos) seen.push_back(l.substr(at + 6));
        return seen;
    }
    long tryAgains(const std::vector<std::string>& out) {
        return long(testing_support::grep(out, "play Lines/TryAgain/").size());
    }
    engine::Vec3 scale(const std::string& path) { return h.engine->findPath(path)->localScale; }
};

TEST_F(FreeDragBoard, TheIceSlotPieceStaysWhereverItIsLetGoAndOnlyOffASlotDrawsATryAgain) {
    using L = std::vector<std::string>;
    struct Case {
        const char* what;
        const char* drop;
        L logged;
        long tryAgain;
        const char* endsAt;
    };
    const Case cases[] = {
        {"in the slot of its id", "dragat \"UI Root/Cube\" -380 240",
         L{"released", "Surface hit", "Surface code working"}, 0, "[-380, 240, 0]"},
        {"in a slot of another id", "dragat \"UI Root/Cube\" 20 260",
         L{"released", "Surface hit", "Surface code working"}, 0, "[20, 260, 0]"},
        {"on a place that is no ice slot", "dragat \"UI Root/Cube\" 410 250",
         L{"released", "Surface hit", "made a mistake"}, 1, "[410, 250, 0]"},
        {"on nothing", "dragat \"UI Root/Cube\" 0 0", L{"released", "made a mistake", "rest position"}, 1,
         "[0, 0, 0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto out = h.ok(c.drop);
        EXPECT_EQ(logs(out), c.logged);
        EXPECT_EQ(tryAgains(out), c.tryAgain);
        EXPECT_EQ(h.value("get \"UI Root/Cube\" position"), c.endsAt) << "never sent back";
        EXPECT_EQ(h.value("get \"UI Root/Cube\" Widget.catchTouches"), "true") << "can be picked up again";
        h.ok("wait 1.5"); // the try-again has been said
    }
}

TEST_F(FreeDragBoard, TheSwellingPieceGrowsWhileCarriedAndStaysWhereItLandsAtTwiceItsSize) {
    struct Case {
        const char* piece;
        float startX;
        engine::Vec3 carried; // 1.3 times its own scale
    };
    const Case cases[] = {{"UI Root/Sticker", 0, {1.3f, 1.3f, 1.3f}},
                          {"UI Root/SmallSticker", 400, {0.65f, 0.65f, 1.3f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        h.ok("press " + std::to_string(c.startX) + " -250");
        h.ok("move " + std::to_string(c.startX) + " -100");
        const engine::Vec3 s = scale(c.piece);
        EXPECT_FLOAT_EQ(s.x, c.carried.x);
        EXPECT_FLOAT_EQ(s.y, c.carried.y);
        EXPECT_FLOAT_EQ(s.z, c.carried.z);
        // Let go on a slot: a drop place means nothing to it.
        h.ok("move -400 250");
        auto out = h.ok("release");
        EXPECT_EQ(scale(c.piece), (engine::Vec3{2, 2, 2}));
        EXPECT_EQ(h.value("get \"" + std::string(c.piece) + "\" position"), "[-400, 250, 0]");
        EXPECT_EQ(tryAgains(out), 0);
        EXPECT_EQ(h.value("get \"" + std::string(c.piece) + "\" Widget.catchTouches"), "false");
        // It takes no more touches: a second drag leaves it as it is.
        h.ok("dragat \"" + std::string(c.piece) + "\" 300 0");
        EXPECT_EQ(h.value("get \"" + std::string(c.piece) + "\" position"), "[-400, 250, 0]");
        EXPECT_EQ(scale(c.piece), (engine::Vec3{2, 2, 2}));
    }
}

} // namespace
