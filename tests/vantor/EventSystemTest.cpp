/*
 * Tests dispatch by key and argument types, with the fixture itself as the listener. Its methods
 * append to one trace string, and Send clears that string, dispatches and returns it, so a result
 * shows which listeners ran and in what order. Some methods change the listener list or dispatch
 * again in the middle of a send.
 */
#include "vantor/event/EventSystem.h"

#include "engine/ui/Input.h"
#include "support/EngineTest.h"
#include "vantor/event/EventSystemExample.h"

namespace {

using Vantor::EventSystem;

constexpr std::string_view kKey = Vantor::EventName::OnTestEvent;

class EventBus : public EngineTest {
public:
    void A() { trace += "A"; }
    void B() { trace += "B"; }
    void Number(int n) { trace += std::to_string(n); }
    void Pair(int n, const std::string& text) { trace += text + std::to_string(n); }
    void Leave() { EventSystem::RemoveListener<&EventBus::Leave>(kKey, this); }
    void Invite() { Listen<&EventBus::B>(); }
    void Relay() { EventSystem::Dispatch(kKey, 7); }
    void Fail() { throw std::runtime_error("failed"); }

    // The comma fold adds the methods from left to right, and that order is the order in which a
    // send calls them.
    template <auto... Methods>
    void Listen() {
        (EventSystem::AddListener<Methods>(kKey, this), ...);
    }

    // Arguments are deduced by value, so their exact types choose the listeners. Text must be
    // passed as std::string, because a literal would be deduced as a pointer.
    template <class... Args>
    std::string Send(Args... args) {
        trace.clear();
        EventSystem::Dispatch(kKey, args...);
        return trace;
    }

    std::string trace;
};

TEST_F(EventBus, ASendRunsOnlyTheListenersOfItsTypes) {
    // A is added twice and therefore runs twice; the removal further down takes away just one of
    // the two.
    Listen<&EventBus::A, &EventBus::Number, &EventBus::Pair, &EventBus::A>();
    EXPECT_EQ(Send(), "AA");
    EXPECT_EQ(Send(2), "2");
    EXPECT_EQ(Send(3, std::string("x")), "x3");
    // A float is not converted to int, so Number stays silent and the send is an error.
    EXPECT_EQ(Send(2.0F), "");
    EXPECT_TRUE(TakeError("no listener of \"OnTestEvent\" takes the arguments std::tuple<float>"));

    EventSystem::RemoveListener<&EventBus::A>(kKey, this);
    EXPECT_EQ(Send(), "A");
    EventSystem::Log();
    EXPECT_TRUE(Logged("EventBus, event name : Number\n"));
}

TEST_F(EventBus, ASendWalksTheLiveList) {
    // The first send goes by index. Leave removes itself at 0, A slides into 0 and is passed over,
    // Relay at 1 sends the 7 to Number, and Invite at 3 appends B, which is reached at 4. The
    // second send starts with A and meets the old B and a newly added one.
    Listen<&EventBus::Leave, &EventBus::A, &EventBus::Relay, &EventBus::Number, &EventBus::Invite>();
    EXPECT_EQ(Send(), "7B") << "A slides into the place of the listener that left, and B joins in time";
    EXPECT_EQ(Send(), "A7BB");
}

TEST_F(EventBus, AFailureEndsTheSendAndReachesTheSender) {
    Listen<&EventBus::A, &EventBus::Fail, &EventBus::B>();
    EXPECT_THROW(Send(), std::runtime_error);
    EXPECT_EQ(trace, "A");
}

TEST_F(EventBus, TheLastListenerTakesItsKeyAlong) {
    Listen<&EventBus::Leave>();
    // Leave removes the only listener during this send, so the direct call further down finds no
    // key.
    Send();
    EXPECT_FALSE(Logged("Can't find"));
    Leave();
    EXPECT_TRUE(Logged("Can't find events with key OnTestEvent"));
}

TEST_F(EventBus, TheExampleSendsByKeyAndListsItsListeners) {
    SceneObject::Create("Example").Add<Vantor::EventSystemExample>();
    // Both characters are typed before a single Step, so one frame has to yield the sent event as
    // well as the listing.
    Service<Input>().TypeText("3 ");
    Step();
    EXPECT_TRUE(Logged("two param"));
    EXPECT_FALSE(Logged("one param"));
    EXPECT_TRUE(Logged("EventSystemExample, event name : OnOneParam\n"));
}

}  // namespace
