// kubiko: the game. With --headless it runs on simulated time with no window and
// no sound card, and speaks the automation protocol on standard input/output.
#include "engine/backend/backend.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "game_types.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

struct Args {
    bool headless = false;
    engine::EngineOptions engine;
    std::string error;
};

std::string defaultAssetRoot(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    // build/PRESET/app/kubiko -> build/PRESET/assets
    return (exe.parent_path().parent_path() / "assets").string();
}

Args parse(int argc, char** argv) {
    Args a;
    a.engine.assetRoot = defaultAssetRoot(argv[0]);
    a.engine.prefsFile = engine::Prefs::defaultFile();
    for (int i = 1; i < argc; ++i) {
        const std::string f = argv[i];
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= argc) {
                a.error = f + " needs " + what;
                return "";
            }
            return argv[++i];
        };
        if (f == "--headless") {
            a.headless = true;
        } else if (f == "--seed") {
            const std::string v = value("a number");
            char* end = nullptr;
            a.engine.seed = std::strtoull(v.c_str(), &end, 10);
            if (v.empty() || *end) a.error = "--seed needs a whole number";
        } else if (f == "--prefs") {
            a.engine.prefsFile = value("a file");
        } else if (f == "--config") {
            a.engine.configFile = value("a file");
        } else if (f == "--assets") {
            a.engine.assetRoot = value("a folder");
        } else if (f == "--help" || f == "-h") {
            a.error = "help";
        } else {
            a.error = "unknown option " + f;
        }
        if (!a.error.empty()) break;
    }
    return a;
}

int runHeadless(Args& args) {
    engine::Registry registry;
    registerAllTypes(registry);
    engine::Engine eng(registry, args.engine);
    engine::Driver driver(eng);
    if (!eng.buildList().empty()) eng.loadScene(0);
    eng.applyPendingLoad();
    std::string line;
    while (!driver.done() && !eng.quitRequested() && std::getline(std::cin, line)) {
        for (auto& out : driver.run(line)) std::cout << out << '\n';
        std::cout.flush();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Args args = parse(argc, argv);
    if (!args.error.empty()) {
        std::FILE* out = args.error == "help" ? stdout : stderr;
        if (args.error != "help") std::fprintf(stderr, "kubiko: %s\n", args.error.c_str());
        std::fprintf(out, "usage: kubiko [--headless] [--seed N] [--prefs FILE] [--config FILE] [--assets DIR]\n");
        return args.error == "help" ? 0 : 2;
    }
    return runHeadless(args);
}
