#pragma once
// The real binary and its helpers as child processes of a test: a program on pipes, a private
// X server (Xvfb, no window manager) and a shell command read to its end.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

// All that `cmd` writes on its standard output, run through the shell, and its exit status (-1
// when it did not exit of itself).
struct ShellRun {
    int status = -1;
    std::string out;
};

inline ShellRun runShell(const std::string& cmd) {
    ShellRun r;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        std::array<char, 4096> buf;
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
            r.out.append(buf.data(), n);
        const int st = pclose(p);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    return r;
}

// The full path of a program on PATH, or "".
inline std::string findTool(const std::string& tool) {
    const char* path = std::getenv("PATH");
    const std::string dirs = path ? path : "/usr/bin:/bin";
    size_t from = 0;
    while (from < dirs.size()) {
        const size_t to = std::min(dirs.find(':', from), dirs.size());
        const std::string f = dirs.substr(from, to - from) + "/" + tool;
        if (to > from && ::access(f.c_str(), X_OK) == 0) return f;
        from = to + 1;
    }
    return "";
}

// This process's environment without the variables `drop` names, then `set` ("NAME=value"),
// each in place of any value it had.
inline std::vector<std::string> environment(std::initializer_list<const char*> drop,
                                            const std::vector<std::string>& set = {}) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        const std::string name = v.substr(0, v.find('='));
        bool dropped = false;
        for (const char* k : drop)
            dropped = dropped || name == k;
        for (const std::string& s : set)
            dropped = dropped || s.substr(0, s.find('=')) == name;
        if (!dropped) env.push_back(v);
    }
    env.insert(env.end(), set.begin(), set.end());
    return env;
}

// A program with exactly the environment `env`, its standard input on a pipe and its standard
// output and error merged into another, read as it goes. It dies with the test run.
class Child {
  public:
    struct Options {
        long fileSizeLimit = -1; // bytes, or none
        int keepFd = -1;         // a descriptor of ours it inherits
    };

    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env) : Child(argv, env, {}) {}
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, Options o) {
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
        std::vector<char*> args, vars;
        for (auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        for (auto& v : env)
            vars.push_back(const_cast<char*>(v.c_str()));
        vars.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::dup2(out[1], 2);
            if (o.keepFd >= 0) ::fcntl(o.keepFd, F_SETFD, 0);
            if (o.fileSizeLimit >= 0) {
                const rlimit lim{rlim_t(o.fileSizeLimit), rlim_t(o.fileSizeLimit)};
                ::setrlimit(RLIMIT_FSIZE, &lim);
            }
            ::signal(SIGXFSZ, SIG_DFL); // as a shell leaves it: the binary must see to it itself
            // A test run that dies leaves no X server or window behind.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::execve(args[0], args.data(), vars.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (in_ >= 0) ::close(in_);
        // Asked to end first, so that an X server takes its lock and socket with it.
        if (pid_ > 0 && status_ < 0) {
            ::kill(pid_, SIGTERM);
            if (exitWithin(5) < 0) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, nullptr, 0);
            }
        }
        if (out_ >= 0) ::close(out_);
    }
    void send(const std::string& line) {
        const std::string l = line + "\n";
        if (::write(in_, l.data(), l.size()) != ssize_t(l.size())) ADD_FAILURE() << "cannot send " << line;
    }
    void signal(int sig) { ::kill(pid_, sig); }
    // Reads until `want` has been printed since `from` (a position in output()); false after `seconds`.
    bool waitFor(const std::string& want, double seconds, size_t from = 0) {
        const Clock::time_point end = deadline(seconds);
        while (output_.find(want, from) == std::string::npos) {
            if (Clock::now() >= end || !readSome(end)) return false;
        }
        return true;
    }
    // The exit status (128 + the signal that ended it), or -1 if it still runs after `seconds`.
    int exitWithin(double seconds) {
        const Clock::time_point end = deadline(seconds);
        while (status_ < 0) {
            int st = 0;
            if (::waitpid(pid_, &st, WNOHANG) == pid_) {
                status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
                break;
            }
            if (Clock::now() >= end) return -1;
            readSome(Clock::now() + std::chrono::milliseconds(20));
        }
        while (readSome(Clock::now() + std::chrono::milliseconds(50))) {
        }
        return status_;
    }
    bool running() {
        int st = 0;
        return status_ < 0 && ::waitpid(pid_, &st, WNOHANG) == 0;
    }
    // Whether it has a child process of its own (a message box, say).
    bool hasChild() const {
        std::ifstream list("/proc/" + std::to_string(pid_) + "/task/" + std::to_string(pid_) + "/children");
        long pid = 0;
        return bool(list >> pid);
    }
    const std::string& output() const { return output_; }

  private:
    using Clock = std::chrono::steady_clock;
    static Clock::time_point deadline(double seconds) {
        return Clock::now() +
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }
    bool readSome(Clock::time_point until) {
        const int ms = int(std::max<long>(
            0, std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count()));
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0) return false;
        char buf[8192];
        const ssize_t n = ::read(out_, buf, sizeof buf);
        if (n <= 0) return false;
        output_.append(buf, size_t(n));
        return true;
    }
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, status_ = -1;
    std::string output_;
};

// A bare X server of the test's own (no window manager) on a free display; with `fbdir` its
// screen image lies in a file there. display() is "" when it did not start or there is no Xvfb.
class XServer {
  public:
    static bool available() { return !findTool("Xvfb").empty(); }

    explicit XServer(const char* screen, const std::string& fbdir = "") : fbdir_(fbdir) {
        const std::string xvfb = findTool("Xvfb");
        int fds[2];
        if (xvfb.empty() || ::pipe2(fds, O_CLOEXEC) != 0) return;
        std::vector<std::string> argv{xvfb,        "-displayfd", std::to_string(fds[1]),
                                      "-screen",   "0",          screen,
                                      "-nolisten", "tcp",        "-noreset"};
        if (!fbdir_.empty()) {
            std::filesystem::create_directories(fbdir_);
            argv.insert(argv.end(), {"-fbdir", fbdir_});
        }
        Child::Options o;
        o.keepFd = fds[1];
        server_ = std::make_unique<Child>(argv, environment({}), o);
        ::close(fds[1]);
        // The server writes its display number once it takes clients.
        std::string number;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        char c = 0;
        pollfd p{fds[0], POLLIN, 0};
        while (std::chrono::steady_clock::now() < end && ::poll(&p, 1, 100) >= 0) {
            if (!(p.revents & (POLLIN | POLLHUP))) continue;
            if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    const std::string& display() const { return display_; }
    std::string serverOutput() const { return server_ ? server_->output() : ""; }

    // The screen as the server holds it (given an fbdir): 0xRRGGBB per pixel; false while it
    // cannot be read.
    bool grab(std::vector<uint32_t>& px, int& w, int& h) const {
        std::ifstream f(fbdir_ + "/Xvfb_screen0", std::ios::binary);
        std::string d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        if (d.size() < 100) return false;
        auto u32 = [&](size_t at) {
            return uint32_t(uint8_t(d[at])) << 24 | uint32_t(uint8_t(d[at + 1])) << 16 |
                   uint32_t(uint8_t(d[at + 2])) << 8 | uint32_t(uint8_t(d[at + 3]));
        };
        const uint32_t header = u32(0), byteOrder = u32(28), bpp = u32(44), line = u32(48), colours = u32(76);
        w = int(u32(16));
        h = int(u32(20));
        const size_t data = header + size_t(colours) * 12;
        if (bpp != 32 || d.size() < data + size_t(line) * size_t(h)) return false;
        px.assign(size_t(w) * size_t(h), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto* p =
                    reinterpret_cast<const uint8_t*>(d.data() + data + size_t(y) * line + size_t(x) * 4);
                px[size_t(y) * size_t(w) + size_t(x)] =
                    byteOrder == 0 ? uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]
                                   : uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
            }
        return true;
    }

    // Runs an X client (xdotool) on this server; its output, trimmed.
    std::string tool(const std::string& args) const {
        std::string out = runShell("DISPLAY=" + display_ + " timeout 10 " + args + " 2>&1").out;
        while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
            out.pop_back();
        return out;
    }

  private:
    std::string fbdir_, display_;
    std::unique_ptr<Child> server_;
};

} // namespace testing_support
