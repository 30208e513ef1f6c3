#pragma once
// Runs the routines of one scene: resumes each at its frame point, stops
// them by handle or by owner. Used by Scene; behaviours go through
// Behaviour::startRoutine.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace tb {

class Behaviour;

namespace detail {
struct RoutineState;
class RoutineRunnerAccess;
}  // namespace detail

class RoutineRunner {
public:
    RoutineRunner();
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the first segment at once. A finished or empty routine yields a
    // handle that is no longer running.
    RoutineHandle start(Behaviour& owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopAll(const Behaviour& owner);
    bool running(RoutineHandle handle) const;

    // Waits that begin after these calls count from the next frame or step.
    void beginFrame(std::int64_t frame) { frame_ = frame; }
    void beginFixedStep(std::int64_t step) { step_ = step; }
    // The routine pass of a frame: frameDelta and unscaledDelta are the
    // frame's scaled and unscaled time.
    void runFrame(double frameDelta, double unscaledDelta);
    // After the physics of a fixed step.
    void runFixedStep();

    std::size_t count() const;

private:
    friend class detail::RoutineRunnerAccess;
    using State = detail::RoutineState;
    void resume(State& state);
    void finish(State& state);
    void compact();

    std::vector<std::unique_ptr<State>> states_;
    std::uint64_t nextId_ = 1;
    std::int64_t frame_ = 0;
    std::int64_t step_ = 0;
    int passDepth_ = 0;
};

}  // namespace tb
