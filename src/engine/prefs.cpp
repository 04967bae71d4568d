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
#include <sys/stat.h>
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

// The whole file, or why it could not be read. Only a regular file of a sane size
// is read: a FIFO would block start-up and a device would never end.
std::string readAll(const std::string& file, std::string& text) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::string("cannot open it: ") + std::strerror(errno);
    struct stat st {};
    std::string why;
    if (::fstat(fd, &st) != 0) {
        why = std::string("cannot read it: ") + std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
        why = std::string("cannot read it: ") + std::strerror(EISDIR);
    } else if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
    } else if (st.st_size > Prefs::kMaxBytes) {
        why = "larger than " + std::to_string(Prefs::kMaxBytes) + " bytes";
    }
    char buf[4096];
    while (why.empty()) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            text.append(buf, size_t(n));
            if (text.size() > size_t(Prefs::kMaxBytes))
                why = "larger than " + std::to_string(Prefs::kMaxBytes) + " bytes";
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            why = std::string("cannot read it: ") + std::strerror(errno);
        }
    }
    ::close(fd);
    return why;
}

// Every good key of the object; each bad value is left out and named in `dropped`.
std::map<std::string, int> parse(const std::string& text, std::string& dropped) {
    auto j = nlohmann::json::parse(text);
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
    std::map<std::string, int> v;
    auto drop = [&](const std::string& k, const char* why) {
        dropped += (dropped.empty() ? "" : ", ") + std::string("value of \"") + k + "\" " + why;
    };
    for (auto& [k, val] : j.items()) {
        if (!val.is_number_integer()) {
            drop(k, "is not a whole number");
            continue;
        }
        const bool fits = val.is_number_unsigned()
                              ? val.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                              : val.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                    val.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) {
            drop(k, "is out of range");
            continue;
        }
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
    removeStaleTemporaries();
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::string text, dropped;
    std::string why = readAll(file_, text);
    if (why.empty()) {
        try {
            values_ = parse(text, dropped);
            if (dropped.empty()) return;
        } catch (const std::exception& e) {
            why = e.what();
        }
    }
    // The next write replaces the file: keep what it held beside it first, so a
    // grown-up can still look at it or put it back.
    std::string line = why.empty() ? "preferences " + file_ + ": " + dropped + ", so dropped, the rest kept; "
                                   : "preferences " + file_ + " unreadable (" + why + "), starting empty; ";
    const std::string kept = file_ + ".bad";
    if (const std::string err = keepAside(kept); err.empty()) {
        line += "kept as " + kept;
    } else {
        line += "cannot keep it as " + kept + " (" + err + "), so it is not written over";
        memoryOnly_ = true;
    }
    onError_(oneLine(line));
}

// Temporary files of writes that never reached their rename (a killed process).
void Prefs::removeStaleTemporaries() const {
    const fs::path target(file_);
    const std::string prefix = target.filename().string() + ".tmp";
    std::error_code ec;
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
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
    if (ec) {
        // The real cause (a read-only file system, no permission), not the missing folder it leaves.
        onError_(oneLine("preferences " + file_ + " not saved: cannot make the folder " +
                         target.parent_path().string() + " (" + ec.message() + ")"));
        return;
    }
    // A fresh name made exclusively: nothing planted at a fixed name is followed.
    std::string tmp = file_ + ".tmp.XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        onError_(oneLine("preferences " + file_ + " not saved: cannot create a temporary file beside it (" +
                         std::strerror(errno) + ")"));
        return;
    }
    const std::string text = nlohmann::json(values_).dump(2) + "\n";
    bool written = true;
    for (size_t done = 0; written && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n > 0)
            done += size_t(n);
        else if (n < 0 && errno != EINTR)
            written = false;
    }
    written = written && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written) {
        onError_(oneLine("preferences " + file_ + " not saved: write failed"));
        ::unlink(tmp.c_str());
        return;
    }
    if (crashBeforeRename) return;
    if (std::rename(tmp.c_str(), file_.c_str()) != 0) {
        onError_(oneLine("preferences " + file_ + " not saved: rename failed"));
        ::unlink(tmp.c_str());
        return;
    }
    // The rename itself lasts a power cut only once the folder is on disk.
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    if (const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

} // namespace engine
