#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/Recycled.h"

/// What a suspended routine waits for. Made by the functions at the end of this file.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, EndOfFrame, Condition };

    Kind kind = Kind::Frame;
    float seconds = 0;
    bool (*test)(const void* condition) = nullptr;
    const void* condition = nullptr;
};

/// A function that takes several frames, written as a coroutine. Calling it does nothing yet: hand it to
/// `Component::StartRoutine` or `StartTask`, or keep it in a named variable and `co_await` that from another routine.
///
/// Pass parameters by value, and never write one as a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // A routine's frame is made and dropped as often as it runs: a bullet's flight or a soldier's knockback.
    struct promise_type : RecycledMemory {
        Wait wait;
        Handle nested;  ///< The routine that this one is waiting for.
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Only a named routine can be awaited: g++ 12 mishandles temporaries that own memory inside a co_await.
    auto operator co_await() & { return NestedAwaiter{handle_}; }

private:
    friend class RunningRoutine;

    struct NestedAwaiter {
        Handle nested;

        bool await_ready() const { return nested.done(); }
        void await_suspend(Handle outer) const { outer.promise().nested = nested; }
        void await_resume() const {
            if (nested.promise().exception) std::rethrow_exception(nested.promise().exception);
        }
    };

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// A routine meant for `StartTask`.
using Task = Routine;

struct [[nodiscard]] WaitAwaiter : std::suspend_always {
    Wait wait;

    void await_suspend(Routine::Handle routine) const { routine.promise().wait = wait; }
};

// Every wait but `EndOfFrame` takes at least one frame.

inline WaitAwaiter NextFrame() {
    return {};
}
inline WaitAwaiter Seconds(float seconds) {
    return {{}, {Wait::Kind::GameTime, seconds}};
}
inline WaitAwaiter RealSeconds(float seconds) {
    return {{}, {Wait::Kind::RealTime, seconds}};
}
/// Resumes after this frame's layout.
inline WaitAwaiter EndOfFrame() {
    return {{}, {Wait::Kind::EndOfFrame}};
}

/// `co_await Until([&] { return pool.IsReady(); });` tests once a frame, from the next frame on.
template <class Condition>
class [[nodiscard]] Until : public std::suspend_always {
public:
    static_assert(std::is_trivially_copyable_v<Condition>, "capture by reference: g++ 12 would free a copy twice");

    explicit Until(Condition condition) : condition_(condition) {}

    void await_suspend(Routine::Handle routine) const {
        routine.promise().wait = {.kind = Wait::Kind::Condition, .test = &Test, .condition = &condition_};
    }

private:
    static bool Test(const void* condition) { return static_cast<bool>((*static_cast<const Condition*>(condition))()); }

    Condition condition_;
};
