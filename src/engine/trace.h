#pragma once
// The trace: every observable thing the app does, stamped with the engine's time.
// It is how a tester proves behaviour, so event texts are stable.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Trace {
  public:
    // Kinds: scene, log, error, audio, spawn, destroy, active, label, picture, url,
    // mail, alert, ad, pref, quit. `text` is what follows the kind.
    void emit(double time, const std::string& kind, const std::string& text);

    // Each event line, "[T] kind text", goes to every sink. The first sink added
    // also receives what happened before it, so start-up errors are not lost.
    using Sink = std::function<void(const std::string& line)>;
    int addSink(Sink s);
    void removeSink(int id);
    // Also echo error lines to stderr, and with `logs` the log lines too (the windowed app
    // does, its log lines only when asked to be verbose; the driver does not). What happened
    // before anyone listened (the start-up) is echoed at once.
    void setEchoToStderr(bool errors, bool logs = false);
    long errorCount() const { return errors_; }

  private:
    bool echoes(const std::string& kind) const {
        return (echo_ && kind == "error") || (echoLogs_ && kind == "log");
    }
    std::vector<std::pair<int, Sink>> sinks_;
    std::vector<std::string> backlog_; // what happened before anyone listened (start-up)
    int nextId_ = 1;
    bool echo_ = false, echoLogs_ = false;
    long errors_ = 0;
};

std::string quoted(const std::string& s); // JSON string literal
// The text on one line: control characters written as \n, \r or \xHH, as trace lines are.
std::string escaped(const std::string& text);
std::string formatNumber(double v); // shortest decimal that reads back the same float

} // namespace engine
