#pragma once
// The one list of games (assets/games.json), as the tests read it: each game's
// world, scene, controller, menu tile, family and scripted player.
#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace games_list {

struct Game {
    std::string world, scene, controller, tile, family, player;
};

inline const std::vector<Game>& all() {
    static const std::vector<Game> rows = [] {
        const std::string path = std::string(KUBIKO_SOURCE_ASSETS) + "/games.json";
        std::ifstream in(path);
        if (!in) throw std::runtime_error("cannot read " + path);
        const nlohmann::json list = nlohmann::json::parse(in);
        std::vector<Game> out;
        for (const auto& r : list.at("games"))
            out.push_back({r.at("world"), r.at("scene"), r.at("controller"), r.value("tile", ""),
                           r.at("family"), r.at("player")});
        return out;
    }();
    return rows;
}

inline std::vector<Game> ofWorld(const std::string& world) {
    std::vector<Game> out;
    for (const Game& g : all())
        if (g.world == world) out.push_back(g);
    return out;
}

} // namespace games_list
