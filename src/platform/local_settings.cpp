/*
 * Looks up single optional keys in the file that buildSettings() read. Each getter parses that
 * file through settingsDoc(), finds its key with at(), checks kind and range, and otherwise
 * reports through fault() and gives the caller's fallback. Nothing is kept between calls, so an
 * edit to the file shows at the next question.
 */
#include "local_settings.h"

#include "engine/scene_file.h"
#include "platform/build_settings.h"

namespace platform {

namespace {

// The same file the build settings came from; re-read each time, as these are asked rarely.
engine::json settingsDoc() {
    const std::string& file = platform::buildSettings().source;
    if (file.empty()) return engine::json::object();
    std::string err;
    engine::json doc = engine::SceneFile::parseFile(file, err, engine::SceneFile::kMaxSettingsBytes);
    // A file that no longer parses counts as an empty object, so the callers quietly get their
    // fallbacks.
    return doc.is_object() ? doc : engine::json::object();
}

// Walks down one level per name and skips null names, so settingFlag() can pass its key alone. The
// result points into doc, which must outlive it. A key that is present with the value null is
// still found, and so ends in an error line, not in the silent fallback.
const engine::json* at(const engine::json& doc, const char* section, const char* sub, const char* key) {
    const engine::json* j = &doc;
    for (const char* k : {section, sub, key}) {
        if (!k) continue;
        if (!j->is_object() || !j->contains(k)) return nullptr;
        j = &(*j)[k];
    }
    return j;
}

// Skips null parts as at() does, so the error names the key as it was looked up, for example
// "adverts.first.fill".
std::string name(const char* section, const char* sub, const char* key) {
    std::string n;
    for (const char* k : {section, sub, key})
        if (k) n += (n.empty() ? "" : ".") + std::string(k);
    return n;
}

void fault(const std::string& key, const char* why) {
    engine::Engine::current().error("build settings " + platform::buildSettings().source + ": " + key + " " +
                                    why + "; the default is kept");
}

} // namespace

bool settingFlag(const char* key, bool fallback) {
    const engine::json doc = settingsDoc();
    const engine::json* j = at(doc, key, nullptr, nullptr);
    if (!j) return fallback;
    if (j->is_boolean()) return j->get<bool>();
    fault(key, "must be true or false");
    return fallback;
}

double settingNumber(const char* section, const char* sub, const char* key, double fallback) {
    const engine::json doc = settingsDoc();
    const engine::json* j = at(doc, section, sub, key);
    if (!j) return fallback;
    // The kind is tested first, since reading another kind as a double would throw. Both ends
    // count: 0 and 3600 pass, 3601 gives the fallback.
    if (j->is_number() && j->get<double>() >= 0 && j->get<double>() <= 3600) return j->get<double>();
    fault(name(section, sub, key), "must be a number from 0 to 3600");
    return fallback;
}

std::string settingText(const char* section, const char* sub, const char* key, const std::string& fallback) {
    const engine::json doc = settingsDoc();
    const engine::json* j = at(doc, section, sub, key);
    if (!j) return fallback;
    if (j->is_string()) return j->get<std::string>();
    fault(name(section, sub, key), "must be a text");
    return fallback;
}

double settingFill(const char* section, const char* sub, double fallback) {
    const engine::json doc = settingsDoc();
    const engine::json* j = at(doc, section, sub, "fill");
    if (!j) return fallback;
    if (j->is_string() && j->get<std::string>() == "always") return 1;
    if (j->is_string() && j->get<std::string>() == "never") return 0;
    // Both words have returned by now, so another text such as "often" falls through to the fault,
    // as does 1.5. The fallback itself is not checked.
    if (j->is_number() && j->get<double>() >= 0 && j->get<double>() <= 1) return j->get<double>();
    fault(name(section, sub, "fill"), "must be \"always\", \"never\" or a probability from 0 to 1");
    return fallback;
}

} // namespace platform
