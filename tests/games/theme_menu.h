#pragma once
// Reaching a game from its theme menu as a child does: the arrows turn the pages
// until the game's tile shows, then the tile is tapped.
#include <string>

namespace theme_menu {

template <class Game> void tapTile(Game& g, const std::string& tile) {
    const std::string path = "UI Root/Games/" + tile;
    g.ok("frames 1"); // the menu lays out its first page as it starts
    auto shown = [&] {
        const auto* o = g.h.engine->findPath(path);
        return o && o->activeInHierarchy();
    };
    for (int page = 0; page < 10 && !shown(); ++page) {
        g.ok("tap UI Root/NextPage");
        g.ok("frames 1");
    }
    g.ok("tap " + path);
}

} // namespace theme_menu
