// Every game is celebrated once and then rests. The scripted child wins each game
// twice over the same seed: once it then keeps still, once it presses and drags
// everything on the screen until the dance is under way. The feedback both runs
// give (praise, try-again, fireworks, chime, dance, completion, the
// next scene) must be the same, line for line and to the frame.
#include "engine/ui/drag_drop_item.h"
#include "engine/ui/widget.h"
#include "games/any_player.h"
#include "games/shared/game_fixture.h"

#include <sstream>

using namespace game_test;

namespace {

const char* const kFeedback[] = {
    kPraise, kMistake, kChime, kDance, "spawn Prefabs/Fireworks", "spawn misc/myParticles", "] scene "};

// The feedback lines of `log` from index `from` on; the next scene's name is left
// out, as it is drawn at random.
std::vector<std::string> feedbackFrom(const std::vector<std::string>& log, size_t from) {
    std::vector<std::string> out;
    for (size_t i = from; i < log.size(); ++i)
        for (const char* f : kFeedback)
            if (log[i].find(f) != std::string::npos) {
                const auto scene = log[i].find("] scene ");
                out.push_back(scene == std::string::npos ? log[i] : log[i].substr(0, scene + 7));
                break;
            }
    return out;
}

std::string at(const engine::Vec3& p) {
    std::ostringstream s;
    s << p.x << " " << p.y;
    return s.str();
}

// What a finger could touch now: the middle of every active widget that catches
// touches, and every drag item with its place.
struct Touchable {
    std::vector<engine::Vec3> spots;
    std::vector<std::string> pieces;
};
Touchable touchable(Game& g) {
    Touchable t;
    g.h.engine->forEachObject([&](engine::GameObject& o) {
        if (!o.activeInHierarchy()) return;
        if (auto* w = o.getComponent<engine::Widget>(); w && w->catchTouches)
            t.spots.push_back(o.worldPosition());
        if (o.getComponent<engine::DragDropItem>()) t.pieces.push_back(o.path());
    });
    return t;
}

// Taps everything, then drags every piece onto every spot, until `until` (simulated seconds).
void pressEverything(Game& g, double until) {
    const Touchable t = touchable(g);
    for (const auto& s : t.spots) {
        if (g.now() >= until) return;
        g.ok("tapat " + at(s));
    }
    for (const auto& piece : t.pieces)
        for (const auto& s : t.spots) {
            if (g.now() >= until) return;
            if (!g.h.engine->findPath(piece)) break;
            g.ok("dragat \"" + piece + "\" " + at(s));
        }
}

// Sim seconds after the winning move: pressing stops before the dance's completion
// (2.8 s after a dance that may itself wait 2 s); both runs then wait to the same end.
constexpr double kPressFor = 2.5;
constexpr double kWaitTo = 11;

TEST(EveryGame, IsCelebratedOnceThenRestsWhateverIsPressed) {
    for (const auto& [scene, play] : any_player::players()) {
        SCOPED_TRACE(scene);
        std::vector<std::string> still, pressed;
        double wonStill = 0, wonPressed = 0;
        for (bool press : {false, true}) {
            Game g(scene, 3);
            const size_t from = g.log().size();
            ASSERT_TRUE(any_player::playToTheWin(g.h, scene, 3));
            const double won = g.now();
            if (press) pressEverything(g, won + kPressFor);
            g.ok("wait " + std::to_string(won + kWaitTo - g.now()));
            (press ? pressed : still) = feedbackFrom(g.log(), from);
            (press ? wonPressed : wonStill) = won;
            EXPECT_EQ(g.get("_App", "MyLumenSingleton.winRequested"), "false") << "a new scene has come";
        }
        ASSERT_EQ(wonStill, wonPressed) << "the same seed plays the same game";
        EXPECT_EQ(pressed, still);
        EXPECT_EQ(count(still, kDance) + count(still, "spawn misc/myParticles"), count(still, kDance) ? 2 : 1)
            << "one dance and its completion, or one completion";
        EXPECT_EQ(count(still, "] scene"), 1) << "one next game";
    }
}

} // namespace
