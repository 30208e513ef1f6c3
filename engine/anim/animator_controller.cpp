/*
 * Builds the lists of states, parameters and transitions, and resolves state names to positions.
 * Entries are added or replaced but not removed, so an index an Animator has stored stays valid.
 */
#include "engine/anim/animator_controller.h"

namespace tb {

AnimatorState& AnimatorController::addState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed,
                                            bool loop) {
    // Growing the vector may move the states, so a reference from an earlier call must not be
    // kept.
    states_.push_back({std::move(name), std::move(clip), speed, loop});
    return states_.back();
}

void AnimatorController::addParameter(std::string name, ParameterType type, float defaultValue) {
    for (AnimatorParameter& p : parameters_)
        if (p.name == name) {
            // Replaced in place, so the parameter keeps its index.
            p = {std::move(name), type, defaultValue};
            return;
        }
    parameters_.push_back({std::move(name), type, defaultValue});
}

AnimatorTransition& AnimatorController::addTransition(std::string from, std::string to) {
    AnimatorTransition& t = transitions_.emplace_back();
    t.from = std::move(from);
    t.to = std::move(to);
    return t;
}

int AnimatorController::stateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::defaultStateIndex() const {
    if (states_.empty()) return -1;
    const int named = defaultState_.empty() ? -1 : stateIndex(defaultState_);
    // An unknown default name falls back to the first state.
    return named >= 0 ? named : 0;
}

}  // namespace tb
