// A wrong move is seen, not only heard: the piece the child tapped or dropped
// shakes, then stands as it stood, in every game. A seeded child presses and
// drags at random in each game; every try-again line comes with a shake, and
// what shakes is what the child touched.
#include "engine/ui/drag_drop_item.h"
#include "engine/ui/shake.h"
#include "engine/ui/widget.h"
#include "games/any_player.h"
#include "games/shared/game_fixture.h"

using namespace game_test;

namespace {

// The active objects a finger could touch: touch-catching widgets and drag items.
std::vector<std::string> touchable(Game& g) {
    std::vector<std::string> out;
    g.h.engine->forEachObject([&](engine::GameObject& o) {
        if (!o.activeInHierarchy()) return;
        auto* w = o.getComponent<engine::Widget>();
        if ((w && w->catchTouches) || o.getComponent<engine::DragDropItem>()) out.push_back(o.path());
    });
    return out;
}

bool within(const std::string& path, const std::string& touched) {
    return path == touched || path.rfind(touched + "/", 0) == 0 || touched.rfind(path + "/", 0) == 0;
}

TEST(EveryGame, AWrongMoveShakesWhatWasTouched) {
    long mistakesSeen = 0;
    for (const auto& entry : any_player::players()) {
        const std::string& scene = entry.first;
        SCOPED_TRACE(scene);
        Game g(scene, 5);
        engine::Random dice(7);
        long mistakes = 0, shakes = 0;
        for (int i = 0; i < 30 && values(g.h, "scene").at(0) == scene; ++i) {
            const auto targets = touchable(g);
            if (targets.empty()) break;
            const std::string& piece = targets[size_t(dice.range(0, int(targets.size())))];
            const std::string& onto = targets[size_t(dice.range(0, int(targets.size())))];
            const bool draggable = g.h.engine->findPath(piece)->getComponent<engine::DragDropItem>();
            // A piece switched off answers an error: a finger on it does nothing either.
            const auto out = g.h.run(draggable ? drag(piece, onto) : "tap \"" + piece + "\"");
            for (const auto& l : testing_support::grep(out, "] shake ")) {
                ++shakes;
                EXPECT_TRUE(within(l.substr(l.find("] shake ") + 8), piece))
                    << l << " after touching " << piece;
            }
            mistakes += count(out, kMistake);
            g.ok("wait 0.3");
        }
        g.ok("wait 1.5");
        EXPECT_GE(shakes, mistakes) << "a try-again line without a shake";
        mistakesSeen += mistakes;
        // Every shaken thing stands as it stood.
        g.h.engine->forEachObject([&](engine::GameObject& o) {
            if (auto* s = o.getComponent<engine::Shake>()) {
                EXPECT_FALSE(s->shaking()) << o.path();
            }
        });
    }
    EXPECT_GT(mistakesSeen, 20) << "the random child made too few mistakes to show anything";
}

} // namespace
