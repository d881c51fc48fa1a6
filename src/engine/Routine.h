#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

// What a routine can co_await, besides another Routine (which then runs to its end first).
struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds { // in scaled time
    float Seconds;
};
struct WaitRealSeconds {
    float Seconds;
};

// A frame-stepped routine. It does nothing until it is stepped, as a rule by Component::StartRoutine.
// Take parameters by value: the routine outlives the call that made it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return {}; }
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(WaitSeconds wait);
        std::suspend_always await_transform(WaitRealSeconds wait);
        std::suspend_always await_transform(Routine inner);

        std::unique_ptr<Routine> Inner;
        std::exception_ptr Error;
        float SecondsLeft = 0;
        bool InRealTime = false;
        bool AtEndOfFrame = false;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // One frame's step: runs up to the next wait, unless a timed wait is still running. False once it has ended.
    // An exception that leaves the routine ends it and is thrown from here.
    bool Step();
    bool IsDone() const { return !handle || handle.done(); }
    bool WaitsForEndOfFrame() const;

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle coroutine);

    Handle handle;
};

} // namespace engine
