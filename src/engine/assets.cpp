/*
 * Finds assets, texts, templates, scenes and fonts by name under one root folder. The constructor
 * reads the manifest and the list of scenes; after that a key leads to its entry, for voice lines
 * and texts to the entry of the current language, and through fullPath to a file. A bad manifest
 * entry is reported or passed over and the rest still load. Lookups that fail report through one
 * shared set, so a key asked for again and again is reported once.
 */
#include "assets.h"

#include "scene_file.h"

#include <filesystem>
#include <stdexcept>

namespace engine {

namespace fs = std::filesystem;

AssetStore::AssetStore(std::string root, ErrorFn onError, bool buildListOnly)
    : root_(std::move(root)), onError_(std::move(onError)) {
    std::error_code ec;
    // The root is resolved before anything is loaded, since inside() compares each file with it.
    // An empty root makes a store that reads no files at all.
    if (!root_.empty()) realRoot_ = fs::weakly_canonical(root_, ec).string();
    if (ec) realRoot_.clear();
    if (root_.empty()) return;
    if (!buildListOnly) loadManifest();
    loadBuildList();
}

bool AssetStore::inside(const std::string& path, std::string& why) const {
    if (realRoot_.empty()) return true; // no root to keep to (a test's store without files)
    std::error_code ec;
    // Follows links and folds '..' away, and works even when the last parts of the path do not
    // exist yet.
    const std::string real = fs::weakly_canonical(path, ec).string();
    if (ec) return true; // cannot be looked at: opening it says why
    // A matching beginning is not enough: with the root /game/data, /game/data2/x begins the same
    // but has '2' where a '/' must stand, and is refused. The last test is for a root that itself
    // ends in '/'. The root folder alone does not count as inside.
    if (real.size() > realRoot_.size() && real.compare(0, realRoot_.size(), realRoot_) == 0 &&
        (real[realRoot_.size()] == '/' || realRoot_.back() == '/'))
        return true;
    why = "it leads outside the asset folder, to " + real;
    return false;
}

// `why` may be null and is written only on a refusal.
bool AssetStore::validKey(std::string_view key, std::string* why) {
    auto no = [&](const char* w) {
        if (why) *why = w;
        return false;
    };
    if (key.empty()) return no("empty key");
    if (key.front() == '/') return no("a key may not start with '/'");
    if (key.find('\\') != std::string_view::npos) return no("a key may not hold a backslash");
    if (key.find('\0') != std::string_view::npos) return no("a key may not hold a NUL");
    size_t start = 0;
    while (true) {
        const size_t slash = key.find('/', start);
        // Looks at one part between slashes at a time, so "a..b" passes while "a/../b" does not. A
        // key that ends in '/' has an empty last part and is refused.
        const auto seg =
            key.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (seg.empty()) return no("a key may not hold an empty folder name");
        if (seg == ".." || seg == ".") return no("a key may not hold '..' or '.'");
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

void AssetStore::loadManifest() {
    const std::string file = root_ + "/manifest.json";
    std::string err;
    // A fixture tree may work from folders alone, without a manifest. A path that cannot even be
    // looked at (a loop of links, no permission) is a manifest that cannot be read, not a throw.
    std::error_code ec;
    std::string why;
    // Null means failure, with the reason in `err`; an empty object means there is no manifest,
    // which is no error. Only null is reported below.
    json m = !inside(file, why)           ? (err = file + ": " + why, json())
             : fs::exists(file, ec) || ec ? SceneFile::parseFile(file, err, SceneFile::kMaxManifestBytes)
                                          : json::object();
    if (m.is_null()) onError_("asset manifest unreadable: " + err);
    if (m.is_object()) try {
            // Read in place: the manifest holds every asset of the game, and copying it costs start-up.
            static const json kNone = json::object();
            auto part = [&](const char* name) -> const json& {
                auto it = m.find(name);
                return it == m.end() ? kNone : *it;
            };
            const json &assets = part("assets"), &scenes = part("scenes"), &fonts = part("fonts");
            for (auto& [key, a] : assets.items()) {
                std::string why;
                if (!validKey(key, &why)) {
                    onError_(file + ": asset key '" + key + "' refused: " + why);
                    continue;
                }
                AssetInfo info;
                // A wrong-typed field costs its own entry only, never the ones after it.
                try {
                    if (!a.is_object()) throw std::runtime_error("an entry must be an object");
                    // value() gives the default for an absent field but throws for one of the
                    // wrong type, such as a width written as text.
                    info.kind = a.value("kind", "");
                    info.file = a.value("file", "");
                    info.length = a.value("length", 0.0);
                    info.width = a.value("width", 0);
                    info.height = a.value("height", 0);
                    info.text = a.value("text", "");
                } catch (const std::exception& e) {
                    onError_(file + ": asset '" + key + "' skipped: " + e.what());
                    continue;
                }
                // Held to the same rules as a key, because it is joined to the root later. An
                // entry without a file is kept, as one that holds just text needs none.
                if (!info.file.empty() && !validKey(info.file, &why)) {
                    onError_(file + ": file of '" + key + "' refused: " + why);
                    continue;
                }
                assets_[key] = std::move(info);
            }
            // A scene passed over here is looked for at its usual place by scenePath; a font
            // passed over has no path.
            for (auto& [name, f] : scenes.items())
                if (f.is_string() && validKey(f.get<std::string>())) scenes_[name] = f.get<std::string>();
            for (auto& [name, f] : fonts.items())
                if (f.is_string() && validKey(f.get<std::string>())) fonts_[name] = f.get<std::string>();
        } catch (const json::exception& e) {
            onError_(file + ": " + e.what());
        }
}

// The order of the file is kept, since scenes are also picked by their index in this list. An
// entry that is not a string is dropped and the later ones move up by one. Without the file the
// list stays empty and nothing is reported.
void AssetStore::loadBuildList() {
    const std::string build = root_ + "/scenes/build.json";
    std::error_code ec;
    std::string err, why;
    if (fs::exists(build, ec)) {
        json b = inside(build, why) ? SceneFile::parseFile(build, err) : (err = build + ": " + why, json());
        if (b.is_array()) {
            for (auto& s : b)
                if (s.is_string()) buildList_.push_back(s.get<std::string>());
        } else {
            onError_(err.empty() ? build + ": expected a list of scene names" : err);
        }
    }
}

// Gives the entry under exactly this key, with no report if it is missing and no turn to the
// current language.
const AssetInfo* AssetStore::peek(const std::string& key) const {
    auto it = assets_.find(key);
    return it == assets_.end() ? nullptr : &it->second;
}

// A null `kind` accepts an asset of any kind; otherwise an entry of another kind counts as
// missing. A key that already begins with "Lang/" names one language's version and is returned as
// it stands.
const AssetInfo* AssetStore::get(const std::string& key, const char* kind) {
    std::string why;
    if (!validKey(key, &why)) {
        if (reported_.insert(key).second) onError_("asset key '" + key + "' refused: " + why);
        return nullptr;
    }
    auto it = assets_.find(key);
    if (it == assets_.end() || (kind && it->second.kind != kind)) {
        if (reported_.insert(key).second)
            onError_(std::string("missing ") + (kind ? kind : "asset") + " " + key);
        return nullptr;
    }
    // Only voice lines (clips with words) have a version per language; effects and music do not.
    if (it->second.kind == "audio" && !it->second.text.empty() && key.rfind("Lang/", 0) != 0)
        return inLanguage(key, &it->second);
    return &it->second;
}

void AssetStore::setLanguage(std::string code, std::function<void(const std::string&)> onLog) {
    language_ = std::move(code);
    onLog_ = std::move(onLog);
    // Lets each line that the new language lacks be logged once again.
    standIns_.clear();
}

// English lives under the plain key. For "de", "Lines/Language" becomes "Lang/de/Lines/Language".
std::string AssetStore::keyIn(const std::string& code, const std::string& key) {
    return code == "en" ? key : "Lang/" + code + "/" + key;
}

// Falls back to the English entry when the other is missing or of another kind, so the result is
// null only if `english` is.
const AssetInfo* AssetStore::inLanguage(const std::string& key, const AssetInfo* english) {
    if (language_ == "en") return english;
    auto it = assets_.find(keyIn(language_, key));
    if (it != assets_.end() && it->second.kind == english->kind) return &it->second;
    if (onLog_ && standIns_.insert(key).second)
        onLog_(language_ + " lacks " + key + ": the English " +
               (english->kind == "audio" ? "clip plays" : "text shows"));
    return english;
}

std::string AssetStore::text(const std::string& key) {
    auto it = assets_.find(key);
    // A clip's words serve as text too. An entry of kind "text" is accepted even when empty; one
    // of another kind needs words.
    if (it == assets_.end() || (it->second.kind != "text" && it->second.text.empty())) {
        if (reported_.insert(key).second) onError_("missing text " + key);
        // The key itself is returned, so the caller has something to show in place of the text.
        return key;
    }
    return inLanguage(key, &it->second)->text;
}

std::string AssetStore::fullPath(const AssetInfo& a) const {
    if (a.file.empty()) return "";
    // Refusals are remembered as well, as an empty path, so each file is resolved on disk once.
    if (auto it = resolved_.find(a.file); it != resolved_.end()) return it->second;
    const std::string path = root_ + "/" + a.file;
    std::string why;
    if (inside(path, why)) return resolved_[a.file] = path;
    if (reported_.insert(path).second) onError_("asset file " + path + " refused: " + why);
    return resolved_[a.file] = "";
}

double AssetStore::clipLength(const std::string& key) {
    // Going through get() gives the length of the clip in the current language; a missing clip
    // counts as 0 seconds.
    const AssetInfo* a = get(key, "audio");
    return a ? a->length : 0;
}

void AssetStore::setClipLength(const std::string& key, double seconds) {
    // Makes the entry if the key is new. The kind must be set, or get() would not accept it as
    // audio in clipLength. The length goes to the plain key, not to a language's version.
    auto& a = assets_[key];
    a.kind = "audio";
    a.length = seconds;
}

// Returns a pointer into the store's own cache, or null with the reason in `err`. Failures are not
// cached, so the next call tries the file again.
const json* AssetStore::templateData(const std::string& key, std::string& err) {
    if (auto it = templates_.find(key); it != templates_.end()) return &it->second;
    if (!validKey(key, &err)) return nullptr;
    std::string file = root_ + "/templates/" + key + ".json";
    // A manifest entry decides the file; without one the key is looked for in the templates
    // folder.
    if (const AssetInfo* a = peek(key)) {
        if (a->kind != "template") {
            err = key + " is not a template";
            return nullptr;
        }
        file = fullPath(*a);
    }
    if (std::string why; !inside(file, why)) {
        err = file + ": " + why;
        return nullptr;
    }
    json doc = SceneFile::parseFile(file, err, SceneFile::kMaxTemplateBytes);
    if (doc.is_null()) return nullptr;
    return &(templates_[key] = std::move(doc));
}

// Only builds the path. Whether the name is a valid key and the file exists is for the caller to
// ask, as sceneExists does in the menus.
std::string AssetStore::scenePath(const std::string& name) const {
    if (auto it = scenes_.find(name); it != scenes_.end()) return root_ + "/" + it->second;
    return root_ + "/scenes/" + name + ".json";
}

std::string AssetStore::fontPath(const std::string& which) const {
    auto it = fonts_.find(which);
    if (it == fonts_.end()) return "";
    // Wrapped in an AssetInfo so that fonts go through the same root check and cache as other
    // files.
    AssetInfo font;
    font.file = it->second;
    return fullPath(font);
}

} // namespace engine
