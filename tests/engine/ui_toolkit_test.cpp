// The UI toolkit's moving parts: grid layout, tweens, the animator and particle bursts.
#include "engine/ui/animator.h"
#include "engine/ui/grid.h"
#include "engine/ui/particles.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "support.h"

using namespace testing_support;
using engine::GameObject;
using engine::Vec3;

namespace {

// A harness on a one-scene build list; the scene is {"objects": [objects]}.
struct Scene {
    // The order of these three members matters, since they are initialised in it: the harness
    // first, then the engine that setUp starts on it, then the trace of the load. Moving h below e
    // would make setUp work on a harness that does not exist yet.
    Harness h;
    engine::Engine& e;
    std::vector<std::string> loaded; // what the load traced
    // Running zero frames advances no time, but collects what the load has traced so far, so a
    // test can check it apart from later frames.
    explicit Scene(const std::string& objects, const std::string& manifest = {}, uint64_t seed = 1)
        : h(), e(setUp(objects, manifest, seed)), loaded(h.ok("frames 0")) {}
    // Runs inside the constructor's initialiser list, before e and loaded are set, so it may touch
    // nothing but h. Scene, build list, manifest and seed have to be in place before start, which
    // is the last step.
    engine::Engine& setUp(const std::string& objects, const std::string& manifest, uint64_t seed) {
        // The text is pasted between the brackets as it is, so a caller can pass several objects
        // separated by commas.
        h.scene("S", R"({"objects": [)" + objects + "]}");
        h.buildList({"S"});
        if (!manifest.empty()) h.dir.write("manifest.json", manifest);
        h.options.seed = seed;
        return h.start();
    }
    // Throws on a missing path, so a misspelt name ends the test with that path in the message
    // instead of a null dereference.
    GameObject& at(const std::string& path) {
        GameObject* o = e.findPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    std::vector<std::string> frames(int n) { return h.ok("frames " + std::to_string(n)); }
};

// Joins the error lines with a newline after each one, so counting newlines in the result counts
// the errors.
std::string errors(const std::vector<std::string>& lines) {
    std::string s;
    for (auto& l : grep(lines, " error "))
        s += l + "\n";
    return s;
}

// ---------------------------------------------------------------- tweens

struct TweenKind {
    // One row of the tween table. The ends are given twice, as JSON for the component and as
    // floats for the comparison, and the two must be changed together because the ends are
    // compared exactly. The reader returns the values in the same order as from and to.
    const char* type;
    const char* fromTo; // the "from" and "to" fields of the component
    std::vector<float> from, to;
    std::function<std::vector<float>(GameObject&)> read;
};

// Turns a vector into a list, so that tweens of one, three and four values can share the same
// comparisons.
std::vector<float> v3(Vec3 v) {
    return {v.x, v.y, v.z};
}

// The table is built on the first call and then shared, so the returned reference stays valid for
// the whole run.
const std::vector<TweenKind>& tweenKinds() {
    static const std::vector<TweenKind> kinds = {
        {"TweenPosition",
         R"("from": [10.3, -4.1, 0], "to": [-250.7, 33.3, 1])",
         {10.3f, -4.1f, 0},
         {-250.7f, 33.3f, 1},
         [](GameObject& o) { return v3(o.localPosition); }},
        {"TweenScale",
         R"("from": [0.1, 0.1, 0.1], "to": [1.3, -1.75, 1.3])",
         {0.1f, 0.1f, 0.1f},
         {1.3f, -1.75f, 1.3f},
         [](GameObject& o) { return v3(o.localScale); }},
        {"TweenRotation",
         R"("from": [0, 0, -15.5], "to": [0, 0, 15.7])",
         {0, 0, -15.5f},
         {0, 0, 15.7f},
         [](GameObject& o) { return v3(o.localRotation); }},
        {"TweenAlpha",
         R"("from": 0.1, "to": 0.7)",
         {0.1f},
         {0.7f},
         [](GameObject& o) { return std::vector<float>{o.getComponent<engine::Widget>()->alpha}; }},
        {"TweenColor",
         R"("from": [1, 0, 0, 1], "to": [0.2, 0.4, 0.6, 0.3])",
         {1, 0, 0, 1},
         {0.2f, 0.4f, 0.6f, 0.3f},
         [](GameObject& o) {
             // Here the alpha channel is part of the colour, whereas the TweenAlpha row reads the
             // widget's separate alpha field.
             const engine::Color c = o.getComponent<engine::Widget>()->color;
             return std::vector<float>{c.r, c.g, c.b, c.a};
         }},
    };
    return kinds;
}

// The widget comes along for each kind because the alpha and colour readers dereference it
// unchecked. The extra text must not be empty, as a comma is written before it.
std::string tweenObject(const TweenKind& k, const std::string& extra) {
    return R"({"name": "T", "components": [{"type": "Widget"}, {"type": ")" + std::string(k.type) + R"(", )" +
           k.fromTo + ", " + extra + "}]}";
}

// The plain average of the two ends, which is right only for a tween with linear progress: alpha
// from 0.1 to 0.7 gives 0.4.
std::vector<float> halfway(const TweenKind& k) {
    std::vector<float> v;
    for (size_t i = 0; i < k.from.size(); ++i)
        v.push_back((k.from[i] + k.to[i]) / 2);
    return v;
}

// For values part way, where rounding is expected. The size check comes first so the loop cannot
// read past the shorter list; its ASSERT leaves this helper alone, and the calling test carries
// on.
void expectNear(const std::vector<float>& got, const std::vector<float>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-3) << what << " [" << i << "]";
}

// 0.7 s is 42 frames: the factor only adds up to whole durations within rounding.
TEST(Tween, EveryKindAndStyleLandsExactlyOnItsEndsAfterWholeDurations) {
    struct Checkpoint {
        int frames;    // since the scene loaded
        char expected; // 'f' from, 't' to, 'h' halfway
    };
    // At 60 frames a second 21 frames are half of the 0.7 s. A loop shows its end at a whole
    // duration, not its start, so 42 and 84 expect 't'. A pingpong needs two durations to come
    // home: 't' at 42, 'f' at 84, 't' again at 126.
    const std::map<std::string, std::vector<Checkpoint>> styles = {
        {"once", {{21, 'h'}, {42, 't'}, {63, 't'}, {84, 't'}}},
        {"loop", {{21, 'h'}, {42, 't'}, {63, 'h'}, {84, 't'}, {126, 't'}}},
        {"pingpong", {{21, 'h'}, {42, 't'}, {63, 'h'}, {84, 'f'}, {126, 't'}, {168, 'f'}}},
    };
    for (const auto& k : tweenKinds()) {
        for (const auto& [style, checks] : styles) {
            const std::string what = std::string(k.type) + " " + style;
            // A fresh scene for each pair of kind and style, so the frame count starts from zero
            // and no tween inherits another's state.
            Scene s(tweenObject(k, R"("duration": 0.7, "style": ")" + style + "\""));
            GameObject& o = s.at("T");
            int done = 0;
            for (const auto& c : checks) {
                // Checkpoints count from the load, so only the difference is run: the loop's last
                // step goes from 84 to 126, which is 42 frames. The list must therefore be in
                // rising order.
                s.frames(c.frames - done);
                done = c.frames;
                const std::string at = what + " after " + std::to_string(c.frames) + " frames";
                // Halfway gets a tolerance, but the ends are compared with plain equality: a tween
                // must set its end value itself and not leave the sum of many small steps there.
                if (c.expected == 'h')
                    expectNear(k.read(o), halfway(k), at);
                else
                    EXPECT_EQ(k.read(o), c.expected == 't' ? k.to : k.from) << at;
            }
            // A once tween switches itself off when it is done; the other two styles have no end
            // and must still be on.
            EXPECT_EQ(o.getComponent<engine::Tween>()->enabled(), style != "once") << what;
        }
    }
}

// One tween is taken through its life by driver commands, and each part starts from the state the
// part before left. The object starts at 5, outside the 0 to 100 range, so a tween that writes too
// early shows up.
TEST(Tween, PlayForwardAndResetToBeginningThroughTheDriver) {
    Scene s(R"({"name": "T", "position": [5, 0, 0], "components": [{"type": "TweenPosition", "enabled": false,
                "from": [0, 0, 0], "to": [100, 0, 0], "duration": 1, "delay": 0.5}]})");
    GameObject& o = s.at("T");
    s.frames(10);
    EXPECT_EQ(o.localPosition.x, 5); // off: nothing moves

    s.h.ok("call T TweenPosition.PlayForward");
    s.frames(25);
    EXPECT_EQ(o.localPosition.x, 5); // still in its delay
    // 25 and 35 make 60 frames: 30 for the delay and 30 for half of the one second run, so x is
    // about 50. The tolerance of 2 allows for one frame more or less, which is worth 100 / 60,
    // about 1.7.
    s.frames(35);
    EXPECT_NEAR(o.localPosition.x, 50, 2);

    // Switched off mid-way it holds; switched on it carries on from there, after its delay again.
    s.h.ok("set T TweenPosition.enabled false");
    // The exact value is kept, as the checks that follow ask for no movement at all and not for
    // something near 50.
    const float held = o.localPosition.x;
    s.frames(30);
    EXPECT_EQ(o.localPosition.x, held);
    s.h.ok("set T TweenPosition.enabled true");
    // These 30 frames are just the 0.5 s delay, so the position must still be the held one at the
    // end of them.
    s.frames(30);
    EXPECT_EQ(o.localPosition.x, held);
    // About half the run is left, some 30 frames, so 40 are enough to finish it.
    s.frames(40);
    EXPECT_EQ(o.localPosition.x, 100);
    EXPECT_EQ(s.h.value("get T TweenPosition.enabled"), "false");

    // A finished once tween played forward again just ends again.
    s.h.ok("call T TweenPosition.PlayForward");
    s.frames(40);
    EXPECT_EQ(o.localPosition.x, 100);
    EXPECT_EQ(s.h.value("get T TweenPosition.enabled"), "false");

    // Reset shows `from` at once; played forward it runs the whole way.
    s.h.ok("call T TweenPosition.ResetToBeginning");
    // Checked without running a frame, and while the finished tween is still off: the reset itself
    // has to write the position.
    EXPECT_EQ(o.localPosition.x, 0);
    s.h.ok("call T TweenPosition.PlayForward");
    // Again 30 frames of delay and 30 of movement. Had the reset not cleared the progress, x would
    // be at 100 by now.
    s.frames(60);
    EXPECT_NEAR(o.localPosition.x, 50, 2);
    s.frames(30);
    EXPECT_EQ(o.localPosition.x, 100);
}

TEST(Tween, PlayForwardTurnsAPingPongOnItsWayBack) {
    Scene s(R"({"name": "T", "components": [{"type": "TweenScale", "from": [1, 1, 1], "to": [2, 2, 2],
                "duration": 1, "style": "pingpong"}]})");
    auto* t = s.at("T").getComponent<engine::TweenScale>();
    s.frames(75); // 1.25 durations: on the way back at 0.75
    EXPECT_NEAR(t->factor(), 0.75, 1e-4);
    // Going forward from 0.75, the 0.25 left takes 15 frames and ends on a scale of 2. Had it kept
    // going back, it would be at 0.5 by then, a scale of 1.5.
    t->playForward();
    s.frames(15);
    EXPECT_EQ(s.at("T").localScale, (Vec3{2, 2, 2}));
}

// A is a tween without the widget it needs, B has a style that does not exist. Both must still
// load and be found as tweens, and the bad style falls back to playing once.
TEST(Tween, TypesAreFoundUnderTheirBaseAndFaultsAreOneErrorLineEach) {
    Scene s(R"({"name": "A", "components": [{"type": "TweenAlpha", "from": 0, "to": 1}]},
               {"name": "B", "components": [{"type": "TweenScale", "style": "bounce", "duration": 0.5}]})");
    EXPECT_EQ(s.h.ok("find Tween"), (std::vector<std::string>{"= A", "= B"}));
    // An error may be reported during the load or in a later frame, so both traces are put
    // together before counting.
    std::vector<std::string> lines = s.loaded;
    for (auto& l : s.frames(60))
        lines.push_back(l);
    const std::string errs = errors(lines);
    EXPECT_NE(errs.find("TweenAlpha on 'A': the object has no widget"), std::string::npos) << errs;
    EXPECT_NE(errs.find("TweenScale on 'B': unknown style 'bounce', played once"), std::string::npos) << errs;
    // Two lines after 60 frames also means that neither fault is reported again frame after frame.
    EXPECT_EQ(std::count(errs.begin(), errs.end(), '\n'), 2) << errs;
    // B's 0.5 s is over after 30 of the 60 frames, so being off shows that it did play as a once
    // tween.
    EXPECT_EQ(s.h.value("get B TweenScale.enabled"), "false");
}

// ---------------------------------------------------------------- grid

std::vector<std::pair<float, float>> positions(GameObject& grid) {
    // The order is that of the tree, C A E B D in these tests, whatever order the grid filled its
    // cells in. Positions are local to the grid.
    std::vector<std::pair<float, float>> out;
    for (auto& c : grid.children())
        out.push_back({c->localPosition.x, c->localPosition.y});
    return out;
}

// The children are out of name order so that tree order and sorted order give different layouts,
// and they start far off at 999 so a child left unplaced stands out. The grid's own x of 400 must
// not appear in the local results. The fields must not be empty, since they follow a comma.
std::string gridScene(const std::string& fields) {
    std::string kids;
    for (const char* n : {"C", "A", "E", "B", "D"})
        kids +=
            std::string(kids.empty() ? "" : ", ") + R"({"name": ")" + n + R"(", "position": [999, 999, 3]})";
    return R"({"name": "G", "position": [400, 0, 0], "components": [{"type": "Grid", "cellWidth": 100,
               "cellHeight": 50, )" +
           fields + R"(}], "children": [)" + kids + "]}";
}

TEST(Grid, LaysOutRowsOrColumnsCentredOnItselfWhenSwitchedOn) {
    using P = std::vector<std::pair<float, float>>;
    // Five children, cells 100 wide and 50 high. Two per line makes three rows: columns at -50 and
    // 50, rows at 50, 0 and -50. Vertical fills downwards first, two to a column. A limit of 0
    // means one unbroken line, and a limit of 9 is centred on the five cells in use, not on nine.
    const std::pair<const char*, P> cases[] = {
        {R"("maxPerLine": 2)", {{-50, 50}, {50, 50}, {-50, 0}, {50, 0}, {-50, -50}}},
        {R"("maxPerLine": 2, "arrangement": "vertical")",
         {{-100, 25}, {-100, -25}, {0, 25}, {0, -25}, {100, 25}}},
        {R"("maxPerLine": 0)", {{-200, 0}, {-100, 0}, {0, 0}, {100, 0}, {200, 0}}},
        {R"("maxPerLine": 9, "arrangement": "vertical")", {{0, 100}, {0, 50}, {0, 0}, {0, -50}, {0, -100}}},
        // The short last line in the middle of its line.
        {R"("maxPerLine": 2, "centreLastLine": true)", {{-50, 50}, {50, 50}, {-50, 0}, {50, 0}, {0, -50}}},
        {R"("maxPerLine": 2, "arrangement": "vertical", "centreLastLine": true)",
         {{-100, 25}, {-100, -25}, {0, 25}, {0, -25}, {100, 0}}},
        {R"("maxPerLine": 3, "centreLastLine": true)",
         {{-100, 25}, {0, 25}, {100, 25}, {-50, -25}, {50, -25}}},
    };
    for (const auto& [fields, want] : cases) {
        // No frame is run before the positions are read, so the layout has to happen as the scene
        // loads.
        Scene s(gridScene(fields));
        EXPECT_EQ(positions(s.at("G")), want) << fields;
        EXPECT_EQ(s.at("G/A").localPosition.z, 3) << fields; // depth order is left alone
    }
}

TEST(Grid, RepositionSkipsInactiveChildrenAndCanSortByName) {
    using P = std::vector<std::pair<float, float>>;
    Scene s(gridScene(R"("maxPerLine": 2)"));
    s.h.ok("set G/A active false");
    // B was fourth, in the right column. With A left out it becomes third and moves to the left
    // one, so its x tells whether a layout has run.
    EXPECT_EQ(s.at("G/B").localPosition.x, 50); // nothing moves until asked
    s.h.ok("call G Grid.Reposition");
    // C, E, B, D in tree order; A keeps its old place.
    EXPECT_EQ(positions(s.at("G")), (P{{-50, 25}, {50, 50}, {50, 25}, {-50, -25}, {50, -25}}));

    s.h.ok("set G Grid.hideInactive false");
    s.h.ok("set G Grid.sorted true");
    s.h.ok("call G Grid.Reposition");
    // A B C D E by name, A still taking its cell.
    EXPECT_EQ(positions(s.at("G")), (P{{-50, 0}, {-50, 50}, {-50, -50}, {50, 50}, {50, 0}}));
}

// ---------------------------------------------------------------- animator

const char* kFrames =
    R"({"assets": {"f/a": {"kind": "picture", "file": ""}, "f/b": {"kind": "picture", "file": ""},
                          "f/c": {"kind": "picture", "file": ""}}})";

// Three pictures at 10 a second, so each lasts 6 frames. The sprite starts on another picture,
// which makes the switch to the first one visible as soon as the animator is turned on.
TEST(Animator, FramesStepAtFpsAndOnlyTheFirstIsTraced) {
    for (bool loop : {true, false}) {
        Scene s(R"({"name": "Dancer", "components": [{"type": "Sprite", "picture": "rest"},
                    {"type": "Animator", "enabled": false, "fps": 10, "loop": )" +
                    std::string(loop ? "true" : "false") + R"(, "frames": ["f/a", "f/b", "f/c"]}]})",
                kFrames);
        auto* sprite = s.at("Dancer").getComponent<engine::Sprite>();
        EXPECT_EQ(s.h.ok("set Dancer Animator.enabled true"),
                  (std::vector<std::string>{"[0.000] picture Dancer f/a"}));
        std::vector<std::string> seen, trace;
        for (int i = 0; i < 5; ++i) {
            // Six frames bring exactly one step, so the sample is the picture just switched to:
            // the first one taken is f/b, not f/a.
            for (auto& l : s.frames(6))
                trace.push_back(l);
            seen.push_back(sprite->picture);
        }
        // A loop goes from f/c back to f/a, while without it the animator stays on f/c.
        EXPECT_EQ(seen, loop ? (std::vector<std::string>{"f/b", "f/c", "f/a", "f/b", "f/c"})
                             : (std::vector<std::string>{"f/b", "f/c", "f/c", "f/c", "f/c"}));
        // Later steps leave no trace, not even when the loop comes round to the first picture
        // again.
        EXPECT_EQ(trace, std::vector<std::string>{});
        // Switched on again it starts over from the first frame.
        s.h.ok("set Dancer Animator.enabled false");
        s.h.ok("set Dancer Animator.enabled true");
        EXPECT_EQ(sprite->picture, "f/a");
    }
}

// The rest pose is away from zero on purpose: offsets must be added to the position and rotation
// and multiplied into the scale, and all three put back exactly.
TEST(Animator, MovesAboutItsRestPoseAndPutsItBackWhenSwitchedOff) {
    Scene s(R"({"name": "Block", "position": [10, 20, 0], "rotation": [0, 0, 5], "scale": [2, 2, 1],
                "components": [{"type": "Animator", "enabled": false, "bobHeight": 30, "swingDegrees": 10,
                                "pulse": 0.05, "period": 1}]})");
    GameObject& o = s.at("Block");
    s.h.ok("set Block Animator.enabled true");
    s.frames(15); // a quarter period: half way up, swung fully, swollen fully
    // The bob runs from 0 up to 30 and back within a period, so a quarter gives 20 + 15. The swing
    // adds its full 10 to the 5 degrees, and the pulse gives 2 * 1.05 = 2.1.
    EXPECT_NEAR(o.localPosition.y, 35, 1e-3);
    EXPECT_NEAR(o.localRotation.z, 15, 1e-3);
    EXPECT_NEAR(o.localScale.x, 2.1, 1e-4);
    s.frames(15);
    EXPECT_NEAR(o.localPosition.y, 50, 1e-3);
    EXPECT_EQ(o.localPosition.x, 10);
    // Stops at frame 37, between the round points of the cycle, so the pose differs from rest and
    // putting it back has a visible effect.
    s.frames(7);
    s.h.ok("set Block Animator.enabled false");
    EXPECT_EQ(o.localPosition, (Vec3{10, 20, 0}));
    EXPECT_EQ(o.localRotation, (Vec3{0, 0, 5}));
    EXPECT_EQ(o.localScale, (Vec3{2, 2, 1}));
    s.frames(10);
    EXPECT_EQ(o.localPosition, (Vec3{10, 20, 0}));
}

// With only a swing set, position and scale belong to the game. Switching off may restore the
// rotation alone; writing back the whole rest pose would undo what the game moved meanwhile.
TEST(Animator, LeavesAloneWhatItDoesNotMove) {
    Scene s(R"({"name": "Block", "components": [{"type": "Animator", "swingDegrees": 20}]})");
    GameObject& o = s.at("Block");
    s.frames(10);
    o.localPosition = {7, 8, 0}; // moved by the game while it wobbles
    o.localScale = {3, 3, 3};
    s.h.ok("set Block Animator.enabled false");
    EXPECT_EQ(o.localPosition, (Vec3{7, 8, 0}));
    EXPECT_EQ(o.localScale, (Vec3{3, 3, 3}));
    EXPECT_EQ(o.localRotation, (Vec3{0, 0, 0}));
}

TEST(Animator, RisesSteadilyOnTopOfItsBobAndComesBackWhenSwitchedOff) {
    // A period of 0 means no bob at all, and the rise must go on without it.
    for (float period : {1.f, 0.f}) {
        SCOPED_TRACE(period);
        Scene s(R"({"name": "Balloon", "position": [10, 20, 0], "components": [{"type": "Animator",
                    "enabled": false, "rise": 60, "bobHeight": 30, "period": )" +
                std::to_string(period) + "}]}");
        GameObject& o = s.at("Balloon");
        s.h.ok("set Balloon Animator.enabled true");
        s.frames(30); // half a second: 30 up, and the bob at its top
        // With the bob it is 20 + 30 + 30 = 80, without it 20 + 30 = 50. A full second later than
        // the start both cases meet at 20 + 60.
        EXPECT_NEAR(o.localPosition.y, period > 0 ? 80 : 50, 1e-3);
        s.frames(30);
        EXPECT_NEAR(o.localPosition.y, 80, 1e-3); // 60 up, the bob back down
        EXPECT_EQ(o.localPosition.x, 10);
        s.h.ok("set Balloon Animator.enabled false");
        EXPECT_EQ(o.localPosition, (Vec3{10, 20, 0}));
    }
}

// ---------------------------------------------------------------- particles

const char* kBurst =
    R"({"name": "Holder", "position": [100, 0, 0], "children": [{"name": "Fx", "active": false,
    "position": [10, 5, 0], "components": [{"type": "ParticleBurst", "count": 30, "lifetime": 0.5,
    "colors": [[1, 0, 0, 1], [0, 0, 1, 1]]}]}]})";

TEST(ParticleBurst, BurstsAtEachActivationFromItsWorldPositionAndDiesAfterItsLifetime) {
    Scene s(kBurst);
    // The object is still inactive here, so finding it also relies on paths reaching inactive
    // objects.
    auto* fx = s.at("Holder/Fx").getComponent<engine::ParticleBurst>();
    EXPECT_TRUE(fx->particles().empty());
    for (int round = 1; round <= 2; ++round) {
        s.h.ok("set Holder/Fx active true");
        ASSERT_EQ(fx->particles().size(), 30u);
        // The count runs on over activations, while the particles of the first round are gone
        // before the second.
        EXPECT_EQ(fx->bursts(), round);
        for (auto& p : fx->particles()) {
            // Holder's 100 plus the child's own 10. No frame has run, so the particles have not
            // moved yet.
            EXPECT_EQ(p.position, (Vec3{110, 5, 0}));
            EXPECT_TRUE(p.color == (engine::Color{1, 0, 0, 1}) || p.color == (engine::Color{0, 0, 1, 1}));
        }
        // 0.5 s is 30 frames: after 29 the whole burst is still there, and the next frame removes
        // it.
        s.frames(29);
        EXPECT_EQ(fx->particles().size(), 30u);
        s.frames(1);
        EXPECT_TRUE(fx->particles().empty());
        s.h.ok("set Holder/Fx active false");
    }
    // Switched off mid-flight, what was in the air goes with it.
    s.h.ok("set Holder/Fx active true");
    s.frames(5);
    s.h.ok("set Holder/Fx active false");
    EXPECT_TRUE(fx->particles().empty());
}

TEST(ParticleBurst, ParticlesFlyFallAndShrink) {
    // No spread and equal speed limits take the chance out, so the three particles fly the same
    // path and it can be worked out by hand.
    Scene s(R"({"name": "Fx", "components": [{"type": "ParticleBurst", "count": 3, "lifetime": 1, "spread": 0,
                "direction": 90, "speedMin": 100, "speedMax": 100, "gravity": 200, "sizeStart": 20, "sizeEnd": 0}]})");
    auto* fx = s.at("Fx").getComponent<engine::ParticleBurst>();
    s.frames(30);
    ASSERT_EQ(fx->particles().size(), 3u);
    const auto& p = fx->particles()[0];
    EXPECT_NEAR(p.velocity.x, 0, 1e-3);
    EXPECT_NEAR(p.velocity.y, 0, 1e-3); // 100 up, 0.5 s of 200 down
    // The tolerance covers moving in steps: adding the velocity once a frame is off by about 200 *
    // 0.5 / 60 / 2, or 0.83, from the exact curve.
    EXPECT_NEAR(p.position.y, 25, 1);   // 100 * 0.5 - 200 * 0.5^2 / 2
    EXPECT_NEAR(p.size.x, 10, 1e-3);    // half its life
    EXPECT_EQ(fx->particles()[2].position, p.position);
}

TEST(ParticleBurst, IsCappedAndCanWaitForStart) {
    Scene s(R"({"name": "Big", "components": [{"type": "ParticleBurst", "count": 100000}]},
               {"name": "Late", "components": [{"type": "ParticleBurst", "count": 4, "emitOnStart": true}]})");
    auto* big = s.at("Big").getComponent<engine::ParticleBurst>();
    auto* late = s.at("Late").getComponent<engine::ParticleBurst>();
    EXPECT_EQ(big->particles().size(), size_t(engine::ParticleBurst::kMaxParticles));
    // A second burst on a full scene must not push the number past the cap.
    big->emit();
    EXPECT_EQ(big->particles().size(), size_t(engine::ParticleBurst::kMaxParticles));
    EXPECT_TRUE(late->particles().empty());
    s.frames(1);
    EXPECT_EQ(late->particles().size(), 0u); // the scene's sky is full
    // A burst counts even if there was no room for a single particle.
    EXPECT_EQ(late->bursts(), 1);
}

// Many bursts at once share one budget: later ones throw what room is left, and again once
// the earlier sparks are gone.
TEST(ParticleBurst, BurstsShareTheScenesBudget) {
    Scene s(R"({"name": "Anchor"})");
    // Unlike the scene's own objects, the sparks come from a template and burst while being
    // instantiated; the sizes below are read before a frame has run.
    s.h.templ("fx/Spark",
              R"({"object": {"name": "Spark", "components": [{"type": "ParticleBurst", "count": 36,
                 "lifetime": 0.5}]}})");
    std::vector<engine::ParticleBurst*> bursts;
    for (int i = 0; i < 10; ++i) {
        GameObject* o = s.e.instantiateAt("fx/Spark", {float(i * 10), 0, 0});
        ASSERT_NE(o, nullptr);
        bursts.push_back(o->getComponent<engine::ParticleBurst>());
    }
    constexpr size_t kMax = engine::ParticleBurst::kMaxParticles;
    size_t total = 0;
    for (size_t i = 0; i < bursts.size(); ++i) {
        // The inner min keeps the unsigned subtraction from wrapping once earlier bursts have
        // asked for more than the cap. With a cap of 100, say, the bursts would get 36, 36, 28 and
        // then 0.
        const size_t expected = std::min<size_t>(36, kMax - std::min(kMax, 36 * i));
        EXPECT_EQ(bursts[i]->particles().size(), expected) << "burst " << i;
        total += bursts[i]->particles().size();
    }
    // Holds only while ten bursts of 36, 360 particles, can fill the cap. If kMaxParticles is
    // raised above that, this test needs more bursts.
    EXPECT_EQ(total, kMax);
    // One frame more than the 30 of their lifetime, so the sparks are gone and the budget is free
    // again. The objects themselves stay, which is why the stored pointers can still be used.
    s.frames(31);
    bursts[0]->emit();
    EXPECT_EQ(bursts[0]->particles().size(), 36u);
}

TEST(ParticleBurst, DestroyWhenDoneRemovesItsObjectOnceTheLastParticleIsGone) {
    Scene s(R"({"name": "Anchor"})");
    s.h.templ("fx/Pop", R"({"object": {"name": "Pop", "components": [{"type": "ParticleBurst", "count": 8,
                 "lifetime": 0.25, "destroyWhenDone": true}]}})");
    GameObject* pop = s.e.instantiateAt("fx/Pop", {300, 200, 0});
    ASSERT_NE(pop, nullptr);
    // The burst starts from the place passed to instantiateAt, so that position must be set before
    // the component emits.
    EXPECT_EQ(pop->getComponent<engine::ParticleBurst>()->particles().at(0).position, (Vec3{300, 200, 0}));
    EXPECT_EQ(grep(s.frames(14), "destroy"), std::vector<std::string>{});
    // 0.25 s is 15 frames. The trace carries the time at which the 15th frame begins, 14 / 60 =
    // 0.233.
    EXPECT_EQ(grep(s.frames(1), "destroy"), (std::vector<std::string>{"[0.233] destroy Pop"}));
    // Looked up by path again, since pop must not be used once its object is destroyed.
    EXPECT_EQ(s.e.findPath("Pop"), nullptr);
}

// Game rules hang on the exact draws a seed gives: effects must not take any.
TEST(ParticleBurst, DoesNotTouchTheGameRandomSequence) {
    // Both runs use the same seed and step three frames, so the bursts are the one difference
    // between them.
    auto draws = [](bool burst) {
        Scene s(kBurst, {}, 1234);
        if (burst) {
            s.h.ok("set Holder/Fx active true");
            s.frames(3);
            s.h.ok("set Holder/Fx active false");
            s.h.ok("set Holder/Fx active true");
            // Makes sure particles were really thrown; without them the two sequences would match
            // for no good reason.
            EXPECT_EQ(s.at("Holder/Fx").getComponent<engine::ParticleBurst>()->particles().size(), 30u);
        } else {
            s.frames(3);
        }
        std::vector<int> out;
        // Eight draws in a row, as a single one out of so many values could agree by chance.
        for (int i = 0; i < 8; ++i)
            out.push_back(s.e.random().range(0, 1000));
        return out;
    };
    EXPECT_EQ(draws(true), draws(false));
}

} // namespace
