/*
 * Does a save's slow disk work on a worker thread. Callers set what is due under the mutex; the
 * worker takes it, works with the mutex released, then records any failure. One condition variable
 * serves both sides, waking the worker for work and callers who wait for it to be idle.
 */
#include "engine/store/CopyKeeper.h"

#include <utility>

CopyKeeper::CopyKeeper(std::filesystem::path save, std::filesystem::path copy)
    : save_(std::move(save)), copy_(std::move(copy)) {}

CopyKeeper::~CopyKeeper() {
    if (!thread_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        isEnding_ = true;
    }
    changed_.notify_all();
    // A failure after the last frame is not the player's loss: the next start copies the save anew.
    thread_.join();
}

void CopyKeeper::Hand(std::optional<SaveContents> state) {
    {
        const std::lock_guard lock(mutex_);
        isJournalDue_ = true;
        // A call without a state leaves one that is still waiting in place, so its copy is not
        // lost.
        if (state) copyDue_ = std::move(state);
    }
    changed_.notify_all();
    if (!thread_.joinable()) thread_ = std::thread(&CopyKeeper::Run, this);
}

void CopyKeeper::Finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return IsIdle(); });
}

void CopyKeeper::ThrowFailure() {
    const std::lock_guard lock(mutex_);
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void CopyKeeper::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return isJournalDue_ || isEnding_; });
        // Due work is tested before the end, so a state handed over just before destruction is
        // still kept.
        if (!isJournalDue_) return;
        isJournalDue_ = false;
        const std::optional<SaveContents> state = std::exchange(copyDue_, std::nullopt);
        // Set under the same lock that cleared the due flag, so `Finish` cannot see the keeper as
        // idle in between.
        isKeeping_ = true;
        lock.unlock();
        std::exception_ptr failure;
        try {
            Keep(state);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        isKeeping_ = false;
        if (failure) failure_ = failure;
        changed_.notify_all();
    }
}

void CopyKeeper::Keep(const std::optional<SaveContents>& state) const {
    SaveDatabase::Checkpoint(save_);
    if (state) SaveDatabase::Create(copy_, state->entries, state->commits, SaveDatabase::Flush::kLeave);
}
