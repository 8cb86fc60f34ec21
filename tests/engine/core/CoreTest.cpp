/*
 * Tests the small building blocks of the engine's core, each by itself: references that notice the
 * death of their target, recycled memory, signals, rotations, rounding, a stopwatch, number text
 * and random draws. Counter serves as the target of references and as a listener whose count shows
 * which calls reached it. Several tests depend on the exact order of their steps, because they
 * free, reuse or remove something and then look at what is left.
 */
#include <gmock/gmock.h>

#include <memory>
#include <thread>

#include "engine/core/EnumNames.h"
#include "engine/core/Errors.h"
#include "engine/core/Math.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/Recycled.h"
#include "engine/core/Signal.h"
#include "engine/core/Stopwatch.h"

namespace {

struct Counter : Referable {
    void Up() { ++count; }
    void Down() { --count; }
    int count = 0;
};

// The gap between the values makes sure that a name is looked up by value and not by position.
enum class Side { Left, Right = 999 };
// The argument's value is not used; its type alone picks this table for Side.
constexpr auto EnumNames(Side) {
    return std::array{Named{Side::Left, "Left"}, Named{Side::Right, "Right"}};
}

TEST(Ref, StaysEmptyWhenItsSlotIsReused) {
    static_assert(std::is_trivially_copyable_v<Ref<Counter>>);
    auto first = std::make_unique<Counter>();
    const Ref<Counter> stale = *first;
    // Freed before the second counter is made, so that the newcomer can take over the slot. The
    // old reference must not take it for its former target.
    first.reset();
    Counter second;

    EXPECT_FALSE(stale);
    EXPECT_EQ(stale, nullptr);
    EXPECT_NE(stale, Ref(second));
    EXPECT_THROW(stale->Up(), EmptyRefError);
}

TEST(Recycled, AFreedBlockServesTheNextOfItsSizeOnly) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The sanitizer's build recycles nothing, so that it sees a block used after it was freed";
#endif
    void* block = Recycled::Take(24);
    Recycled::Give(block, 24);
    // The larger size is asked for first, while the freed block is still waiting, to show that it
    // is not handed out for 100 bytes. A request for 30 then gets it, as 24 and 30 fall into one
    // size class, and the next 24 needs another block.
    void* larger = Recycled::Take(100);
    void* sameSize = Recycled::Take(30);
    void* next = Recycled::Take(24);
    EXPECT_NE(larger, block);
    EXPECT_EQ(sameSize, block);
    EXPECT_NE(next, block);
    // Each block goes back with the size it was taken for.
    for (auto [taken, size] : {std::pair{larger, 100}, {sameSize, 30}, {next, 24}}) Recycled::Give(taken, size);

    // allocate_shared puts the object and its count into one block, so meeting the same address
    // again shows that the whole block was reused.
    std::shared_ptr<Vec3> shared = std::allocate_shared<Vec3>(RecycledAllocator<Vec3>(), 1, 2, 3);
    const void* dropped = shared.get();
    shared.reset();
    shared = std::allocate_shared<Vec3>(RecycledAllocator<Vec3>(), 4, 5, 6);
    EXPECT_EQ(shared.get(), dropped);
    EXPECT_EQ(*shared, Vec3(4, 5, 6));
}

TEST(Signal, ListenersAreToldApartByOwnerAndFunction) {
    Counter a;
    Counter b;
    Signal<> signal;
    signal.Add(&a, &Counter::Up);
    signal.Add(&a, &Counter::Down);
    signal.Add(&b, &Counter::Down);
    // Owner and function must both match: Up of the same owner and Down of the other one stay,
    // which leaves the counts at 1 and -1.
    signal.Remove(&a, &Counter::Down);
    signal.Emit();

    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, -1);
}

TEST(Signal, SurvivesListenersThatChangeItOrDie) {
    Counter owner;
    auto doomed = std::make_unique<Counter>();
    std::string calls;
    Signal<> signal;
    signal.Add(&owner, [&] {
        // The listener removes itself while it runs and goes on using its captures, so the signal
        // has to keep the function alive until it returns.
        signal.RemoveAllOf(&owner);
        signal.Add([&] { calls += "late "; });
        doomed.reset();
        calls += "first ";
    });
    signal.Add(doomed.get(), [&] { calls += "dead "; });
    signal.Add([&] { calls += "last "; });
    signal.Emit();
    signal.Emit();

    // In the first round the dead listener is skipped, and the one just added has to wait. The
    // second round calls "last" and then "late", in the order they were added.
    EXPECT_EQ(calls, "first last last late ");
}

TEST(Math, RotationsAreLeftHandedAndRoundTrip) {
    // Forward is +z and a positive yaw turns towards +x, so 135 degrees point to (1, 0, -1). A
    // pitch of 90 points down.
    EXPECT_LT(Distance(Yaw(135) * kForward, Normalized(Vec3(1, 0, -1))), 1e-5F);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5F);
    EXPECT_LT(Distance(ToEuler(Euler(50, 200, 330)), Vec3(50, 200, 330)), 1e-2F);
    // Straight up is the hard case, as it leaves no sideways direction to derive from the up axis.
    for (const Vec3& direction : {Vec3(1, 2, -3), kUp, -kForward}) {
        EXPECT_LT(Distance(LookRotation(direction) * kForward, Normalized(direction)), 1e-5F);
    }
    // From 10 to 300 the short way is 70 degrees back through zero; 30 of them lead to -20, which
    // reads as 340.
    EXPECT_NEAR(ToEuler(RotateTowards(Yaw(10), Yaw(300), 30)).y, 340, 1e-2F);
}

TEST(Math, HalvesRoundToEven) {
    EXPECT_THAT((std::array{RoundToInt(0.5F), RoundToInt(1.5F), RoundToInt(2.5F), RoundToInt(-2.5F)}),
                testing::ElementsAre(0, 2, 2, -2));
}

TEST(Stopwatch, AddsUpTheRealTimeOfItsLapsOnlyWhileOn) {
    using namespace std::chrono_literals;
    Stopwatch watch;
    {
        const Stopwatch::Lap lap(watch);
        std::this_thread::sleep_for(10ms);
    }
    // A lap made while the watch is off adds nothing.
    EXPECT_EQ(watch.TotalSeconds(), 0);
    watch.enabled = true;
    for (int i = 0; i < 2; ++i) {
        const Stopwatch::Lap lap(watch);
        std::this_thread::sleep_for(30ms);
    }
    // Slept outside any lap, so this time must not count: two laps of 30 ms make 60, less a margin
    // of 1 ms.
    std::this_thread::sleep_for(30ms);
    // A busy machine may lengthen a sleep, never shorten it.
    EXPECT_GE(watch.TotalSeconds(), 0.059);
    EXPECT_LT(watch.TotalSeconds(), 0.2);
}

TEST(NumberText, WritesAndReads) {
    EXPECT_EQ(ToText(0.1F + 0.2F) + " " + ToText(264.0F) + " " + ToText(true), "0.3 264 True");
    // Trailing zeros are cut, and a small negative number that rounds to nothing loses its sign.
    EXPECT_EQ(ToShortText(100.0F, 2) + " " + ToShortText(-0.004F, 2) + " " + ToShortText(1.5F, 2), "100 0 1.5");
    EXPECT_EQ(Formatted("{}", Side::Right), "Right");
    EXPECT_EQ(ParseEnum<Side>("Right"), Side::Right);
    EXPECT_EQ(ParseInt(" -12 "), -12);
    // The whole text has to be a number that fits an int; a valid beginning such as 12 in "12a" is
    // not enough.
    for (const char* bad : {"", "1.5", "12a", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1,5"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Random, GameDrawsExcludeTheMaximumAndIgnoreCosmetics) {
    const auto draw = [](bool withCosmetics) {
        Random::Seed(7);
        std::vector<int> values;
        for (int i = 0; i < 100; ++i) {
            // A cosmetic draw goes before each game draw. Were both taken from one sequence, the
            // two lists would differ.
            if (withCosmetics) Random::Cosmetic().Value();
            values.push_back(Random::Range(2, 5));
        }
        return values;
    };
    EXPECT_EQ(draw(true), draw(false));
    EXPECT_EQ(std::ranges::min(draw(false)), 2);
    // The range from 2 to 5 yields 2, 3 and 4.
    EXPECT_EQ(std::ranges::max(draw(false)), 4);
}

}  // namespace
