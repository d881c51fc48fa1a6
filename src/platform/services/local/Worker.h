#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// The thread from which the local services answer, one job after another.
class Worker {
public:
    using Job = std::function<void()>;

    ~Worker();

    // Jobs start in lockstep with the frames: they run only within EndFrame, which makes a run repeatable.
    // From this call on they run whenever they can, as those of a real service would.
    void RunFreely();

    // Any thread may post.
    void Post(Job job);
    void EndFrame();
    // Waits for the job in hand and drops the rest, and all that are posted later.
    void Stop();

private:
    void RunQueued(std::unique_lock<std::mutex>& lock);

    std::mutex mutex;
    std::condition_variable wakeUp;
    std::deque<Job> queued;
    // A job may hold the last reference to a screen, so it is the main thread that frees it.
    std::vector<Job> finished;
    bool isStopped = false;
    std::thread freeThread;
};

} // namespace platform
