// Every fault of a scene or template file is a clear error naming the file,
// the object path and the name; the load is refused and the app goes on.
#include "engine/probe.h"
#include "support.h"

using namespace testing_support;

namespace {

// One faulty scene and the error it must give. The fields point at string literals, so rows can be
// copied freely. The instancing test below uses the same type for its own table.
struct BadFile {
    // Names the row in the output of a failing test.
    const char* what;
    const char* json;
    const char* error; // a part of the error line
};

// Each error is looked for as a part of a line, so a row may leave out the file name or the end.
// Bad JSON is placed by line and column: 2:16 is the second comma after "A". List items count from
// 0, so the 2 in ["a", 2] is item 1. In the last row the fault is in the second object named G,
// hence G#2. The rows with required fields use game components, which the registry must know
// besides what registerProbe adds.
const BadFile kBadFiles[] = {
    {"bad JSON", "{\"objects\": [\n  {\"name\": \"A\",,}\n]}", "Bad.json:2:16: bad JSON"},
    {"no objects list", R"({"things": []})", "expected a JSON object with \"objects\""},
    {"unknown type",
     R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
     "Bad.json: A/B: unknown component type Nope"},
    {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "colour": 1}]}]})",
     "Bad.json: A: Probe has no field \"colour\""},
    {"bad value type",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "number": "three"}]}]})",
     "Bad.json: A: Probe.number: expected a number, got \"three\""},
    {"fraction for an int",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "number": 1.5}]}]})",
     "Probe.number: expected a whole number"},
    {"dangling path",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "A/Ghost"}]}]})",
     "Bad.json: A: Probe.target: no object 'A/Ghost'"},
    {"ambiguous path", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "B"}]},
        {"name": "B"}, {"name": "B"}]})",
     "Probe.target: object path 'B' is ambiguous"},
    {"reference to the wrong component",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "peer": "B"}]},
        {"name": "B"}]})",
     "Probe.peer: object 'B' has no component of the referenced type"},
    {"binding to an unknown operation", R"({"objects": [{"name": "A", "components": [
        {"type": "Button", "onClick": [{"target": "A", "op": "Explode"}]}]}]})",
     "Button.onClick: no component on 'A' has operation Explode"},
    {"binding with a bad argument", R"({"objects": [{"name": "A", "components": [{"type": "Probe"},
        {"type": "Button", "onClick": [{"target": "A", "op": "Count", "arg": "x"}]}]}]})",
     "Button.onClick: expected a number"},
    {"unknown object key", R"({"objects": [{"name": "A", "colour": "red"}]})",
     "Bad.json: A: unknown key \"colour\""},
    {"object without name", R"({"objects": [{"tag": "x"}]})", "object without a \"name\" string"},
    {"enabled not a bool", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "enabled": 1}]}]})",
     "Probe.enabled: expected true or false"},
    {"list item of the wrong type",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "list": ["a", 2]}]}]})",
     "Probe.list: item 1: expected a string"},
    // Fields a game cannot do without: named at load, not when a handler first runs.
    {"required reference left out", R"({"objects": [{"name": "_GameController", "components": [
        {"type": "FixHouse_Manager", "score": 0}]}]})",
     "Bad.json: _GameController: FixHouse_Manager.soundfx: required, left empty"},
    {"required reference set to nothing", R"({"objects": [{"name": "M", "children": [{"name": "Menu",
        "components": [{"type": "ThemeMenu", "games": "M", "placeholder": null}]}]}]})",
     "Bad.json: M/Menu: ThemeMenu.placeholder: required, left empty"},
    {"required list left empty", R"({"objects": [{"name": "G"}, {"name": "G", "components": [
        {"type": "Chair_Manager", "kids": [], "numberLabels": [], "numberObjects": ["G"]}]}]})",
     "Bad.json: G#2: Chair_Manager.kids: required, left empty"},
};

// Loads each faulty file over a running scene and checks three things: the command is refused, the
// fault is named, and the scene that was there stays.
TEST(SceneFile, EachFaultIsNamedAndTheLoadRefused) {
    for (const auto& bad : kBadFiles) {
        SCOPED_TRACE(bad.what);
        // A new harness for each row, so that neither errors nor objects carry over from the row
        // before.
        Harness h{registerProbe};
        h.scene("Good", R"({"objects": [{"name": "Keeper"}]})");
        h.scene("Bad", bad.json);
        // Only Good is listed, so it is the scene the game starts in; Bad is loaded by name on
        // command.
        h.buildList({"Good"});
        h.start();
        // run instead of ok, because this command is meant to fail.
        auto out = h.run("load Bad");
        // The command's own answer comes last, after the error lines that name the faults.
        EXPECT_EQ(out.back(), "error: scene not loaded");
        EXPECT_FALSE(grep(out, bad.error).empty()) << "got:\n"
                                                   << [&] {
                                                          // Joins the output for the failure message.
                                                          // GoogleTest evaluates the streamed part only when
                                                          // the check fails, so this costs nothing otherwise.
                                                          std::string s;
                                                          for (auto& l : out)
                                                              s += l + "\n";
                                                          return s;
                                                      }();
        EXPECT_EQ(h.value("scene"), "Good");
        // The name of the scene alone would not show that its objects survived, so one of them is
        // looked up too.
        EXPECT_NE(h.engine->findPath("Keeper"), nullptr);
    }
}

// A loader that stopped at the first fault would make the user mend a file one error at a time.
// This object has three independent faults, two of them in the same component.
TEST(SceneFile, AllFaultsOfAFileAreReportedNotOnlyTheFirst) {
    Harness h{registerProbe};
    h.scene("Bad", R"({"objects": [
        {"name": "A", "components": [{"type": "Nope"}, {"type": "Probe", "number": "x", "target": "Z"}]}]})");
    // No build list is written here, as the test needs no scene running before the load.
    h.start(false);
    auto out = h.run("load Bad");
    // The unknown type Nope, the string given to number and the missing object Z make three; the
    // refused load itself adds the fourth.
    EXPECT_EQ(grep(out, "] error ").size(), 4u); // three faults and the refusal
}

TEST(SceneFile, RepeatedNamesAreReachedAsNameHashN) {
    Harness h{registerProbe};
    // Only the second B has a child C, so the path resolves only if "#2" picks that one. The first
    // B keeps its plain name.
    h.scene("S", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "B#2/C"}]},
        {"name": "B"}, {"name": "B", "children": [{"name": "C"}]}]})");
    h.buildList({"S"});
    h.start();
    // Printed in the form in which it can be written in a scene, with the number included.
    EXPECT_EQ(h.value("get A Probe.target"), "\"B#2/C\"");
    EXPECT_EQ(h.ok("find Probe"), (std::vector<std::string>{"= A"}));
}

// Templates for the instancing tests: a piece with a self-binding and a child, a
// piece built on it, and two that lead back to each other.
void writeTemplates(Harness& h) {
    // The target and the binding name the template's own root, "Piece", which must be turned into
    // the instance's name wherever it is used.
    h.templ("T/Piece", R"({"object": {"name": "Piece", "position": [1, 2, 0], "components": [
        {"type": "Probe", "label": "piece", "number": 3, "target": "Piece/Knob"},
        {"type": "Button", "onClick": [{"target": "Piece", "op": "Ping"}]}],
        "children": [{"name": "Knob", "components": [{"type": "Probe", "label": "knob"}]}]}})");
    // A template made from another one: it replaces number 3 with 30 and takes the rest, paths
    // included, from T/Piece.
    h.templ("T/BigPiece", R"({"object": {"template": "T/Piece", "name": "BigPiece",
        "override": {"Probe": {"number": 30}}}})");
    // Loop1 is built on Loop2, which has Loop1 as a child. The two do no harm by merely existing:
    // the next test writes them too, and its scene loads because it does not use them.
    h.templ("T/Loop1", R"({"object": {"template": "T/Loop2"}})");
    h.templ("T/Loop2", R"({"object": {"name": "L", "children": [{"template": "T/Loop1"}]}})");
}

// Three instances of one piece side by side: Red overrides fields and adds a child, Blue comes
// through a second template, and the last is used just as it is.
TEST(SceneTemplates, AnInstanceKeepsWhatItDoesNotOverride) {
    Harness h{registerProbe};
    writeTemplates(h);
    h.scene("S", R"({"objects": [
        {"name": "Other"},
        {"template": "T/Piece", "name": "Red", "position": [5, 6, 0],
         "override": {"Probe": {"label": "red", "peer": "Blue"}},
         "children": [{"name": "Knob", "components": [{"type": "Probe", "label": "second knob"}]}]},
        {"template": "T/BigPiece", "name": "Blue"},
        {"template": "T/Piece"}]})");
    h.buildList({"S"});
    h.start();
    // Own name and place; the fields left out keep the template's value.
    EXPECT_EQ(h.value("get Red position"), "[5, 6, 0]");
    // Only label and peer were overridden in Red's Probe, so number keeps the 3 of the template:
    // an override works field by field and does not replace the component.
    EXPECT_EQ(h.value("get Red Probe.label"), "\"red\"");
    EXPECT_EQ(h.value("get Red Probe.number"), "3");
    // A path written in the scene's override is looked up in the scene, so it can reach another
    // instance, even one listed further down.
    EXPECT_EQ(h.value("get Red Probe.peer"), "\"Blue\"");
    // The template's own paths follow the instance, whatever it is called.
    EXPECT_EQ(h.value("get Red Probe.target"), "\"Red/Knob\"");
    // Children given by the scene are added to the template's own. The template's Knob comes first
    // and keeps the plain name, which makes the added one Knob#2.
    EXPECT_EQ(h.value("get Red/Knob#2 Probe.label"), "\"second knob\"");
    EXPECT_EQ(h.value("get Blue Probe.number"), "30");
    // "Piece/Knob" has passed through two templates here and still points at the child of this
    // instance.
    EXPECT_EQ(h.value("get Blue Probe.target"), "\"Blue/Knob\"");
    // With neither name nor position given, the instance takes both from the template.
    EXPECT_EQ(h.value("get Piece position"), "[1, 2, 0]");
    // The binding inside the template reaches this instance, not another.
    EXPECT_NE(h.value("get Blue Button.onClick").find("\"target\": \"Blue\""), std::string::npos)
        << h.value("get Blue Button.onClick");
}

// The same check as for plain scenes, for faults that arise only when a template is used.
TEST(SceneTemplates, EachInstancingFaultIsNamed) {
    // An instance without a name of its own is reported under the template's root name, which is
    // why most rows say "Piece". For the loop the message spells out the chain: T/Loop1 leads to
    // T/Loop2, whose child is T/Loop1 again.
    const BadFile kBad[] = {
        {"unknown template", R"({"objects": [{"template": "T/Nope", "name": "A"}]})",
         "Bad.json: A: unknown template T/Nope"},
        {"override of a missing component",
         R"({"objects": [{"template": "T/Piece", "override": {"Label": {"text": "x"}}}]})",
         "Bad.json: Piece: override of Label, which the template does not have"},
        {"override of a missing field",
         R"({"objects": [{"template": "T/Piece", "override": {"Probe": {"colour": 1}}}]})",
         "Bad.json: Piece: Probe has no field \"colour\""},
        {"override of the wrong type",
         R"({"objects": [{"template": "T/Piece", "override": {"Probe": {"number": "x"}}}]})",
         "Bad.json: Piece: Probe.number: expected a number"},
        {"override without template", R"({"objects": [{"name": "A", "override": {}}]})",
         "Bad.json: A: \"override\" needs a \"template\""},
        {"template that leads to itself",
         R"({"objects": [{"name": "A", "children": [{"template": "T/Loop1"}]}]})",
         "template T/Loop1 instances itself (T/Loop1 -> T/Loop2 -> T/Loop1)"},
        {"dangling path in an override",
         R"({"objects": [{"template": "T/Piece", "override": {"Probe": {"peer": "Ghost"}}}]})",
         "Bad.json: Piece: Probe.peer: no object 'Ghost'"},
    };
    for (const auto& bad : kBad) {
        SCOPED_TRACE(bad.what);
        Harness h{registerProbe};
        // Written before the start, since nearly all the rows build on T/Piece or the loop.
        writeTemplates(h);
        h.scene("Good", R"({"objects": [{"name": "Keeper"}]})");
        h.scene("Bad", bad.json);
        h.buildList({"Good"});
        h.start();
        auto out = h.run("load Bad");
        EXPECT_EQ(out.back(), "error: scene not loaded");
        // The whole answer is printed on failure, to show what was said instead.
        EXPECT_FALSE(grep(out, bad.error).empty()) << testing::PrintToString(out);
        EXPECT_EQ(h.value("scene"), "Good");
    }
}

// The scene does have an object named Outside, yet the load fails: a template's paths are looked
// up among its own objects only. Otherwise a template would work in one scene and break in the
// next.
TEST(SceneTemplates, APathInsideATemplateStaysInsideIt) {
    Harness h{registerProbe};
    h.templ("T/Leaky",
            R"({"object": {"name": "Leaky", "components": [{"type": "Probe", "target": "Outside"}]}})");
    h.scene("S", R"({"objects": [{"name": "Outside"}, {"template": "T/Leaky"}]})");
    h.start(false);
    auto out = h.run("load S");
    // The message names the template and not the scene file, because that is where the path has to
    // be mended.
    EXPECT_FALSE(
        grep(out, "template T/Leaky: Leaky: Probe.target: no object 'Outside' in template T/Leaky").empty())
        << testing::PrintToString(out);
}

} // namespace
