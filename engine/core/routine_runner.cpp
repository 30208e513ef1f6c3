/*
 * Drives suspended coroutines from outside: start gives one a RoutineState, each wait records
 * there what it waits for, and control falls back to resume. runFrame and runFixedStep later
 * compare that record with the current frame, step or predicate and resume what is due. Routines
 * that await one another share one state, whose current handle names the innermost. The frame and
 * step counters must advance before their passes, or older waits look freshly begun. Finished
 * states stay in the vector until compact runs at the end of runFrame, so indexes hold during a
 * pass.
 */
#include "engine/core/routine_runner.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/scene_object.h"
#include "platform/log.h"

namespace tb {

// Time waits end when the accumulated time is within this of the target, so
// 30 frames of 1/60 s end a wait of 0.5 s.
static constexpr double kWaitEpsilon = 1e-5;

namespace detail {

struct RoutineState {
    RoutineRunner* runner = nullptr;
    std::uint64_t id = 0;
    ObjectId owner;
    // Owns the outermost coroutine frame. A routine awaited as a temporary lives inside the frame
    // that awaits it, so destroying this one takes such children along.
    Routine top;
    // The coroutine to resume next, not owned; it differs from top while a child is being awaited.
    std::coroutine_handle<> current;
    detail::RoutineWait wait = detail::RoutineWait::None;
    double target = 0.0;       // seconds a time wait lasts
    double accumulated = 0.0;  // seconds counted towards it
    double carry = 0.0;        // overshoot of the time wait that just ended
    bool lastWasTime = false;  // the previous wait was a time wait
    std::int64_t since = 0;    // frame (or fixed step) at which the wait began
    std::function<bool()> predicate;
    // True while the coroutine's code is on the stack. Its frame must not be destroyed then, so
    // finish only marks the state.
    bool running = false;
    bool finished = false;
    std::exception_ptr failure;
};

// Gives the coroutine types access to the runner's state.
class RoutineRunnerAccess {
public:
    static void beginWait(RoutineState& s, const RoutineAwaiter& awaiter, std::coroutine_handle<> h) {
        s.current = h;
        s.wait = awaiter.kind;
        const bool isTime = awaiter.kind == RoutineWait::Time || awaiter.kind == RoutineWait::Realtime;
        // With frames of 0.02 s, wait(0.05f) ends after three at 0.06 and leaves a carry of 0.01.
        // A second wait(0.05f) starts from that 0.01 and needs two frames, so a loop of waits does
        // not drift.
        s.accumulated = isTime && s.lastWasTime ? s.carry : 0.0;
        s.carry = 0.0;
        s.lastWasTime = false;
        // A zero or negative wait gets target 0 but still lasts until the next frame, because
        // runFrame skips waits stamped with the current one.
        s.target = awaiter.seconds > 0.0 ? awaiter.seconds : 0.0;
        s.predicate = awaiter.predicate;
        s.since = awaiter.kind == RoutineWait::FixedStep ? s.runner->step_ : s.runner->frame_;
    }
};

void RoutineAwaiter::await_suspend(Routine::Handle awaiting) noexcept {
    RoutineRunnerAccess::beginWait(*awaiting.promise().state, *this, awaiting);
}

}  // namespace detail

using detail::RoutineRunnerAccess;
using detail::RoutineState;

// ---- Routine -----------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& child = handle_.promise();
    child.state = awaiting.promise().state;
    child.parent = awaiting;
    child.state->current = handle_;
    // Returning the child's handle transfers control straight into it; initial_suspend has held
    // its body back until now.
    return handle_;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // A failed routine ends as a whole: its parents do not go on.
    if (p.parent && p.state && !p.state->failure) {
        p.state->current = p.parent;
        // The parent goes on within the same resume call, so no frame passes between the child's
        // end and the code after the co_await.
        return p.parent;
    }
    // Nothing is left to continue, so control returns to RoutineRunner::resume, which logs a
    // failure and finishes the state.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    if (state) state->failure = std::current_exception();
}

// ---- RoutineRunner -------------------------------------------------------

RoutineRunner::RoutineRunner() = default;
// Defaulted here, where RoutineState is complete, because unique_ptr needs the full type to delete
// it.
RoutineRunner::~RoutineRunner() = default;

RoutineHandle RoutineRunner::start(Behaviour& owner, Routine routine) {
    if (routine.done()) return {};
    auto state = std::make_unique<State>();
    state->runner = this;
    state->id = nextId_++;
    state->owner = owner.id();
    state->current = routine.handle();
    routine.handle().promise().state = state.get();
    state->top = std::move(routine);
    State& ref = *state;
    // Listed before the first segment runs, so that stopAll can already reach it from there. The
    // state's address stays valid if that segment starts more routines and the vector grows.
    states_.push_back(std::move(state));
    const RoutineHandle handle{ref.id};
    resume(ref);
    return handle;
}

void RoutineRunner::resume(State& state) {
    const bool wasTime = state.wait == detail::RoutineWait::Time || state.wait == detail::RoutineWait::Realtime;
    if (wasTime) {
        state.carry = std::max(0.0, state.accumulated - state.target);
        state.lastWasTime = true;
    } else {
        state.lastWasTime = false;
        state.carry = 0.0;
    }
    state.wait = detail::RoutineWait::None;
    state.predicate = nullptr;
    state.running = true;
    ++passDepth_;
    state.current.resume();
    --passDepth_;
    state.running = false;
    if (state.failure) {
        try {
            std::rethrow_exception(state.failure);
        } catch (const std::exception& e) {
            logError(std::string("routine stopped by an error: ") + e.what());
        } catch (...) {
            logError("routine stopped by an unknown error");
        }
        finish(state);
    } else if (state.top.done() || state.finished) {
        finish(state);
    }
}

void RoutineRunner::finish(State& state) {
    state.finished = true;
    if (state.running) return;  // its frame goes when the resume returns
    state.predicate = nullptr;
    // Destroys the suspended frame, which runs the destructors of the locals it holds.
    state.top = Routine();
}

void RoutineRunner::stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& s : states_)
        if (s->id == handle.id && !s->finished) {
            finish(*s);
            return;
        }
}

void RoutineRunner::stopAll(const Behaviour& owner) {
    const ObjectId id = owner.id();
    for (auto& s : states_)
        if (s->owner == id && !s->finished) finish(*s);
}

bool RoutineRunner::running(RoutineHandle handle) const {
    return std::any_of(states_.begin(), states_.end(),
                       [&](const auto& s) { return s->id == handle.id && !s->finished; });
}

void RoutineRunner::runFrame(double frameDelta, double unscaledDelta) {
    // Fixed before the loop: a routine started during the pass has already run its first segment
    // and is not visited until the next pass.
    const std::size_t count = states_.size();
    for (std::size_t i = 0; i < count; ++i) {
        State& s = *states_[i];
        if (s.finished || s.since >= frame_) continue;
        bool due = false;
        switch (s.wait) {
            case detail::RoutineWait::Time:
            case detail::RoutineWait::Realtime:
                s.accumulated += s.wait == detail::RoutineWait::Time ? frameDelta : unscaledDelta;
                due = s.accumulated + kWaitEpsilon >= s.target;
                break;
            case detail::RoutineWait::Frame:
                due = true;
                break;
            case detail::RoutineWait::Until:
                due = !s.predicate || s.predicate();
                break;
            case detail::RoutineWait::FixedStep:
            case detail::RoutineWait::None:
                break;
        }
        if (due && !s.finished) resume(s);
    }
    compact();
}

void RoutineRunner::runFixedStep() {
    const std::size_t count = states_.size();
    for (std::size_t i = 0; i < count; ++i) {
        State& s = *states_[i];
        // A wait begun in fixedUpdate carries the current step number and is passed over here; it
        // resumes one step later.
        if (!s.finished && s.wait == detail::RoutineWait::FixedStep && s.since < step_) resume(s);
    }
}

void RoutineRunner::compact() {
    // Erasing while a routine is being resumed could free states that callers up the stack still
    // refer to.
    if (passDepth_ > 0) return;
    states_.erase(std::remove_if(states_.begin(), states_.end(), [](const auto& s) { return s->finished && !s->running; }),
                  states_.end());
}

std::size_t RoutineRunner::count() const {
    return static_cast<std::size_t>(
        std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->finished; }));
}

}  // namespace tb
