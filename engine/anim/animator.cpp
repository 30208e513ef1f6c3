/*
 * Runs an AnimatorController's state machine on one object. setController compiles state and
 * parameter names to indices, rebind loads the default values and enters the default state, and
 * advance then does each frame's work in a fixed order: time, events, transition, pose. States are
 * entered through enterState, which raises entries_; comparing that counter with an earlier copy
 * shows whether an event handler changed the state in the meantime. Handlers may also disable the
 * Animator or swap its controller, so advance checks again after firing events. values_ runs
 * parallel to the controller's parameters, and compiled conditions index straight into it.
 */
#include "engine/anim/animator.h"

#include <cmath>
#include <utility>

#include "engine/anim/animation_system.h"
#include "engine/core/scene.h"
#include "platform/log.h"

namespace tb {
namespace {

// Frame times are floats; a normalized time within this of the exit time has reached it.
constexpr double kExitEpsilon = 1e-6;

const char* typeWord(ParameterType type) {
    switch (type) {
        case ParameterType::Bool: return "bool";
        case ParameterType::Trigger: return "trigger";
        case ParameterType::Int: return "int";
        case ParameterType::Float: return "float";
    }
    return "?";
}

// currentStateName returns a reference, so the empty answer needs a string that outlives the call.
const std::string kNoState;

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { setController(std::move(controller)); }

void Animator::reflect(Reflection<Animator>& r) {
    r.field("speed", &Animator::speed);
    r.field("keepStateOnDisable", &Animator::keepStateOnDisable);
    // The cast selects the one-argument play; the bare name would be ambiguous between the
    // overloads.
    r.method("play", static_cast<void (Animator::*)(const std::string&)>(&Animator::play));
    r.method("rebind", &Animator::rebind);
    r.method("setTrigger", &Animator::setTrigger);
    r.method("resetTrigger", &Animator::resetTrigger);
    r.property<Animator, std::string>("currentState", [](const Animator& a) { return a.currentStateName(); });
    r.property<Animator, float>("normalizedTime", [](const Animator& a) { return a.normalizedTime(); });
}

// Transitions are compiled in the controller's order, which takeTransition relies on to pick the
// first that holds. A null controller still reaches rebind, which then leaves no values and no
// state.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    transitions_.clear();
    if (controller_) {
        const AnimatorController& c = *controller_;
        auto parameterIndex = [&c](const std::string& name) {
            for (std::size_t i = 0; i < c.parameters().size(); ++i)
                if (c.parameters()[i].name == name) return static_cast<int>(i);
            return -1;
        };
        for (const AnimatorTransition& t : c.transitions()) {
            Transition compiled;
            compiled.from = t.from.empty() ? -1 : c.stateIndex(t.from);
            compiled.to = c.stateIndex(t.to);
            compiled.hasExitTime = t.hasExitTime;
            compiled.exitTime = t.exitTime;
            compiled.offset = t.offset;
            compiled.canTransitionToSelf = t.canTransitionToSelf;
            // An unknown source also compiles to -1, the mark for "any state", so the name itself
            // is tested too. Without that, a misspelled source would let the transition fire from
            // everywhere.
            if ((!t.from.empty() && compiled.from < 0) || compiled.to < 0) {
                logWarning("animator transition " + t.from + " -> " + t.to + " names an unknown state");
                continue;
            }
            for (const AnimatorCondition& cond : t.conditions) {
                const int index = parameterIndex(cond.parameter);
                if (index < 0) logWarning("animator transition tests an unknown parameter " + cond.parameter);
                // A condition on an unknown parameter is kept with index -1, which holds rejects.
                // Dropping it would make the transition easier to take.
                compiled.conditions.push_back({index, cond.mode, cond.threshold});
            }
            transitions_.push_back(std::move(compiled));
        }
    }
    rebind();
}

void Animator::rebind() {
    values_.clear();
    state_ = -1;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters()) {
        // Each parameter gets one value, in order, to keep the indices aligned. The default is
        // stored in every form: 2.6 becomes flag true, integer 3 and real 2.6, and the type
        // decides which one is read.
        Value v;
        v.type = p.type;
        v.flag = p.defaultValue != 0.0f;
        v.integer = static_cast<int>(std::lround(p.defaultValue));
        v.real = p.defaultValue;
        values_.push_back(v);
    }
    const int first = controller_->defaultStateIndex();
    // A controller without states leaves state_ at -1, and advance then does nothing.
    if (first >= 0) enterState(first, 0.0f);
}

void Animator::onEnable() {
    if (!registered_) {
        animation(scene()).addAnimator(*this);
        registered_ = true;
    }
    // The first enable does not rebind, so a state played or parameters set before it survive.
    if (wasDisabled_ && !keepStateOnDisable) rebind();
    wasDisabled_ = false;
}

void Animator::onDisable() { wasDisabled_ = true; }

// ---- states ------------------------------------------------------------------

void Animator::play(const std::string& state) { play(state, 0.0f); }

void Animator::play(const std::string& state, float normalizedTime) {
    const int index = controller_ ? controller_->stateIndex(state) : -1;
    if (index < 0) {
        logWarning("animator on " + object().path() + " has no state " + state);
        return;
    }
    enterState(index, normalizedTime);
}

// state_ is set first because stateLength reads it: 0.25 into a 2 s clip becomes 0.5 s, and in an
// empty state time is 0. Entering the state already playing raises entries_ as well, so a restart
// is noticed like any other change.
void Animator::enterState(int state, float normalizedTime) {
    state_ = state;
    time_ = static_cast<double>(normalizedTime) * stateLength();
    entering_ = true;
    ++entries_;
}

const std::string& Animator::currentStateName() const {
    return controller_ && state_ >= 0 ? controller_->states()[static_cast<std::size_t>(state_)].name : kNoState;
}

double Animator::stateLength() const {
    if (!controller_ || state_ < 0) return 0.0;
    const AnimatorState& s = controller_->states()[static_cast<std::size_t>(state_)];
    return s.clip ? s.clip->length() : 0.0;
}

WrapMode Animator::stateWrap() const {
    if (!controller_ || state_ < 0) return WrapMode::Once;
    const AnimatorState& s = controller_->states()[static_cast<std::size_t>(state_)];
    const WrapMode clipWrap = s.clip ? s.clip->wrap() : WrapMode::Once;
    if (clipWrap == WrapMode::PingPong) return WrapMode::PingPong;
    return s.loop || clipWrap == WrapMode::Loop ? WrapMode::Loop : clipWrap;
}

float Animator::normalizedTime() const {
    const double len = stateLength();
    return len > 0.0 ? static_cast<float>(time_ / len) : 1.0f;
}

// ---- the frame -----------------------------------------------------------------

void Animator::advance(float deltaTime) {
    if (!controller_ || state_ < 0) return;
    // Held for the frame: an event may swap the controller.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    // Taken before any event fires. If a handler enters a state, `before` belongs to the old one
    // and no transition is tested this frame.
    const std::uint64_t entry = entries_;
    const double before = time_;
    // The entry frame adds no time and includes its own start, so events at that exact time fire.
    // Later frames pass false for includeFrom, so the same event is not due twice.
    if (entering_) {
        entering_ = false;
        fireEvents(time_, time_, true);
    } else {
        const AnimatorState& s = controller_->states()[static_cast<std::size_t>(state_)];
        time_ += static_cast<double>(deltaTime) * speed * s.speed;
        fireEvents(before, time_, false);
    }
    if (!isActiveAndEnabled() || !controller_ || state_ < 0) return;
    if (entries_ == entry && takeTransition(before, time_)) {
        // The new state's starting events fire right here; left set, the flag would fire them
        // again next frame.
        entering_ = false;
        fireEvents(time_, time_, true);
        if (!isActiveAndEnabled() || !controller_ || state_ < 0) return;
    }
    writePose();
}

// Only tests and changes nothing; takeTransition clears the triggers once a transition is really
// taken.
bool Animator::holds(const Transition& t, double before, double now) const {
    if (t.hasExitTime) {
        const double len = stateLength();
        // A state without length counts as played through, both before and now. Unless it loops,
        // an exit time up to 1 is met at once and a later one is not met at all.
        const double n = len > 0.0 ? now / len : 1.0;
        const double previous = len > 0.0 ? before / len : 1.0;
        const double exit = t.exitTime;
        const WrapMode wrap = stateWrap();
        const bool looping = wrap == WrapMode::Loop || wrap == WrapMode::PingPong;
        // Without looping, or with an exit time of 1 or more, the total normalized time just has
        // to reach it and the test stays true from then on. A looping state with an earlier exit
        // time must cross it in this very step: at exit 0.75, going from 1.70 to 1.80 lifts the
        // floor from 0 to 1 and passes, while 1.80 to 1.90 stays at 1. Conditions that turn true
        // after the crossing therefore wait for the next pass.
        if (!looping || exit >= 1.0) {
            if (n + kExitEpsilon < exit) return false;
        } else if (!(n + kExitEpsilon >= exit &&
                     std::floor(n - exit + kExitEpsilon) > std::floor(previous - exit + kExitEpsilon))) {
            return false;
        }
    }
    for (const Condition& c : t.conditions) {
        if (c.parameter < 0) return false;
        const Value& v = values_[static_cast<std::size_t>(c.parameter)];
        switch (v.type) {
            case ParameterType::Bool:
            case ParameterType::Trigger:
                if (c.mode == ConditionMode::If && !v.flag) return false;
                if (c.mode == ConditionMode::IfNot && v.flag) return false;
                // A mode that does not fit the parameter's type fails the transition instead of
                // being ignored; the numeric cases do the same for If and IfNot.
                if (c.mode != ConditionMode::If && c.mode != ConditionMode::IfNot) return false;
                break;
            case ParameterType::Int: {
                const float x = static_cast<float>(v.integer);
                // Order is compared with the threshold as given, equality with the rounded one: at
                // 2.4, the value 3 is Greater and the value 2 is Equals.
                const int threshold = static_cast<int>(std::lround(c.threshold));
                if (c.mode == ConditionMode::Greater && !(x > c.threshold)) return false;
                if (c.mode == ConditionMode::Less && !(x < c.threshold)) return false;
                if (c.mode == ConditionMode::Equals && v.integer != threshold) return false;
                if (c.mode == ConditionMode::NotEqual && v.integer == threshold) return false;
                if (c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot) return false;
                break;
            }
            case ParameterType::Float:
                if (c.mode == ConditionMode::Greater && !(v.real > c.threshold)) return false;
                if (c.mode == ConditionMode::Less && !(v.real < c.threshold)) return false;
                // Equality has no tolerance, so a float built up in small steps may miss the
                // threshold.
                if (c.mode == ConditionMode::Equals && v.real != c.threshold) return false;
                if (c.mode == ConditionMode::NotEqual && v.real == c.threshold) return false;
                if (c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot) return false;
                break;
        }
    }
    // With neither exit time nor conditions, a transition holds the first time it is tested.
    return true;
}

bool Animator::takeTransition(double before, double now) {
    for (int pass = 0; pass < 2; ++pass) {
        for (const Transition& t : transitions_) {
            const bool fromAny = t.from < 0;
            // Pass 0 looks at transitions from any state, pass 1 at those of the current state.
            // The former carry -1, which cannot equal state_ here, so pass 1 skips them.
            if (pass == 0 ? !fromAny : t.from != state_) continue;
            if (fromAny && t.to == state_ && !t.canTransitionToSelf) continue;
            if (!holds(t, before, now)) continue;
            // Only triggers tested by the chosen transition are used up; others stay set. This
            // comes before the new state's events, so a handler that sets the trigger again keeps
            // it. Indexing is valid because holds has refused -1.
            for (const Condition& c : t.conditions) {
                Value& v = values_[static_cast<std::size_t>(c.parameter)];
                if (v.type == ParameterType::Trigger) v.flag = false;
            }
            enterState(t.to, t.offset);
            return true;
        }
    }
    return false;
}

void Animator::fireEvents(double from, double to, bool includeFrom) {
    const AnimatorState& s = controller_->states()[static_cast<std::size_t>(state_)];
    if (!s.clip) return;
    // The clip and the due list are local copies, so the loop does not depend on anything a
    // handler may replace.
    const std::shared_ptr<const AnimationClip> clip = s.clip;
    clip->eventsBetween(from, to, includeFrom, stateWrap(), eventScratch_);
    const std::vector<std::size_t> due = eventScratch_;
    const std::uint64_t entry = entries_;
    const ReflectContext context{&scene()};
    for (std::size_t index : due) {
        const AnimationEvent& event = clip->events()[index];
        // Gathered before any call, since a handler may add or remove components. A receiver
        // destroyed by an earlier one gives a null handle and is skipped.
        std::vector<Handle<Behaviour>> receivers;
        for (const auto& c : object().components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(b);
        bool received = false;
        for (const Handle<Behaviour>& h : receivers) {
            Behaviour* b = h.get();
            const MethodInfo* method = b ? b->typeInfo().method(event.method) : nullptr;
            if (!method) continue;
            // Counts as received even if the argument turns out to be missing, so that case gets
            // its own warning and not the one about no receiver.
            received = true;
            nlohmann::json args = nlohmann::json::array();
            if (method->arity == 1) {
                if (event.argument.is_null()) {
                    logWarning("animation event " + event.method + " needs an argument");
                    continue;
                }
                args.push_back(event.argument);
            }
            // A ReflectError is logged and the remaining receivers still get the event.
            try {
                method->call(*b, args, context);
            } catch (const ReflectError& e) {
                logWarning("animation event " + event.method + ": " + e.what());
            }
        }
        if (!received) logWarning("animation event " + event.method + " has no receiver on " + object().path());
        // A handler that played another state, disabled the Animator or
        // swapped its controller ends this state's events.
        if (entries_ != entry || !isActiveAndEnabled() || !controller_ || state_ < 0) return;
    }
}

void Animator::writePose() {
    const AnimatorState& s = controller_->states()[static_cast<std::size_t>(state_)];
    if (!s.clip) return;
    // The binding is reused from frame to frame and rebuilt on every state entry, even into the
    // same clip.
    if (!bound_ || boundEntry_ != entries_ || binding_.clip() != s.clip.get()) {
        binding_ = ClipBinding(*s.clip, object());
        boundEntry_ = entries_;
        bound_ = true;
    }
    // time_ runs on past the clip's end and is wrapped only for the pose, which lets
    // normalizedTime count passes: 4.5 s in a 2 s clip reads 2.25.
    binding_.apply(s.clip->wrapTime(time_, stateWrap()));
}

// ---- parameters ------------------------------------------------------------------

Animator::Value* Animator::parameter(const std::string& name, ParameterType type) {
    return const_cast<Value*>(std::as_const(*this).parameter(name, type));
}

const Animator::Value* Animator::parameter(const std::string& name, ParameterType type) const {
    if (controller_) {
        const auto& params = controller_->parameters();
        // The controller may have gained parameters since the last rebind; the second bound keeps
        // those from indexing past values_, and they count as unknown until then.
        for (std::size_t i = 0; i < params.size() && i < values_.size(); ++i) {
            if (params[i].name != name) continue;
            if (params[i].type == type) return &values_[i];
            logWarning(std::string("animator parameter ") + name + " is a " + typeWord(params[i].type) + ", not a " +
                       typeWord(type));
            return nullptr;
        }
    }
    logWarning("animator has no parameter " + name);
    return nullptr;
}

// Setters only store the value. One called from an event handler still counts in the same frame's
// transition test, which runs after the events, provided the handler leaves the state alone.
void Animator::setBool(const std::string& name, bool value) {
    if (Value* v = parameter(name, ParameterType::Bool)) v->flag = value;
}
bool Animator::getBool(const std::string& name) const {
    const Value* v = parameter(name, ParameterType::Bool);
    return v && v->flag;
}
void Animator::setTrigger(const std::string& name) {
    if (Value* v = parameter(name, ParameterType::Trigger)) v->flag = true;
}
void Animator::resetTrigger(const std::string& name) {
    if (Value* v = parameter(name, ParameterType::Trigger)) v->flag = false;
}
bool Animator::getTrigger(const std::string& name) const {
    const Value* v = parameter(name, ParameterType::Trigger);
    return v && v->flag;
}
void Animator::setInteger(const std::string& name, int value) {
    if (Value* v = parameter(name, ParameterType::Int)) v->integer = value;
}
int Animator::getInteger(const std::string& name) const {
    const Value* v = parameter(name, ParameterType::Int);
    return v ? v->integer : 0;
}
void Animator::setFloat(const std::string& name, float value) {
    if (Value* v = parameter(name, ParameterType::Float)) v->real = value;
}
// Types are not converted: asking for an Int parameter here warns and gives 0.
float Animator::getFloat(const std::string& name) const {
    const Value* v = parameter(name, ParameterType::Float);
    return v ? v->real : 0.0f;
}

}  // namespace tb
