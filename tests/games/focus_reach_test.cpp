// Over every scene, played at random: whatever a finger can touch and get an answer
// from, the focus ring can reach; and each place the ring stops on is one a finger
// touches there, seen, and still in play.
#include "engine/ui/drag_drop_item.h"
#include "engine/ui/focus.h"
#include "engine/ui/widget.h"
#include "games/blocks/blocks_fixture.h"

#include <fstream>
#include <random>
#include <set>

using namespace blocks_test;

namespace {

std::vector<std::string> allScenes() {
    std::ifstream in(std::string(KUBIKO_BUILT_ASSETS) + "/manifest.json");
    const engine::json m = engine::json::parse(in, nullptr, false);
    std::vector<std::string> out;
    if (m.is_object() && m.contains("scenes"))
        for (auto& [name, file] : m["scenes"].items())
            if (name != "Startup") out.push_back(name); // it only leads to the menu
    return out;
}

bool seen(engine::GameObject& o) {
    auto* w = engine::PointerSystem::touchArea(o);
    return w && w->finalColor().a > 0.02f;
}

bool answers(engine::GameObject& o) {
    return engine::PointerSystem::draggable(o) || engine::PointerSystem::takesTaps(o);
}

std::string xy(float x, float y) {
    return std::to_string(x) + " " + std::to_string(y);
}

TEST(EveryScene, TheRingReachesWhatAFingerCanTouchAndNothingElse) {
    const auto scenes = allScenes();
    ASSERT_FALSE(scenes.empty());
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene);
        Game g(scene, 5);
        engine::Engine& e = *g.h.engine;
        std::mt19937 rnd(7);
        const float w = e.camera().canvasWidth() / 2, hgt = e.camera().canvasHeight() / 2;
        std::uniform_real_distribution<float> rx(-w, w), ry(-hgt, hgt);
        for (int round = 0; round < 12 && e.sceneName() == scene; ++round) {
            std::set<engine::GameObject*> reach;
            for (const auto& s : e.focus().stops(e)) {
                engine::GameObject* o = s.object.get();
                reach.insert(o);
                EXPECT_EQ(e.pointer().hitTest(e, s.at), o)
                    << o->path() << ": a finger there touches something else";
                EXPECT_TRUE(o->activeInHierarchy() && seen(*o) && answers(*o))
                    << o->path() << " is not in play";
            }
            for (int k = 0; k < 80; ++k) {
                const engine::Vec2 p{rx(rnd), ry(rnd)};
                engine::GameObject* o = e.pointer().hitTest(e, p);
                if (o && seen(*o) && answers(*o)) {
                    EXPECT_TRUE(reach.count(o))
                        << o->path() << " is touched at " << xy(p.x, p.y) << " but not reached";
                }
            }
            // Random play moves the scene on: a tap, or a piece carried somewhere.
            std::vector<std::string> pieces;
            e.forEachObject([&](engine::GameObject& o) {
                if (o.activeInHierarchy() && engine::PointerSystem::draggable(o)) pieces.push_back(o.path());
            });
            if (round % 2 && !pieces.empty())
                g.ok("dragat \"" + pieces[rnd() % pieces.size()] + "\" " + xy(rx(rnd), ry(rnd)));
            else
                g.ok("tapat " + xy(rx(rnd), ry(rnd)));
            g.ok("wait 0.4");
        }
    }
}

} // namespace
