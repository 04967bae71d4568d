#pragma once
// Integers by key, persisted in a small JSON file. Every write replaces the file
// atomically (temporary file, flush, rename), so a crash never loses the old
// values. An unreadable file (bad JSON, wrong shape, no access) gives an empty
// store and one error line, and is kept beside it as FILE.bad before any write
// replaces it; where it cannot be kept, nothing is written over it. What is not a
// regular file (a device, a FIFO, a folder) is never read, moved or written.
//
// Several instances of the game may share the file: a write holds FILE.lock while it
// reads the file again, puts this instance's changes over what it holds and replaces
// it, so each keeps the keys the others wrote.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace engine {

class Prefs {
  public:
    using ErrorFn = std::function<void(const std::string&)>;
    using ChangeFn = std::function<void(const std::string& key, const int* value)>;
    // file empty: kept in memory only.
    Prefs(std::string file, ErrorFn onError, ChangeFn onChange = {});

    bool has(const std::string& key) const;
    int get(const std::string& key, int fallback = 0) const;
    void set(const std::string& key, int value);
    void remove(const std::string& key);
    const std::string& file() const { return file_; }

    // Test hook: stop a write after the temporary file is complete, before the rename.
    bool crashBeforeRename = false;

    static constexpr long kMaxBytes = 64 * 1024; // far above any real store; never written past
    // How long a write waits for another instance's write to finish.
    static constexpr int kLockWaitMs = 2000;
    static std::string defaultFile(); // $XDG_DATA_HOME/kubiko/prefs.json

  private:
    void load();
    void save();
    bool mergeStored(std::map<std::string, int>& merged) const;
    bool fitWithinLimit(std::map<std::string, int>& merged, std::string& text) const;
    bool replaceFile(const std::string& text) const;
    void removeStaleTemporaries() const;
    std::string keepAside(const std::string& kept) const; // empty, or why not
    void fail(const std::string& why) const;
    std::string file_; // as given
    std::string path_; // where it lives: the file, or the one a link to it leads to
    ErrorFn onError_;
    ChangeFn onChange_;
    std::map<std::string, int> values_;
    std::map<std::string, std::optional<int>> pending_; // changes not yet written (nullopt: removed)
    mutable std::set<std::string> used_;                // keys the game has asked for or set
    bool memoryOnly_ = false; // the file could not be kept aside, or is not a regular file
};

} // namespace engine
