/*
 * Spreads work over forked processes that share one pipe back to the parent. Each child writes its
 * lines to the pipe and exits, while the parent cuts the stream into lines again and hands them to
 * the receiver one at a time, so the receiver needs no lock. The parent reads to the end before it
 * waits for the children, since one blocked on a full pipe could never exit.
 */
#include "autoplay/Workers.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace thicket {
namespace {

template <class Result>
Result Checked(Result result, const char* call)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), call);
    return result;
}

[[noreturn]] void BeWorker(int worker, int pipe, const std::function<void(int, const LineSink&)>& work)
{
    int status = EXIT_SUCCESS;
    try {
        // The lines are short, and a short write to a pipe is never split or mixed with another.
        work(worker, [pipe](const std::string& line) {
            const std::string whole = line + '\n';
            Checked(write(pipe, whole.data(), whole.size()), "write");
        });
    } catch (const std::exception& error) {
        fmt::print(stderr, "worker {}: {}\n", worker, error.what());
        status = EXIT_FAILURE;
    }
    // A worker must not return into the parent's loop, where it would fork workers of its own.
    std::exit(status);
}

void ReadLines(int pipe, const LineSink& receive)
{
    std::string pending;
    char buffer[4096];
    // The read gives 0 once no process holds the write end open. A line may span two reads:
    // "ab\nc" and then "d\n" are received as "ab" and "cd".
    while (const ssize_t size = Checked(read(pipe, buffer, sizeof buffer), "read")) {
        pending.append(buffer, static_cast<std::size_t>(size));
        for (std::size_t end = 0; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            receive(pending.substr(0, end));
    }
}

bool EndsWell(pid_t process)
{
    int status = 0;
    Checked(waitpid(process, &status, 0), "waitpid");
    if (WIFSIGNALED(status))
        fmt::print(stderr, "a worker was ended by signal {}\n", WTERMSIG(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

} // namespace

bool RunWorkers(int count, const std::function<void(int worker, const LineSink& send)>& work, const LineSink& receive)
{
    if (count == 1) {
        work(0, receive);
        return true;
    }

    int ends[2];
    Checked(pipe(ends), "pipe");
    const auto [readEnd, writeEnd] = ends;
    // Text still buffered here would be copied into each child and printed again when it exits.
    std::fflush(nullptr);
    std::vector<pid_t> processes;
    for (int worker = 0; worker < count; ++worker) {
        processes.push_back(Checked(fork(), "fork"));
        if (processes.back() == 0) {
            close(readEnd);
            BeWorker(worker, writeEnd, work);
        }
    }
    // With this copy open, the read below would never see the end.
    close(writeEnd);
    ReadLines(readEnd, receive);
    close(readEnd);

    // `&=` does not short-circuit, so each process is waited for even after one has failed.
    bool allWell = true;
    for (const pid_t process : processes)
        allWell &= EndsWell(process);
    return allWell;
}

} // namespace thicket
