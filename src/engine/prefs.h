#pragma once
// Integers by key, persisted in a small JSON file. Every write replaces the file
// atomically (temporary file, flush, rename), so a crash never loses the old
// values. An unreadable file (bad JSON, wrong shape, no access) gives an empty
// store and one error line, and is kept beside it as FILE.bad before any write
// replaces it; where it cannot be kept, nothing is written over it.
#include <functional>
#include <map>
#include <string>

namespace engine {

class Prefs {
  public:
    using ErrorFn = std::function<void(const std::string&)>;
    using ChangeFn = std::function<void(const std::string& key, const int* value)>;
    // file empty: kept in memory only.
    Prefs(std::string file, ErrorFn onError, ChangeFn onChange = {});

    bool has(const std::string& key) const { return values_.count(key) != 0; }
    int get(const std::string& key, int fallback = 0) const;
    void set(const std::string& key, int value);
    void remove(const std::string& key);
    const std::string& file() const { return file_; }

    // Test hook: stop a write after the temporary file is complete, before the rename.
    bool crashBeforeRename = false;

    static constexpr long kMaxBytes = 64 * 1024; // far above any real store
    static std::string defaultFile();            // $XDG_DATA_HOME/kubiko/prefs.json

  private:
    void load();
    void save();
    void removeStaleTemporaries() const;
    std::string keepAside(const std::string& kept) const; // empty, or why not
    std::string file_;
    ErrorFn onError_;
    ChangeFn onChange_;
    std::map<std::string, int> values_;
    bool memoryOnly_ = false; // the unreadable file could not be kept
};

} // namespace engine
