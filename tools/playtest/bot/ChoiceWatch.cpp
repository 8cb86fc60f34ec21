/*
 * Runs as a small state machine over `choice_`, stepped by the driver's frame event: empty outside
 * a choice, filled on its first frame, judged and cleared on the first frame after it. In between,
 * frames past the settle time add to one record until a touch stops the looking for good. Verdicts
 * wait for the end, since they depend on all that was gathered.
 */
#include "playtest/bot/ChoiceWatch.h"

#include "engine/core/NumberText.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "game/camera/CameraController_New.h"
#include "game/data/GameData.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "playtest/PlaytestFailure.h"
#include "playtest/bot/ChoiceSight.h"

namespace {

bool IsChoosing() {
    return GameManager::IsInitialized() && !GameManager::Instance().IsGameEnd() &&
           GameManager::Instance().CurrentPhase() == GamePhase::Battle &&
           CameraController_New::Instance().IsRoomCamera();
}

}  // namespace

void ChoiceWatch::Look() {
    if (!IsChoosing()) {
        if (choice_) End(*choice_);
        choice_.reset();
        return;
    }
    if (!choice_) choice_ = Choice{.name = NameOfChoice(), .shownAt = Time::Now()};
    // Touches are not noted before this time either. A finger still down on the first frame after
    // it leaves `restingPose` empty, which `End` reports.
    if (Time::Now() - choice_->shownAt < kSettleSeconds) return;
    // What the player does next may move the view.
    choice_->isTouched = choice_->isTouched || Service<Input>().PointerHeld();
    if (!choice_->isTouched) LookAtRest(*choice_);
}

void ChoiceWatch::LookAtRest(Choice& choice) {
    const SceneObject& camera = Camera::Main()->Object();
    const Pose pose{camera.Position(), camera.Rotation()};
    if (!choice.restingPose) choice.restingPose = pose;
    // Each fault once, as it was first seen.
    const auto note = [&choice](ChoiceSight::Fault fault) {
        // Compared by `what` alone, as `measured` can change with each frame; the first sighting's
        // `isMendable` is kept too.
        if (!std::ranges::any_of(choice.faults, [&](const auto& noted) { return noted.what == fault.what; }))
            choice.faults.push_back(std::move(fault));
    };
    // The comparison is exact, so the slightest drift from the first resting pose counts.
    if (pose != *choice.restingPose)
        note({Formatted("the view still moves {} s after it came on", kSettleSeconds), ""});
    ChoiceSight::Sight sight = ChoiceSight::Look();
    choice.kept.Add(sight.kept);
    for (ChoiceSight::Fault& fault : sight.faults) note(std::move(fault));
}

void ChoiceWatch::End(const Choice& choice) {
    const std::size_t before = faults_.size();
    if (!choice.restingPose) {
        faults_.push_back(choice.name + ": chosen or touched before its view came to rest");
    } else {
        ++choices_;
        for (const auto& [what, measured, isMendable] : choice.faults) {
            // Judged once the choice is over, against all that its view had to keep.
            const bool isForcedByLayout = isMendable && !isMendable(choice.kept);
            auto& list = isForcedByLayout ? forcedByLayout_ : faults_;
            list.push_back(Formatted("{}: {} {}", choice.name, what, measured));
        }
    }
    // Only entries from `before` on belong to this choice. Faults forced by the layout went to the
    // other list, so they cannot throw.
    if (onFault_ == OnFault::Note || faults_.size() == before) return;
    std::string found;
    for (std::size_t fault = before; fault < faults_.size(); ++fault) found += "\n" + faults_[fault];
    throw PlaytestFailure("the room choice looks wrong:" + found);
}

std::string ChoiceWatch::NameOfChoice() {
    const BuildingManager& building = BuildingManager::Instance();
    const FloorEntity_New& floor = *building.currentFloor;
    // Floor index 2 with `fightTimes` 0 reads "floor 3, choice 1".
    return Formatted("match {}, floor {}, choice {} ({}, from {})", GameData::PlayLevel(),
                     building.currentFloorIndex + 1, floor.fightTimes + 1, floor.Object().Name(),
                     floor.CurrentRoom().Object().Name());
}
