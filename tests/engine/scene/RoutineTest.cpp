/*
 * Checks the order in which coroutines resume within a frame, which clock drives their waits, and
 * what ends them. The tests start members of one Actor, step the world, and compare the letters
 * those members appended to its trace, or a call count.
 */
#include "support/EngineTest.h"

namespace {

struct Actor : Component {
    std::string trace;

    Routine Mark(char mark, WaitAwaiter wait) {
        co_await wait;
        trace += mark;
    }

    Routine Nest() {
        trace += "<";
        Routine inner = Mark('i', NextFrame());
        co_await inner;
        trace += ">";
    }

    // The switch off and on happens within one resumption, so the code runs on to its next wait.
    // The second text must never reach the trace, although the object is active again.
    Routine Blink() {
        co_await NextFrame();
        Object().SetActive(false).SetActive(true);
        trace += "runs on";
        co_await NextFrame();
        trace += ", and returns from the dead";
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("jammed");
    }

    Routine MarkAfter(Routine (Actor::*first)()) {
        Routine inner = (this->*first)();
        co_await inner;
        trace += "after";
    }
};

class Routines : public EngineTest {
protected:
    Actor& actor = SceneObject::Create("Actor").Add<Actor>();
};

TEST_F(Routines, ResumeInFrameOrderThenInStartOrder) {
    actor.StartRoutine(actor.Mark('e', EndOfFrame()));
    actor.StartRoutine(actor.Nest());
    actor.StartRoutine(actor.Mark('r', Seconds(0)));
    actor.StartTask(actor.Mark('t', NextFrame()));
    // A routine runs to its first wait inside StartRoutine, hence the early "<".
    EXPECT_EQ(actor.trace, "<");
    Step();
    EXPECT_EQ(actor.trace, "<ti>re");
}

TEST_F(Routines, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
    Time::SetScale(0.5F);
    actor.StartRoutine(actor.Mark('g', Seconds(1)));
    actor.StartRoutine(actor.Mark('r', RealSeconds(1)));
    // Sixty steps make one real second; at half scale, one game second needs 120.
    Step(59);
    EXPECT_EQ(actor.trace, "");
    Step();
    EXPECT_EQ(actor.trace, "r");
    Step(60);
    EXPECT_EQ(actor.trace, "rg");
}

TEST_F(Routines, OneThatDeactivatesItsObjectEndsAtItsNextWait) {
    const RoutineHandle handle = actor.StartRoutine(actor.MarkAfter(&Actor::Blink));
    Step(5);
    EXPECT_EQ(actor.trace, "runs on");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, ATaskOutlivesDeactivationButNotItsOwner) {
    int calls = 0;
    const RoutineHandle task = actor.InvokeRepeating([&] { ++calls; }, 0.5F, 0.1F);
    actor.Object().SetActive(false);
    RunFor(1.55F);
    // Calls fall at 0.5, 0.6 and so on up to 1.5, which makes 11 within 1.55 seconds.
    EXPECT_EQ(calls, 11);

    actor.Object().Destroy();
    RunFor(1);
    EXPECT_EQ(calls, 11);
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(Routines, AnExceptionEndsTheWholeChainAndNothingElse) {
    actor.StartRoutine(actor.MarkAfter(&Actor::Fail));
    actor.StartRoutine(actor.Mark('x', NextFrame()));
    Step(2);
    EXPECT_TRUE(TakeError("Actor: jammed"));
    EXPECT_EQ(actor.trace, "x");
}

}  // namespace
