#pragma once
// The automation driver: one command a line, answered with the trace events the
// command caused, '=' lines, then "ok" or "error: MESSAGE". The headless binary
// speaks it on standard input/output; tests use the class in-process.
//
//   load SCENE | loadindex N       load, then run frames until its objects have started
//   wait SECONDS | frames N        advance simulated time in whole frames
//   tap PATH | tapat X Y           press on the object's touch area (or a UI point), a frame, release, a frame
//   drag PATH TOPATH | dragat PATH X Y   press, move in 10 frames to the target, release there
//   press X Y | move X Y | release low-level touch, one frame each;  mouse X Y  moves the mouse only
//   key back                       hold Back/Escape for one frame
//   find TYPE [FIELD=VALUE]        '= PATH' per object with that component, tree order
//   findtag TAG                    '= PATH' per object with the tag
//   get PATH TYPE.FIELD | active | position | worldposition | TYPE.enabled
//   set PATH TYPE.FIELD VALUE | active BOOL | position [x, y, z] | TYPE.enabled BOOL
//   call PATH TYPE.OP [ARG]        call a public operation now, as a button would
//   scene | time | tree | seed N | quit
//
// Paths with spaces may be written bare where the command has one path, or in
// double quotes. Values are JSON; a bare word stands for the string of that text.
#include "../engine.h"

#include <deque>
#include <string>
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
    struct Answer;
    void dispatch(const std::string& cmd, const std::string& rest, Answer& a);
    GameObject* object(const std::string& path, Answer& a);
    Vec2 aimPoint(GameObject& o);
    void touchAt(Vec2 world, bool down);
    std::string valueText(const json& v) const;

    Engine& engine_;
    int sink_;
    std::vector<std::string> events_;
    bool done_ = false;
};

} // namespace engine
