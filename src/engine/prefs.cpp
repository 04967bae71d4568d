#include "prefs.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <limits>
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

namespace {

// The whole file, or why it could not be read.
std::string readAll(const std::string& file, std::string& text) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::string("cannot open it: ") + std::strerror(errno);
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            text.append(buf, size_t(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            const int err = errno;
            ::close(fd);
            return std::string("cannot read it: ") + std::strerror(err);
        }
    }
    ::close(fd);
    return {};
}

std::map<std::string, int> parse(const std::string& text) {
    auto j = nlohmann::json::parse(text);
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
    std::map<std::string, int> v;
    for (auto& [k, val] : j.items()) {
        if (!val.is_number_integer())
            throw std::runtime_error("value of \"" + k + "\" is not a whole number");
        const bool fits = val.is_number_unsigned()
                              ? val.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                              : val.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                    val.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) throw std::runtime_error("value of \"" + k + "\" is out of range");
        v[k] = val.get<int>();
    }
    return v;
}

// Error lines are one line each, whatever the file held.
std::string oneLine(std::string s) {
    for (char& c : s)
        if ((unsigned char)c < 0x20 || c == 0x7f) c = '?';
    return s;
}

} // namespace

void Prefs::load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::string text;
    std::string why = readAll(file_, text);
    if (why.empty()) {
        try {
            values_ = parse(text);
            return;
        } catch (const std::exception& e) {
            why = e.what();
        }
    }
    // The next write replaces the file: keep what it held beside it first, so a
    // grown-up can still look at it or put it back.
    std::string line = "preferences " + file_ + " unreadable (" + why + "), starting empty; ";
    const std::string kept = file_ + ".bad";
    if (const std::string err = keepAside(kept); err.empty()) {
        line += "kept as " + kept;
    } else {
        line += "cannot keep it as " + kept + " (" + err + "), so it is not written over";
        memoryOnly_ = true;
    }
    onError_(oneLine(line));
}

// A hard link leaves the file where it is until the next write; where links are
// refused (a folder, a file system without them) the file itself moves.
std::string Prefs::keepAside(const std::string& kept) const {
    std::error_code ec;
    fs::remove(kept, ec);
    if (::link(file_.c_str(), kept.c_str()) == 0) return {};
    if (std::rename(file_.c_str(), kept.c_str()) == 0) return {};
    return std::strerror(errno);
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
    if (file_.empty() || memoryOnly_) return;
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
