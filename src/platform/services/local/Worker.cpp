/*
 * Runs posted jobs in order on a separate thread: either a lasting one started by RunFreely, or a
 * brief one that EndFrame starts and waits for. Finished jobs are kept until EndFrame or Stop
 * frees them.
 */
#include "platform/services/local/Worker.h"

#include "engine/Log.h"

#include <exception>

namespace platform {

Worker::~Worker()
{
    Stop();
}

void Worker::RunFreely()
{
    if (freeThread.joinable())
        return;
    freeThread = std::thread([this] {
        std::unique_lock lock{mutex};
        while (!isStopped) {
            wakeUp.wait(lock, [this] { return isStopped || !queued.empty(); });
            RunQueued(lock);
        }
    });
}

void Worker::Post(Job job)
{
    const std::scoped_lock lock{mutex};
    if (isStopped)
        return;
    queued.push_back(std::move(job));
    wakeUp.notify_one();
}

void Worker::EndFrame()
{
    // Declared before the lock, so the jobs are destroyed after the mutex is released, and their
    // destructors may call Post.
    std::vector<Job> toFree;
    std::unique_lock lock{mutex};
    if (!freeThread.joinable() && !queued.empty()) {
        // The new thread needs this mutex, so joining it while holding the lock would never end.
        lock.unlock();
        std::thread([this] {
            std::unique_lock own{mutex};
            RunQueued(own);
        }).join();
        lock.lock();
    }
    toFree.swap(finished);
}

void Worker::Stop()
{
    {
        const std::scoped_lock lock{mutex};
        isStopped = true;
        wakeUp.notify_one();
    }
    if (freeThread.joinable())
        freeThread.join();
    // Jobs that have not run are dropped, and their completions never come.
    queued.clear();
    finished.clear();
}

void Worker::RunQueued(std::unique_lock<std::mutex>& lock)
{
    while (!isStopped && !queued.empty()) {
        Job job = std::move(queued.front());
        queued.pop_front();
        // Unlocked so that a job can post another, which runs in this same loop.
        lock.unlock();
        try {
            job();
        } catch (const std::exception& error) {
            engine::Log::Uncaught(error.what());
        }
        lock.lock();
        finished.push_back(std::move(job));
    }
}

} // namespace platform
