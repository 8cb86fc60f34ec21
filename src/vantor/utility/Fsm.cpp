/*
 * Runs one state at a time from a table keyed by class. Init fills the table, OnEnter picks the
 * state to begin with, and UpdateTick settles any switch before it steps the current state. As a
 * machine is a state too, the same calls drive a nested one.
 */
#include "vantor/utility/Fsm.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Vantor::inline Common {

namespace {

// typeid on a reference to a polymorphic object gives its dynamic class, which tells apart states
// held by base pointers.
template <class T>
const std::type_info& ClassOf(const T& object) {
    return typeid(object);
}

std::string DottedName(const std::type_info& type) {
    std::string name = QualifiedTypeName(type);
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::")) name.replace(at, 2, ".");
    return name;
}

}  // namespace

// The initial state is not added to the table by itself: it must also be in `allStates`, or
// OnEnter logs an error and enters nothing.
void Fsm::Init(State initialState, const std::vector<State>& allStates, std::shared_ptr<IFsmAnyState> anyState) {
    _initialState = std::move(initialState);
    for (const State& state : allStates) {
        const bool isNew = _states.emplace(ClassOf(*state), state).second;
        if (!isNew) throw std::invalid_argument("two states of the class " + TypeName(ClassOf(*state)));
    }
    _anyState = std::move(anyState);
}

void Fsm::OnEnter() {
    if (!_initialState) {
        Log::Error("{} was entered without an initial state", TypeName(typeid(*this)));
        return;
    }
    if (!Contain(*_initialState)) return;
    // OnExit keeps the current state, so a machine entered again resumes there. Call
    // ResetCurrentState first to begin at the initial state.
    if (!_currentState) _currentState = _initialState;
    _currentState->OnEnter();
}

void Fsm::OnExit() {
    if (_currentState) _currentState->OnExit();
}

void Fsm::UpdateTick(float deltaTime) {
    if (!_currentState) {
        Log::Error("{} was stepped before it was entered", TypeName(typeid(*this)));
        return;
    }
    const StateType forced = _anyState ? _anyState->ShouldExit() : nullptr;
    // Both switches can happen in one step: a state forced here is entered, then asked at once
    // whether it wants to leave. The state that remains gets this step's update.
    if (forced && Contain(*forced) && *forced != ClassOf(*_anyState)) SwitchTo(forced);
    if (const StateType wanted = _currentState->ShouldExit(); wanted && Contain(*wanted)) SwitchTo(wanted);
    _currentState->UpdateTick(deltaTime);
}

void Fsm::SwitchTo(StateType type) {
    // Naming the current class changes nothing, so the any-state may repeat its answer on every
    // step without restarting the state.
    if (*type == ClassOf(*_currentState)) return;
    _currentState->OnExit();
    // `at` throws for an unknown class, so callers check with Contain first.
    _currentState = _states.at(*type);
    _currentState->OnEnter();
}

bool Fsm::Contain(const std::type_info& type) const {
    if (_states.contains(type)) return true;
    Log::Error("State {0} is not in state list of Fsm {1}", DottedName(type), DottedName(typeid(*this)));
    return false;
}

std::string Fsm::CurrentStateName() const {
    if (!_currentState) return "";
    const auto* nested = dynamic_cast<const Fsm*>(_currentState.get());
    const std::string name = nested ? nested->CurrentStateName() : DottedName(ClassOf(*_currentState));
    const auto dot = name.find('.');
    // "Game.Units.Idle" becomes ".Units.Idle". A nested machine's name that already starts with a
    // dot passes through unchanged.
    return dot == std::string::npos ? name : name.substr(dot);
}

}  // namespace Vantor::inline Common
