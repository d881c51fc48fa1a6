"""Tries the unit-test runner on a small gtest program whose tests pass, fail, crash, hang and are skipped.

    runner_test.py RUNNER FIXTURE

Each case runs the runner on the fixture in a build folder of its own, with a time-out of a few seconds, and looks at
the counts on its last line, its exit status and what it says, and that it ended in good time.
"""

import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from collections import namedtuple
from pathlib import Path

RUNNER = FIXTURE = None
TIMEOUT = 2  # seconds a test, or a silence, may last, as the runner is told
BOUND = 30  # seconds that a run of the runner on the fixture may take, whatever the fixture does
SUMMARY = re.compile(r"^(\d+) passed, (\d+) failed, (\d+) skipped$")
UNFINISHED = re.compile(r"^(\d+) of the (\d+) listed tests never ran or did not finish", re.M)

# counts is (passed, failed, skipped), or None where the shuffled order decides which tests ran before a crash or a
# hang; then every one of the listed tests must still be counted, and all failures be tests that never finished.
Case = namedtuple("Case", "what filter processes environment counts status says listed", defaults=((), None))

CASES = [
    Case("passing, skipped and disabled tests", "Pass.*:Skip.*", 2, {}, (3, 0, 2), 0,
         ("Pass.DISABLED_NeverRuns", "disabled")),
    Case("a maintainer's gtest variables change nothing", "Pass.*:Skip.*", 2,
         {"GTEST_BRIEF": "1", "GTEST_PRINT_TIME": "0", "GTEST_COLOR": "yes", "GTEST_REPEAT": "2",
          "GTEST_FAIL_FAST": "1"}, (3, 0, 2), 0),
    Case("a failing test", "Pass.*:Fail.*", 2, {}, (3, 1, 1), 1,
         ("FAILED Fail.Expectation", "this test fails on purpose", "To repeat process")),
    Case("a crash fails its test and those that never ran", "Pass.*:Crash.*", 1, {}, None, 1,
         ("FAILED process 1 of 1: ended with status", "in Crash.Abort", "To repeat process 1 of 1"), 5),
    Case("a crash in one of two processes", "Pass.*:Crash.*", 2, {}, None, 1, ("in Crash.Abort",), 5),
    Case("a test that goes on printing is stopped when overdue", "Pass.*:Hang.*", 1, {}, None, 1,
         ("FAILED process 1 of 1: stopped, as Hang.Chatters ran longer than 2 s",), 5),
    Case("a quiet hang before the first test", "Pass.*", 1, {"RUNNER_FIXTURE_HANG": "setup"}, (0, 3, 1), 1,
         ("FAILED process 1 of 1: stopped", "before its first test", "3 of the 4 listed tests never ran")),
    Case("a quiet hang after the last test", "Pass.*", 1, {"RUNNER_FIXTURE_HANG": "teardown"}, (3, 1, 1), 1,
         ("FAILED process 1 of 1: stopped", "after its last test")),
    Case("a hang after the last test that goes on printing", "Pass.*", 1, {"RUNNER_FIXTURE_HANG": "chatter"},
         (3, 1, 1), 1, ("FAILED process 1 of 1: stopped, as it outlived its share", "after its last test")),
    Case("a process left behind that holds the output", "Pass.*:Orphan.HoldsTheOutput", 1, {}, (4, 1, 1), 1,
         ("FAILED process 1 of 1: a process that it left behind held its output open",)),
    Case("a process left behind that holds the output and has left the group", "Pass.*:Orphan.LeavesTheGroup", 1,
         {"RUNNER_FIXTURE_ESCAPED": "{scratch}/escaped"}, (4, 1, 1), 1,
         ("FAILED process 1 of 1: a process that it left behind held its output open", "its log may be cut short")),
    Case("the race detector is told to halt at a race, and the maintainer's options stay", "RaceDetector.*", 1,
         {"TSAN_OPTIONS": "history_size=3"}, (1, 0, 0), 0),
    Case("no test matches the filter", "Nothing.*", 1, {}, (0, 1, 0), 1, ("No unit test",)),
]


def scratch_build(folder, slowdown=1, times=None):
    """A build folder with what the runner reads of one: the slowdown in its cache, and earlier times if given."""
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "tests").mkdir(exist_ok=True)
    (folder / "CMakeCache.txt").write_text(f"THICKET_TEST_SLOWDOWN:STRING={slowdown}\n")
    if times:
        (folder / "unit-test-times.json").write_text(json.dumps(times))
    return folder


def end_escaped(pid_file):
    """Ends the process that the fixture started outside its own group, which no stop of the group reaches."""
    try:
        os.kill(int(pid_file.read_text()), signal.SIGKILL)
    except (OSError, ValueError):
        pass


def run_runner(test, build, pattern, processes, environment, *more):
    """The runner's output and exit status; fails the test if the runner outlasts the bound."""
    kept = {k: v for k, v in os.environ.items() if not k.startswith(("GTEST_", "RUNNER_FIXTURE_", "TSAN_OPTIONS"))}
    command = [sys.executable, "-B", RUNNER, str(build), "--binary", FIXTURE, "--timeout", str(TIMEOUT), "--filter",
               pattern, "--processes", str(processes), "--seed", "7", *more]
    began = time.monotonic()
    try:
        done = subprocess.run(command, env=dict(kept, **environment), capture_output=True, text=True, timeout=BOUND)
    except subprocess.TimeoutExpired as expired:
        so_far = expired.stdout.decode(errors="replace") if expired.stdout else ""
        test.fail(f"the runner was still running after {BOUND} s; its output so far:\n{so_far}")
    output = done.stdout + done.stderr
    test.assertLess(time.monotonic() - began, BOUND, output)
    return output, done.returncode


class RunnerTest(unittest.TestCase):
    def test_cases(self):
        for case in CASES:
            with self.subTest(case.what), tempfile.TemporaryDirectory() as scratch:
                environment = {k: v.format(scratch=scratch) for k, v in case.environment.items()}
                try:
                    output, status = run_runner(self, scratch_build(Path(scratch)), case.filter, case.processes,
                                                environment)
                finally:
                    end_escaped(Path(scratch) / "escaped")
                last = output.rstrip("\n").splitlines()[-1]
                summary = SUMMARY.match(last)
                self.assertTrue(summary, f"the last line is not the summary:\n{output}")
                passed, failed, skipped = map(int, summary.groups())
                if case.counts is not None:
                    self.assertEqual((passed, failed, skipped), case.counts, output)
                else:
                    self.assertEqual(passed + failed + skipped, case.listed, output)
                    self.assertGreaterEqual(failed, 1, output)
                    unfinished = UNFINISHED.search(output)
                    self.assertTrue(unfinished, output)
                    self.assertEqual(int(unfinished.group(1)), failed, output)
                self.assertEqual(status, case.status, output)
                for words in case.says:
                    self.assertIn(words, output)

    def test_weights_from_a_faster_build_are_scaled_by_the_slowdown(self):
        with tempfile.TemporaryDirectory() as scratch:
            release = scratch_build(Path(scratch) / "release", 1, {"Pass.One": 1, "Pass.Two": 1, "Pass.Three": 1})
            slower = scratch_build(Path(scratch) / "slower", 8)
            output, status = run_runner(self, slower, "Pass.*", 1, {}, "--weights-from", str(release))
            self.assertIn("about 24 s each by earlier runs", output)
            self.assertEqual(output.rstrip("\n").splitlines()[-1], "3 passed, 0 failed, 1 skipped", output)
            self.assertEqual(status, 0, output)


if __name__ == "__main__":
    RUNNER, FIXTURE = sys.argv[1:3]
    unittest.main(argv=sys.argv[:1])
