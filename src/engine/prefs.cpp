#include "prefs.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

Prefs::Prefs(std::string file, ErrorFn onError, ChangeFn onChange)
    : file_(std::move(file)), onError_(std::move(onError)), onChange_(std::move(onChange)) {
    if (!file_.empty()) load();
}

std::string Prefs::defaultFile() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/kubiko/prefs.json";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::string(h) + "/.local/share/kubiko/prefs.json";
    return "kubiko-prefs.json";
}

void Prefs::load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        auto j = nlohmann::json::parse(ss.str());
        if (!j.is_object()) throw std::runtime_error("not a JSON object");
        std::map<std::string, int> v;
        for (auto& [k, val] : j.items()) {
            if (!val.is_number_integer())
                throw std::runtime_error("value of \"" + k + "\" is not a whole number");
            v[k] = val.get<int>();
        }
        values_ = std::move(v);
    } catch (const std::exception& e) {
        // Keep the file as it is: the next write replaces it, nothing before.
        onError_("preferences " + file_ + " unreadable, starting empty: " + e.what());
    }
}

int Prefs::get(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void Prefs::set(const std::string& key, int value) {
    values_[key] = value;
    if (onChange_) onChange_(key, &value);
    save();
}

void Prefs::remove(const std::string& key) {
    if (!values_.erase(key)) return;
    if (onChange_) onChange_(key, nullptr);
    save();
}

void Prefs::save() {
    if (file_.empty()) return;
    std::error_code ec;
    const fs::path target(file_);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string tmp = file_ + ".tmp";
    const std::string text = nlohmann::json(values_).dump(2) + "\n";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        onError_("preferences " + file_ + " not saved: cannot write " + tmp);
        return;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 &&
                         ::fsync(fileno(f)) == 0;
    std::fclose(f);
    if (!written) {
        onError_("preferences " + file_ + " not saved: write failed");
        std::remove(tmp.c_str());
        return;
    }
    if (crashBeforeRename) return;
    if (std::rename(tmp.c_str(), file_.c_str()) != 0) {
        onError_("preferences " + file_ + " not saved: rename failed");
        std::remove(tmp.c_str());
    }
}

} // namespace engine
