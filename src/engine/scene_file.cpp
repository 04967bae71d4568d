#include "scene_file.h"

#include "engine.h"
#include "registry.h"

#include <fstream>
#include <set>
#include <sstream>

namespace engine {

namespace {

std::string lineCol(const std::string& text, size_t byte) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return std::to_string(line) + ":" + std::to_string(col);
}

// Splits "name#3" into ("name", 3); a plain name is (name, 0).
std::pair<std::string, int> splitSegment(const std::string& seg) {
    auto hash = seg.rfind('#');
    if (hash != std::string::npos && hash + 1 < seg.size()) {
        const std::string digits = seg.substr(hash + 1);
        if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() < 6) {
            int n = std::stoi(digits);
            if (n >= 1) return {seg.substr(0, hash), n};
        }
    }
    return {seg, 0};
}

class FileResolver : public RefResolver {
public:
    std::vector<GameObject*> roots;
    std::vector<std::pair<std::string, std::function<void()>>> fixes; // where, fix
    std::string where;

    GameObject* resolve(const std::string& path, std::string& err) override {
        return SceneFile::resolvePath(roots, path, true, err);
    }
    void defer(std::function<void()> fix) override { fixes.emplace_back(where, std::move(fix)); }
};

class Builder {
public:
    Builder(Engine& e, std::string label) : engine_(e), label_(std::move(label)) {}

    std::unique_ptr<GameObject> object(const json& j, const std::string& parentPath, int nth) {
        if (!j.is_object()) {
            fail(parentPath.empty() ? "(root)" : parentPath, "an object must be a JSON object, got " + j.dump());
            return nullptr;
        }
        std::string name;
        if (auto it = j.find("name"); it != j.end() && it->is_string())
            name = it->get<std::string>();
        else
            fail(parentPath + "/?", "object without a \"name\" string");
        std::string self = nth > 1 ? name + "#" + std::to_string(nth) : name;
        const std::string path = parentPath.empty() ? self : parentPath + "/" + self;
        if (name.find('/') != std::string::npos) fail(path, "object name may not contain '/'");

        auto o = std::make_unique<GameObject>(engine_, name);
        static const std::set<std::string> known = {"name",     "tag",        "active",    "position",
                                                    "scale",    "rotation",   "components", "children"};
        for (auto& [k, v] : j.items())
            if (!known.count(k)) fail(path, "unknown key \"" + k + "\"");

        try {
            if (auto it = j.find("tag"); it != j.end()) Codec<std::string>::read(*it, tagTmp_, resolver_), o->setTag(tagTmp_);
            if (auto it = j.find("active"); it != j.end()) {
                bool a;
                Codec<bool>::read(*it, a, resolver_);
                o->setActive(a);
            }
            if (auto it = j.find("position"); it != j.end()) Codec<Vec3>::read(*it, o->localPosition, resolver_);
            if (auto it = j.find("scale"); it != j.end()) {
                if (it->is_number()) {
                    float s = it->get<float>();
                    o->localScale = {s, s, s};
                } else {
                    Codec<Vec3>::read(*it, o->localScale, resolver_);
                    if (it->size() == 2) o->localScale.z = 1;
                }
            }
            if (auto it = j.find("rotation"); it != j.end()) {
                if (it->is_number())
                    o->localRotation = {0, 0, it->get<float>()};
                else
                    Codec<Vec3>::read(*it, o->localRotation, resolver_);
            }
        } catch (const ValueError& e) {
            fail(path, e.what());
        }

        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array())
                fail(path, "\"components\" must be a list");
            else
                for (auto& cj : *it) component(*o, cj, path);
        }
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) {
                fail(path, "\"children\" must be a list");
            } else {
                std::map<std::string, int> seen;
                for (auto& cj : *it) {
                    std::string cname = cj.is_object() && cj.contains("name") && cj["name"].is_string()
                                            ? cj["name"].get<std::string>()
                                            : std::string();
                    auto child = object(cj, path, ++seen[cname]);
                    if (child) engine_.attachBuilt(std::move(child), o.get());
                }
            }
        }
        return o;
    }

    void component(GameObject& o, const json& cj, const std::string& path) {
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
            fail(path, "a component must be an object with a \"type\" string");
            return;
        }
        const std::string type = cj["type"].get<std::string>();
        const TypeInfo* info = engine_.registry().find(type);
        if (!info) {
            fail(path, "unknown component type " + type);
            return;
        }
        if (!info->make) {
            fail(path, "component type " + type + " cannot be created on its own");
            return;
        }
        Component* c = o.addComponent(*info);
        for (auto& [k, v] : cj.items()) {
            if (k == "type") continue;
            const std::string where = path + ": " + type + "." + k;
            if (k == "enabled") {
                if (!v.is_boolean())
                    fail(where, "expected true or false");
                else
                    c->setEnabled(v.get<bool>());
                continue;
            }
            const FieldInfo* f = info->field(k);
            if (!f) {
                fail(path, type + " has no field \"" + k + "\"");
                continue;
            }
            resolver_.where = where;
            try {
                f->read(*c, v, resolver_);
            } catch (const ValueError& e) {
                fail(where, e.what());
            }
        }
    }

    void fail(const std::string& where, const std::string& what) {
        errors.push_back(label_ + ": " + where + ": " + what);
    }

    Engine& engine_;
    std::string label_;
    FileResolver resolver_;
    std::vector<std::string> errors;
    std::string tagTmp_;
};

} // namespace

json SceneFile::parseText(const std::string& text, const std::string& label, std::string& err) {
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        std::string msg = e.what();
        if (auto p = msg.find(": "); p != std::string::npos) msg = msg.substr(p + 2);
        err = label + ":" + lineCol(text, e.byte > 0 ? e.byte - 1 : 0) + ": bad JSON: " + msg;
        return nullptr;
    } catch (const json::exception& e) { // a number out of range, for one
        err = label + ": bad JSON: " + e.what();
        return nullptr;
    }
}

json SceneFile::parseFile(const std::string& file, std::string& err) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        err = file + ": cannot be read";
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parseText(ss.str(), file, err);
}

SceneFile::Built SceneFile::build(Engine& engine, const json& doc, const std::string& label, bool isTemplate) {
    Built out;
    Builder b(engine, label);
    const char* rootKey = isTemplate ? "object" : "objects";
    if (!doc.is_object() || !doc.contains(rootKey)) {
        out.errors.push_back(label + ": expected a JSON object with \"" + rootKey + "\"");
        return out;
    }
    for (auto& [k, v] : doc.items())
        if (k != rootKey) b.fail("(file)", "unknown key \"" + k + "\"");

    if (isTemplate) {
        if (auto o = b.object(doc[rootKey], "", 1)) out.roots.push_back(std::move(o));
    } else if (!doc[rootKey].is_array()) {
        b.fail("(file)", "\"objects\" must be a list");
    } else {
        std::map<std::string, int> seen;
        for (auto& oj : doc[rootKey]) {
            std::string n = oj.is_object() && oj.contains("name") && oj["name"].is_string() ? oj["name"].get<std::string>() : "";
            if (auto o = b.object(oj, "", ++seen[n])) out.roots.push_back(std::move(o));
        }
    }
    // Phase two: every object exists, so references and bindings can be resolved.
    for (auto& r : out.roots) b.resolver_.roots.push_back(r.get());
    for (auto& [where, fix] : b.resolver_.fixes) {
        try {
            fix();
        } catch (const ValueError& e) {
            b.fail(where, e.what());
        }
    }
    out.errors = std::move(b.errors);
    if (!out.ok()) out.roots.clear();
    return out;
}

GameObject* SceneFile::resolvePath(const std::vector<GameObject*>& roots, const std::string& path, bool strict,
                                   std::string& err) {
    if (path.empty()) {
        err = "empty object path";
        return nullptr;
    }
    std::vector<GameObject*> level = roots;
    GameObject* found = nullptr;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string seg = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        auto [name, nth] = splitSegment(seg);
        int count = 0;
        found = nullptr;
        for (GameObject* o : level)
            if (o->name() == name && ++count == (nth == 0 ? 1 : nth)) found = o;
        if (!found) {
            err = "no object '" + path + "'";
            return nullptr;
        }
        if (strict && nth == 0 && count > 1) {
            err = "object path '" + path + "' is ambiguous: several objects are named '" + name + "'";
            return nullptr;
        }
        if (slash == std::string::npos) return found;
        level.clear();
        for (auto& c : found->children()) level.push_back(c.get());
        start = slash + 1;
    }
}

} // namespace engine
