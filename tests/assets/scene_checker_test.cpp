// The scene checker: every scene and template of the built assets loads without a
// fault, and every asset key that a scene, a template or the code names exists.
#include "engine/scene_file.h"
#include "support.h"

#include <cstring>
#include <set>

using namespace testing_support;

namespace {

// Checks the built assets against themselves and against the source code. The manifest is the
// reference: it maps scene names to files and asset keys to entries with a kind and a file. One
// test builds each listed scene and template in a real engine, one compares the build list with
// the manifest's scenes, and one gathers the asset keys written in scenes, templates and C++
// literals and looks each up in the manifest. Faults are collected before they are reported, so
// one run shows them together.
const std::string kBuilt = KUBIKO_BUILT_ASSETS;

// The error text is dropped and a file that fails to parse comes back as null. Callers must check
// the type, or accept that such a file yields no keys.
engine::json readJson(const std::string& file) {
    std::string err;
    return engine::SceneFile::parseFile(file, err);
}

// Folders whose strings are asset keys.
const char* kKeyFolders[] = {"Lines/", "SoundFx/", "Textures/", "Games/",       "Patients/", "Prefabs/",
                             "misc/",  "Music/",   "UI/",       "Backgrounds/", "Scene/"};

// Compares in place at the given offset, so the source scan need not cut out a string for each
// quote. The offset may equal the length of the text, which gives no match, but must not exceed
// it.
bool startsAsKey(const std::string& s, size_t at = 0) {
    for (const char* f : kKeyFolders)
        if (s.compare(at, std::strlen(f), f) == 0) return true;
    return false;
}

// Walks the values of arrays and objects at any depth; the member names of an object are not
// looked at. A string ending in '/' is a folder or a prefix and is no key by itself.
void collectKeys(const engine::json& j, std::set<std::string>& out) {
    if (j.is_string()) {
        const auto s = j.get<std::string>();
        if (startsAsKey(s) && s.back() != '/') out.insert(s);
    } else if (j.is_array() || j.is_object()) {
        for (auto& v : j)
            collectKeys(v, out);
    }
}

struct Built {
    engine::json manifest = readJson(kBuilt + "/manifest.json");
    // With an unreadable manifest this answers false for each key, because the object check comes
    // before the lookup.
    bool has(const std::string& key) const {
        return manifest.is_object() && manifest["assets"].contains(key);
    }
};

TEST(SceneChecker, EverySceneAndTemplateLoadsWithoutAFault) {
    Harness h{{}, kBuilt};
    auto& e = h.start(false);
    Built b;
    ASSERT_TRUE(b.manifest.is_object()) << "no manifest in " << kBuilt;
    std::vector<std::string> faults;
    auto check = [&](const std::string& file, bool isTemplate) {
        std::string err;
        auto doc = engine::SceneFile::parseFile(file, err);
        // A file that cannot be parsed adds its one error and is not built; the loop then goes on
        // with the next file.
        if (doc.is_null()) return faults.push_back(err);
        auto built = engine::SceneFile::build(e, doc, file, isTemplate);
        faults.insert(faults.end(), built.errors.begin(), built.errors.end());
    };
    for (auto& [name, rel] : b.manifest["scenes"].items())
        check(kBuilt + "/" + rel.get<std::string>(), false);
    // Assets without a kind count as "" and are passed over, so only templates are built here.
    for (auto& [key, a] : b.manifest["assets"].items())
        if (a.value("kind", "") == "template") check(kBuilt + "/" + a.value("file", ""), true);
    std::string all;
    for (auto& f : faults)
        all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

TEST(SceneChecker, EveryBuildListSceneExists) {
    Built b;
    auto list = readJson(kBuilt + "/scenes/build.json");
    ASSERT_TRUE(list.is_array());
    std::string missing;
    for (auto& s : list)
        if (!b.manifest["scenes"].contains(s.get<std::string>())) missing += s.get<std::string>() + " ";
    EXPECT_EQ(missing, "") << "named by the build list but not made";
}

TEST(SceneChecker, EveryAssetKeyNamedByDataOrCodeExists) {
    Built b;
    ASSERT_TRUE(b.manifest.is_object());
    // The file names are kept so that a missing key can be reported with a place to look; the
    // report gives the alphabetically first of them.
    std::map<std::string, std::set<std::string>> wanted; // key -> where
    auto fromJson = [&](const std::string& file) {
        std::set<std::string> keys;
        collectKeys(readJson(file), keys);
        for (auto& k : keys)
            wanted[k].insert(fs::path(file).filename().string());
    };
    for (auto& [name, rel] : b.manifest["scenes"].items())
        fromJson(kBuilt + "/" + rel.get<std::string>());
    for (auto& [key, a] : b.manifest["assets"].items())
        if (a.value("kind", "") == "template") fromJson(kBuilt + "/" + a.value("file", ""));
    // Whole keys written as literals in the code; prefixes that get a number or colour appended end in '/'.
    for (auto& f : fs::recursive_directory_iterator(fs::path(KUBIKO_SOURCE_ASSETS).parent_path() / "src")) {
        if (f.path().extension() != ".cpp" && f.path().extension() != ".h") continue;
        std::ifstream in(f.path());
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        // Scans the raw text, so a quoted key inside a comment counts too. Each quote is tried as
        // an opening one, and the folder test weeds out those that begin something else.
        for (size_t q = text.find('"'); q != std::string::npos; q = text.find('"', q + 1)) {
            if (!startsAsKey(text, q + 1)) continue;
            // The literal must close on its own line and hold no backslash before that; otherwise
            // it is skipped. For "UI/a" with its opening quote at 10, close is 15 and the key is
            // the 4 characters from 11.
            const size_t close = text.find_first_of("\"\\\n", q + 1);
            if (close == std::string::npos || text[close] != '"') continue;
            const std::string k = text.substr(q + 1, close - q - 1);
            const auto next = text.find_first_not_of(" \n)", close + 1);
            const bool extended =
                next != std::string::npos && text[next] == '+'; // a prefix: "Games/x/flat_") + colour
            // On the first line of a file rfind finds nothing, and npos + 1 wraps round to 0, the
            // start of the text. The word Prefix anywhere before the literal on its line marks it
            // as incomplete.
            const auto lineStart = text.rfind('\n', q) + 1;
            const bool namedPrefix =
                text.substr(lineStart, q - lineStart).find("Prefix") != std::string::npos;
            if (k.back() != '/' && k.back() != '_' && !extended && !namedPrefix)
                wanted[k].insert(f.path().filename().string());
            // Moves on from the closing quote, so that it is not taken for the start of another
            // literal.
            q = close;
        }
    }
    std::string missing;
    for (auto& [k, where] : wanted)
        if (!b.has(k)) missing += k + " (" + *where.begin() + ")\n";
    EXPECT_EQ(missing, "");
}

} // namespace
