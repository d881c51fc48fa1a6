/*
 * Runs coroutines a step at a time. Each co_await records in the promise what to wait for and
 * suspends; Step reads that record, counts time down or steps the inner routine, and resumes the
 * coroutine when nothing holds it back.
 */
#include "engine/Routine.h"

#include "engine/Time.h"

#include <utility>

namespace engine {

std::suspend_always Routine::promise_type::await_transform(EndOfFrame)
{
    AtEndOfFrame = true;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds wait)
{
    SecondsLeft = wait.Seconds;
    InRealTime = false;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds wait)
{
    SecondsLeft = wait.Seconds;
    InRealTime = true;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner)
{
    Inner = std::make_unique<Routine>(std::move(inner));
    return {};
}

Routine::Routine(Handle coroutine)
    : handle(coroutine)
{
}

Routine::Routine(Routine&& other) noexcept
    : handle(std::exchange(other.handle, {}))
{
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    // The old coroutine passes to `other` and is destroyed along with it.
    std::swap(handle, other.handle);
    return *this;
}

Routine::~Routine()
{
    if (handle)
        handle.destroy();
}

bool Routine::Step()
{
    if (IsDone())
        return false;

    promise_type& promise = handle.promise();
    if (promise.SecondsLeft > 0) {
        // Counting starts in the step after the co_await. With frames of 0.02, a wait of 0.05 goes
        // to 0.03, 0.01 and below zero, and the third step resumes; the excess is dropped.
        promise.SecondsLeft -= promise.InRealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        if (promise.SecondsLeft > 0)
            return true;
    }

    // Cleared before resuming, as the coroutine may set it again on its way to the next wait.
    promise.AtEndOfFrame = false;
    try {
        // An awaited routine starts in this same step, and its caller goes on in the step in which it ends.
        do {
            if (promise.Inner && promise.Inner->Step())
                return true;
            promise.Inner.reset();
            handle.resume();
        } while (promise.Inner);
        if (promise.Error)
            std::rethrow_exception(promise.Error);
    } catch (...) {
        // The handle is emptied first, so the routine counts as done afterwards. An inner
        // routine's exception passes through here too and ends the routines awaiting it.
        std::exchange(handle, {}).destroy();
        throw;
    }
    return !handle.done();
}

bool Routine::WaitsForEndOfFrame() const
{
    if (IsDone())
        return false;
    const promise_type& promise = handle.promise();
    // The innermost routine decides, since it is the one actually waiting.
    return promise.Inner ? promise.Inner->WaitsForEndOfFrame() : promise.AtEndOfFrame;
}

} // namespace engine
