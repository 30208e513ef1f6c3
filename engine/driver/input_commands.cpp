// touch, tap, swipe, key and tilt: input for the frames to come.
#include <cmath>

#include "engine/driver/internal/request_args.h"
#include "engine/driver/internal/session.h"

namespace tb::driver {
namespace {

TouchPhase phaseArg(const Json& request) {
    const std::string name = requireString(request, "phase");
    if (name == "began") return TouchPhase::Began;
    if (name == "moved") return TouchPhase::Moved;
    if (name == "stationary") return TouchPhase::Stationary;
    if (name == "ended") return TouchPhase::Ended;
    if (name == "canceled") return TouchPhase::Canceled;
    throw badRequest("\"phase\" must be began, moved, stationary, ended or canceled");
}

// The result is later cast to std::size_t to index heldFingers, so a negative number must be
// stopped here; -1 would become a huge index.
int checkedFinger(int finger) {
    if (finger < 0 || finger >= Input::kMaxFingers)
        throw badRequest("\"finger\" must be from 0 to " + std::to_string(Input::kMaxFingers - 1));
    return finger;
}


// A number can be finite as a double and still overflow when narrowed: 1e39 becomes infinity as a
// float. Hence the second check, after the casts.
Vec2 pixelArg(const Json& request, const char* x, const char* y) {
    const Vec2 p{static_cast<float>(requireNumber(request, x)), static_cast<float>(requireNumber(request, y))};
    if (!isFinite(p)) throw badRequest("the position is out of range");
    return p;
}

Vec2 pixelPointArg(const Json& request, const char* key) {
    const Vec2 p = requirePoint(request, key);
    if (!isFinite(p)) throw badRequest("\"" + std::string(key) + "\" is out of range");
    return p;
}

// The given finger, or the smallest one neither down this frame nor held by
// an earlier touch command.
int gestureFinger(Session& session, const Json& request) {
    // A finger named in the request is only checked for range, not for being free.
    if (const std::optional<int> given = optionalInt(request, "finger")) return checkedFinger(*given);
    const Input& input = session.scene().input();
    for (int id = 0; id < Input::kMaxFingers; ++id) {
        const Touch* touch = input.findTouch(id);
        // Both sources are needed. Input knows the touches already reported, whoever made them,
        // while heldFingers knows those a command queued before any frame ran. If Input has finger
        // 0 as Moved and heldFingers has 1 set, the result is 2. A touch that ended or was
        // canceled no longer blocks its finger.
        const bool down = touch && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled;
        if (!down && !session.heldFingers[static_cast<std::size_t>(id)]) return id;
    }
    throw badRequest("every finger is down");
}

// Queues one finger report and records whether the driver now holds it.
void setFinger(Session& session, int finger, TouchPhase phase, Vec2 position) {
    // The held flag changes only after Input has accepted the report, so a refused touch leaves it
    // as it was.
    if (!session.scene().input().setFinger(finger, phase, position)) throw badRequest("the touch was refused");
    session.heldFingers[static_cast<std::size_t>(finger)] =
        phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
}

Json gestureReply(const Session& session, int finger) {
    Json reply = session.clockReply();
    reply["finger"] = finger;
    return reply;
}

}  // namespace

void addInputCommands(Driver& driver, Session& session) {
    driver.addCommand("touch", [&session](const Json& request) {
        const TouchPhase phase = phaseArg(request);
        const int finger = checkedFinger(optionalInt(request, "finger").value_or(0));
        // The position is read before setFinger is entered, so a bad one queues nothing. No frame
        // is stepped here; the touch waits for the next command that steps.
        setFinger(session, finger, phase, pixelArg(request, "x", "y"));
        return Json(nullptr);
    });

    driver.addCommand("tap", [&session](const Json& request) {
        const Vec2 at = pixelArg(request, "x", "y");
        const int finger = gestureFinger(session, request);
        setFinger(session, finger, TouchPhase::Began, at);
        // The frame between the two reports lets the scene see the press and the release in
        // separate frames.
        session.stepFrames(1);
        setFinger(session, finger, TouchPhase::Ended, at);
        session.stepFrames(1);
        return gestureReply(session, finger);
    });

    driver.addCommand("swipe", [&session](const Json& request) {
        const Vec2 from = pixelPointArg(request, "from");
        const Vec2 to = pixelPointArg(request, "to");
        // Two finite points can lie too far apart: from 3e38 to -3e38 the difference exceeds the
        // float range, and the interpolation below would give infinite positions.
        if (!isFinite(to - from)) throw badRequest("the swipe is out of range");
        // All arguments are checked before the finger goes down, so a bad request leaves no touch
        // behind. The default 0.25 s gives 15 moves, and with the Began and Ended frames the swipe
        // takes 17 frames.
        const int moves = framesForSeconds(request, 0.25);
        const int finger = gestureFinger(session, request);
        setFinger(session, finger, TouchPhase::Began, from);
        session.stepFrames(1);
        // Zero seconds give zero moves: the loop is skipped, so nothing divides by zero, and the
        // finger goes from its start straight to Ended at the target.
        for (int i = 1; i <= moves; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(moves);
            // The last move uses the target itself, so rounding in the interpolation cannot leave
            // the finger slightly off. With 15 moves, t runs from 1/15 to 1, since Began has
            // already reported the start.
            setFinger(session, finger, TouchPhase::Moved, i == moves ? to : lerpUnclamped(from, to, t));
            session.stepFrames(1);
        }
        setFinger(session, finger, TouchPhase::Ended, to);
        session.stepFrames(1);
        return gestureReply(session, finger);
    });

    driver.addCommand("key", [&session](const Json& request) {
        const std::string name = requireString(request, "name");
        if (name != "back") throw badRequest("unknown key " + name + " (the driver knows \"back\")");
        session.scene().input().pressBack();
        return Json(nullptr);
    });

    driver.addCommand("tilt", [&session](const Json& request) {
        const Vec3 g{static_cast<float>(requireNumber(request, "x")), static_cast<float>(requireNumber(request, "y")),
                     static_cast<float>(requireNumber(request, "z"))};
        // As with positions, narrowing to float can turn a finite number into infinity. All three
        // axes are checked before the input is touched.
        if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z))
            throw badRequest("the acceleration is out of range");
        session.scene().input().setAcceleration(g);
        return Json(nullptr);
    });
}

}  // namespace tb::driver
