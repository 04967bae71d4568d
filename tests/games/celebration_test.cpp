// The celebration stays out of the game's way. The dancers take the places of
// the characters, so at the win in every game they cover nothing a finger could
// still touch; and no scene throws a burst of particles before the child has
// done anything. The characters and the speaker button stand in one place, at
// one size, in every game scene, clear of every piece, so the dancers' places
// are the same.
#include "engine/ui/animator.h"
#include "engine/ui/drag_drop_item.h"
#include "engine/ui/widget.h"
#include "games/any_player.h"
#include "games/blocks/blocks_fixture.h"

#include <filesystem>

using namespace blocks_test;

namespace {

struct Box {
    float left, bottom, right, top;
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

Box boxOf(const engine::GameObject& o, const engine::Widget& w, float rise = 0) {
    const engine::Vec3 c = o.worldPosition();
    const engine::Vec2 s = w.worldSize();
    return {c.x - s.x / 2, c.y - s.y / 2, c.x + s.x / 2, c.y + s.y / 2 + rise};
}

bool isDancer(const engine::GameObject& o) {
    for (const engine::GameObject* p = &o; p; p = p->parent())
        if (p->name() == "Virur_dance" || p->name() == "Zozez_dance") return true;
    return false;
}

TEST(EveryGame, TheDancersCoverNoPieceAtTheWin) {
    int danced = 0;
    for (const auto& entry : any_player::players()) {
        const std::string& scene = entry.first;
        SCOPED_TRACE(scene);
        Game g(scene, 3);
        ASSERT_TRUE(any_player::playToTheWin(g.h, scene, 3));
        // The dance comes at once or up to a second after the winning move.
        for (int i = 0; i < 20 && lastOf(g.log(), kDance).empty(); ++i)
            g.ok("wait 0.05");
        if (lastOf(g.log(), kDance).empty()) continue; // a game that completes without a dance
        g.ok("frames 1");
        ++danced;
        std::vector<std::pair<std::string, Box>> dancers, pieces;
        g.h.engine->forEachObject([&](engine::GameObject& o) {
            if (!o.activeInHierarchy()) return;
            auto* w = o.getComponent<engine::Widget>();
            if (isDancer(o)) {
                auto* a = o.getComponent<engine::Animator>();
                if (w) dancers.emplace_back(o.path(), boxOf(o, *w, a ? a->bobHeight : 0));
            } else if (w && (w->catchTouches || o.getComponent<engine::DragDropItem>())) {
                pieces.emplace_back(o.path(), boxOf(o, *w));
            }
        });
        EXPECT_EQ(dancers.size(), 2u);
        for (const auto& [dancer, d] : dancers)
            for (const auto& [piece, p] : pieces)
                EXPECT_FALSE(d.overlaps(p)) << dancer << " covers " << piece;
    }
    EXPECT_GT(danced, 0) << "no game danced: the test saw nothing";
}

TEST(EveryScene, NoBurstBeforeTheFirstMove) {
    namespace fs = std::filesystem;
    for (const auto& file : fs::directory_iterator(fs::path(KUBIKO_BUILT_ASSETS) / "scenes")) {
        const std::string scene = file.path().stem().string();
        // The end of the play cycle is itself the celebration of the last game won.
        if (file.path().extension() != ".json" || scene == "build" || scene == "GameEnd") continue;
        SCOPED_TRACE(scene);
        Game g(scene, 1);
        g.ok("wait 2");
        EXPECT_EQ(count(g.log(), "] burst "), 0)
            << testing::PrintToString(testing_support::grep(g.log(), "] burst "));
    }
}

// Where the characters and the speaker stand in one game scene.
struct Furniture {
    engine::Vec3 virur, zozez, speaker;
    engine::Vec2 virurSize, zozezSize;
};

TEST(EveryGameScene, TheCharactersAndTheSpeakerStandInOnePlace) {
    std::map<std::string, Furniture> seen;
    for (const auto& entry : any_player::players()) {
        const std::string& scene = entry.first;
        SCOPED_TRACE(scene);
        Game g(scene, 1);
        auto* root = g.h.engine->find("UI Root");
        ASSERT_NE(root, nullptr);
        Furniture f{};
        int found = 0;
        for (engine::GameObject* o : g.h.engine->findAllWithTag("Player")) {
            auto* w = o->getComponent<engine::Widget>();
            ASSERT_NE(w, nullptr) << o->path();
            if (o->name() == "Virur") f.virur = o->worldPosition(), f.virurSize = w->worldSize(), found |= 1;
            if (o->name() == "Zozez") f.zozez = o->worldPosition(), f.zozezSize = w->worldSize(), found |= 2;
        }
        EXPECT_EQ(found, 3) << "both characters are in every game";
        // Where they stand, nothing to touch lies.
        g.h.engine->forEachObject([&](engine::GameObject& o) {
            auto* w = o.getComponent<engine::Widget>();
            if (!o.activeInHierarchy() || !w || !(w->catchTouches || o.getComponent<engine::DragDropItem>()))
                return;
            for (engine::GameObject* p : g.h.engine->findAllWithTag("Player")) {
                bool own = false;
                for (const engine::GameObject* a = &o; a && !own; a = a->parent())
                    own = a == p;
                if (own) continue;
                EXPECT_FALSE(boxOf(*p, *p->getComponent<engine::Widget>()).overlaps(boxOf(o, *w)))
                    << p->path() << " stands on " << o.path();
            }
        });
        engine::GameObject* speaker = g.h.engine->findPath("UI Root/Speaker");
        ASSERT_NE(speaker, nullptr) << "every game has its speaker button";
        f.speaker = speaker->worldPosition();
        seen[scene] = f;
    }
    const Furniture& first = seen.begin()->second;
    for (const auto& [scene, f] : seen) {
        SCOPED_TRACE(scene);
        EXPECT_EQ(f.speaker.x, first.speaker.x);
        EXPECT_EQ(f.speaker.y, first.speaker.y);
        EXPECT_EQ(f.zozezSize.x, first.zozezSize.x);
        EXPECT_EQ(f.zozezSize.y, first.zozezSize.y);
        // The tray of blocks fills the bottom of the screen: they stand beside the grid.
        const bool besideTheGrid = scene == "GridCopy";
        // Virur is the one being fed there, at the middle.
        const bool fed = scene == "FeedVirur";
        if (!besideTheGrid) {
            EXPECT_EQ(f.zozez.y, first.zozez.y) << "one standing line";
            if (!fed) {
                EXPECT_EQ(f.virur.y, first.virur.y) << "one standing line";
            }
        }
        if (fed) continue;
        EXPECT_EQ(f.virurSize.x, first.virurSize.x);
        EXPECT_EQ(f.virurSize.y, first.virurSize.y);
    }
}

} // namespace
