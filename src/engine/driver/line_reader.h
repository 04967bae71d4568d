#pragma once
// Driver input split into lines without ever holding more than one line's worth: a line
// longer than the limit is kept only to one character past it, so the driver refuses it,
// and the rest of it is skipped as it arrives.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <deque>
#include <string>

namespace engine {

class LineReader {
  public:
    explicit LineReader(size_t maxLine) : max_(maxLine) {}

    void feed(const char* p, size_t n) {
        for (const char* end = p + n; p < end;) {
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
            const char* stop = nl ? nl : end;
            if (partial_.size() <= max_)
                partial_.append(p, std::min(size_t(stop - p), max_ + 1 - partial_.size()));
            if (!nl) break;
            take();
            p = nl + 1;
        }
    }
    // The input ended: a last line without its newline still counts.
    void finish() {
        if (!partial_.empty()) take();
    }
    // The next whole line, without its newline (or a carriage return before it).
    bool next(std::string& line) {
        if (ready_.empty()) return false;
        line = std::move(ready_.front());
        ready_.pop_front();
        return true;
    }

  private:
    void take() {
        if (!partial_.empty() && partial_.back() == '\r' && partial_.size() <= max_) partial_.pop_back();
        ready_.push_back(std::move(partial_));
        partial_.clear();
    }
    size_t max_;
    std::string partial_;
    std::deque<std::string> ready_;
};

} // namespace engine
