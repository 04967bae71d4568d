// Hostile files: nesting without end, a FIFO or an oversized file in place of a
// scene, a manifest entry of the wrong type, and texts that try to forge lines
// of the driver protocol. Each is one clear error and the app goes on.
#include "support.h"

#include <sys/stat.h>

using namespace testing_support;

namespace {

// Each level opens an object and an array, so nested(20000) is 40,003 brackets deep: two outside,
// 40,000 for the chain of children and one for the leaf.
std::string nested(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += R"({"name": "N", "children": [)";
    s += R"({"name": "Leaf"})";
    for (int i = 0; i < depth; ++i)
        s += "]}";
    return R"({"objects": [)" + s + "]}";
}

TEST(HostileFiles, EachIsRefusedWithOneErrorAndTheLoadGoesOn) {
    struct Case {
        const char* what;
        std::function<void(Harness&)> write;
        const char* error;
    };
    const Case kCases[] = {
        {"children nested 20,000 deep", [](Harness& h) { h.scene("Bad", nested(20000)); },
         "nested deeper than 256 levels"},
        {"a value nested 60,000 deep",
         [](Harness& h) {
             h.scene("Bad", R"({"objects": [{"name": "A", "components": [{"type": "Note", "text": )" +
                                std::string(60000, '[') + std::string(60000, ']') + "}]}]}");
         },
         "nested deeper than 256 levels"},
        {"a picture ten billion units wide",
         [](Harness& h) {
             h.scene("Bad", R"({"objects": [{"name": "A", "components": [
                 {"type": "Picture", "size": [1e10, 1e10]}]}]})");
         },
         "Picture.size: each of [x, y] must lie within +-100000"},
        {"a FIFO in place of the scene",
         [](Harness& h) { ASSERT_EQ(::mkfifo(h.dir.file("scenes/Bad.json").c_str(), 0600), 0); },
         "Bad.json: not a regular file"},
        {"templates instancing the next twice over, 31 deep: two billion objects",
         [](Harness& h) {
             for (int i = 0; i < 31; ++i)
                 h.templ("T" + std::to_string(i), R"({"object": {"name": "N", "children": [{"template": "T)" +
                                                      std::to_string(i + 1) + R"("}, {"template": "T)" +
                                                      std::to_string(i + 1) + R"("}]}})");
             h.templ("T31", R"({"object": {"name": "Leaf"}})");
             h.scene("Bad", R"({"objects": [{"template": "T0"}]})");
         },
         "more than 10000 objects: a file may build no more"},
        {"a scene past its size",
         [](Harness& h) { h.scene("Bad", R"({"objects": []})" + std::string(5u << 20, ' ')); },
         "more than the 4194304 a file of this kind may hold"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.scene("Good", R"({"objects": [{"name": "Keeper"}]})");
        h.buildList({"Good"});
        c.write(h);
        h.start();
        auto out = h.run("load Bad");
        EXPECT_EQ(out.back(), "error: scene not loaded");
        EXPECT_EQ(grep(out, c.error).size(), 1u) << testing::PrintToString(out);
        EXPECT_EQ(h.value("scene"), "Good");
    }
}

// A number the game will turn into pixels, times or counts is refused when no real value comes
// near it, whether it stands alone or in a vector, in a file or from the driver.
TEST(HostileFiles, NumbersPastAnyRealValueAreRefused) {
    struct Case {
        const char* what;
        std::string object; // the refused object of a scene
        const char* error;
    } kCases[] = {
        {"a scale past the largest float", R"({"name": "A", "scale": 1e39})",
         "A: a number must lie within +-100000"},
        {"a scale of a trillion", R"({"name": "A", "scale": 1e12})", "A: a number must lie within +-100000"},
        {"a turn past the largest float", R"({"name": "A", "rotation": -1e39})",
         "A: a number must lie within"},
        {"a font size past the largest float",
         R"({"name": "A", "components": [{"type": "Label", "fontSize": 1e39}]})",
         "A: Label.fontSize: a number must lie within +-100000, got 1e+39"},
        {"a particle speed of 1e30",
         R"({"name": "A", "components": [{"type": "ParticleBurst", "speedMax": 1e30}]})",
         "A: ParticleBurst.speedMax: a number must lie within"},
        {"a tween of -1e30 seconds",
         R"({"name": "A", "components": [{"type": "TweenScale", "duration": -1e30}]})",
         "A: TweenScale.duration: a number must lie within"},
        {"a depth past a whole number's range",
         R"({"name": "A", "components": [{"type": "Picture", "depth": 10000000000}]})",
         "A: Picture.depth: expected a whole number from -2147483648 to 2147483647, got 10000000000"},
        {"a count below it",
         R"({"name": "A", "components": [{"type": "ParticleBurst", "count": -9999999999}]})",
         "A: ParticleBurst.count: expected a whole number from"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.scene("Good", R"({"objects": [{"name": "Keeper", "components": [{"type": "Label"}]}]})");
        h.buildList({"Good"});
        h.scene("Bad", R"({"objects": [)" + c.object + "]}");
        h.start();
        auto out = h.run("load Bad");
        EXPECT_EQ(out.back(), "error: scene not loaded");
        EXPECT_EQ(grep(out, c.error).size(), 1u) << testing::PrintToString(out);
        EXPECT_EQ(h.value("scene"), "Good");
    }
    // The driver reads its values the same way.
    Harness h;
    h.scene("Good", R"({"objects": [{"name": "Keeper", "components": [{"type": "Label"}]}]})");
    h.buildList({"Good"});
    h.start();
    EXPECT_EQ(h.run("set Keeper Label.fontSize 1e39").back(),
              "error: a number must lie within +-100000, got 1e+39");
    EXPECT_EQ(h.value("get Keeper Label.fontSize"), "64");
}

// The broken entry stands ahead of A/last and of the scene map, in the text and in name order
// alike, so a reader that gave up at it would lose both.
TEST(HostileFiles, AWrongTypedManifestEntryCostsOnlyItself) {
    Harness h;
    h.dir.write("manifest.json", R"({"assets": {
        "A/first": {"kind": "picture", "file": "a.svg"},
        "A/broken": {"kind": "picture", "file": 7},
        "A/last": {"kind": "picture", "file": "c.svg"}},
      "scenes": {"S": "scenes/S.json"}})");
    h.scene("S", R"({"objects": [{"name": "A"}]})");
    h.buildList({"S"});
    auto& e = h.start();
    EXPECT_NE(e.assets().peek("A/first"), nullptr);
    EXPECT_NE(e.assets().peek("A/last"), nullptr);
    EXPECT_EQ(e.assets().peek("A/broken"), nullptr);
    EXPECT_EQ(h.value("scene"), "S"); // the scene map after the bad entry is kept too
}

// Written raw, this text would put "ok" and "= forged" on lines of their own, where they read like
// the driver's answers. Escaped, it reaches the sink as one line with the newline, carriage return
// and control byte spelled out.
TEST(HostileFiles, NoTextForgesALineOfTheProtocol) {
    Harness h;
    h.scene("S", R"({"objects": [{"name": "A"}]})");
    h.buildList({"S"});
    auto& e = h.start();
    std::vector<std::string> lines;
    e.traceLog().addSink([&](const std::string& l) { lines.push_back(l); });
    e.log("unit\nok\n= forged\rerror: forged\x01");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "[0.000] log unit\\nok\\n= forged\\rerror: forged\\x01");
}

// Object names are data too: the answers that list them escape them as trace lines are.
TEST(HostileFiles, NoObjectNameForgesALineOfAnAnswer) {
    Harness h;
    h.scene("S", R"({"objects": [{"name": "nl\nok\n= forged", "tag": "T",
                                  "components": [{"type": "Label"}]}]})");
    h.buildList({"S"});
    h.start();
    h.ok("frames 0");
    const std::string name = "= nl\\nok\\n= forged";
    struct Case {
        const char* command;
        std::string answer;
    } kCases[] = {
        {"tree", name + " [Label]"},
        {"find Label", name},
        {"findtag T", name},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(h.run(c.command), (std::vector<std::string>{c.answer, "ok"}));
    }
    // And an error naming what it could not find.
    EXPECT_EQ(h.run("get a\tb\x01 Label.text").back().find('\x01'), std::string::npos);
}

// A link inside the asset folder that leads out of it is not followed: whatever the file, one
// error line names it and where it leads. Links within the folder, and a folder that is itself
// a link, are followed as ever.
TEST(HostileFiles, ALinkOutOfTheAssetFolderIsRefused) {
    TempDir outside;
    outside.write("secret.svg", "<svg/>");
    outside.write("Bad.json", R"({"objects": [{"name": "Outside"}]})");
    fs::create_directories(outside.path() / "art");
    struct Case {
        const char* what;
        std::string link, target; // the link made inside the folder, and where it leads
        bool refused;
    } kCases[] = {
        {"a picture linked out", "pictures/a.svg", outside.file("secret.svg"), true},
        {"a folder linked out", "pictures", outside.file("art"), true},
        {"a link up and out", "pictures/a.svg", "../../" + outside.path().filename().string() + "/secret.svg",
         true},
        {"a link within the folder", "pictures/a.svg", "../real/a.svg", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TempDir d;
        d.write("real/a.svg", "<svg/>");
        fs::create_directories((d.path() / c.link).parent_path());
        fs::create_symlink(c.target, d.path() / c.link);
        std::vector<std::string> errs;
        engine::AssetStore store(d.path().string(), [&](const std::string& e) { errs.push_back(e); });
        engine::AssetInfo picture;
        picture.kind = "picture";
        picture.file = "pictures/a.svg";
        const std::string path = store.fullPath(picture);
        EXPECT_EQ(path.empty(), c.refused) << path;
        EXPECT_EQ(store.fullPath(picture), path) << "asked again, the same answer";
        ASSERT_EQ(errs.size(), c.refused ? 1u : 0u) << testing::PrintToString(errs);
        if (c.refused) {
            EXPECT_NE(errs[0].find("pictures/a.svg refused: it leads outside the asset folder, to " +
                                   fs::weakly_canonical(outside.path()).string()),
                      std::string::npos)
                << errs[0];
        }
    }
    // A scene or a template linked out of the folder is not loaded.
    Harness h;
    h.scene("Good", R"({"objects": [{"name": "Keeper"}]})");
    h.scene("Uses", R"({"objects": [{"template": "Linked"}]})");
    h.buildList({"Good"});
    fs::create_symlink(outside.file("Bad.json"), h.dir.path() / "scenes/Bad.json");
    fs::create_directories(h.dir.path() / "templates");
    fs::create_symlink(outside.file("Bad.json"), h.dir.path() / "templates/Linked.json");
    h.start();
    for (const char* scene : {"Bad", "Uses"}) {
        SCOPED_TRACE(scene);
        auto out = h.run(std::string("load ") + scene);
        EXPECT_EQ(out.back(), "error: scene not loaded");
        EXPECT_EQ(grep(out, "it leads outside the asset folder, to " +
                                fs::weakly_canonical(outside.path()).string())
                      .size(),
                  1u)
            << testing::PrintToString(out);
        EXPECT_EQ(h.value("scene"), "Good");
    }
    // The folder itself may be a link.
    TempDir holder;
    fs::create_symlink(h.dir.path(), holder.path() / "assets");
    std::vector<std::string> errs;
    engine::AssetStore linked((holder.path() / "assets").string(),
                              [&](const std::string& e) { errs.push_back(e); });
    engine::AssetInfo scene;
    scene.file = "scenes/Good.json";
    EXPECT_FALSE(linked.fullPath(scene).empty());
    EXPECT_TRUE(errs.empty()) << testing::PrintToString(errs);
}

} // namespace
