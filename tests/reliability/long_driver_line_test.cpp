// A driver line megabytes long, piped to the headless binary, is refused with one error
// answer while it is read, and the session goes on with the next line.
#include "engine/driver/line_reader.h"
#include "headless_run.h"

#include <cstring>

using namespace testing_support;

namespace {

TEST(LongDriverLine, IsRefusedOnceAndTheNextCommandStillRuns) {
    const std::string refused = "error: line longer than 4096 characters\n";
    struct Case {
        const char* what;
        std::string line;
    } kCases[] = {
        {"a command of 4 MB", "scene " + std::string(4u << 20, 'x')},
        {"4 MB of blanks before a command", std::string(4u << 20, ' ') + "scene"},
        {"a comment of 4 MB", "#" + std::string(4u << 20, '#')},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(runHeadlessScript(c.line + "\nscene\n",
                                    std::string("--assets ") + KUBIKO_FIXTURES + "/driver_demo"),
                  "[0.000] scene Demo\n" + refused + "= Demo\nok\n");
    }
}

// The chunks join into "abcdefghij", "ok" and "last". With a limit of 4 the first is cut to the
// five characters "abcde", so its length still shows that it was too long. The "\r" that arrives
// in a later chunk than "ok" is dropped, and finish() hands over "last", which has no newline.
TEST(LongDriverLine, ReaderKeepsOneCharacterPastTheLimitWhereverTheChunksBreak) {
    engine::LineReader r(4);
    for (const char* chunk : {"ab", "cdefgh", "ij\nok", "\r\nlast"})
        r.feed(chunk, std::strlen(chunk));
    r.finish();
    std::vector<std::string> lines;
    for (std::string l; r.next(l);)
        lines.push_back(l);
    EXPECT_EQ(lines, (std::vector<std::string>{"abcde", "ok", "last"}));
}

} // namespace
