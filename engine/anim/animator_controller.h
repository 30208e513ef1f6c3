#pragma once
// The state machine an Animator runs: states that play clips, named
// parameters, and transitions between states on parameter conditions and
// exit times. A controller is plain data, shared by every Animator (and
// every copy of a template) that uses it.
//
//   auto controller = std::make_shared<AnimatorController>();
//   controller->addParameter("open", ParameterType::Bool);
//   controller->addState("Closed", closedClip);
//   controller->addState("Open", openClip);
//   controller->addTransition("Closed", "Open").when("open", ConditionMode::If);
//   controller->addTransition("", "Hit").when("hit", ConditionMode::If);  // from any state
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace tb {

enum class ParameterType { Bool, Trigger, Int, Float };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0.0f;  // bool: non-zero is true; int: rounded
};

// If / IfNot: a bool is true / false, a trigger is set / not set.
// Greater, Less, Equals, NotEqual: an int or float against the threshold.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: an empty state
    float speed = 1.0f;
    // Loops even when the clip's own wrap mode is Once (a PingPong clip
    // keeps ping-ponging).
    bool loop = false;
};

struct AnimatorTransition {
    std::string from;  // a state name; empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    // With an exit time the transition waits until the state's normalized
    // time reaches exitTime (in a looping state: each pass's share exitTime
    // when exitTime < 1).
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // Seconds of crossfade. Transitions switch at once; the value is kept
    // with the scene's data.
    float duration = 0.0f;
    float offset = 0.0f;  // normalized time the new state starts at
    // For transitions from any state: may it restart the state already playing?
    bool canTransitionToSelf = false;

    AnimatorTransition& when(std::string parameter, ConditionMode mode, float threshold = 0.0f) {
        conditions.push_back({std::move(parameter), mode, threshold});
        return *this;
    }
    AnimatorTransition& exitAt(float normalizedTime) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
    AnimatorTransition& fade(float seconds) {
        duration = seconds;
        return *this;
    }
    AnimatorTransition& startAt(float normalizedTime) {
        offset = normalizedTime;
        return *this;
    }
    AnimatorTransition& toSelf(bool allowed = true) {
        canTransitionToSelf = allowed;
        return *this;
    }
};

class AnimatorController {
public:
    // The first state added is the default one unless set otherwise.
    AnimatorState& addState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f,
                            bool loop = false);
    void setDefaultState(std::string name) { defaultState_ = std::move(name); }
    void addParameter(std::string name, ParameterType type, float defaultValue = 0.0f);
    // Checked in order; transitions from any state before the current
    // state's own. `from` empty: from any state. Fill in the returned
    // transition at once (a later addTransition may move it).
    AnimatorTransition& addTransition(std::string from, std::string to);

    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    // Index of a state by name, or -1.
    int stateIndex(std::string_view name) const;
    int defaultStateIndex() const;

private:
    std::vector<AnimatorState> states_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
};

}  // namespace tb
