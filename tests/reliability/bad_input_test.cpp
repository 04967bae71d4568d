// Damaged, truncated and hostile files and driver lines: a clear error, no
// crash, no hang, nothing written over.
#include "support.h"
#include "targets.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing_support;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file kept in the corpus goes through its loader (the fuzzers add what they find).
TEST(BadInput, TheFuzzCorpusReplaysCleanly) {
    int files = 0;
    for (auto& dir : fs::directory_iterator(KUBIKO_FUZZ_CORPUS)) {
        auto target = fuzz::byName(dir.path().filename().string());
        ASSERT_NE(target, nullptr) << dir.path();
        for (auto& f : fs::directory_iterator(dir.path())) {
            SCOPED_TRACE(f.path().string());
            const std::string data = readAll(f.path());
            target(reinterpret_cast<const uint8_t*>(data.data()), data.size());
            ++files;
        }
    }
    EXPECT_GT(files, 0);
}

TEST(BadInput, DriverGarbageOverlongAndHalfLinesAnswerErrorAndTheSessionGoesOn) {
    Harness h;
    h.scene("S", R"({"objects": [{"name": "UI Root"}]})");
    h.buildList({"S"});
    h.start();
    const std::string lines[] = {std::string(5000, 'x'), "tap \"UI Root", "\x01\x02\x03", "wait",
                                 "set UI Root",          "find",          "get",          "tapat 1",
                                 "drag UI Root",         "key front",     "seed -4",      "frames 1.5"};
    for (auto& l : lines) {
        auto out = h.run(l);
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back().rfind("error: ", 0), 0u) << l;
    }
    EXPECT_EQ(h.value("scene"), "S");
}

// A child process writes "reviewed" over and over and is killed at a random moment;
// the store it leaves always reads, and never lost a key.
TEST(BadInput, PreferencesSurviveAKillAtAnyPointOfAWrite) {
    TempDir d;
    const std::string file = d.file("prefs.json");
    {
        engine::Prefs p(file, [](const std::string&) {});
        p.set("reviewed", 1);
        p.set("musicOn", 1);
    }
    engine::Random when(11);
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::Prefs p(file, [](const std::string&) {});
            for (int i = 0;; ++i)
                p.set("reviewed", 1 + i % 2);
        }
        usleep(useconds_t(when.range(0, 3000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        std::vector<std::string> errs;
        engine::Prefs after(file, [&](const std::string& e) { errs.push_back(e); });
        ASSERT_TRUE(errs.empty()) << errs.front();
        EXPECT_TRUE(after.has("reviewed"));
        EXPECT_TRUE(after.has("musicOn"));
    }
}

} // namespace
