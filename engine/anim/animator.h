#pragma once
// Animator: the behaviour that runs an AnimatorController on its object. In
// the animate phase of every frame an enabled Animator advances its state's
// time (scaled time × speed × the state's speed), fires the clip events it
// passed, takes at most one transition, and writes its state's clip pose
// over whatever the tracks address. A disabled Animator writes nothing.
// Re-enabled (or its object re-activated) it starts over from the default
// state with default parameters, unless keepStateOnDisable is set.
//
// Entering a state (by play, a transition or a restart) writes that state's
// first frame, and its events at that time fire, in the same frame; time
// runs from the next frame on.
//
// Events call the reflected method of that name on every behaviour of the
// Animator's object that has one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/behaviour.h"

namespace tb {

class Animator : public Behaviour {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    float speed = 1.0f;
    bool keepStateOnDisable = false;

    static void reflect(Reflection<Animator>& r);

    // Starts over from the default state and default parameters.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Plays a state from `normalizedTime` (0: its first frame), also the one
    // already playing. An unknown name is refused with a warning.
    void play(const std::string& state);
    void play(const std::string& state, float normalizedTime);
    // Back to the default state, from its first frame, with every parameter
    // at its default.
    void rebind();

    // Parameters by name. An unknown name, or one of another type, is
    // refused with a warning; getters then read false / 0.
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    // A trigger stays set until a transition that tests it is taken.
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool getTrigger(const std::string& name) const;
    void setInteger(const std::string& name, int value);
    int getInteger(const std::string& name) const;
    void setFloat(const std::string& name, float value);
    float getFloat(const std::string& name) const;

    // "" without a controller.
    const std::string& currentStateName() const;
    // Time in the state over its clip's length; passes of a looping state
    // count on (2.25 is a quarter into the third pass). 1 for an empty state.
    float normalizedTime() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class AnimationSystem;

    struct Value {
        ParameterType type = ParameterType::Bool;
        bool flag = false;  // bool and trigger
        int integer = 0;
        float real = 0.0f;
    };
    struct Condition {
        int parameter = -1;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = -1;
        std::vector<Condition> conditions;
        // Copied from the controller, which may still grow after it was set.
        bool hasExitTime = false;
        float exitTime = 1.0f;
        float offset = 0.0f;
        bool canTransitionToSelf = false;
    };

    void advance(float deltaTime);
    void enterState(int state, float normalizedTime);
    bool takeTransition(double before, double now);
    bool holds(const Transition& t, double before, double now) const;
    void fireEvents(double from, double to, bool includeFrom);
    void writePose();
    double stateLength() const;
    WrapMode stateWrap() const;
    Value* parameter(const std::string& name, ParameterType type);
    const Value* parameter(const std::string& name, ParameterType type) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<Transition> transitions_;
    int state_ = -1;
    double time_ = 0.0;          // seconds in the state
    bool entering_ = false;      // the state's first frame is still to come
    std::uint64_t entries_ = 0;  // counts state entries, to notice a play() from an event
    ClipBinding binding_;
    std::uint64_t boundEntry_ = 0;
    bool bound_ = false;
    bool registered_ = false;
    bool wasDisabled_ = false;
    std::vector<std::size_t> eventScratch_;
};

}  // namespace tb
