/*
 * Reads the build settings from a JSON file over built-in defaults and keeps the result until it
 * is reset. buildSettings picks the file on first use and stores what readBuildSettings returns.
 * That function checks the document key by key through a Reader, which logs a fault for a bad
 * value and goes on, so one mistake does not cost the other settings. Plain defaults result when
 * there is no file, or when it is refused, unreadable or not an object at the top level.
 */
#include "platform/build_settings.h"

#include "engine/assets.h"
#include "engine/scene_file.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace platform {

namespace {

// Null until the first buildSettings call; it owns the object whose reference callers receive.
std::unique_ptr<BuildSettings> cached;

// What a screen can show and a mail can carry; past these a value is a fault, not a name.
constexpr size_t kMaxText = 200;
constexpr size_t kMaxOtherApps = 24;

// Borrows the engine, file name and document, so it must not outlive them. A missing key is no
// fault and leaves the field as it was.
struct Reader {
    engine::Engine& e;
    const std::string& file;
    const engine::json& doc;

    void fault(const std::string& key, const std::string& why) const {
        e.error("build settings " + file + ": " + key + " " + why + "; the default is kept");
    }
    void text(const engine::json& j, const std::string& path, const char* key, std::string& out) const {
        if (!j.contains(key)) return;
        if (!j[key].is_string())
            fault(path + key, "must be a text");
        else if (j[key].get_ref<const std::string&>().size() > kMaxText)
            fault(path + key, "is longer than " + std::to_string(kMaxText) + " characters");
        else
            out = j[key].get<std::string>();
    }
    void flag(const char* key, bool& out) const {
        if (!doc.contains(key)) return;
        if (doc[key].is_boolean())
            out = doc[key].get<bool>();
        else
            fault(key, "must be true or false");
    }
    void perStore(const engine::json& j, const std::string& path, const char* key, PerStore& out,
                  bool packages) const {
        if (!j.contains(key)) return;
        if (!j[key].is_object()) {
            fault(path + key, "must be an object with \"google\" and \"amazon\"");
            return;
        }
        // Works on a copy, so a store that is left out keeps its earlier value. For the third app,
        // a fault in the text is reported as "otherApps[2].package.google".
        PerStore v = out;
        text(j[key], path + key + ".", "google", v.google);
        text(j[key], path + key + ".", "amazon", v.amazon);
        if (packages) {
            for (auto* id : {&v.google, &v.amazon})
                if (!id->empty() && !validPackage(*id)) {
                    fault(path + key, "holds '" + *id + "', which is not a package identifier");
                    // A fresh PerStore is empty, so emptying the identifier brings back its
                    // default.
                    id->clear();
                }
        }
        out = v;
    }
};

} // namespace

bool validPackage(const std::string& id) {
    if (id.empty() || id.size() > 200) return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
              c == '_'))
            return false;
    // "com.example.app" passes; ".app" and "app." fail here, while "my-app" was already refused in
    // the loop for its hyphen.
    return id.front() != '.' && id.back() != '.';
}

BuildSettings readBuildSettings(engine::Engine& e, const std::string& file) {
    BuildSettings s;
    std::string err;
    const engine::json doc = engine::SceneFile::parseFile(file, err, engine::SceneFile::kMaxSettingsBytes);
    if (doc.is_null()) {
        e.error("build settings not read, defaults used: " + err);
        return s;
    }
    if (!doc.is_object()) {
        e.error("build settings " + file + ": expected an object; defaults used");
        return s;
    }
    // Set only once the document is known to be an object, so defaults caused by a bad file leave
    // source empty.
    s.source = file;
    const Reader r{e, file, doc};
    r.text(doc, "", "store", s.store);
    r.flag("parentGate", s.parentGate);
    r.text(doc, "", "productName", s.productName);
    r.text(doc, "", "version", s.version);
    r.perStore(doc, "", "package", s.package, true);
    r.perStore(doc, "", "adUnit", s.adUnit, false);
    r.text(doc, "", "supportAddress", s.supportAddress);
    if (doc.contains("otherApps")) {
        if (!doc["otherApps"].is_array()) {
            r.fault("otherApps", "must be a list");
        } else {
            if (doc["otherApps"].size() > kMaxOtherApps)
                r.fault("otherApps", "holds " + std::to_string(doc["otherApps"].size()) +
                                         " apps; the first " + std::to_string(kMaxOtherApps) + " are kept");
            // The limit is on entries looked at, so a skipped one still counts: of 30 entries the
            // last 6 are not read.
            for (size_t i = 0; i < std::min(doc["otherApps"].size(), kMaxOtherApps); ++i) {
                const auto& a = doc["otherApps"][i];
                const std::string path = "otherApps[" + std::to_string(i) + "].";
                if (!a.is_object()) {
                    r.fault(path, "must be an object");
                    continue;
                }
                OtherApp app;
                r.text(a, path, "name", app.name);
                r.text(a, path, "picture", app.picture);
                r.perStore(a, path, "package", app.package, true);
                // An app with faulty fields is still added, with those fields empty.
                s.otherApps.push_back(app);
            }
        }
    }
    return s;
}

const BuildSettings& buildSettings() {
    if (!cached) {
        engine::Engine& e = engine::Engine::current();
        const std::string& given = e.options().configFile;
        const std::string shipped = e.options().assetRoot + "/settings.json";
        // With an error code, a failed lookup counts as no file instead of throwing.
        std::error_code ec;
        // A file given by option wins outright: if it cannot be read, the defaults are used and
        // the shipped file is not tried.
        if (!given.empty())
            cached = std::make_unique<BuildSettings>(readBuildSettings(e, given));
        else if (std::string why; std::filesystem::exists(shipped, ec) && !e.assets().inside(shipped, why)) {
            e.error("build settings " + shipped + " refused: " + why + "; the defaults are kept");
            cached = std::make_unique<BuildSettings>();
        } else if (std::filesystem::exists(shipped, ec))
            cached = std::make_unique<BuildSettings>(readBuildSettings(e, shipped));
        else
            cached = std::make_unique<BuildSettings>();
    }
    // Defaults are stored too, so a bad file is reported once and not on each call.
    return *cached;
}

void resetBuildSettings() {
    // References returned earlier by buildSettings dangle after this; the next call chooses and
    // reads the file again.
    cached.reset();
}

} // namespace platform
