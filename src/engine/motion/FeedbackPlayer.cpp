/*
 * Runs timed cues against a clock of real time. The building calls place each step at `nextStart_`
 * and stretch `length_`. Playing enlists the player with its motion system, whose `Advance` winds
 * the clock and takes cues from waiting through running to done. Each way of ending delists the
 * player and undoes cues, last first.
 */
#include "engine/motion/FeedbackPlayer.h"

#include "engine/motion/MotionSystem.h"

void FeedbackPlayer::Play() {
    if (!Object().IsActiveInHierarchy()) return;
    SetPlaying(true);
    time_ = 0;
    // Leaves `needsUndo` set, so that a later `Reset` still undoes steps from an earlier play.
    Rewind();
    RunCues();
}

void FeedbackPlayer::Stop() {
    SetPlaying(false);
    Undo(loops_);
}

void FeedbackPlayer::Reset() {
    SetPlaying(false);
    Undo(true);
}

FeedbackPlayer& FeedbackPlayer::Add(FeedbackStep step) {
    // Reads `step.seconds` before the step is moved from. Steps of 0.25 and 0.1 from 0 give a
    // length of 0.25, where `Then` puts the next start.
    length_ = std::max(length_, nextStart_ + step.seconds);
    cues_.push_back({std::move(step), nextStart_});
    return *this;
}

FeedbackPlayer& FeedbackPlayer::Then() {
    nextStart_ = length_;
    return *this;
}

FeedbackPlayer& FeedbackPlayer::Wait(float seconds) {
    nextStart_ += seconds;
    length_ = std::max(length_, nextStart_);
    return *this;
}

FeedbackPlayer& FeedbackPlayer::Loop() {
    loops_ = true;
    return *this;
}

FeedbackPlayer& FeedbackPlayer::Autoplay() {
    autoplay_ = true;
    if (IsActiveAndEnabled()) Play();
    return *this;
}

void FeedbackPlayer::Advance() {
    time_ += Time::RealDelta();
    RunCues();
    // Asks `playing_` again, because a cue's callback may have stopped the player.
    if (!playing_ || time_ < length_) return;
    if (!loops_) return Complete();
    if (length_ == 0) return;
    time_ = Repeat(time_, length_);
    Rewind();
    RunCues();
}

void FeedbackPlayer::OnEnable() {
    if (autoplay_) Play();
}

void FeedbackPlayer::OnDisable() {
    if (!playing_) return;
    for (Cue& cue : cues_) {
        // No cue ends after `length_`, so this shows each running one at progress 1. Waiting cues
        // are not begun.
        if (cue.state == State::Running) RunCue(cue, length_);
    }
    Stop();
}

void FeedbackPlayer::Rewind() {
    for (Cue& cue : cues_) cue.state = State::Waiting;
}

void FeedbackPlayer::RunCues() {
    for (Cue& cue : cues_) {
        if (playing_ && cue.state != State::Done && time_ >= cue.start) RunCue(cue, time_);
    }
}

void FeedbackPlayer::RunCue(Cue& cue, float time) {
    const FeedbackStep& step = cue.step;
    const bool over = time >= cue.start + step.seconds;
    const bool begins = std::exchange(cue.state, over ? State::Done : State::Running) == State::Waiting;
    cue.needsUndo = true;
    if (begins && step.begin && step.target) step.begin(*step.target);
    // A step of 0 seconds is over as soon as it starts, so the division is not reached for it.
    if (step.show && step.target) step.show(*step.target, over ? 1 : (time - cue.start) / step.seconds);
}

void FeedbackPlayer::Complete() {
    // Comes first, so that listeners find the player stopped and may play it again.
    Stop();
    EmitGuarded(&Object(), onComplete);
}

void FeedbackPlayer::SetPlaying(bool playing) {
    if (std::exchange(playing_, playing) == playing) return;
    auto& members = Service<MotionSystem<FeedbackPlayer>>().members;
    playing ? members.Add(*this) : members.Remove(*this);
}

void FeedbackPlayer::Undo(bool lastingToo) {
    // Backwards, so that steps on one property unwind: after fades from 1 to 0.5 and on to 0,
    // undoing sets 0.5 and then 1.
    for (auto cue = cues_.rbegin(); cue != cues_.rend(); ++cue) {
        const FeedbackStep& step = cue->step;
        // The order of the tests matters: a lasting step passed over by `Stop` keeps its
        // `needsUndo` for `Reset`.
        if (!(step.passing || lastingToo) || !std::exchange(cue->needsUndo, false)) continue;
        if (step.undo && step.target) step.undo(*step.target);
    }
}

void PlayFeedback(Ref<FeedbackPlayer> player) {
    if (player) player->Play();
}

void StopFeedback(Ref<FeedbackPlayer> player) {
    if (player) player->Stop();
}

void ResetFeedback(Ref<FeedbackPlayer> player) {
    if (player) player->Reset();
}
