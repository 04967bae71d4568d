#include "trace.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

// One event is one line: a newline, a carriage return or another control
// character in a text (a setting, a failure message) is written as \n, \r or
// \xHH, so no text can forge a line of the protocol. (Label texts arrive as
// JSON strings, already escaped the same way.)
std::string escaped(const std::string& text) {
    if (std::none_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        return text; // nearly every event
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += char(c);
        }
    }
    return out;
}

void Trace::emit(double time, const std::string& kind, const std::string& text) {
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "[%.3f] ", time);
    std::string line = stamp + kind;
    if (!text.empty()) line += " " + escaped(text);
    if (kind == "error") ++errors_;
    if (echoes(kind)) std::fprintf(stderr, "%s\n", line.c_str());
    if (sinks_.empty() && backlog_.size() < 1000) backlog_.push_back(line);
    // A sink may add or remove sinks; work on a copy.
    auto sinks = sinks_;
    for (auto& [id, s] : sinks)
        s(line);
}

void Trace::setEchoToStderr(bool errors, bool logs) {
    echo_ = errors;
    echoLogs_ = logs;
    for (const std::string& line : backlog_) {
        // "[T] kind text"
        const size_t from = line.find("] ") + 2, to = line.find(' ', from);
        if (echoes(line.substr(from, to == std::string::npos ? std::string::npos : to - from)))
            std::fprintf(stderr, "%s\n", line.c_str());
    }
}

int Trace::addSink(Sink s) {
    sinks_.emplace_back(nextId_, std::move(s));
    auto backlog = std::move(backlog_);
    backlog_.clear();
    for (auto& line : backlog)
        sinks_.back().second(line);
    return nextId_++;
}

void Trace::removeSink(int id) {
    std::erase_if(sinks_, [id](auto& p) { return p.first == id; });
}

std::string quoted(const std::string& s) {
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string formatNumber(double v) {
    if (std::isfinite(v) && v == std::round(v) && std::fabs(v) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", v);
        return std::string(buf) == "-0" ? "0" : buf;
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, float(v));
    return std::string(buf, r.ptr);
}

} // namespace engine
