#pragma once
// The headless binary run on a driver script, with preferences of its own.
#include "sdl/child_process.h"
#include "support.h"

namespace testing_support {

// All it answers (standard output and error together) to `script`, given `args` as well.
inline std::string runHeadlessScript(const std::string& script, const std::string& args) {
    TempDir tmp;
    tmp.write("script.txt", script);
    return runShell(std::string(KUBIKO_BINARY) + " --headless --prefs " + tmp.file("prefs.json") + " " +
                    args + " < " + tmp.file("script.txt") + " 2>&1")
        .out;
}

} // namespace testing_support
