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
    Case("a test that goes on printing is stopped when overdue", "Pass.*:Hang.Chatters", 1, {}, None, 1,
         ("FAILED process 1 of 1: stopped, as Hang.Chatters ran longer than 2 s",), 5),
    Case("a quiet hang before the first test", "Pass.*", 1, {"RUNNER_FIXTURE_HANG": "setup"}, (0, 3, 1), 1,
         ("FAILED process 1 of 1: stopped", "before its first test", "3 of the 4 listed tests never ran")),
    Case("a quiet hang after the last test", "Pass.*", 1, {"RUNNER_FIXTURE_HANG": "teardown"}, (3, 1, 1), 1,
         ("FAILED process 1 of 1: stopped", "after its last test")),
    Case("a hang after the last test that goes on printing", "Pass.*", 1, {"RUNNER_FIXTURE_HANG": "chatter"},
         (3, 1, 1), 1, ("FAILED process 1 of 1: stopped, as it outlived its share", "after its last test")),
    Case("a process left behind in the group", "Pass.*:Orphan.StaysInTheGroup", 1,
         {"RUNNER_FIXTURE_LEFT": "{scratch}/left"}, (4, 1, 1), 1,
         ("FAILED process 1 of 1: it left a process running in its group when it ended, which was stopped",)),
    Case("a child that ended but was never waited for is nothing left behind", "Pass.*:Orphan.LeavesAChildThatEnded", 1,
         {}, (4, 0, 1), 0),
    Case("a process left behind that has left the group", "Pass.*:Orphan.LeavesTheGroup", 1,
         {"RUNNER_FIXTURE_LEFT": "{scratch}/left"}, (4, 1, 1), 1,
         ("Processes that the tests left running outside the groups of their own processes were stopped: 1",)),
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


def end_left(pid_file):
    """Ends a process that the fixture noted, should the runner have failed to."""
    try:
        os.kill(int(pid_file.read_text()), signal.SIGKILL)
    except (OSError, ValueError):
        pass


def runner_command(build, pattern, processes, *more, timeout=TIMEOUT):
    return [sys.executable, "-B", RUNNER, str(build), "--binary", FIXTURE, "--filter", pattern, "--processes",
            str(processes), "--seed", "7", *(["--timeout", str(timeout)] if timeout else []), *more]


def runner_environment(environment):
    """The test's own environment for the runner, without what a maintainer may have set for it or for gtest."""
    kept = {k: v for k, v in os.environ.items()
            if not k.startswith(("GTEST_", "RUNNER_FIXTURE_", "TSAN_OPTIONS", "THICKET_CHECK_"))}
    return dict(kept, **environment)


def wait_for(test, ready, what, seconds=BOUND):
    """Waits until ready() holds; fails the test, saying what it waited for, when it still does not after so long."""
    until = time.monotonic() + seconds
    while not ready():
        if time.monotonic() > until:
            test.fail(f"gave up waiting for {what} after {seconds} s")
        time.sleep(0.1)


def noted_process(pid_file):
    """The number that the fixture noted in the file, once it is whole."""
    try:
        text = pid_file.read_text()
    except OSError:
        return None
    return int(text) if text.endswith("\n") else None


def is_gone(pid):
    """Whether the process has ended: it is no more, or it is dead and waits only to be reaped."""
    try:
        stat = Path(f"/proc/{pid}/stat").read_text()
    except OSError:
        return True
    return stat.rpartition(")")[2].split()[0] in ("Z", "X")


def run_runner(test, build, pattern, processes, environment, *more, timeout=TIMEOUT, cwd=None):
    """The runner's output and exit status; fails the test if the runner outlasts the bound."""
    command = runner_command(build, pattern, processes, *more, timeout=timeout)
    began = time.monotonic()
    try:
        done = subprocess.run(command, env=runner_environment(environment), capture_output=True, text=True,
                              timeout=BOUND, cwd=cwd)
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
                left = Path(scratch) / "left"
                try:
                    output, status = run_runner(self, scratch_build(Path(scratch)), case.filter, case.processes,
                                                environment)
                    if left.exists():
                        self.assertTrue(is_gone(noted_process(left)), f"the process left behind still runs\n{output}")
                finally:
                    end_left(left)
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
            # This build has never run: the estimate says whose times it comes from.
            self.assertIn(f"about 24 s each by the times of {release}'s last run, 8 times as long;", output)
            self.assertEqual(output.rstrip("\n").splitlines()[-1], "3 passed, 0 failed, 1 skipped", output)
            self.assertEqual(status, 0, output)

    def test_the_time_out_is_the_builds_slowdown_times_a_release_tests(self):
        with tempfile.TemporaryDirectory() as scratch:
            output, status = run_runner(self, scratch_build(Path(scratch), 3), "Pass.*", 1, {}, timeout=None)
            self.assertIn("a test may take 90 s", output)
            self.assertEqual(status, 0, output)

    def test_each_test_goes_to_the_process_with_the_least_time_so_far(self):
        # (the last run's times, the two shares, what the estimate says), longest first to the least loaded process.
        cases = [
            ({"Pass.One": 4, "Pass.Two": 3, "Pass.Three": 2, "Skip.Skipped": 1},
             [{"Pass.One", "Skip.Skipped"}, {"Pass.Two", "Pass.Three"}], "about 5 s each by this build's last run;"),
            # A test that no run has timed weighs as much as the middle one of those timed, 3 s here.
            ({"Pass.One": 4, "Pass.Two": 3, "Pass.Three": 2},
             [{"Pass.One", "Pass.Three"}, {"Pass.Two", "Skip.Skipped"}],
             "about 6 s each by this build's last run, taking a typical test's time for the 1 not timed yet;"),
        ]
        for times, shares, says in cases:
            with self.subTest(times=times), tempfile.TemporaryDirectory() as scratch:
                build = scratch_build(Path(scratch), 1, times)
                output, status = run_runner(self, build, "Pass.*:Skip.*", 2, {})
                self.assertIn("in 2 processes", output)
                self.assertIn(says, output)
                made = {frozenset(f.read_text().split(":")) for f in (build / "unit-tests").glob("*.filter")}
                self.assertEqual(made, {frozenset(share) for share in shares}, output)
                self.assertEqual(status, 0, output)

    def test_the_times_of_a_run_are_kept_for_the_next(self):
        with tempfile.TemporaryDirectory() as scratch:
            build = scratch_build(Path(scratch), 1, {"Gone.Test": 5, "Pass.One": 9})
            output, status = run_runner(self, build, "Pass.*:Nap.*", 2, {"RUNNER_FIXTURE_NAP": "0.3"})
            self.assertEqual(status, 0, output)
            times = json.loads((build / "unit-test-times.json").read_text())
            self.assertEqual(set(times), {"Gone.Test", "Pass.One", "Pass.Two", "Pass.Three", "Nap.Quietly"}, output)
            self.assertEqual(times["Gone.Test"], 5, "a test that did not run this time keeps its time")
            self.assertLess(times["Pass.One"], 1, "a test that ran has the time it took this time")
            self.assertGreaterEqual(times["Nap.Quietly"], 0.3)
            # Each process's whole output is kept.
            logs = "".join(log.read_text() for log in (build / "unit-tests").glob("*.log"))
            for test in times.keys() - {"Gone.Test"}:
                self.assertIn(f"[       OK ] {test} (", logs)

    def test_the_command_that_repeats_a_failed_process_works_from_anywhere(self):
        with tempfile.TemporaryDirectory() as scratch, tempfile.TemporaryDirectory() as elsewhere:
            scratch_build(Path(scratch) / "build")
            output, status = run_runner(self, "build", "Pass.*:Fail.*", 1, {}, cwd=scratch)
            self.assertEqual(status, 1, output)
            repeat = re.search(r"^To repeat process 1 of 1: (.*)$", output, re.M)
            kept = re.search(r"^    its whole output is in (.*)$", output, re.M)
            self.assertTrue(repeat and kept, output)
            self.assertTrue(Path(kept.group(1)).is_absolute(), kept.group(1))
            self.assertIn("[  FAILED  ] Fail.Expectation", Path(kept.group(1)).read_text())
            again = subprocess.run(["bash", "-c", repeat.group(1)], cwd=elsewhere, env=runner_environment({}),
                                   capture_output=True, text=True, timeout=BOUND)
            # The same tests, in the same order.
            self.assertIn("Randomizing tests' orders with a seed of 7 ", again.stdout, again.stdout + again.stderr)
            self.assertIn("[  FAILED  ] Fail.Expectation", again.stdout, again.stdout + again.stderr)
            self.assertIn("[  PASSED  ] 3 tests.", again.stdout, again.stdout + again.stderr)

    def test_the_runner_speaks_before_the_check_finds_it_quiet(self):
        # ./check says that a stage still runs once it has been quiet for THICKET_CHECK_QUIET seconds; the runner's
        # own line must come first, so that the two never say the same at once. The runner speaks at three quarters of
        # the quiet time, which leaves a busy machine a few seconds' play.
        quiet = 12
        with tempfile.TemporaryDirectory() as scratch:
            command = runner_command(scratch_build(Path(scratch)), "Nap.*", 1, timeout=3 * quiet)
            runner = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                      env=runner_environment({"RUNNER_FIXTURE_NAP": str(quiet + 1),
                                                              "THICKET_CHECK_QUIET": str(quiet)}))
            lines, heard = [], [time.monotonic()]
            try:
                for line in runner.stdout:
                    lines.append(line.rstrip("\n"))
                    heard.append(time.monotonic())
            finally:
                runner.kill()
                runner.wait()
            output = "\n".join(lines)
            self.assertTrue(any("unit tests done" in line for line in lines), output)
            self.assertLess(max(b - a for a, b in zip(heard, heard[1:])), quiet, output)
            self.assertEqual(lines[-1], "1 passed, 0 failed, 0 skipped", output)

    def test_a_runner_that_is_stopped_stops_every_process_that_it_started(self):
        # One test hangs in its process; the other's process has ended, leaving one behind outside its group. Either
        # way out of the runner stops both, but for a SIGKILL, which leaves it no time to stop what is not its child.
        for how in ["SIGTERM", "SIGINT", "SIGHUP", "its output closed", "SIGKILL"]:
            with self.subTest(how), tempfile.TemporaryDirectory() as scratch:
                hanging, escaped = Path(scratch) / "hanging", Path(scratch) / "escaped"
                environment = {"RUNNER_FIXTURE_HANGING": str(hanging), "RUNNER_FIXTURE_LEFT": str(escaped),
                               "THICKET_CHECK_QUIET": "2"}
                command = runner_command(scratch_build(Path(scratch)), "Hang.Quietly:Orphan.LeavesTheGroup", 2,
                                         timeout=60)
                with open(Path(scratch) / "errors", "w+") as errors:
                    runner = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=errors,
                                              env=runner_environment(environment))
                    try:
                        wait_for(self, lambda: noted_process(hanging) and noted_process(escaped),
                                 "the hanging test and the process left behind to begin", 20)
                        if how == "its output closed":
                            runner.stdout.close()
                        else:
                            runner.send_signal(getattr(signal, how))
                        wait_for(self, lambda: runner.poll() is not None, "the runner to end")
                        self.assertNotEqual(runner.returncode, 0)
                        ended = [("the hanging test", hanging)]
                        if how != "SIGKILL":
                            ended.append(("the process left behind", escaped))
                        for what, pid_file in ended:
                            wait_for(self, lambda: is_gone(noted_process(pid_file)), f"{what} to end", 5)
                    finally:
                        runner.kill()
                        runner.wait()
                        for pid_file in [hanging, escaped]:
                            end_left(pid_file)

if __name__ == "__main__":
    RUNNER, FIXTURE = (str(Path(path).resolve()) for path in sys.argv[1:3])
    unittest.main(argv=sys.argv[:1])
