// Every fault of a scene or template file is a clear error naming the file,
// the object path and the name; the load is refused and the app goes on.
#include "engine/probe.h"
#include "support.h"

using namespace testing_support;

namespace {

struct BadFile {
    const char* what;
    const char* json;
    const char* error; // a part of the error line
};

const BadFile kBadFiles[] = {
    {"bad JSON", "{\"objects\": [\n  {\"name\": \"A\",,}\n]}", "Bad.json:2:16: bad JSON"},
    {"no objects list", R"({"things": []})", "expected a JSON object with \"objects\""},
    {"unknown type", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
     "Bad.json: A/B: unknown component type Nope"},
    {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "colour": 1}]}]})",
     "Bad.json: A: Probe has no field \"colour\""},
    {"bad value type", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "number": "three"}]}]})",
     "Bad.json: A: Probe.number: expected a number, got \"three\""},
    {"fraction for an int", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "number": 1.5}]}]})",
     "Probe.number: expected a whole number"},
    {"dangling path", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "A/Ghost"}]}]})",
     "Bad.json: A: Probe.target: no object 'A/Ghost'"},
    {"ambiguous path", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "B"}]},
        {"name": "B"}, {"name": "B"}]})",
     "Probe.target: object path 'B' is ambiguous"},
    {"reference to the wrong component", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "peer": "B"}]},
        {"name": "B"}]})",
     "Probe.peer: object 'B' has no component of the referenced type"},
    {"binding to an unknown operation", R"({"objects": [{"name": "A", "components": [
        {"type": "Button", "onClick": [{"target": "A", "op": "Explode"}]}]}]})",
     "Button.onClick: no component on 'A' has operation Explode"},
    {"binding with a bad argument", R"({"objects": [{"name": "A", "components": [{"type": "Probe"},
        {"type": "Button", "onClick": [{"target": "A", "op": "Count", "arg": "x"}]}]}]})",
     "Button.onClick: expected a number"},
    {"unknown object key", R"({"objects": [{"name": "A", "colour": "red"}]})", "Bad.json: A: unknown key \"colour\""},
    {"object without name", R"({"objects": [{"tag": "x"}]})", "object without a \"name\" string"},
    {"enabled not a bool", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "enabled": 1}]}]})",
     "Probe.enabled: expected true or false"},
    {"list item of the wrong type", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "list": ["a", 2]}]}]})",
     "Probe.list: item 1: expected a string"},
};

TEST(SceneFile, EachFaultIsNamedAndTheLoadRefused) {
    for (const auto& bad : kBadFiles) {
        SCOPED_TRACE(bad.what);
        Harness h{registerProbe};
        h.scene("Good", R"({"objects": [{"name": "Keeper"}]})");
        h.scene("Bad", bad.json);
        h.buildList({"Good"});
        h.start();
        auto out = h.run("load Bad");
        EXPECT_EQ(out.back(), "error: scene not loaded");
        EXPECT_FALSE(grep(out, bad.error).empty()) << "got:\n" << [&] {
            std::string s;
            for (auto& l : out) s += l + "\n";
            return s;
        }();
        EXPECT_EQ(h.value("scene"), "Good");
        EXPECT_NE(h.engine->findPath("Keeper"), nullptr);
    }
}

TEST(SceneFile, AllFaultsOfAFileAreReportedNotOnlyTheFirst) {
    Harness h{registerProbe};
    h.scene("Bad", R"({"objects": [
        {"name": "A", "components": [{"type": "Nope"}, {"type": "Probe", "number": "x", "target": "Z"}]}]})");
    h.start(false);
    auto out = h.run("load Bad");
    EXPECT_EQ(grep(out, "] error ").size(), 4u); // three faults and the refusal
}

TEST(SceneFile, RepeatedNamesAreReachedAsNameHashN) {
    Harness h{registerProbe};
    h.scene("S", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "B#2/C"}]},
        {"name": "B"}, {"name": "B", "children": [{"name": "C"}]}]})");
    h.buildList({"S"});
    h.start();
    EXPECT_EQ(h.value("get A Probe.target"), "\"B#2/C\"");
    EXPECT_EQ(h.ok("find Probe"), (std::vector<std::string>{"= A"}));
}

} // namespace
