#include "prefs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

Prefs::Prefs(std::string file, ErrorFn onError, ChangeFn onChange)
    : file_(std::move(file)), path_(file_), onError_(std::move(onError)), onChange_(std::move(onChange)) {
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

std::string lastError() {
    return std::strerror(errno);
}

// The store's lock, FILE.lock beside it, held while a write reads, merges and replaces the file
// and while the start-up sweep looks for temporaries, so neither meets another instance's write
// half done. Unlocked when it goes.
class StoreLock {
  public:
    enum State { Held, Busy, Unavailable };
    StoreLock(const std::string& path, bool wait) {
        const std::string file = path + ".lock";
        // Never through a planted link, and never blocking on a FIFO planted there.
        fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        struct stat st {};
        if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(fd_);
            fd_ = -1;
        }
        if (fd_ < 0) return; // a folder that cannot be written: the write itself will say so
        for (int waited = 0;; waited += kStepMs) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                state_ = Held;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) break; // no locks on this file system
            if (!wait || waited >= Prefs::kLockWaitMs) {
                state_ = Busy;
                break;
            }
            const timespec step{0, kStepMs * 1000000L};
            ::nanosleep(&step, nullptr);
        }
        ::close(fd_);
        fd_ = -1;
    }
    ~StoreLock() {
        if (fd_ >= 0) ::close(fd_); // closing lets the lock go
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    State state() const { return state_; }

  private:
    static constexpr int kStepMs = 5;
    int fd_ = -1;
    State state_ = Unavailable;
};

// The name mkostemp gives a write's temporary: FILE.tmp. and six letters or digits.
constexpr const char* kTempSuffix = ".tmp.XXXXXX";
bool isOwnTemporary(const std::string& name, const std::string& file) {
    const std::string prefix = file + ".tmp.";
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(name.begin() + long(prefix.size()), name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

// The file as it is written: the keys in order, without spaces, so it is never larger than a
// file it was read from.
std::string textOf(const std::map<std::string, int>& values) {
    return nlohmann::json(values).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

} // namespace

bool Prefs::has(const std::string& key) const {
    used_.insert(key);
    return values_.count(key) != 0;
}

void Prefs::fail(const std::string& why) const {
    onError_(oneLine("preferences " + file_ + " not saved: " + why));
}

void Prefs::load() {
    // A link to the store is kept: the file it leads to is the one read and replaced.
    std::error_code ec;
    if (fs::is_symlink(file_, ec)) path_ = fs::weakly_canonical(file_, ec).string();
    if (ec) path_ = file_;
    // A device, a FIFO or a folder in the store's place is left alone: read, it would block or never
    // end; moved aside or replaced, it would be lost to whoever owns it.
    const auto status = fs::status(path_, ec);
    if (!ec && fs::exists(status) && !fs::is_regular_file(status)) {
        memoryOnly_ = true;
        onError_(
            oneLine("preferences " + file_ +
                    " is not a regular file: it is neither read nor written, the store is kept in memory"));
        return;
    }
    removeStaleTemporaries();
    if (!fs::exists(path_, ec)) return;
    std::string text, dropped;
    std::string why = readAll(path_, text);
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
    const std::string kept = path_ + ".bad";
    if (const std::string err = keepAside(kept); err.empty()) {
        line += "kept as " + kept;
    } else {
        line += "cannot keep it as " + kept + " (" + err + "), so it is not written over";
        memoryOnly_ = true;
    }
    onError_(oneLine(line));
}

// Temporary files of writes that never reached their rename (a killed process): only names of
// the store's own pattern, and only while no other instance is writing, whose temporary it would be.
void Prefs::removeStaleTemporaries() const {
    StoreLock lock(path_, false);
    if (lock.state() == StoreLock::Busy) return; // the next start sweeps
    const fs::path target(path_);
    const std::string name = target.filename().string();
    std::error_code ec;
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!isOwnTemporary(it->path().filename().string(), name)) continue;
        std::error_code ignored;
        if (it->symlink_status(ignored).type() == fs::file_type::regular) fs::remove(it->path(), ignored);
    }
}

// A hard link leaves the file where it is until the next write; where links are
// refused (a file system without them) the file itself moves.
std::string Prefs::keepAside(const std::string& kept) const {
    std::error_code ec;
    fs::remove(kept, ec);
    if (::link(path_.c_str(), kept.c_str()) == 0) return {};
    if (std::rename(path_.c_str(), kept.c_str()) == 0) return {};
    return lastError();
}

int Prefs::get(const std::string& key, int fallback) const {
    used_.insert(key);
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void Prefs::set(const std::string& key, int value) {
    used_.insert(key);
    values_[key] = value;
    pending_[key] = value;
    if (onChange_) onChange_(key, &value);
    save();
}

void Prefs::remove(const std::string& key) {
    used_.insert(key);
    if (!values_.erase(key)) return;
    pending_[key] = std::nullopt;
    if (onChange_) onChange_(key, nullptr);
    save();
}

void Prefs::save() {
    if (file_.empty() || memoryOnly_) return;
    std::error_code ec;
    const fs::path target(path_);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    if (ec) {
        // The real cause (a read-only file system, no permission), not the missing folder it leaves.
        fail("cannot make the folder " + target.parent_path().string() + " (" + ec.message() + ")");
        return;
    }
    const StoreLock lock(path_, true);
    if (lock.state() == StoreLock::Busy) {
        fail("another instance of the game held " + path_ + ".lock for " +
             std::to_string(kLockWaitMs / 1000) + " s; the change is written with the next one");
        return;
    }
    std::map<std::string, int> merged = values_;
    if (!mergeStored(merged)) return;
    std::string text;
    if (!fitWithinLimit(merged, text) || !replaceFile(text)) return;
    values_ = std::move(merged);
    pending_.clear();
    // The rename itself lasts a power cut only once the folder is on disk.
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    if (const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// What is there now, with this instance's changes over it: another instance may have
// written since this one last read.
bool Prefs::mergeStored(std::map<std::string, int>& merged) const {
    struct stat st {};
    if (::lstat(path_.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            fail("it is no longer a regular file, so it is left alone");
            return false;
        }
        std::string text, dropped;
        if (readAll(path_, text).empty()) try {
                merged = parse(text, dropped);
            } catch (const std::exception&) {
                // Unreadable now: what this instance knows is written in its place.
            }
    }
    for (const auto& [k, v] : pending_)
        if (v)
            merged[k] = *v;
        else
            merged.erase(k);
    return true;
}

// Never more than a start will read back: past it, keys the game has not used go first, so a
// store padded by hand keeps the game's own.
bool Prefs::fitWithinLimit(std::map<std::string, int>& merged, std::string& text) const {
    text = textOf(merged);
    if (text.size() <= size_t(kMaxBytes)) return true;
    // Each key costs its quoted name, a colon, its value and a comma.
    auto cost = [](const std::pair<const std::string, int>& kv) {
        return nlohmann::json(kv.first)
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                   .size() +
               std::to_string(kv.second).size() + 2;
    };
    size_t dropped = 0, size = text.size();
    for (auto it = merged.end(); it != merged.begin() && size > size_t(kMaxBytes);) {
        --it;
        if (used_.count(it->first)) continue;
        size -= std::min(size, cost(*it));
        it = merged.erase(it);
        ++dropped;
    }
    text = textOf(merged);
    if (text.size() > size_t(kMaxBytes)) {
        fail("its " + std::to_string(merged.size()) + " keys would take " + std::to_string(text.size()) +
             " bytes, more than the " + std::to_string(kMaxBytes) + " it may hold");
        return false;
    }
    onError_(oneLine("preferences " + file_ + ": " + std::to_string(dropped) +
                     " keys the game does not use dropped, to stay within " + std::to_string(kMaxBytes) +
                     " bytes"));
    return true;
}

// Writes `text` under a fresh name made exclusively (nothing planted at a fixed name is
// followed), then renames it over the store: a failure leaves the file as it was.
bool Prefs::replaceFile(const std::string& text) const {
    std::string tmp = path_ + kTempSuffix;
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        fail("cannot create a temporary file beside it (" + lastError() + ")");
        return false;
    }
    std::string why;
    for (size_t done = 0; why.empty() && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n > 0)
            done += size_t(n);
        else if (n < 0 && errno != EINTR)
            why = "write failed (" + lastError() + ")"; // a full disk, or a file size limit (EFBIG)
    }
    if (why.empty() && ::fsync(fd) != 0) why = "write failed (" + lastError() + ")";
    if (::close(fd) != 0 && why.empty()) why = "write failed (" + lastError() + ")";
    if (!why.empty()) {
        fail(why + "; the file is as it was");
        ::unlink(tmp.c_str());
        return false;
    }
    if (crashBeforeRename) return false;
    if (std::rename(tmp.c_str(), path_.c_str()) != 0) {
        fail("rename failed (" + lastError() + "); the file is as it was");
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

} // namespace engine
