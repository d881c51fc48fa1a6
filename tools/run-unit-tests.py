#!/usr/bin/env python3
"""Runs a build's unit tests once, shuffled, in a few processes side by side, each with a share of about equal time.

    tools/run-unit-tests.py BUILD [--filter PATTERN] [--processes N] [--seed N] [--weights-from OTHER_BUILD]
                            [--binary PROGRAM] [--timeout SECONDS]

Every process shuffles its tests from the same seed, which is printed, and so do the commands that repeat a failed
process, which work from any folder. The time that each test took is kept in BUILD/unit-test-times.json and shares out
the next run; a test that it does not know yet weighs what it weighs in OTHER_BUILD's record, times how much slower
BUILD's tests may run than OTHER_BUILD's, or else the typical test's time.

No wait is unbounded. A process is stopped, and counted failed, when one of its tests runs longer than the time-out
(the build's unit-test time-out unless --timeout gives another), when it prints nothing for that long, or when it
outlives its share (what its tests took, and what those still to come should take) by more than that. Each process
writes its output to a file of its own in BUILD/unit-tests/, which the runner reads as it grows, so that nothing that a
test leaves behind can keep the runner waiting. Once a process has ended, what it left running in its group is stopped,
and at the end so is whatever the tests left running anywhere else; either counts as a failure. A test that never ran,
or did not finish, is counted failed; a disabled test is counted skipped. A line tells how far the run is every 20 s,
or, when THICKET_CHECK_QUIET gives the seconds after which ./check says that a quiet stage still runs, sooner than
that, so that ./check never has to. The last line is "N passed, N failed, N skipped"; the exit status is 1 when a test
failed or a process ended badly or was stopped.

However the runner ends, by an interrupt, a SIGTERM or SIGHUP, or an error of its own, it first stops every process
that it started, with all that they started; killed outright, it takes its test processes with it.
"""

import argparse
import ctypes
import json
import os
import random
import re
import shlex
import signal
import statistics
import subprocess
import sys
import time
from pathlib import Path

HEARTBEAT = 20
STARTED_TEST = re.compile(r"\[ RUN      \] (\S+)$")
ENDED = re.compile(r"\[ +(OK|FAILED|SKIPPED) +\] ([^\s,]+)(?:, where .*)? \((\d+) ms\)$")
# gtest's output is read line by line, so what a maintainer's GTEST_* variables would change in it is fixed here.
PINNED_OUTPUT = ["--gtest_brief=0", "--gtest_print_time=1", "--gtest_color=no", "--gtest_repeat=1",
                 "--gtest_fail_fast=0"]
# gtest runs a test only when neither its suite's name nor its own matches this.
DISABLED = re.compile(r"(?:^|/)DISABLED_")
# A filter longer than this is more than the system takes as one variable: the tests are then shared out among more
# processes, until each one's filter fits.
MOST_FILTER = 100_000
# How long a stopped process may take to go.
MOST_HELD = 5
PR_SET_PDEATHSIG = 1
PR_SET_CHILD_SUBREAPER = 36
# The ways in which the runner is asked to stop.
STOPPING = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)
# Every process that the runner starts, so that it can stop them all on its way out.
STARTED = []


class ListingFailed(Exception):
    pass


class Stopped(Exception):
    """The runner was asked to stop by a signal."""

    def __init__(self, signum):
        super().__init__(signal.Signals(signum).name)
        self.signum = signum


def on_stop(signum, _frame):
    # Once: a second signal must not cut short the stopping of the tests.
    for which in STOPPING:
        signal.signal(which, signal.SIG_IGN)
    raise Stopped(signum)


def prctl(option, value):
    try:
        ctypes.CDLL(None, use_errno=True).prctl(option, value, 0, 0, 0)
    except (OSError, AttributeError):
        pass


def start(command, **options):
    """Starts a process in a session of its own, so that a stop reaches its children, and notes it. Should the runner
    be killed outright, with no chance to stop it, the process is killed with it."""
    proc = subprocess.Popen(command, start_new_session=True, preexec_fn=lambda: prctl(PR_SET_PDEATHSIG, signal.SIGKILL),
                            **options)
    STARTED.append(proc)
    return proc


def adopt_orphans():
    """Makes the runner the parent of what the tests leave behind once its own parent has gone, even of a process that
    left its group, so that the runner can find it and stop it."""
    prctl(PR_SET_CHILD_SUBREAPER, 1)


def children():
    """The runner's children that are still running, by number."""
    mine, found = str(os.getpid()), []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            state, parent = Path(f"/proc/{entry}/stat").read_text().rpartition(")")[2].split()[:2]
        except (OSError, ValueError):
            continue
        if parent == mine:
            found.append((int(entry), state))
    return found


def reap_strays():
    """Reaps what the tests started that has ended but was never waited for, which comes to the runner once the process
    that started it has gone, so that it is not taken for a process that they left running."""
    ours = {proc.pid for proc in STARTED}
    for pid, state in children():
        if state in ("Z", "X") and pid not in ours:
            try:
                os.waitpid(pid, os.WNOHANG)
            except ChildProcessError:
                pass


def stop_strays():
    """Stops what the tests left running outside the groups of their processes, and what that started in turn; these
    are the runner's children once the processes that started them have gone. Says how many were running."""
    stopped = set()
    until = time.monotonic() + MOST_HELD
    while (found := children()) and time.monotonic() < until:
        for pid, state in found:
            if state not in ("Z", "X"):
                stopped.add(pid)
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            try:
                os.waitpid(pid, os.WNOHANG)
            except ChildProcessError:
                pass
        time.sleep(0.05)
    return len(stopped)


def stop_everything():
    """Stops every process that the runner started, with all that they started, wherever it went."""
    for which in STOPPING:
        signal.signal(which, signal.SIG_IGN)
    for proc in STARTED:
        stop_group(proc)
    return stop_strays()


def heartbeat_every():
    """Seconds between the lines that tell how far the run is: sooner than ./check would say that the stage still
    runs, so that only the runner's line, which says more, shows."""
    try:
        quiet = float(os.environ.get("THICKET_CHECK_QUIET", ""))
    except ValueError:
        return HEARTBEAT
    return min(HEARTBEAT, max(quiet * 3 / 4, 0.5))


def listed_tests(binary, pattern, limit):
    """The names that gtest gives the tests that PATTERN selects, in its order."""
    try:
        lister = start([str(binary), "--gtest_list_tests", f"--gtest_filter={pattern}"], text=True,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    except OSError as error:
        raise ListingFailed(str(error)) from error
    try:
        out, err = lister.communicate(timeout=limit)
    except subprocess.TimeoutExpired as error:
        stop_group(lister)
        raise ListingFailed(f"it was still listing them after {limit:g} s") from error
    if lister.returncode != 0:
        raise ListingFailed(f"it ended with status {lister.returncode}:\n{err.strip()}")
    names, suite = [], None
    for line in out.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            suite = line.split()[0]
        else:
            names.append(suite + line.split()[0])
    return names


def is_disabled(name):
    suite, _, test = name.partition(".")
    return bool(DISABLED.search(suite) or DISABLED.search(test))


def read_times(build):
    try:
        return json.loads((build / "unit-test-times.json").read_text())
    except (OSError, ValueError):
        return {}


def slowdown(build):
    """How many times slower than the release build the build's tests may run."""
    try:
        cache = (build / "CMakeCache.txt").read_text()
    except OSError:
        return 1
    found = re.search(r"^THICKET_TEST_SLOWDOWN:\w+=(\d+)$", cache, re.M)
    return int(found.group(1)) if found else 1


def share_out(names, weights, processes):
    """Longest first, each to the process with the least time so far."""
    loads = [[0.0, i, []] for i in range(processes)]
    for name in sorted(names, key=lambda n: (-weights[n], n)):
        least = min(loads)
        least[0] += weights[name]
        least[2].append(name)
    return [(load, tests) for load, _, tests in sorted(loads, key=lambda x: x[1]) if tests]


def stop_group(proc):
    """Kills a process started in a session of its own, and whatever it started that is still in its group. Says
    whether there was any such process left once the process itself had ended."""
    ended = proc.poll() is not None
    if ended:
        reap_strays()
    try:
        os.killpg(proc.pid, signal.SIGKILL)
        left = ended
    except ProcessLookupError:
        left = False
    try:
        proc.wait(timeout=MOST_HELD)
    except subprocess.TimeoutExpired:
        pass
    return left


class Process:
    def __init__(self, index, count, binary, tests, weights, seed, folder):
        self.index, self.tests, self.seed = index, tests, seed
        self.weights = {t: weights[t] for t in tests}
        self.log_path = (folder / f"{index + 1}.log").resolve()
        self.filter_path = (folder / f"{index + 1}.filter").resolve()
        self.filter_path.write_text(":".join(tests))
        self.command = [str(binary), "--gtest_shuffle", f"--gtest_random_seed={seed}", *PINNED_OUTPUT]
        # In the folder where CTest runs them.
        self.folder = (folder.parent / "tests").resolve()
        self.label = f"process {index + 1} of {count}"
        self.current, self.since = None, None
        self.started, self.passed, self.failed, self.skipped = set(), set(), set(), set()
        self.times = {}
        self.in_tests = 0.0  # seconds from the start to the end of each test that ended, as read
        self.stopped = None  # why the process was stopped
        self.left = False  # it left a process running in its group when it ended
        self.done = False  # it has ended, and its output has been read
        # A data race ends the process in the test where it happened, so that the test counts as failed. The
        # maintainer's own options come after, and so have the last word.
        races = ":".join(filter(None, ["halt_on_error=1", os.environ.get("TSAN_OPTIONS")]))
        self.began = self.heard = time.monotonic()
        with open(self.log_path, "wb") as log:
            self.proc = start(self.command, stdout=log, stderr=subprocess.STDOUT, cwd=self.folder,
                              env=dict(os.environ, GTEST_FILTER=self.filter_path.read_text(), TSAN_OPTIONS=races))
        self.output = open(self.log_path, "rb")  # read as it grows, and closed once the process has ended
        self.partial = b""

    def read(self, now, last=False):
        """Takes in what the process has written since the last look; the last time, a last line without its end."""
        lines = (self.partial + self.output.read()).split(b"\n")
        self.partial = lines.pop()
        if last:
            lines += [self.partial] if self.partial else []
            self.output.close()
        for raw in lines:
            self.hear(raw.decode(errors="replace"), now)

    def hear(self, line, now):
        self.heard = now
        if started := STARTED_TEST.search(line):
            self.current, self.since = started.group(1), now
            self.started.add(self.current)
        elif (ended := ENDED.search(line)) and ended.group(2) == self.current:
            {"OK": self.passed, "FAILED": self.failed, "SKIPPED": self.skipped}[ended.group(1)].add(self.current)
            self.times[self.current] = int(ended.group(3)) / 1000
            self.in_tests += now - self.since
            self.current = None

    def finished(self):
        return self.done

    def watch(self, limit, now):
        """Reads what the process wrote, and stops it if it has gone on too long; once it has ended, stops what it
        left running in its group, and reads the rest."""
        if self.done:
            return
        self.read(now)
        if self.proc.poll() is None:
            why = self.overdue(limit, now)
            if not why:
                return
            self.stop(why)
        else:
            self.left = stop_group(self.proc)
        self.read(now, last=True)
        self.done = True

    def overdue(self, limit, now):
        """Why the process must be stopped, if it must."""
        if self.current is not None and now - self.since > limit:
            return f"{self.current} ran longer than {limit:g} s"
        if now - self.heard > limit:
            return f"it printed nothing for {limit:g} s, {self.whereabouts()}"
        running = now - self.since if self.current is not None else 0.0
        share = self.in_tests + running + sum(w for t, w in self.weights.items() if t not in self.started)
        if now - self.began > share + limit:
            return f"it outlived its share of {share:.0f} s by more than {limit:g} s, {self.whereabouts()}"
        return None

    def whereabouts(self):
        if self.current is not None:
            return f"in {self.current}"
        if not self.started:
            return "before its first test"
        if len(self.started) == len(self.tests):
            return "after its last test"
        return "between two of its tests"

    def stop(self, why):
        self.stopped = self.stopped or why
        stop_group(self.proc)

    def repeat_command(self):
        """A shell command that runs the process again as the runner ran it, from wherever it is given."""
        return (f"(cd {shlex.quote(str(self.folder))} && GTEST_FILTER=$(cat {shlex.quote(str(self.filter_path))}) "
                f"{shlex.join(self.command)})")


def failure_of(log_text, test):
    """What the log holds between the start and the end of one test, shortened to its last lines."""
    start = log_text.rfind(f"[ RUN      ] {test}\n")
    end = log_text.find(f"[  FAILED  ] {test}", start)
    lines = log_text[start:end if end >= 0 else None].splitlines()
    return "\n".join(lines if len(lines) <= 60 else ["    ...", *lines[-59:]])


def estimate(shares, names, known, other, weights_from, scale):
    """How long each process should take, and whose times say so."""
    if not shares:
        return "none to run"
    mine = sum(n in known for n in names)
    theirs = sum(n not in known and n in other for n in names)
    if not mine and not theirs:
        return "as many tests to each, since no run has timed them yet"
    sources = ["this build's last run"] if mine else []
    if theirs:
        sources.append(f"the times of {weights_from}'s last run" + (f", {scale:g} times as long" if scale != 1 else ""))
    untimed = len(names) - mine - theirs
    return (f"about {max(load for load, _ in shares):.0f} s each by {' and '.join(sources)}" +
            (f", taking a typical test's time for the {untimed} not timed yet" if untimed else ""))


def main():
    adopt_orphans()
    for which in STOPPING:
        signal.signal(which, on_stop)
    try:
        return run()
    except Stopped as stop:
        print(f"The unit tests were stopped by {stop}; so was every process that they started", flush=True)
        return 128 + stop.signum
    except BrokenPipeError:
        # Whoever read the runner's output has gone: nothing more can be said.
        os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
        return 1
    finally:
        stop_everything()


def run():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path)
    parser.add_argument("--filter", default="*")
    parser.add_argument("--processes", type=int, default=os.cpu_count())
    parser.add_argument("--seed", type=int, default=random.randint(1, 99999))
    parser.add_argument("--weights-from", type=Path)
    parser.add_argument("--binary", type=Path, help="the test program, if not BUILD/thicket-tests")
    parser.add_argument("--timeout", type=float, help="seconds, if not the build's unit-test time-out")
    args = parser.parse_args()

    binary = (args.binary or args.build / "thicket-tests").resolve()
    limit = args.timeout or 30 * slowdown(args.build)
    try:
        listed = listed_tests(binary, args.filter, limit)
    except ListingFailed as error:
        print(f"Could not list the unit tests of {binary}: {error}")
        print("0 passed, 1 failed, 0 skipped")
        return 1
    if not listed:
        print(f"No unit test in {binary} matches {args.filter}")
        print("0 passed, 1 failed, 0 skipped")
        return 1
    disabled = [n for n in listed if is_disabled(n)]
    names = [n for n in listed if not is_disabled(n)]

    known = read_times(args.build)
    # Another build's times are what they would be here once multiplied by how much slower this build's tests run.
    scale = slowdown(args.build) / slowdown(args.weights_from) if args.weights_from else 1
    other = {n: t * scale for n, t in read_times(args.weights_from).items()} if args.weights_from else {}
    typical = statistics.median(known.values() or other.values() or [0.01])
    weights = {n: max(known.get(n, other.get(n, typical)), 0.001) for n in names}

    processes = max(1, min(args.processes, len(names)))
    while True:
        shares = share_out(names, weights, processes)
        if all(len(":".join(tests)) < MOST_FILTER for _, tests in shares):
            break
        processes += 1
    folder = args.build / "unit-tests"
    folder.mkdir(exist_ok=True)
    for old in folder.iterdir():
        old.unlink()

    plan = estimate(shares, names, known, other, args.weights_from, scale)
    print(f"{len(names)} unit tests of {args.build} in {len(shares)} processes, shuffled from seed {args.seed}; {plan}; "
          f"a test may take {limit:g} s", flush=True)
    began = time.monotonic()
    running = []
    for i, (_, tests) in enumerate(shares):
        running.append(Process(i, len(shares), binary, tests, weights, args.seed, folder))

    beat, every = began, heartbeat_every()
    while not all(p.finished() for p in running):
        time.sleep(min(0.5, every / 4))
        for p in running:
            p.watch(limit, time.monotonic())
        if time.monotonic() - beat >= every:
            beat = time.monotonic()
            done = sum(len(p.times) for p in running)
            failed = sum(len(p.failed) for p in running)
            left = sum(not p.finished() for p in running)
            print(f"    {done} of {len(names)} unit tests done, {failed} failed, {left} of {len(running)} processes still running "
                  f"({beat - began:.0f} s)", flush=True)

    passed = failed = unfinished = 0
    for p in running:
        log_text = p.log_path.read_text(errors="replace")
        unrun = [t for t in p.tests if t not in p.times]
        passed += len(p.passed)
        failed += len(p.failed) + len(unrun)
        unfinished += len(unrun)
        for test in sorted(p.failed):
            print(f"FAILED {test}, in {p.label}:\n{failure_of(log_text, test)}\n")
        troubles = []
        if p.stopped:
            troubles.append(f"stopped, as {p.stopped}")
        elif unrun or (p.proc.returncode != 0 and not p.failed):
            troubles.append(f"ended with status {p.proc.returncode}" + (f" in {p.current}" if p.current else ""))
        if p.left:
            troubles.append("it left a process running in its group when it ended, which was stopped")
        if troubles:
            if not unrun:
                failed += 1  # the process itself, when all its tests had passed
            tail = "\n".join(log_text.splitlines()[-40:])
            print(f"FAILED {p.label}: {'; '.join(troubles)}; {len(unrun)} of its tests did not finish. "
                  f"Its last lines:\n{tail}\n")
        if p.failed or troubles:
            print(f"To repeat {p.label}: {p.repeat_command()}\n    its whole output is in {p.log_path}\n")

    strays = stop_strays()
    if strays:
        print(f"Processes that the tests left running outside the groups of their own processes were stopped: {strays}")
        failed += 1
    times = read_times(args.build)
    for p in running:
        times.update(p.times)
    (args.build / "unit-test-times.json").write_text(json.dumps(times, indent=0, sort_keys=True))
    skipped = sum(len(p.skipped) for p in running) + len(disabled)
    if disabled:
        print(f"{len(disabled)} disabled, so never run and counted skipped: {', '.join(disabled)}")
    longest = max([(sum(p.times.values()), p.label) for p in running], default=(0, None))
    print(f"Unit tests of {args.build} took {time.monotonic() - began:.0f} s, seed {args.seed}; the longest share of "
          f"tests took {longest[0]:.0f} s" + (f"; {skipped} skipped" if skipped else ""))
    if unfinished:
        print(f"{unfinished} of the {len(listed)} listed tests never ran or did not finish, and are counted failed")
    print(f"{passed} passed, {failed} failed, {skipped} skipped")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
