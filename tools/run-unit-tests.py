#!/usr/bin/env python3
"""Runs a build's unit tests once, shuffled, in a few processes side by side, each with a share of about equal time.

    tools/run-unit-tests.py BUILD [--filter PATTERN] [--processes N] [--seed N] [--weights-from OTHER_BUILD]

Every process shuffles its tests from the same seed, which is printed, and so do the commands that repeat a failed
process. The time that each test took is kept in BUILD/unit-test-times.json and shares out the next run; a test that
it does not know yet weighs what it weighs in OTHER_BUILD's record, or the typical test's time. A test that runs
longer than the build's unit-test time-out stops its process. A line tells how far the run is every 20 s; each
process's whole output is kept in BUILD/unit-tests/. The last line is "N passed, N failed"; the exit status is 1 when
a test failed or a process ended badly.
"""

import argparse
import json
import os
import random
import re
import shlex
import signal
import statistics
import subprocess
import sys
import threading
import time
from pathlib import Path

HEARTBEAT = 20
STARTED = re.compile(r"\[ RUN      \] (\S+)$")
ENDED = re.compile(r"\[ +(OK|FAILED|SKIPPED) +\] ([^\s,]+)(?:, where .*)? \((\d+) ms\)$")
# A filter longer than the system takes as one argument or variable is cut into several runs of the same process.
MOST_FILTER = 100_000


def listed_tests(binary, pattern):
    """The names that gtest gives the tests that PATTERN selects, in its order."""
    out = subprocess.run([binary, "--gtest_list_tests", f"--gtest_filter={pattern}"], check=True, text=True,
                         capture_output=True, timeout=120).stdout
    names, suite = [], None
    for line in out.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            suite = line.split()[0]
        else:
            names.append(suite + line.split()[0])
    return names


def read_times(build):
    try:
        return json.loads((build / "unit-test-times.json").read_text())
    except (OSError, ValueError):
        return {}


def slowdown(build):
    cache = (build / "CMakeCache.txt").read_text()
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


class Process:
    def __init__(self, index, count, binary, tests, seed, folder):
        self.index, self.tests, self.seed = index, tests, seed
        self.log_path = folder / f"{index + 1}.log"
        self.filter_path = folder / f"{index + 1}.filter"
        self.filter_path.write_text(":".join(tests))
        self.command = [str(binary), "--gtest_shuffle", f"--gtest_random_seed={seed}"]
        self.label = f"process {index + 1} of {count}"
        self.current, self.since = None, None
        self.passed, self.failed, self.skipped = set(), set(), set()
        self.times = {}
        self.timed_out = False
        self.lock = threading.Lock()
        # In the folder where CTest runs them, with a session of their own so that a stop reaches their children.
        self.proc = subprocess.Popen(self.command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                     cwd=folder.parent / "tests", start_new_session=True,
                                     env=dict(os.environ, GTEST_FILTER=self.filter_path.read_text()))
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        with open(self.log_path, "wb") as log:
            for raw in self.proc.stdout:
                log.write(raw)
                line = raw.decode(errors="replace").rstrip("\n")
                with self.lock:
                    if started := STARTED.search(line):
                        self.current, self.since = started.group(1), time.monotonic()
                    elif (ended := ENDED.search(line)) and ended.group(2) == self.current:
                        {"OK": self.passed, "FAILED": self.failed, "SKIPPED": self.skipped}[ended.group(1)].add(
                            self.current)
                        self.times[self.current] = int(ended.group(3)) / 1000
                        self.current = None

    def overdue(self, limit):
        with self.lock:
            return self.current is not None and time.monotonic() - self.since > limit

    def repeat_command(self):
        return f"GTEST_FILTER=$(cat {shlex.quote(str(self.filter_path))}) {shlex.join(self.command)}"


def failure_of(log_text, test):
    """What the log holds between the start and the end of one test, shortened to its last lines."""
    start = log_text.rfind(f"[ RUN      ] {test}\n")
    end = log_text.find(f"[  FAILED  ] {test}", start)
    lines = log_text[start:end if end >= 0 else None].splitlines()
    return "\n".join(lines if len(lines) <= 60 else ["    ...", *lines[-59:]])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path)
    parser.add_argument("--filter", default="*")
    parser.add_argument("--processes", type=int, default=os.cpu_count())
    parser.add_argument("--seed", type=int, default=random.randint(1, 99999))
    parser.add_argument("--weights-from", type=Path)
    args = parser.parse_args()

    binary = (args.build / "thicket-tests").resolve()
    names = listed_tests(binary, args.filter)
    if not names:
        print(f"No unit test in {binary} matches {args.filter}")
        print("0 passed, 1 failed")
        return 1
    known = read_times(args.build)
    other = read_times(args.weights_from) if args.weights_from else {}
    typical = statistics.median(known.values() or other.values() or [0.01])
    weights = {n: max(known.get(n, other.get(n, typical)), 0.001) for n in names}

    processes = max(1, min(args.processes, len(names)))
    while True:
        shares = share_out(names, weights, processes)
        if all(len(":".join(tests)) < MOST_FILTER for _, tests in shares):
            break
        processes += 1
    limit = 30 * slowdown(args.build)
    folder = args.build / "unit-tests"
    folder.mkdir(exist_ok=True)
    for old in folder.iterdir():
        old.unlink()

    if known or other:
        plan = f"about {max(load for load, _ in shares):.0f} s each by earlier runs"
    else:
        plan = "as many tests to each, since no run has timed them yet"
    print(f"{len(names)} unit tests of {args.build} in {len(shares)} processes, shuffled from seed {args.seed}; {plan}; "
          f"a test may take {limit} s", flush=True)
    began = time.monotonic()
    running = [Process(i, len(shares), binary, tests, args.seed, folder) for i, (_, tests) in enumerate(shares)]

    beat = began
    while any(p.proc.poll() is None for p in running):
        time.sleep(0.5)
        for p in running:
            if p.proc.poll() is None and p.overdue(limit):
                p.timed_out = True
                os.killpg(p.proc.pid, signal.SIGKILL)
        if time.monotonic() - beat >= HEARTBEAT:
            beat = time.monotonic()
            done = sum(len(p.times) for p in running)
            failed = sum(len(p.failed) for p in running)
            left = sum(p.proc.poll() is None for p in running)
            print(f"    {done} of {len(names)} unit tests done, {failed} failed, {left} of {len(running)} processes still running "
                  f"({beat - began:.0f} s)", flush=True)
    for p in running:
        p.reader.join()

    passed = failed = 0
    for p in running:
        log_text = p.log_path.read_text(errors="replace")
        unrun = [t for t in p.tests if t not in p.times]
        passed += len(p.passed)
        failed += len(p.failed) + len(unrun)
        for test in sorted(p.failed):
            print(f"FAILED {test}, in {p.label}:\n{failure_of(log_text, test)}\n")
        trouble = None
        if p.timed_out:
            trouble = f"stopped: {p.current} ran longer than {limit} s"
        elif unrun or (p.proc.returncode != 0 and not p.failed):
            trouble = f"ended with status {p.proc.returncode}" + (f" in {p.current}" if p.current else "")
        if trouble:
            if not unrun:
                failed += 1  # the process itself, when all its tests had passed
            tail = "\n".join(log_text.splitlines()[-40:])
            print(f"FAILED {p.label}: {trouble}; {len(unrun)} of its tests did not finish. Its last lines:\n{tail}\n")
        if p.failed or trouble:
            print(f"To repeat {p.label}: {p.repeat_command()}\n    its whole output is in {p.log_path}\n")

    times = read_times(args.build)
    for p in running:
        times.update(p.times)
    (args.build / "unit-test-times.json").write_text(json.dumps(times, indent=0, sort_keys=True))
    skipped = sum(len(p.skipped) for p in running)
    longest = max((sum(p.times.values()), p.label) for p in running)
    print(f"Unit tests of {args.build} took {time.monotonic() - began:.0f} s, seed {args.seed}; the longest share of "
          f"tests took {longest[0]:.0f} s" + (f"; {skipped} skipped" if skipped else ""))
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
