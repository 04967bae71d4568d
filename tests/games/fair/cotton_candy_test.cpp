// The cotton candy stall: a top dropped on the stick of its colour is gone and
// shows on the stick, with fireworks and the chime at once and a "yummy" word
// 0.8 s later instead of praise; the eighth brings the dance 1.8 s after its
// drop (its yummy word still comes); a wrong drop is the try-again line and the
// top goes back to where it stood.
#include "fair_fixture.h"

using namespace fair_test;

namespace {

const char* kYummy = "audio _GameController/Narration oneshot Lines/Misc/";
const char* kColours[] = {"pink", "blue", "yellow", "green", "violet", "orange", "red", "lightBlue"};

std::string top(const std::string& c) {
    return "UI Root/Candy_" + c;
}
std::string stick(const std::string& c) {
    return "UI Root/Stick_" + c;
}

TEST(CottonCandy, EachTopOnItsStickIsAYummyWordAndTheEighthDances) {
    Game g("CottonCandy", 3);
    for (int i = 0; i < 8; ++i) {
        const std::string c = kColours[(i * 3) % 8];
        SCOPED_TRACE(c);
        EXPECT_EQ(g.get(stick(c) + "/Filled", "Picture.alpha"), "0") << "the stick waits for its top";
        auto out = g.ok(drag(top(c), stick(c)));
        EXPECT_EQ(count(out, "spawn Prefabs/Fireworks"), 1);
        EXPECT_EQ(count(out, kChime), 1);
        EXPECT_EQ(count(out, kMistake), 0);
        EXPECT_EQ(count(out, "destroy " + top(c)), 1) << "the top is taken off the tray";
        EXPECT_EQ(g.h.engine->findPath(top(c)), nullptr);
        EXPECT_EQ(g.get("_GameController", "CottonCandy_Manager.score"), std::to_string(i + 1));
        const double at = stamp(lastOf(out, kChime));
        auto later = g.ok("wait 2");
        EXPECT_EQ(g.get(stick(c) + "/Filled", "Picture.alpha"), "1") << "and now shows it";
        EXPECT_EQ(count(later, kPraise), 0) << "the yummy word is the praise";
        EXPECT_EQ(count(later, kYummy), 1);
        EXPECT_TRUE(near(stamp(firstAfter(later, kYummy)), at + 0.8)) << testing::PrintToString(later);
        if (i < 7) {
            EXPECT_EQ(count(later, kDance), 0);
        } else {
            EXPECT_TRUE(near(stamp(firstAfter(later, kDance)), at + 1.8)) << testing::PrintToString(later);
        }
    }
}

TEST(CottonCandy, AWrongDropIsTheTryAgainLineAndTheTopGoesBack) {
    Game g("CottonCandy");
    const std::string shown = g.get(top("red"), "position");
    auto out = g.ok(drag(top("red"), stick("pink")));
    EXPECT_EQ(count(out, kMistake), 1);
    EXPECT_EQ(count(out, kChime), 0);
    EXPECT_EQ(g.get(top("red"), "position"), shown);
    g.ok("wait 1.5");
    out = g.ok("dragat \"" + top("red") + "\" 0 -20"); // between the sticks
    EXPECT_EQ(count(out, kMistake), 1);
    EXPECT_EQ(g.get(top("red"), "position"), shown);
    auto later = g.ok("wait 2");
    EXPECT_EQ(count(later, kYummy), 0);
    EXPECT_EQ(g.get("_GameController", "CottonCandy_Manager.score"), "0");
    // and it still goes on its own stick afterwards
    out = g.ok(drag(top("red"), stick("red")));
    EXPECT_EQ(count(out, kChime), 1);
}

// Each draw is one of the three words, "delicous" spelled as its clip is.
TEST(CottonCandy, TheYummyWordIsOneOfThree) {
    Game g("CottonCandy", 5);
    std::set<std::string> said;
    for (int i = 0; i < 40; ++i) {
        auto out = g.ok("call _GameController CottonCandy_Manager.YummyAudio");
        ASSERT_EQ(count(out, kYummy), 1);
        said.insert(lastOf(out, kYummy).substr(lastOf(out, kYummy).find("Lines/Misc/")));
    }
    EXPECT_EQ(said,
              (std::set<std::string>{"Lines/Misc/delicous", "Lines/Misc/yummy", "Lines/Misc/yummyTummy"}));
}

} // namespace
