// Per-frame cost of the engine on the headless runtime.
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/types.h"
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "game_types.h"

#include <benchmark/benchmark.h>

namespace {

// Changes its object's rotation on every update, so each frame has a real transform change to deal
// with and not just an empty call.
class Spinner : public engine::Component {
  public:
    static void describe(engine::Describe<Spinner>&) {}
    void Update() override { gameObject().localRotation.z += 1; }
};

// The registry is declared first so that it outlives the engine built on it; members are destroyed
// in reverse order.
struct World {
    engine::Registry registry;
    std::unique_ptr<engine::Engine> engine;
    World() {
        engine::registerEngineTypes(registry);
        registerGameTypes(registry);
        registry.add<Spinner>("Spinner");
        // After the last add and before the engine is built: a new component type has to be
        // registered above this line.
        registry.finalize();
        engine = std::make_unique<engine::Engine>(registry, engine::EngineOptions{});
    }
};

// 1,000 objects in ten trees of a hundred, each with one updating component.
void BM_Frame_1000Objects(benchmark::State& state) {
    World w;
    auto& e = *w.engine;
    for (int r = 0; r < 10; ++r) {
        auto* root = e.createObject("Root");
        e.addComponent<Spinner>(root);
        for (int i = 0; i < 99; ++i)
            e.addComponent<Spinner>(e.createObject("Child", root));
    }
    // One step outside the timed loop keeps first-frame work out of the figures.
    e.step();
    for (auto _ : state)
        e.step();
    state.counters["objects"] = double(e.objectCount());
}
BENCHMARK(BM_Frame_1000Objects);

// A busy screen: 200 widgets, 20 running tweens, 5 audio players playing.
void BM_Frame_200Widgets20Tweens5Players(benchmark::State& state) {
    World w;
    auto& e = *w.engine;
    // Long enough that the five players do not reach the end of their clip while being measured.
    e.assets().setClipLength("Lines/x", 1e6);
    auto* ui = e.createObject("UI Root");
    for (int i = 0; i < 200; ++i) {
        auto* o = e.createObject("W", ui);
        auto* p = e.addComponent<engine::Picture>(o);
        p->catchTouches = i % 2 == 0;
        // A grid of 20 columns and 10 rows, using integer division: widget 45 is in column 5, row
        // 2, at x = 450 - 900 = -450 and y = 200 - 500 = -300.
        o->localPosition = {float(i % 20) * 90 - 900, float(i / 20) * 100 - 500, 0};
        if (i < 20) {
            auto* t = e.addComponent<engine::TweenScale>(o);
            t->from = {1, 1, 1};
            t->to = {1.2f, 1.2f, 1};
            t->style = "pingpong";
        }
    }
    for (int i = 0; i < 5; ++i) {
        auto* a = e.addComponent<engine::AudioSource>(e.createObject("Player", ui));
        a->clip = "Lines/x";
        a->Play();
    }
    e.input().setTouch(true, {960, 540}); // a finger held down: hit tests every frame
    e.step();
    for (auto _ : state)
        e.step();
}
BENCHMARK(BM_Frame_200Widgets20Tweens5Players);

// The focus ring on a screen of 100 buttons among 100 pictures: the stops are looked for again
// every frame, so the ring follows what moves and leaves what goes.
void BM_Frame_FocusRingOver100Buttons(benchmark::State& state) {
    World w;
    auto& e = *w.engine;
    auto* ui = e.createObject("UI Root");
    for (int i = 0; i < 200; ++i) {
        auto* o = e.createObject("W", ui);
        auto* p = e.addComponent<engine::Picture>(o);
        p->size = {80, 80};
        o->localPosition = {float(i % 20) * 90 - 900, float(i / 20) * 100 - 500, 0};
        if (i % 2 == 0) {
            p->catchTouches = true;
            e.addComponent<engine::Button>(o);
        }
    }
    e.input().pressKey(engine::key::Tab, false);
    e.step();
    for (auto _ : state)
        e.step();
}
BENCHMARK(BM_Frame_FocusRingOver100Buttons);

} // namespace
