#pragma once

#include <functional>
#include <map>
#include <optional>

#include "game/battle/components/RoleInterfaces.h"
#include "game/battle/fsm/StateBehavior.h"

enum class StateTransitionType {
    Independent,  ///< Tried every frame.
    OnFinish      ///< Tried when the state says that it has finished.
};

template <class T>
struct StateTransition {
    /// The state to switch to, or none to stay.
    std::function<std::optional<T>()> Evaluate;
    StateTransitionType transitionType = StateTransitionType::Independent;
};

/// A machine whose states are named by the enumeration `T`. It switches once a frame at most, after the state's update.
template <class T>
class AbstractStateMachine : public IStateMachine {
public:
    /// Always begins in the start state; a state that was running is not ended.
    void StartMachine() override {
        isPlaying_ = true;
        StartState(startState_);
    }
    void StopMachine() override {
        isPlaying_ = false;
        EndState();
    }
    int GetCurentState() const override { return static_cast<int>(currentState_); }

    T CurrentState() const { return currentState_; }
    bool IsPlaying() const { return isPlaying_; }

protected:
    explicit AbstractStateMachine(T startState) : startState_(startState), currentState_(startState) {}

    /// The transitions are tried in their order.
    void AddState(T name, std::unique_ptr<IStateBehavior> state, std::vector<StateTransition<T>> transitions) {
        states_[name] = {std::move(state), std::move(transitions)};
    }

private:
    struct StateCase {
        std::unique_ptr<IStateBehavior> state;
        std::vector<StateTransition<T>> transitions;
    };

    void OnUpdate() override {
        if (!isPlaying_) return;
        Current().state->OnUpdate();
        if (isPlaying_) TryTransitions(StateTransitionType::Independent);  // The update may have stopped the machine.
    }

    void OnStateFinished() { TryTransitions(StateTransitionType::OnFinish); }

    void TryTransitions(StateTransitionType type) {
        for (const StateTransition<T>& transition : Current().transitions) {
            const std::optional<T> next = transition.transitionType == type ? transition.Evaluate() : std::nullopt;
            if (!next) continue;
            EndState();
            StartState(*next);
            return;
        }
    }

    void StartState(T name) {
        Current().state->UnsubscribeFromFinish(FinishHandler());
        currentState_ = name;
        Current().state->SubscribeOnFinish(FinishHandler());
        Current().state->OnStart();
    }

    void EndState() {
        Current().state->UnsubscribeFromFinish(FinishHandler());
        Current().state->OnEnd();
    }

    const StateCase& Current() const { return states_.at(currentState_); }
    Listener<> FinishHandler() { return {this, &AbstractStateMachine::OnStateFinished}; }

    std::map<T, StateCase> states_;
    T startState_;
    T currentState_;
    bool isPlaying_ = false;
};
