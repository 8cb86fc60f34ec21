#pragma once

#include <condition_variable>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/store/SaveDatabase.h"

/// Moves the save's journal into its database and brings the copy up to date on a thread of its own, since both wait
/// for the disk and a frame should not. It is handed a state that was committed, so the copy never holds more than
/// the save, and `SaveDatabase::Create` writes the copy in one step, so a kill leaves the old copy or the new one.
/// Only the save's owner touches the copy's file otherwise, and it finishes the keeper first.
class CopyKeeper {
public:
    CopyKeeper(std::filesystem::path save, std::filesystem::path copy);
    /// Finishes what it was handed, so that the copy holds the last state of the run.
    ~CopyKeeper();
    CopyKeeper(const CopyKeeper&) = delete;
    CopyKeeper& operator=(const CopyKeeper&) = delete;

    /// Has the journal moved, and the copy made of `state` when it is given. Returns at once. A state that the thread
    /// has not yet taken up is replaced, since the copy needs only the last.
    void Hand(std::optional<SaveContents> state);

    /// Returns once all that was handed is done.
    void Finish();

    /// Throws on the caller's thread what the keeper failed with, a `FatalError`, as a frame that kept the copy would.
    void ThrowFailure();

private:
    void Run();
    void Keep(const std::optional<SaveContents>& state) const;
    bool IsIdle() const { return !isJournalDue_ && !isKeeping_; }

    std::filesystem::path save_;
    std::filesystem::path copy_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool isJournalDue_ = false;
    std::optional<SaveContents> copyDue_;
    bool isKeeping_ = false;
    bool isEnding_ = false;
    std::exception_ptr failure_;
    /// Started at the first state handed, so that a save that never changes costs no thread.
    std::thread thread_;
};
