#pragma once
// Timed routines as C++20 coroutines, owned by a behaviour and run by its
// scene:
//
//   Routine Fader::fadeOut() {
//       for (int i = 0; i < 10; ++i) {
//           alpha -= 0.1f;
//           co_await wait(0.05f);
//       }
//       co_await nextFrame();
//       co_await until([this] { return done; });
//       co_await otherRoutine();   // runs it to its end, then goes on
//   }
//   startRoutine(fadeOut());
//
// The first segment runs at once inside startRoutine. wait(t) resumes on the
// first frame at which the scaled time accumulated since the wait began
// reaches t, counting from the next frame; so a wait never ends within the
// frame it began, and the overshoot of one wait counts towards the next wait
// that follows it directly. nextFrame() resumes in the next frame's routine
// pass, nextFixedStep() after the physics of the next fixed step, until(pred)
// in the first later frame at which pred() holds. A routine stops for good
// when stopped by handle, or when its behaviour's object is deactivated or
// the behaviour is destroyed.
#include "engine/core/std_compat.h"
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace tb {

namespace detail {
struct RoutineState;
}

class Routine {
public:
    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<promise_type> parent;  // the routine that awaits this one

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a routine inside another runs it at once and resumes the
    // awaiting routine when it ends.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Identifies a started routine, for stopRoutine. Default: none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {

enum class RoutineWait { None, Time, Realtime, Frame, FixedStep, Until };

// Suspends the awaiting routine until its scene resumes it.
struct RoutineAwaiter {
    RoutineWait kind;
    double seconds = 0.0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace detail

inline detail::RoutineAwaiter wait(float seconds) { return {detail::RoutineWait::Time, seconds, {}}; }
// Counts unscaled time: runs on while the time scale is 0.
inline detail::RoutineAwaiter waitRealtime(float seconds) { return {detail::RoutineWait::Realtime, seconds, {}}; }
inline detail::RoutineAwaiter nextFrame() { return {detail::RoutineWait::Frame, 0.0, {}}; }
inline detail::RoutineAwaiter nextFixedStep() { return {detail::RoutineWait::FixedStep, 0.0, {}}; }
inline detail::RoutineAwaiter until(std::function<bool()> predicate) {
    return {detail::RoutineWait::Until, 0.0, std::move(predicate)};
}

}  // namespace tb
