#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/camera/CameraController_New.h"
#include "playtest/Driver.h"
#include "playtest/bot/ChoiceSight.h"

/// Looks at every choice of rooms in a run as the player sees it, from the moment that its view should have come to
/// rest until the player first touches the screen, and notes what is wrong with the picture.
class ChoiceWatch : public Referable {
public:
    /// How long the view may take to come to rest.
    static constexpr float kSettleSeconds = CameraController_New::kGlideTime;

    /// What a choice with a fault does to the run: once the choice ends, `Fail` throws `PlaytestFailure` with all that
    /// it found wrong.
    enum class OnFault { Note, Fail };

    explicit ChoiceWatch(Driver& driver, OnFault onFault = OnFault::Note) : onFault_(onFault) {
        driver.onFrame.Add(this, &ChoiceWatch::Look);
    }

    /// A line for each fault, naming the match, the floor and the choice.
    const std::vector<std::string>& Faults() const { return faults_; }
    /// What the floor's plan and the shape of the screen allowed no better, as `Faults` names them. No run fails on
    /// one.
    const std::vector<std::string>& ForcedByLayout() const { return forcedByLayout_; }
    /// Choices looked at after they had come to rest.
    int Choices() const { return choices_; }

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        bool operator==(const Pose&) const = default;
    };
    struct Choice {
        std::string name;
        float shownAt = 0;
        std::optional<Pose> restingPose;
        bool isTouched = false;
        std::vector<ChoiceSight::Fault> faults;
        ChoiceSight::Kept kept;  ///< Over all of it that was looked at.
    };

    void Look();
    void LookAtRest(Choice& choice);
    void End(const Choice& choice);
    static std::string NameOfChoice();

    OnFault onFault_;
    std::optional<Choice> choice_;
    std::vector<std::string> faults_;
    std::vector<std::string> forcedByLayout_;
    int choices_ = 0;
};
