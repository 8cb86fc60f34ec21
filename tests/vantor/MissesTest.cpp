/*
 * Provokes several kinds of failed lookup and records the level at which each is logged, once with
 * misses counted as errors and once as a player's build treats them. Misses supplies the table of
 * actions and expected messages. LevelsLogged runs each action while listening to the log and
 * returns the levels in table order, so both tests can compare by index.
 */
#include "engine/assets/AssetCatalogue.h"
#include "engine/motion/Animator.h"
#include "support/EngineTest.h"
#include "vantor/event/EventSystem.h"

namespace {

struct Hearer {
    void Hear(int) {}
};

struct Miss {
    const char* kind;
    std::function<void()> make;
    const char* message;
    std::optional<LogLevel> quietLevel;  ///< What a player's build logs.
};

std::vector<Miss> Misses() {
    // Static, because the event system is given its address and the actions run after this
    // function has returned.
    static Hearer listener;
    return {
        {"asset", [] { Service<AssetCatalogue>().Get<int>("Assets/Nowhere.png"); },
         "no asset has the address Assets/Nowhere.png", std::nullopt},
        {"asset of another type",
         [] {
             // The address exists but holds an int, so this fails on the type and not on the
             // address.
             Service<AssetCatalogue>().Add<int>("Assets/Number", {}, [] { return 1; });
             Service<AssetCatalogue>().Load<float>("Assets/Number");
         },
         "the asset at Assets/Number is no float", std::nullopt},
        {"trigger",
         [] {
             SceneObject::Create("Figure")
                 .Add<Animator>(MakeClips({AnimationClip("Idle", 1, AnimationClip::Mode::Loop)}))
                 .SetTrigger("Jump");
         },
         "Figure: no clip has the trigger \"Jump\"", LogLevel::Warning},
        {"event",
         [] {
             Vantor::EventSystem::AddListener<&Hearer::Hear>(Vantor::EventName::OnTestEvent, &listener);
             Vantor::EventSystem::Dispatch(Vantor::EventName::OnTestEvent, 2.0F);
         },
         "no listener of \"OnTestEvent\" takes the arguments std::tuple<float>", std::nullopt},
    };
}

class MissesTest : public EngineTest {
protected:
    // The setting belongs to the log and outlives the fixture, so it is put back here even when a
    // check has failed.
    ~MissesTest() override { Log::SetMissesFail(true); }

    /// What each kind of miss logged, by level.
    std::vector<std::optional<LogLevel>> LevelsLogged() {
        std::vector<std::optional<LogLevel>> levels;
        for (const Miss& miss : Misses()) {
            // Cleared for each miss, so a silent one yields nullopt and not the level of the one
            // before.
            heard_.reset();
            Log::OnMessage().Add(this, &MissesTest::Hear);
            miss.make();
            // The listener stays on for a frame, so a miss that is reported late is heard too.
            Step();
            Log::OnMessage().RemoveAllOf(this);
            levels.push_back(heard_);
            if (heard_) {
                EXPECT_EQ(message_, miss.message) << miss.kind;
            }
            // Takes away the error this miss left behind. The result is ignored because a quiet
            // miss leaves none.
            std::ignore = TakeError(miss.message);
        }
        return levels;
    }

private:
    void Hear(LogLevel level, std::string_view message) {
        heard_ = level;
        message_ = message;
    }

    std::optional<LogLevel> heard_;
    std::string message_;
};

TEST_F(MissesTest, EveryKindIsAnErrorWhereWeTest) {
    const auto levels = LevelsLogged();
    // The table is built again just to name the kind; its actions are not run a second time.
    for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i], LogLevel::Error) << Misses()[i].kind;
}

TEST_F(MissesTest, APlayersBuildPassesOverThemAsTheRulesSay) {
    Log::SetMissesFail(false);
    const auto levels = LevelsLogged();
    for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i], Misses()[i].quietLevel) << Misses()[i].kind;
}

}  // namespace
