#pragma once
// The automation driver: one command a line, answered with the trace events the
// command caused, '=' lines, then "ok" or "error: MESSAGE". The headless binary
// speaks it on standard input/output; tests use the class in-process.
//
// The commands, their usage and what each does are the table kCommands in driver.cpp.
// Paths with spaces may be written bare where the command has one path, or in
// double quotes. Values are JSON; a bare word stands for the string of that text.
// Every event is one line: a newline, a carriage return or another control
// character in its text is written as \n, \r or \xHH.
#include "../engine.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Driver {
  public:
    explicit Driver(Engine& engine);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs one command line and returns the whole answer, one line per entry.
    std::vector<std::string> run(const std::string& line);
    // The same, joined with newlines and ending in one.
    std::string runText(const std::string& line);
    bool done() const { return done_; }

    // Runs frames covering the given simulated seconds.
    void waitSeconds(double s);
    void frames(long n);

    static constexpr size_t kMaxLine = 4096;
    static constexpr int kDragFrames = 10;

  private:
    struct Call;
    struct Command {
        std::string_view name;
        std::string_view usage;
        void (Driver::*handler)(const Call&);
    };
    static const Command kCommands[];

    void dispatch(const std::string& cmd, const std::string& rest, std::vector<std::string>& values);
    // Handlers, one or more rows of kCommands each.
    void cmdLoad(const Call& c);
    void cmdWait(const Call& c);
    void cmdFrames(const Call& c);
    void cmdTap(const Call& c);
    void cmdTapAt(const Call& c);
    void cmdDrag(const Call& c);
    void cmdDragAt(const Call& c);
    void cmdTouch(const Call& c);
    void cmdRelease(const Call& c);
    void cmdMouse(const Call& c);
    void cmdKey(const Call& c);
    void cmdFind(const Call& c);
    void cmdFindTag(const Call& c);
    void cmdMember(const Call& c);
    struct Member {
        GameObject* object;
        std::string name, value;
    };
    Member splitMember(const Call& c);
    void objectMember(const Call& c, const Member& m);
    void callOp(Component& comp, const std::string& typeName, const std::string& name,
                const std::string& value);
    void componentMember(const Call& c, Component& comp, const std::string& typeName, const std::string& name,
                         const std::string& value);
    void cmdScene(const Call& c);
    void cmdTime(const Call& c);
    void cmdTree(const Call& c);
    void cmdSeed(const Call& c);
    void cmdQuit(const Call& c);

    GameObject* object(const std::string& path);
    Vec2 aimPoint(GameObject& o);
    void touchAt(Vec2 world, bool down);
    void tapAt(Vec2 at);
    void dragFrom(GameObject& from, Vec2 to);
    std::string valueText(const json& v) const;

    Engine& engine_;
    int sink_;
    std::vector<std::string> events_;
    bool done_ = false;
};

} // namespace engine
