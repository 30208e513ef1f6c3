// step and wait: the commands that advance the simulation.
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/driver/internal/request_args.h"
#include "engine/driver/internal/scene_access.h"
#include "engine/driver/internal/session.h"

namespace tb::driver {
namespace {

// With neither key the step is one frame. Zero is accepted and advances nothing, and {"seconds":
// 0.5} gives 30.
int stepFrameCount(const Json& request) {
    const bool framesGiven = findArg(request, "frames") != nullptr;
    const bool secondsGiven = findArg(request, "seconds") != nullptr;
    if (framesGiven && secondsGiven) throw badRequest("give \"frames\" or \"seconds\", not both");
    // The fallback is never used here, as "seconds" is known to be present.
    if (secondsGiven) return framesForSeconds(request, 0.0);
    const int frames = optionalInt(request, "frames").value_or(1);
    if (frames < 0) throw badRequest("\"frames\" must not be negative");
    if (frames > Driver::kMaxFramesPerCommand)
        throw badRequest("at most " + std::to_string(Driver::kMaxFramesPerCommand) + " frames per command");
    return frames;
}

// Equality for wait: floats are read back through float fields, so a JSON
// 0.1 never equals the field's 0.1f exactly.
bool sameValue(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) {
        // Two integers compare exactly, so large ids that differ by one stay different. The
        // tolerance applies as soon as either side is a float.
        if (!a.is_number_float() && !b.is_number_float()) return a == b;
        const double x = a.get<double>();
        const double y = b.get<double>();
        // The tolerance is absolute up to magnitude 1 and relative above it: near 1000 a gap of
        // 0.005 passes and 0.02 does not.
        return std::abs(x - y) <= 1e-5 * std::max({1.0, std::abs(x), std::abs(y)});
    }
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameValue(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object() && b.is_object()) {
        // With equal sizes, finding each key of a in b proves the key sets match, so no second
        // pass is needed.
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it) {
            const auto other = b.find(it.key());
            if (other == b.end() || !sameValue(*it, *other)) return false;
        }
        return true;
    }
    return a == b;
}

struct Probe {
    bool holds = false;
    Json value;
};

// The request's condition as a check that can run after every frame.
std::function<Probe()> conditionOf(Session& session, const Json& request) {
    const bool exists = findArg(request, "exists") != nullptr;
    const bool active = findArg(request, "active") != nullptr;
    const bool field = findArg(request, "field") != nullptr;
    // The flags add up as integers, so both no condition and several at once are rejected.
    if (exists + active + field != 1)
        throw badRequest("wait needs one condition: \"exists\", \"active\" or \"field\" with \"equals\"");
    Scene& scene = session.scene();

    if (exists || active) {
        const std::string key = exists ? "exists" : "active";
        // The key was found above, so this either holds a value or has thrown for a non-boolean.
        const bool wanted = *optionalBool(request, key);
        const std::string path = requireString(request, "path");
        // Looks the path up again on each check, since the object may appear or vanish between
        // frames. A missing object counts as not active, so waiting for "active": false also holds
        // when nothing is there.
        return [&scene, path, wanted, exists] {
            const SceneObject* object = scene.findPath(path);
            const bool now = exists ? object != nullptr : object && object->activeInHierarchy();
            return Probe{now == wanted, now};
        };
    }

    // Called only for its check, so that a bad "field" fails before any frame is stepped.
    requireString(request, "field");
    // Found directly and not with findArg, so that a request can wait for a field to become null.
    const auto equals = request.find("equals");
    if (equals == request.end()) throw badRequest("a field condition needs \"equals\"");
    // Holds references into the request, so this check must not outlive the command that made it.
    return [&scene, &request, &wanted = *equals] {
        try {
            Json now = readAddressedField(scene, request);
            const bool holds = sameValue(now, wanted);
            return Probe{holds, std::move(now)};
        } catch (const DriverError& e) {
            // What is not there yet may come; a wrong field never will.
            if (e.type() == driver_error::objectNotFound || e.type() == driver_error::componentNotFound)
                return Probe{false, nullptr};
            throw;
        }
    };
}

}  // namespace

void addTimeCommands(Driver& driver, Session& session) {
    driver.addCommand("step", [&session](const Json& request) {
        session.stepFrames(stepFrameCount(request));
        return session.clockReply();
    });

    driver.addCommand("wait", [&session](const Json& request) {
        const std::function<Probe()> check = conditionOf(session, request);
        // The limit counts simulated frames, not wall-clock time; the default of 10 seconds is 600
        // frames.
        const int limit = framesForSeconds(request, 10.0);
        int frames = 0;
        // Checked once before stepping, so a condition that already holds replies with 0 frames
        // and leaves the simulation where it was.
        Probe probe = check();
        while (!probe.holds && frames < limit) {
            session.stepFrames(1);
            ++frames;
            probe = check();
        }
        // Built before the outcome is tested, so that a timeout error also carries the last value
        // seen and the frames spent.
        Json reply{{"value", probe.value}, {"frames", frames}};
        if (!probe.holds)
            throw DriverError(driver_error::timeout,
                              "the condition did not hold within " + std::to_string(frames) + " frames",
                              std::move(reply));
        return reply;
    });
}

}  // namespace tb::driver
