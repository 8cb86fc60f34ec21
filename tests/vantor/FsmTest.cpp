/*
 * Drives a state machine whose states write to a shared trace: a plus sign and letter on entering,
 * a minus sign and letter on leaving, the bare letter on an update. Each state's `next` is set
 * from outside to request a change, and null means stay.
 */
#include "vantor/utility/Fsm.h"

#include "support/EngineTest.h"

namespace {

using Vantor::StateType;

std::string trace;

template <char Letter>
struct Traced : Vantor::IFsmState {
    void OnEnter() override { trace += {'+', Letter}; }
    void OnExit() override { trace += {'-', Letter}; }
    void UpdateTick(float) override { trace += Letter; }
    StateType ShouldExit() override { return next; }
    StateType next = nullptr;
};
struct Idle : Traced<'i'> {};
struct Run : Traced<'r'> {};

struct Alarm : Vantor::IFsmAnyState {
    StateType ShouldExit() override { return next; }
    StateType next = nullptr;
};

using FsmTest = EngineTest;

TEST_F(FsmTest, TheAnyStateIsAskedFirstAndNeverReenters) {
    const auto idle = std::make_shared<Idle>();
    // The leading colons are needed because the test class inherits a member named Run from the
    // test framework, which would hide this type.
    const auto run = std::make_shared<::Run>();
    const auto alarm = std::make_shared<Alarm>();
    Vantor::Fsm fsm;
    fsm.Init(idle, {idle, run}, alarm);
    const auto tick = [&] {
        trace.clear();
        fsm.UpdateTick(kFrame);
        return trace;
    };
    EXPECT_EQ(tick(), "");
    EXPECT_TRUE(TakeError("before it was entered"));

    fsm.OnEnter();
    // Asks for the state that is already current, so there is neither an exit nor an entry, just
    // the update.
    alarm->next = &typeid(Idle);
    EXPECT_EQ(tick(), "i");
    EXPECT_EQ(fsm.CurrentStateName(), ".Idle");

    alarm->next = &typeid(::Run);
    run->next = &typeid(Idle);
    // Two changes fit in one tick. The any-state moves idle to run, run at once asks for idle, and
    // the state that is current at the end gets the update.
    EXPECT_EQ(tick(), "-i+r-r+ii");

    alarm->next = nullptr;
    // A type outside the list is reported, and the current state stays and is still updated.
    idle->next = &typeid(int);
    EXPECT_EQ(tick(), "i");
    EXPECT_TRUE(TakeError("State int is not in state list of Fsm"));
}

}  // namespace
