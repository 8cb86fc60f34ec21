#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Vantor::inline Common {

/// Names a state by its class, as `&typeid(Idle)`; null names none.
using StateType = const std::type_info*;

class IFsmState {
public:
    virtual ~IFsmState() = default;

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void UpdateTick(float deltaTime) = 0;
    /// The state to switch to, or null to stay.
    virtual StateType ShouldExit() = 0;
};

/// Asked ahead of the current state on every step.
class IFsmAnyState {
public:
    virtual ~IFsmAnyState() = default;

    virtual StateType ShouldExit() = 0;
};

/// A state machine whose states are known by their class. It is a state itself, so machines nest.
class Fsm : public IFsmState {
public:
    using State = std::shared_ptr<IFsmState>;

    /// Throws for two states of one class.
    void Init(State initialState, const std::vector<State>& allStates, std::shared_ptr<IFsmAnyState> anyState = {});

    void OnEnter() override;
    void OnExit() override;
    void UpdateTick(float deltaTime) override;
    StateType ShouldExit() override { return nullptr; }

    /// Logs an error when it does not.
    bool Contain(const std::type_info& type) const;
    bool Contain(const IFsmState& state) const { return Contain(typeid(state)); }

    IFsmState* CurrentState() const { return _currentState.get(); }
    int StateCount() const { return static_cast<int>(_states.size()); }
    /// The innermost current state's class with dots between its scopes, from the first dot on: ".Idle".
    std::string CurrentStateName() const;
    /// Forgets the current state without leaving it.
    void ResetCurrentState() { _currentState.reset(); }

private:
    void SwitchTo(StateType type);

    std::unordered_map<std::type_index, State> _states;
    State _currentState;
    State _initialState;
    std::shared_ptr<IFsmAnyState> _anyState;
};

}  // namespace Vantor::inline Common
