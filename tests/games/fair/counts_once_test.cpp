// A piece of a fair game counts once: the one right move made again as often as
// the whole task needs (a painted balloon tapped, a placed piece dragged back
// onto its place) leaves the score at one, and no dance comes.
#include "fair_fixture.h"

using namespace fair_test;

namespace {

struct Repeat {
    const char* scene;
    std::string move;
    const char* score; // PATH TYPE.FIELD
    int task;          // right moves that win the game
};

const Repeat kRepeats[] = {
    {"Balloons", "tap \"UI Root/Balloon_red\"", "_GameController Balloon_Manager.score", 5},
    {"FixClock", drag("UI Root/Number_1", "UI Root/Place_1"), "_GameController FixClock_Manager.score", 12},
    {"ShapeToBoard", drag("UI Root/Board/Shape_moon", "UI Root/Board/Outline_moon"),
     "_GameController ShapeToBoard_Manager.score", 7},
    {"Stuntman", drag("UI Root/Helmet", "UI Root/Place_Head"), "_GameController Stuntman_Manager.score", 4},
    {"MakeClown", drag("UI Root/Part_Circle", "UI Root/Place_Circle"),
     "_GameController MakeClown_Manager.score", 8},
};

TEST(CountsOnce, TheSameRightMoveAgainIsNoNewPointAndNoWin) {
    for (const Repeat& r : kRepeats) {
        SCOPED_TRACE(r.scene);
        Game g(r.scene);
        const std::string score = r.score;
        const size_t space = score.find(' ');
        for (int i = 0; i < r.task; ++i) {
            g.ok(r.move);
            g.ok("frames 5");
        }
        EXPECT_EQ(g.get(score.substr(0, space), score.substr(space + 1)), "1");
        g.ok("wait 7");
        EXPECT_EQ(count(g.log(), kDance), 0);
        EXPECT_EQ(count(g.log(), kChime) + count(g.log(), "oneshot SoundFx/Whistle"), 1);
    }
}

} // namespace
