/*
 * Runs named commands from JSON requests and turns each outcome into a reply object. Lines read by
 * run go through handleLine, which parses them, to handle, which checks the id and lets dispatch
 * find the command by "cmd". Commands report failure by throwing, and handle turns those
 * exceptions into error replies. The built-in command groups share one Session, which holds what
 * the host lent and steps the scene's frames for them.
 */
#include "engine/driver/driver.h"

#include <istream>
#include <ostream>

#include "engine/driver/internal/request_args.h"
#include "engine/driver/internal/session.h"

namespace tb {
namespace {

// The details are copied first, so "id", "ok" and "error" win over members of the same name.
// Details of {"value": 3} give a reply holding "value" beside those three.
Json errorReply(const Json& id, const std::string& type, const std::string& message, const Json& details = nullptr) {
    Json reply = Json::object();
    if (details.is_object()) reply = details;
    reply["id"] = id;
    reply["ok"] = false;
    reply["error"] = Json{{"type", type}, {"message", message}};
    return reply;
}

// The id is echoed as given when it is a string, a number or absent (null).
// An array or object id is refused: echoing it would copy arbitrary input.
bool idEchoable(const Json& id) { return !id.is_array() && !id.is_object(); }

// Input with CRLF line ends leaves a lone "\r" after getline, which counts as blank too.
bool blank(std::string_view line) { return line.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

namespace driver {

Scene& Session::scene() const {
    if (!host.scene) throw DriverError(driver_error::internalError, "the driver has no scene");
    return *host.scene;
}

void Session::stepFrames(int frames) {
    Scene& s = scene();
    for (int i = 0; i < frames; ++i) {
        try {
            if (host.stepFrame)
                host.stepFrame();
            else
                s.frame(1.0f / 60.0f);
        } catch (const std::exception& e) {
            // Wrapping here fixes the error type: a ReflectError out of a frame would otherwise
            // reach handle and be reported under its own type, as if the request had caused it.
            // Frames already stepped are not undone.
            throw DriverError(driver_error::internalError,
                              "frame " + std::to_string(s.clock().frameCount()) + " threw: " + e.what());
        } catch (...) {
            throw DriverError(driver_error::internalError,
                              "frame " + std::to_string(s.clock().frameCount()) + " threw a non-standard exception");
        }
    }
}

Json Session::clockReply() const {
    const Scene& s = scene();
    return Json{{"frame", s.clock().frameCount()}, {"time", s.clock().timeAsDouble()}};
}

}  // namespace driver

// The commands hold references to the session, and quit holds this. Both stay valid because the
// session lives on the heap as long as the driver, which cannot be copied or moved.
Driver::Driver(DriverHost host) : session_(std::make_unique<driver::Session>()) {
    session_->host = std::move(host);
    driver::addTimeCommands(*this, *session_);
    driver::addInputCommands(*this, *session_);
    driver::addObjectCommands(*this, *session_);
    driver::addDeviceCommands(*this, *session_);
    addCommand("quit", [this](const Json&) {
        quitRequested_ = true;
        return Json(nullptr);
    });
}

// Defined here, where Session is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
Driver::~Driver() = default;

void Driver::addCommand(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }

Json Driver::dispatch(const Json& request) {
    const auto cmd = request.find("cmd");
    if (cmd == request.end() || !cmd->is_string()) throw driver::badRequest("\"cmd\" must be a string");
    const auto command = commands_.find(cmd->get_ref<const std::string&>());
    if (command == commands_.end()) throw driver::badRequest("unknown command " + cmd->get<std::string>());
    Json payload = command->second(request);
    // A command with nothing to report returns null; the empty object gives handle something to
    // add "id" and "ok" to.
    if (payload.is_null()) return Json::object();
    if (!payload.is_object())
        throw DriverError(driver_error::internalError, "command " + cmd->get<std::string>() + " replied a non-object");
    return payload;
}

Json Driver::handle(const Json& request) {
    if (!request.is_object()) return errorReply(nullptr, driver_error::badRequest, "a request is a JSON object");
    const auto idMember = request.find("id");
    // Checked before dispatch, so a request refused for its id has had no effect.
    if (idMember != request.end() && !idEchoable(*idMember))
        return errorReply(nullptr, driver_error::badRequest, "\"id\" must be a number or a string");
    const Json id = idMember == request.end() ? Json() : *idMember;
    // The order of the handlers matters: DriverError is itself a std::exception, so the general
    // handler placed first would lose its type and details.
    try {
        Json reply = dispatch(request);
        reply["id"] = id;
        reply["ok"] = true;
        return reply;
    } catch (const DriverError& e) {
        return errorReply(id, e.type(), e.what(), e.details());
    } catch (const ReflectError& e) {
        return errorReply(id, e.type(), e.what());
    } catch (const std::exception& e) {
        return errorReply(id, driver_error::internalError, e.what());
    } catch (...) {
        return errorReply(id, driver_error::internalError, "a non-standard exception");
    }
}

std::string Driver::handleLine(std::string_view line) {
    const Json request = Json::parse(line.begin(), line.end(), nullptr, /*allow_exceptions=*/false);
    const Json reply = request.is_discarded()
                           ? errorReply(nullptr, driver_error::badRequest, "the line is not JSON")
                           : handle(request);
    // Names and texts from game code may hold invalid UTF-8; they never
    // make a reply unwritable.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int Driver::run(std::istream& in, std::ostream& out) {
    std::string line;
    // The flag is tested before getline, so after quit the loop ends without waiting for another
    // line. The reply to quit itself has been written by then.
    while (!quitRequested_ && std::getline(in, line)) {
        if (blank(line)) continue;
        out << handleLine(line) << '\n';
        // A client that waits for each reply before sending its next request would hang if the
        // reply stayed in the buffer.
        out.flush();
    }
    return 0;
}

}  // namespace tb
