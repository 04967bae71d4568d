// The theme menus' look: the pages share the tiles out evenly (no page of one
// tile after full ones), and the page arrows stand at least a fingertip clear of
// every tile and of the edge of the 4:3 middle, which every window shape shows
// whole.
#include "engine/ui/animator.h"
#include "engine/ui/widget.h"
#include "games/blocks/blocks_fixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace blocks_test;

namespace {

constexpr float kFingertip = 90;
constexpr float kHalfWidth = 720, kHalfHeight = 540; // the 4:3 middle, on screen at every shape

struct Box {
    float left, bottom, right, top;
};

// Where the object reaches at its widest, a pulse at its full swell.
Box boxOf(const engine::GameObject& o) {
    const engine::Vec3 c = o.worldPosition();
    const engine::Vec2 size = o.getComponent<engine::Widget>()->size;
    const auto* a = o.getComponent<engine::Animator>();
    const float swell = 1 + (a ? std::fabs(a->pulse) : 0);
    const engine::Vec3 scale = o.parent() ? o.parent()->worldScale() : engine::Vec3{1, 1, 1};
    const float hw = size.x * std::fabs(scale.x) * swell / 2, hh = size.y * std::fabs(scale.y) * swell / 2;
    return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

// How far apart two boxes are: 0 when they touch or overlap.
float gap(const Box& a, const Box& b) {
    const float dx = std::max({0.f, a.left - b.right, b.left - a.right});
    const float dy = std::max({0.f, a.bottom - b.top, b.bottom - a.top});
    return std::max(dx, dy);
}

std::vector<std::string> themeMenus() {
    std::vector<std::string> out;
    for (const auto& f :
         std::filesystem::directory_iterator(std::filesystem::path(KUBIKO_BUILT_ASSETS) / "scenes"))
        if (f.path().extension() == ".json" && f.path().stem().string().rfind("Menu_", 0) == 0)
            out.push_back(f.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST(ThemeMenus, PagesEvenAndArrowsAFingertipFromTilesAndEdge) {
    const auto menus = themeMenus();
    ASSERT_FALSE(menus.empty());
    for (const std::string& menu : menus) {
        SCOPED_TRACE(menu);
        Game g(menu);
        g.ok("frames 1");
        std::vector<int> perPage;
        for (int page = 0; page < 20; ++page) {
            SCOPED_TRACE("page " + std::to_string(page + 1));
            std::vector<std::pair<std::string, Box>> tiles, arrows;
            engine::GameObject* list = g.h.engine->findPath("UI Root/Games");
            ASSERT_NE(list, nullptr);
            for (auto& t : list->children())
                if (t->activeInHierarchy()) tiles.emplace_back(t->name(), boxOf(*t));
            perPage.push_back(int(tiles.size()));
            for (const char* name : {"UI Root/PreviousPage", "UI Root/NextPage"})
                if (engine::GameObject* a = g.h.engine->findPath(name); a && a->activeInHierarchy())
                    arrows.emplace_back(name, boxOf(*a));
            for (const auto& [arrow, a] : arrows) {
                EXPECT_LE(a.right, kHalfWidth - kFingertip) << arrow;
                EXPECT_GE(a.left, -kHalfWidth + kFingertip) << arrow;
                EXPECT_LE(a.top, kHalfHeight - kFingertip) << arrow;
                EXPECT_GE(a.bottom, -kHalfHeight + kFingertip) << arrow;
                for (const auto& [tile, t] : tiles)
                    EXPECT_GE(gap(a, t), kFingertip) << arrow << " beside " << tile;
            }
            engine::GameObject* next = g.h.engine->findPath("UI Root/NextPage");
            if (!next || !next->activeInHierarchy()) break;
            g.ok("tap UI Root/NextPage");
            g.ok("frames 1");
        }
        ASSERT_FALSE(perPage.empty());
        const auto [fewest, most] = std::minmax_element(perPage.begin(), perPage.end());
        EXPECT_LE(*most - *fewest, 1) << "tiles a page: " << testing::PrintToString(perPage);
        EXPECT_GT(*fewest, 0);
    }
}
