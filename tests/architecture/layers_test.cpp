// The layers, as the includes draw them: each folder includes only what lies
// below it, so the engine can be read, built and tested without the game, and
// the outside services without the game's rules.
//
// Tested: every #include "..." of src/ and app/, resolved to the file it names.
// End state: no include runs upward or sideways between worlds; SDL only in the
// SDL back end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = KUBIKO_SOURCE_DIR;

// The layer of a file under the source tree: "engine", "engine/backend/sdl",
// "platform", "core", "games/blocks", "games/shared", "app", ...
std::string layerOf(const fs::path& file) {
    const std::string rel = fs::relative(file, kSource).generic_string();
    auto starts = [&](const char* p) { return rel.rfind(p, 0) == 0; };
    if (starts("src/engine/backend/sdl/")) return "engine/backend/sdl";
    if (starts("src/games/")) {
        const std::string rest = rel.substr(10);
        return "games/" + rest.substr(0, rest.find('/'));
    }
    if (starts("src/")) {
        const std::string rest = rel.substr(4);
        const auto slash = rest.find('/');
        return slash == std::string::npos ? "src" : rest.substr(0, slash);
    }
    return rel.substr(0, rel.find('/'));
}

// The layers from the bottom up. Of the game's shared parts the adverts lie lowest,
// the app controller (core) above them, and the parental gate and the drag mechanics
// side by side on top of it.
int levelOf(const std::string& layer) {
    if (layer == "engine") return 0;
    if (layer == "engine/backend/sdl" || layer == "platform") return 1;
    if (layer == "ads") return 2;
    if (layer == "core") return 3;
    if (layer == "gate" || layer == "mechanics") return 4;
    if (layer == "games/shared") return 5;
    if (layer.rfind("games/", 0) == 0) return 6;
    if (layer == "app") return 8;
    return 7; // src/game_types.cpp, the list of every type
}

// What a layer may include: itself and what lies below it, never a layer beside it.
bool allowed(const std::string& from, const std::string& to) {
    if (from == to) return true;
    const int a = levelOf(from), b = levelOf(to);
    if (a == 1) return b == 0; // the SDL back end and the outside services stand apart
    return b < a;
}

struct Include {
    fs::path from;
    std::string text;
    fs::path to; // empty for a system header
};

std::vector<Include> includesUnder(const fs::path& dir) {
    std::vector<Include> out;
    for (auto& e : fs::recursive_directory_iterator(dir)) {
        const auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(e.path());
        for (std::string l; std::getline(in, l);) {
            // #include "x.h" or <x>, nothing else on the line that matters
            const auto hash = l.find_first_not_of(" \t");
            if (hash == std::string::npos || l[hash] != '#') continue;
            const auto word = l.find_first_not_of(" \t", hash + 1);
            if (word == std::string::npos || l.compare(word, 7, "include") != 0) continue;
            const auto open = l.find_first_of("\"<", word + 7);
            if (open == std::string::npos) continue;
            const auto close = l.find_first_of("\">", open + 1);
            if (close == std::string::npos) continue;
            Include inc{e.path(), l.substr(open + 1, close - open - 1), {}};
            if (l[open] == '"') {
                for (const fs::path& base : {e.path().parent_path(), kSource / "src"})
                    if (fs::exists(base / inc.text)) {
                        inc.to = fs::weakly_canonical(base / inc.text);
                        break;
                    }
            }
            out.push_back(inc);
        }
    }
    return out;
}

TEST(Layers, NoIncludeRunsUpwardOrBetweenWorlds) {
    std::vector<std::string> faults;
    for (const char* top : {"src", "app"})
        for (const Include& inc : includesUnder(kSource / top)) {
            const std::string from = layerOf(inc.from);
            const std::string where = fs::relative(inc.from, kSource).generic_string() + ": " + inc.text;
            if (inc.to.empty()) {
                // SDL belongs to the SDL back end and main().
                if (inc.text.rfind("SDL", 0) == 0 && from != "engine/backend/sdl" && from != "app")
                    faults.push_back(where + " (SDL outside the SDL back end)");
                continue;
            }
            const std::string to = layerOf(inc.to);
            if (!allowed(from, to)) faults.push_back(where + " (" + from + " includes " + to + ")");
        }
    for (auto& f : faults)
        ADD_FAILURE() << f;
}

// The rule itself can fail: an engine file that reached into the game would be caught.
TEST(Layers, TheRuleCatchesAnUpwardInclude) {
    EXPECT_FALSE(allowed("engine", "core"));
    EXPECT_FALSE(allowed("platform", "games/blocks"));
    EXPECT_FALSE(allowed("games/blocks", "games/clinic"));
    EXPECT_FALSE(allowed("platform", "engine/backend/sdl"));
    EXPECT_TRUE(allowed("games/clinic", "games/shared"));
    EXPECT_TRUE(allowed("gate", "core"));
    EXPECT_TRUE(allowed("core", "ads"));
    EXPECT_FALSE(allowed("core", "gate"));
    EXPECT_FALSE(allowed("ads", "core"));
    EXPECT_FALSE(allowed("gate", "mechanics"));
    EXPECT_EQ(layerOf(kSource / "src/engine/ui/widget.h"), "engine");
    EXPECT_EQ(layerOf(kSource / "src/games/blocks/Torches.h"), "games/blocks");
}

} // namespace
