#pragma once
// Timed sequences: a component operation written as a C++20 coroutine that
// waits for simulated seconds between its steps.
//
//   Sequence Dancer::Celebrate() {
//       jump();
//       co_await wait(0.5);
//       land();
//   }
//   startSequence(Celebrate());   // from a component; runs to its first wait at once
//
// A sequence belongs to the component that started it and ends with it.
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class Sequence {
  public:
    struct promise_type {
        double wakeAt = 0;
        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Sequence() {
        if (h_) h_.destroy();
    }
    Handle release() { return std::exchange(h_, {}); }

  private:
    Handle h_;
};

// Awaitable pause of a sequence; 0 seconds resumes on the next frame.
struct Wait {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};
inline Wait wait(double seconds) {
    return Wait{seconds};
}

} // namespace engine
