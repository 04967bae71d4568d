/*
 * Turns scene and template JSON into GameObject trees. parseFile and parseText bound size and
 * nesting and yield a JSON value; build then works in two phases. First a Builder creates objects
 * and components depth first, reading fields while references that need other objects are queued
 * as fixes. Then the fixes run against the finished tree, and for scenes the required fields are
 * checked. Faults are collected as text so that one load can report many, and a build with errors
 * returns no roots. Each template instance has its own resolver, which keeps its paths apart from
 * those of the file around it.
 */
#include "scene_file.h"

#include "engine.h"
#include "registry.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace engine {

namespace {

// Turns a zero-based byte offset into a one-based line and column, counted in bytes. For the text
// a, newline, b, c, offset 3 steps over three bytes and gives 2:2, the c. An offset past the end
// stops at the end.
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
        // Fewer than six digits keeps stoi in range. A suffix that is not a number from 1 to 99999
        // stays part of the name, so "Lamp#0" comes back as ("Lamp#0", 0).
        if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() < 6) {
            int n = std::stoi(digits);
            if (n >= 1) return {seg.substr(0, hash), n};
        }
    }
    return {seg, 0};
}

// Resolves the references written in one file. Inside a template instance,
// paths start at the template's root by the name its file gives it, whatever
// the instance is called, so a template means the same wherever it is placed.
class FileResolver : public RefResolver {
  public:
    // Filled by resolveAll for the file's own scope; a template scope uses instance instead.
    std::vector<GameObject*> roots;
    GameObject* instance = nullptr; // the root of a template instance
    std::string alias, templateKey;
    std::vector<std::pair<std::string, std::function<void()>>> fixes; // where, fix
    // The place being read at the moment. fields sets it before each read, and defer copies it so
    // that a fix failing later still names its field.
    std::string where;

    GameObject* resolve(const std::string& path, std::string& err) override {
        // The file's own paths are strict: a plain name shared by several siblings is an error
        // here, while inside a template the first match is taken.
        if (!instance) return SceneFile::resolvePath(roots, path, true, err);
        const size_t slash = path.find('/');
        // With alias "Door", the path "Door/Handle" passes this test and "Handle" is then looked
        // up among the instance's children; "Door" alone is the instance itself. A path to
        // something outside the template fails.
        if (path.substr(0, slash) != alias) {
            err = "no object '" + path + "' in template " + templateKey + " (its paths start at '" + alias +
                  "')";
            return nullptr;
        }
        if (slash == std::string::npos) return instance;
        std::vector<GameObject*> level;
        for (auto& c : instance->children())
            level.push_back(c.get());
        // The template's own children come first, before any an instance adds of the same name.
        GameObject* o = SceneFile::resolvePath(level, path.substr(slash + 1), false, err);
        if (!o) err = "no object '" + path + "' in template " + templateKey;
        return o;
    }
    void defer(std::function<void()> fix) override { fixes.emplace_back(where, std::move(fix)); }
};

// The file being read, or the template being instanced inside it.
struct Scope {
    std::string label;
    FileResolver* resolver;
};

class Builder {
  public:
    // The first scope belongs to the file itself; resolveAll relies on it being at the front when
    // it sets the roots.
    Builder(Engine& e, std::string label) : engine_(e) {
        file_ = {std::move(label), &scopes_.emplace_back()};
    }

    Scope& file() { return file_; }

    std::unique_ptr<GameObject> object(const json& j, const std::string& parentPath, int nth) {
        return object(j, parentPath, nth, file_);
    }

    std::unique_ptr<GameObject> object(const json& j, const std::string& parentPath, int nth, Scope& scope) {
        // Templates that instance each other twice over make a number of objects that doubles with
        // each level: the depth alone does not bound it.
        if (++built_ > SceneFile::kMaxObjects) {
            // The error is given once, on the first object over the limit. Later ones return null
            // silently, so a runaway file doesn't flood the error list.
            if (built_ == SceneFile::kMaxObjects + 1)
                fail(scope, parentPath.empty() ? "(root)" : parentPath,
                     "more than " + std::to_string(SceneFile::kMaxObjects) +
                         " objects: a file may build no more, with its templates");
            return nullptr;
        }
        if (!j.is_object()) {
            fail(scope, parentPath.empty() ? "(root)" : parentPath,
                 "an object must be a JSON object, got " + j.dump());
            return nullptr;
        }
        // A missing name is reported but building goes on, so faults further down are found in the
        // same run. An instance may leave its name out and keep the template's.
        std::string name;
        if (auto it = j.find("name"); it != j.end() && it->is_string())
            name = it->get<std::string>();
        else if (!j.contains("template"))
            fail(scope, parentPath + "/?", "object without a \"name\" string");
        // The path matches what resolvePath accepts: the second "Lamp" under "Hall" is
        // "Hall/Lamp#2", and the first has no suffix.
        std::string self = nth > 1 ? name + "#" + std::to_string(nth) : name;
        std::string path = parentPath.empty() ? self : parentPath + "/" + self;
        // The slash separates path segments, so resolvePath could not find an object with one in
        // its name.
        if (name.find('/') != std::string::npos) fail(scope, path, "object name may not contain '/'");
        static const std::set<std::string> known = {"name",     "tag",      "active",     "position",
                                                    "scale",    "rotation", "components", "children",
                                                    "template", "override"};
        for (auto& [k, v] : j.items())
            if (!known.count(k)) fail(scope, path, "unknown key \"" + k + "\"");

        std::unique_ptr<GameObject> o;
        if (auto it = j.find("template"); it != j.end()) {
            o = instance(*it, parentPath, nth, path, scope);
            if (!o) return nullptr;
            // Renaming the instance leaves its inner references intact, because they start at the
            // alias taken from the template's own file. The path is then rebuilt, as the name may
            // have come from the template.
            if (!name.empty()) o->setName(name);
            path = parentPath.empty() ? o->name() : parentPath + "/" + o->name();
            if (nth > 1) path += "#" + std::to_string(nth);
        } else {
            if (j.contains("override")) fail(scope, path, "\"override\" needs a \"template\"");
            o = std::make_unique<GameObject>(engine_, name);
        }
        // For an instance this runs after the template's own placement, so keys given here replace
        // those values and keys left out keep them.
        placement(*o, j, path, scope);
        // Overrides come before the components added below, so "Text#2" counts the template's
        // components and not ones this object adds.
        if (auto it = j.find("override"); it != j.end()) overrides(*o, *it, path, scope);

        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array())
                fail(scope, path, "\"components\" must be a list");
            else
                for (auto& cj : *it)
                    component(*o, cj, path, scope);
        }
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) {
                fail(scope, path, "\"children\" must be a list");
            } else {
                // Children added to an instance follow the template's own, and count with them.
                std::map<std::string, int> seen;
                // If the template already has one "Lamp", an added "Lamp" becomes number 2 and is
                // reported as "Lamp#2". For a plain object the count starts empty.
                for (auto& c : o->children())
                    ++seen[c->name()];
                for (auto& cj : *it) {
                    // The number is taken before the child is built, so a child that fails still
                    // uses its place and later siblings keep the numbers they have in the file.
                    auto child = object(cj, path, ++seen[declaredName(cj)], scope);
                    if (child) engine_.attachBuilt(std::move(child), o.get());
                }
            }
        }
        return o;
    }

    void component(GameObject& o, const json& cj, const std::string& path, Scope& scope) {
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
            fail(scope, path, "a component must be an object with a \"type\" string");
            return;
        }
        const std::string type = cj["type"].get<std::string>();
        const TypeInfo* info = engine_.registry().find(type);
        if (!info) {
            fail(scope, path, "unknown component type " + type);
            return;
        }
        // Abstract types are registered without a make function; they serve as bases and cannot be
        // instanced.
        if (!info->make) {
            fail(scope, path, "component type " + type + " cannot be created on its own");
            return;
        }
        Component* c = o.addComponent(*info);
        fields(*c, *info, cj, path, scope);
    }

    void fail(const Scope& scope, const std::string& where, const std::string& what) {
        errors.push_back(scope.label + ": " + where + ": " + what);
    }

    // Phase two: every object exists, so references and bindings can be resolved.
    void resolveAll(const std::vector<GameObject*>& roots) {
        // Template scopes need no roots, as each had its instance set when its object was built.
        scopes_.front().roots = roots;
        for (auto& r : scopes_)
            for (auto& [where, fix] : r.fixes) {
                // Catching inside the loop lets the remaining fixes run after one fails. The place
                // stored with the fix already carries the scope's label, so it is not added again.
                try {
                    fix();
                } catch (const ValueError& e) {
                    errors.push_back(where + ": " + e.what());
                }
            }
    }

    // The name an object will have: its own, or the one its template gives it.
    std::string declaredName(const json& j, int depth = 0) {
        if (!j.is_object() || depth > 32) return "";
        if (auto it = j.find("name"); it != j.end()) return it->is_string() ? it->get<std::string>() : "";
        auto t = j.find("template");
        if (t == j.end() || !t->is_string()) return "";
        std::string err;
        const json* doc = engine_.assets().templateData(t->get<std::string>(), err);
        return doc && doc->is_object() && doc->contains("object") ? declaredName((*doc)["object"], depth + 1)
                                                                  : "";
    }

    // Phase two, last: a required field left empty is named as any other fault of the file.
    void checkRequired(const std::vector<GameObject*>& roots) {
        std::map<std::string, int> seen;
        for (GameObject* r : roots)
            checkRequired(*r, withNth(r->name(), ++seen[r->name()]));
    }

    std::vector<std::string> errors;

  private:
    static std::string withNth(const std::string& name, int nth) {
        return nth > 1 ? name + "#" + std::to_string(nth) : name;
    }
    // Null, empty text, an empty list and a list with a null entry count as empty. Numbers and
    // booleans do not, so a required field holding 0 or false passes.
    static bool isEmpty(const json& v) {
        if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) return true;
        if (!v.is_array()) return false;
        return v.empty() || std::any_of(v.begin(), v.end(), [](const json& e) { return e.is_null(); });
    }
    void checkRequired(const GameObject& o, const std::string& path) {
        for (auto& c : o.components()) {
            std::vector<const TypeInfo*> types = {&c->type()};
            types.insert(types.end(), c->type().bases.begin(), c->type().bases.end());
            for (const TypeInfo* t : types)
                for (const FieldInfo& f : t->fields)
                    if (f.required && isEmpty(f.write(*c)))
                        fail(file_, path + ": " + c->type().name + "." + f.name, "required, left empty");
        }
        std::map<std::string, int> seen;
        for (auto& child : o.children())
            checkRequired(*child, path + "/" + withNth(child->name(), ++seen[child->name()]));
    }

    // The template's object, built in a scope of its own. A template may instance
    // others; one that leads back to itself is refused.
    std::unique_ptr<GameObject> instance(const json& keyJson, const std::string& parentPath, int nth,
                                         const std::string& path, Scope& scope) {
        if (!keyJson.is_string()) {
            fail(scope, path, "\"template\" must be an asset key string");
            return nullptr;
        }
        const std::string key = keyJson.get<std::string>();
        // stack_ holds the templates open at this point, so this bounds the length of one chain
        // and not the number of instances in a file.
        if (stack_.size() >= kMaxTemplateChain) {
            fail(scope, path,
                 "templates instanced " + std::to_string(kMaxTemplateChain) + " deep, at " + key);
            return nullptr;
        }
        // If A instances B and B instances A, the stack holds A and B when A comes up again, and
        // the message reads "A -> B -> A". Without this test the loop would run on to the chain
        // limit.
        if (std::find(stack_.begin(), stack_.end(), key) != stack_.end()) {
            std::string chain;
            for (auto& k : stack_)
                chain += k + " -> ";
            fail(scope, path, "template " + key + " instances itself (" + chain + key + ")");
            return nullptr;
        }
        std::string err;
        const json* doc = engine_.assets().templateData(key, err);
        if (!doc) {
            fail(scope, path, "unknown template " + key + ": " + err);
            return nullptr;
        }
        if (!doc->is_object() || !doc->contains("object")) {
            fail(scope, path, "template " + key + " holds no \"object\"");
            return nullptr;
        }
        const json& root = (*doc)["object"];
        // Growing a deque at its end keeps existing elements in place. In a vector this call could
        // move the resolvers that outer Scope values point to.
        FileResolver& r = scopes_.emplace_back();
        r.templateKey = key;
        // Taken from the template's data and not from the built object, which the caller may
        // rename.
        r.alias = declaredName(root);
        Scope inner{"template " + key, &r};
        // The key is on the stack just while its object is built, so two siblings may instance the
        // same template without being taken for a loop.
        stack_.push_back(key);
        auto o = object(root, parentPath, nth, inner);
        stack_.pop_back();
        // The fixes queued during the build need this root. They run in resolveAll, after it is
        // set.
        if (o) r.instance = o.get();
        return o;
    }

    void placement(GameObject& o, const json& j, const std::string& path, Scope& scope) {
        RefResolver& r = *scope.resolver;
        // One try covers the whole placement: the first bad value ends it, and the keys after it
        // are neither applied nor reported.
        try {
            if (auto it = j.find("tag"); it != j.end()) {
                std::string tag;
                Codec<std::string>::read(*it, tag, r);
                o.setTag(tag);
            }
            if (auto it = j.find("active"); it != j.end()) {
                bool a;
                Codec<bool>::read(*it, a, r);
                o.setActive(a);
            }
            if (auto it = j.find("position"); it != j.end()) {
                Codec<Vec3>::read(*it, o.localPosition, r);
            }
            if (auto it = j.find("scale"); it != j.end()) {
                // One number scales all axes alike: 2 gives (2, 2, 2).
                if (it->is_number()) {
                    float s;
                    Codec<float>::read(*it, s, r);
                    o.localScale = {s, s, s};
                } else {
                    Codec<Vec3>::read(*it, o.localScale, r);
                    // With two numbers, such as [2, 3], depth is set to 1 whatever the vector
                    // reader left there; a scale of 0 would flatten the object.
                    if (it->size() == 2) o.localScale.z = 1;
                }
            }
            if (auto it = j.find("rotation"); it != j.end()) {
                // One number is a turn about z, as in a flat scene: 90 gives (0, 0, 90).
                if (it->is_number()) {
                    float z;
                    Codec<float>::read(*it, z, r);
                    o.localRotation = {0, 0, z};
                } else {
                    Codec<Vec3>::read(*it, o.localRotation, r);
                }
            }
        } catch (const ValueError& e) {
            fail(scope, path, e.what());
        }
    }

    // { "Type": { FIELD: VALUE, ... }, "Type#2": ... } on the components the template gave.
    void overrides(GameObject& o, const json& j, const std::string& path, Scope& scope) {
        if (!j.is_object()) {
            fail(scope, path, "\"override\" must map component types to their fields");
            return;
        }
        for (auto& [typeKey, fj] : j.items()) {
            auto [type, nth] = splitSegment(typeKey);
            Component* c = nullptr;
            int seen = 0;
            // Only components of the wanted type are counted, since the count goes up after the
            // name matches. A key without a suffix has nth 0, which max turns into 1, the first.
            for (auto& comp : o.components())
                if (typeNameOf(*comp) == type && ++seen == std::max(nth, 1)) c = comp.get();
            if (!c) {
                fail(scope, path, "override of " + typeKey + ", which the template does not have");
                continue;
            }
            if (!fj.is_object()) {
                fail(scope, path + ": " + typeKey, "an override must be an object of fields");
                continue;
            }
            // The scope passed on is that of the file doing the override, so object paths in these
            // values are resolved there and not inside the template.
            fields(*c, *engine_.registry().find(type), fj, path, scope);
        }
    }

    void fields(Component& c, const TypeInfo& info, const json& cj, const std::string& path, Scope& scope) {
        for (auto& [k, v] : cj.items()) {
            // "type" has already been used to pick the component, and "enabled" belongs to
            // components in general, so neither is looked up among the registered fields.
            if (k == "type") continue;
            const std::string where = path + ": " + info.name + "." + k;
            if (k == "enabled") {
                if (!v.is_boolean())
                    fail(scope, where, "expected true or false");
                else
                    c.setEnabled(v.get<bool>());
                continue;
            }
            const FieldInfo* f = info.field(k);
            if (!f) {
                fail(scope, path, info.name + " has no field \"" + k + "\"");
                continue;
            }
            // Must be set before the read, because defer copies it. Otherwise a reference that
            // fails in phase two would be blamed on the field read before it.
            scope.resolver->where = scope.label + ": " + where;
            try {
                f->read(c, v, *scope.resolver);
            } catch (const ValueError& e) {
                fail(scope, where, e.what());
            }
        }
    }

    static constexpr size_t kMaxTemplateChain = 32; // templates within templates; real ones go three deep
    Engine& engine_;
    std::deque<FileResolver> scopes_; // the file's own first; stable addresses for deferred fixes
    Scope file_;
    std::vector<std::string> stack_; // templates being instanced, outermost first
    size_t built_ = 0;               // objects begun so far
};

} // namespace

namespace {

// The byte where nesting first goes past the limit, or npos; strings are skipped.
size_t tooDeep(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skipping the character after a backslash keeps an escaped quote from ending the
            // string, which would make brackets in the rest of it count.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string::npos;
}

} // namespace

// On failure the result is null and err is set. The text "null" also parses to null, so callers
// must tell the two apart by err, which a success leaves untouched.
json SceneFile::parseText(const std::string& text, const std::string& label, std::string& err) {
    // Done before parsing, so a deeply nested text never becomes a tree. It also bounds how far
    // object recurses through the children of one file.
    if (const size_t at = tooDeep(text, kMaxDepth); at != std::string::npos) {
        err =
            label + ":" + lineCol(text, at) + ": nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return nullptr;
    }
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        std::string msg = e.what();
        // The library's message opens with its own error id and position, up to the first colon
        // and space. That part is cut, since the label and lineCol give the place.
        if (auto p = msg.find(": "); p != std::string::npos) msg = msg.substr(p + 2);
        // The parser counts bytes from 1 and lineCol takes an offset from 0, so byte 5 becomes
        // offset 4; 0 stays 0 to avoid wrapping round.
        err = label + ":" + lineCol(text, e.byte > 0 ? e.byte - 1 : 0) + ": bad JSON: " + msg;
        // This base class must be caught after parse_error, or it would take those errors too and
        // lose their position.
        return nullptr;
    } catch (const json::exception& e) { // a number out of range, for one
        err = label + ": bad JSON: " + e.what();
        return nullptr;
    }
}

json SceneFile::parseFile(const std::string& file, std::string& err, size_t maxBytes) {
    // A FIFO or a device would block the load or never end; only regular files are read.
    std::error_code ec;
    // status follows symbolic links, so a link to a regular file is accepted.
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        err = file + ": cannot be read";
        return nullptr;
    }
    if (!std::filesystem::is_regular_file(status)) {
        err = file + ": not a regular file";
        return nullptr;
    }
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        err = file + ": cannot be read";
        return nullptr;
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > maxBytes) {
        err = file + ": " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
              " a file of this kind may hold";
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        err = file + ": cannot be read";
        return nullptr;
    }
    std::string text(size_t(size), '\0');
    in.read(text.data(), std::streamsize(size));
    // The file may have shrunk since its size was taken; the text is cut to what was read. A short
    // read does not set bad(), so it goes on to the parser. Bytes added after the size was taken
    // are not read.
    text.resize(size_t(in.gcount()));
    if (in.bad()) {
        err = file + ": cannot be read";
        return nullptr;
    }
    return parseText(text, file, err);
}

// Builds a scene from its "objects" list or a template from its single "object". The phases must
// keep their order: resolving needs the complete tree, and the required check needs the references
// filled in.
SceneFile::Built SceneFile::build(Engine& engine, const json& doc, const std::string& label,
                                  bool isTemplate) {
    Built out;
    Builder b(engine, label);
    const char* rootKey = isTemplate ? "object" : "objects";
    if (!doc.is_object() || !doc.contains(rootKey)) {
        out.errors.push_back(label + ": expected a JSON object with \"" + rootKey + "\"");
        return out;
    }
    for (auto& [k, v] : doc.items())
        if (k != rootKey) b.fail(b.file(), "(file)", "unknown key \"" + k + "\"");

    if (isTemplate) {
        if (auto o = b.object(doc[rootKey], "", 1)) out.roots.push_back(std::move(o));
    } else if (!doc[rootKey].is_array()) {
        b.fail(b.file(), "(file)", "\"objects\" must be a list");
    } else {
        // Roots are numbered by name in the same way as children, so a second root "Lamp" is
        // reported as "Lamp#2".
        std::map<std::string, int> seen;
        for (auto& oj : doc[rootKey])
            if (auto o = b.object(oj, "", ++seen[b.declaredName(oj)])) out.roots.push_back(std::move(o));
    }
    std::vector<GameObject*> roots;
    for (auto& r : out.roots)
        roots.push_back(r.get());
    b.resolveAll(roots);
    // Skipped for a template built on its own, which may leave a required field for the instancing
    // scene to give. Instances within a scene are checked with the rest of its tree.
    if (!isTemplate) b.checkRequired(roots);
    out.errors = std::move(b.errors);
    // One error drops the whole tree, so the caller never receives a partly built scene.
    if (!out.ok()) out.roots.clear();
    return out;
}

// Walks the path one segment at a time, searching the roots and then the children of each match.
// "Hall/Lamp#2" finds the root "Hall", then its second child named "Lamp". On failure it returns
// null and sets err.
GameObject* SceneFile::resolvePath(const std::vector<GameObject*>& roots, const std::string& path,
                                   bool strict, std::string& err) {
    if (path.empty()) {
        err = "empty object path";
        return nullptr;
    }
    std::vector<GameObject*> level = roots;
    GameObject* found = nullptr;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string seg =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        auto [name, nth] = splitSegment(seg);
        int count = 0;
        found = nullptr;
        // The loop goes on after a match so that count covers all siblings of that name, which the
        // strict test below needs.
        for (GameObject* o : level)
            if (o->name() == name && ++count == (nth == 0 ? 1 : nth)) found = o;
        if (!found) {
            err = "no object '" + path + "'";
            return nullptr;
        }
        // Only a plain segment can be ambiguous. With two objects named "Lamp", "Lamp" is refused
        // in strict mode, while "Lamp#1" states the choice and is accepted.
        if (strict && nth == 0 && count > 1) {
            err = "object path '" + path + "' is ambiguous: several objects are named '" + name + "'";
            return nullptr;
        }
        if (slash == std::string::npos) return found;
        level.clear();
        for (auto& c : found->children())
            level.push_back(c.get());
        start = slash + 1;
    }
}

} // namespace engine
