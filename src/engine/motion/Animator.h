#pragma once

#include <optional>

#include "engine/motion/AnimationClip.h"
#include "engine/scene/World.h"

class Displacement;

/// Plays clips on the objects below it, in game time. Deactivation sends it back to the start of its first clip.
class Animator : public Component {
public:
    static constexpr FramePhase kPhase = FramePhase::Animators;

    explicit Animator(AnimationClips clips);

    /// Latches until the animator next runs, and then cross-fades to that clip from any other.
    /// The trigger of a clip that is looping already changes nothing; an unknown one is a miss (`Log::Miss`), which
    /// a player's build only warns of.
    void SetTrigger(std::string_view trigger);
    void ResetAllTriggers() { triggered_.clear(); }
    /// Cuts to a clip at `time`, from 0 to 1. To play it backward, start at 1 with a negative speed.
    void Play(std::string_view clipName, float time = 0);

    /// 0 for a name that no clip has.
    float ClipLength(std::string_view clipName) const;
    /// The clip that runs under any overlay.
    const std::string& CurrentClip() const { return base_.clip->name; }

    float speed = 1;  ///< 0 freezes it.
    bool unscaled = false;
    Signal<std::string_view> onEvent;

    /// For its `MotionSystem`.
    void Advance();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playhead {
        const AnimationClip* clip = nullptr;
        float time = 0;  ///< From 0 to 1.
    };

    struct Part {
        std::string_view name;
        Ref<Displacement> displacement;
        std::vector<const AnimationClip::Track*> tracks;  ///< One for each clip, null where it has none.
        Pose shown;                                       ///< Without the overlay.
        Pose blendFrom;
        /// What this animator last gave the displacement, which no other gives an animated pose. Most parts of a
        /// figure keep theirs over most frames, so that their displacements need not be looked at.
        std::optional<Pose> given;
    };

    const AnimationClip* Find(std::string AnimationClip::*field, std::string_view text) const;
    const AnimationClip& Named(std::string_view clipName) const;
    Part& Bind(const std::string& partName);
    void Enter(const AnimationClip& clip, float time, float blendSeconds);
    void UseTrigger();
    /// Moves a playhead on, and says whether it has run out.
    bool Wind(Playhead& head, float seconds);
    void EmitEvents(const AnimationClip& clip, float from, float to);
    void LeaveFinishedClip();
    void Show();
    Pose Sample(const Part& part, const Playhead& head) const;

    AnimationClips clips_;
    std::vector<Part> parts_;
    std::vector<const AnimationClip*> triggered_;
    Playhead base_;
    Playhead overlay_;
    const AnimationClip* home_;  ///< Where a clip that plays once goes back to.
    float blendSeconds_ = 0;
    float blendLeft_ = 0;
};
