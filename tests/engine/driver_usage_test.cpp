// A command that does not fit answers with its usage, as the table of commands
// writes it, so a tester at the prompt sees how to call it.
#include "support.h"

using namespace testing_support;

namespace {

TEST(DriverUsage, AWrongCallAnswersWithTheUsageOfItsCommand) {
    const std::pair<const char*, const char*> kCases[] = {
        {"load", "error: usage: load SCENE | loadindex N"},
        {"tap", "error: usage: tap PATH"},
        {"drag A", "error: usage: drag PATH TOPATH"},
        {"press 1", "error: usage: press X Y | move X Y"},
        {"get A", "error: usage: get PATH MEMBER | set PATH MEMBER VALUE | call PATH TYPE.OP [ARG]"},
        {"key", "error: usage: key NAME"},
        {"key front", "error: unknown key 'front' (keys: tab, shift+tab, left, right, up, down, enter, "
                      "space, escape, back)"},
        {"wait x", "error: expected a number for seconds, got 'x'"},
        {"bogus 1", "error: unknown command 'bogus'"},
    };
    Harness h;
    h.scene("S", R"({"objects": [{"name": "A"}]})");
    h.buildList({"S"});
    h.start();
    for (auto [cmd, answer] : kCases) {
        SCOPED_TRACE(cmd);
        auto out = h.run(cmd);
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back(), answer);
    }
}

} // namespace
