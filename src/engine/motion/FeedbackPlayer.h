#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/motion/Ease.h"
#include "engine/motion/FeedbackStep.h"
#include "engine/motion/Pose.h"
#include "engine/scene/World.h"

class Animator;
class ParticleSystem;

/// A short sequence of effects that content writes and the rules play:
///
///     page.m_FxShow = AddFeedback(root).Scale(panel, 0.6f, 1, 0.25f, Ease::OutBack).Fade(root, 0, 1, 0.1f)
///                                      .Then().Punch(title, 0.2f, 0.3f).Sound("ui_reward_popup");
///
/// Steps start together until `Then` or `Wait` moves the start of those that follow. It counts real time, so that a
/// popup can close while the game is paused. Deactivation ends it, with the steps under way at their ends.
class FeedbackPlayer : public Component {
public:
    static constexpr FramePhase kPhase = FramePhase::Feedbacks;

    /// From the start, also when it is playing. The first steps take effect at once. Does nothing while inactive.
    void Play();
    /// Leaves things where they are, but for passing steps. A loop is reset. It does not count as completion.
    void Stop();
    /// Stops, and undoes every step that it has played.
    void Reset();
    bool IsPlaying() const { return playing_; }

    Signal<> onComplete;

    // Lasting steps. Scales are multiples, moves and turns (in degrees) are offsets from how the object rests.
    // A `from` of `kFromHere` (or `{}`) sets out from wherever an earlier step, of any player, has left the object.
    static constexpr std::nullopt_t kFromHere = std::nullopt;
    template <class T>
    struct From : std::optional<T> {
        using std::optional<T>::optional;
        From(float x, float y, float z) : std::optional<T>(T(x, y, z)) {}
    };

    FeedbackPlayer& Scale(SceneObject& object, From<float> from, float to, float seconds, Ease ease = Ease::OutQuad);
    FeedbackPlayer& Stretch(SceneObject& object, From<Vec3> from, Vec3 to, float seconds, Ease ease = Ease::OutQuad);
    FeedbackPlayer& Move(SceneObject& object, From<Vec3> from, Vec3 to, float seconds, Ease ease = Ease::OutQuad);
    FeedbackPlayer& Turn(SceneObject& object, From<Vec3> from, Vec3 to, float seconds, Ease ease = Ease::OutQuad);
    /// See `Appearance` for what these two reach.
    FeedbackPlayer& Fade(SceneObject& object, From<float> from, float to, float seconds, Ease ease = Ease::Linear);
    FeedbackPlayer& Tint(SceneObject& object, From<Color> from, Color to, float seconds, Ease ease = Ease::Linear);
    FeedbackPlayer& Activate(SceneObject& object, bool active = true);

    // Passing steps, which end as they began.

    /// Swells by `amount` of its size, or shrinks, and springs back.
    FeedbackPlayer& Punch(SceneObject& object, float amount, float seconds);
    /// A punch that keeps the volume: lower by `amount` and wider, and then the reverse.
    FeedbackPlayer& Squash(SceneObject& object, float amount, float seconds);
    /// Swells and shrinks once, smoothly: a breath, for loops.
    FeedbackPlayer& Pulse(SceneObject& object, float amount, float seconds);
    /// Goes out by `offset` and comes back, as a thrown ball does.
    FeedbackPlayer& Hop(SceneObject& object, Vec3 offset, float seconds);
    /// Trembles up to `reach` along each axis, dying away.
    FeedbackPlayer& Shake(SceneObject& object, Vec3 reach, float seconds);
    /// Rocks to one side, to the other and back.
    FeedbackPlayer& Wobble(SceneObject& object, Vec3 degrees, float seconds);
    /// Washes the models at and below the object with a colour that dies away.
    FeedbackPlayer& Flash(SceneObject& object, Color color, float seconds);
    /// Keeps an object active until the player ends.
    FeedbackPlayer& ShowMeanwhile(SceneObject& object);

    // Steps that take no time.

    /// Stopping the player stops their emission.
    FeedbackPlayer& Particles(ParticleSystem& particles);
    FeedbackPlayer& Sound(std::string name, float volume = 1);
    FeedbackPlayer& Animate(Animator& animator, std::string clipName);
    FeedbackPlayer& Call(std::function<void()> action);

    FeedbackPlayer& Add(FeedbackStep step);

    /// What follows starts once all the steps so far have ended.
    FeedbackPlayer& Then();
    /// What follows starts `seconds` after the last step started. At the end, it makes the sequence that much longer.
    FeedbackPlayer& Wait(float seconds);
    /// Repeats until it is stopped.
    FeedbackPlayer& Loop();
    /// Plays whenever its object becomes active.
    FeedbackPlayer& Autoplay();

    /// For its `MotionSystem`.
    void Advance();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Waiting, Running, Done };

    struct Cue {
        FeedbackStep step;
        float start;
        State state = State::Waiting;
        bool needsUndo = false;
    };

    FeedbackPlayer& Displace(SceneObject& object, Vec3 Pose::*channel, From<Vec3> from, Vec3 to, float seconds,
                             Ease ease);
    FeedbackPlayer& Disturb(SceneObject& object, Vec3 Pose::*channel, float seconds, std::function<Vec3(float)> at);

    void Rewind();
    void RunCues();
    void RunCue(Cue& cue, float time);
    void Complete();
    void SetPlaying(bool playing);
    void Undo(bool lastingToo);

    std::vector<Cue> cues_;
    float nextStart_ = 0;
    float length_ = 0;
    float time_ = 0;
    bool loops_ = false;
    bool autoplay_ = false;
    bool playing_ = false;
};

/// A new player on `object`, which may carry any number of them.
inline FeedbackPlayer& AddFeedback(SceneObject& object) {
    return object.Add<FeedbackPlayer>();
}

/// Players are optional wherever the rules refer to one: these skip one that is not there.
void PlayFeedback(Ref<FeedbackPlayer> player);
void StopFeedback(Ref<FeedbackPlayer> player);
void ResetFeedback(Ref<FeedbackPlayer> player);
