"""The unit tests' shares and their count, tried on a small gtest program whose tests pass, fail, crash, hang and skip.

    units_test.py CHECKOUT FIXTURE

Each case registers the fixture with CTest through cmake/UnitTests.cmake in a small project of its own, runs its shares
with CTest as ./check does, and counts them with tools/count-unit-tests.py: the counts on its last line, its exit
status and what it says.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from collections import namedtuple
from pathlib import Path

CHECKOUT = FIXTURE = None
BOUND = 60  # seconds that any one command of a case may take
SUMMARY = re.compile(r"^(\d+) passed, (\d+) failed, (\d+) skipped$")
PROJECT = """cmake_minimum_required(VERSION 3.25)
project(units NONE)
enable_testing()
include({checkout}/cmake/UnitTests.cmake)
thicket_unit_tests({fixture} SHARDS {shards} TIMEOUT 3 FILTER "{filter}" RESULTS ${{CMAKE_BINARY_DIR}}/unit-tests
                   AS_ANOTHER_USER {others})
"""

# counts is (passed, failed, skipped), or the total where the shuffled order decides which tests ran before a crash.
Case = namedtuple("Case", "what filter shards environment counts status says others", defaults=((), ""))

CASES = [
    Case("passing, skipped and disabled tests", "Pass.*:Skip.*", 2, {}, (3, 0, 2), 0),
    Case("a maintainer's gtest variables change nothing", "Pass.*:Skip.*", 2,
         {"GTEST_REPEAT": "2", "GTEST_FILTER": "Fail.*", "GTEST_FAIL_FAST": "1", "GTEST_ALSO_RUN_DISABLED_TESTS": "1",
          "GTEST_OUTPUT": "json", "GTEST_BRIEF": "1"}, (3, 0, 2), 0),
    Case("a failing test", "Pass.*:Fail.*", 2, {}, (3, 1, 1), 1,
         (re.compile(r"^FAILED Fail\.Expectation, in Unit\.Shard0[12]$", re.M),
          re.compile(r"^Unit\.Shard0[12] failed \(Failed\)\. To repeat it: GTEST_RANDOM_SEED=7 ctest ", re.M))),
    # The crash takes the share's record with it: its tests are dealt as gtest deals them, the disabled one with the
    # crash, and those that did not end count failed.
    Case("a crash fails its test and those of its share that never ran", "Pass.*:Crash.*", 2, {}, 5, 1,
         ("FAILED Crash.Abort, in Unit.Shard02", "of its tests did not finish")),
    Case("a hang is stopped at the share's time-out", "Pass.*:Hang.*", 2, {}, 5, 1,
         ("FAILED Hang.Quietly, in Unit.Shard02",
          re.compile(r"^Unit\.Shard02 failed \(Timeout\); [12] of its tests did not finish\. To repeat it: ", re.M))),
    Case("a share that fails at its exit, its tests all passed", "Pass.*", 1, {"UNIT_FIXTURE_EXIT": "23"}, (3, 1, 1), 1,
         ("FAILED Unit.Shard01 itself, whose tests all passed, in Unit.Shard01",)),
    Case("a test that needs another user runs as one, and in no share", "Pass.*:User.*", 3, {}, (4, 0, 1), 0,
         others="User.IsNotTheSuperuser"),
    Case("the race detector is told to halt at a race, and the maintainer's options stay", "RaceDetector.*", 1,
         {"TSAN_OPTIONS": "history_size=3"}, (1, 0, 0), 0),
]


def environment(more):
    kept = {k: v for k, v in os.environ.items()
            if not k.startswith(("GTEST_", "UNIT_FIXTURE_", "TSAN_OPTIONS", "THICKET_CHECK_"))}
    return dict(kept, GTEST_RANDOM_SEED="7", **more)


class UnitsTest(unittest.TestCase):
    def run_case(self, scratch, case, ctest_output=True):
        """The count's output and status, after CTest ran the case's shares in a project made for it, or in the one
        made before; the count reads CTest's output of the run, or else only its logs."""
        source, build = scratch / "source", scratch / "build"
        if not source.exists():
            source.mkdir()
            (source / "CMakeLists.txt").write_text(PROJECT.format(checkout=CHECKOUT, fixture=FIXTURE,
                                                                  shards=case.shards, filter=case.filter,
                                                                  others=case.others))
            subprocess.run(["cmake", "-S", source, "-B", build], check=True, capture_output=True, timeout=BOUND)
        ctest = subprocess.run(["ctest", "--test-dir", build, "--label-regex", "^unit$", "--parallel", "4",
                                "--output-on-failure"], env=environment(case.environment), capture_output=True,
                               text=True, timeout=BOUND)
        (scratch / "ctest.log").write_text(ctest.stdout + ctest.stderr)
        reading = ["--ctest-output", scratch / "ctest.log"] if ctest_output else []
        count = subprocess.run([sys.executable, "-B", CHECKOUT / "tools/count-unit-tests.py", build, *reading],
                               env=environment({}), capture_output=True, text=True, timeout=BOUND)
        return count.stdout + count.stderr, count.returncode, build

    def test_cases(self):
        for case in CASES:
            with self.subTest(case.what), tempfile.TemporaryDirectory() as scratch:
                output, status, _ = self.run_case(Path(scratch), case)
                summary = SUMMARY.match(output.rstrip("\n").splitlines()[-1])
                self.assertTrue(summary, f"the last line is not the count:\n{output}")
                passed, failed, skipped = map(int, summary.groups())
                if isinstance(case.counts, tuple):
                    self.assertEqual((passed, failed, skipped), case.counts, output)
                else:
                    self.assertEqual(passed + failed + skipped, case.counts, output)
                    self.assertEqual(skipped, 1, output)
                    self.assertGreaterEqual(failed, 1, output)
                self.assertEqual(status, case.status, output)
                for words in case.says:
                    if isinstance(words, str):
                        self.assertIn(words, output)
                    else:
                        self.assertRegex(output, words)

    def test_a_run_that_passes_after_one_that_failed_counts_no_failure(self):
        # CTest keeps its list of the failed tests of the last run that had any: only its logs say that.
        failing = next(case for case in CASES if "UNIT_FIXTURE_EXIT" in case.environment)
        with tempfile.TemporaryDirectory() as scratch:
            for ctest_output in [True, False]:
                with self.subTest(ctest_output=ctest_output):
                    output, status, _ = self.run_case(Path(scratch), failing, ctest_output)
                    self.assertEqual(status, 1, output)
                    output, status, _ = self.run_case(Path(scratch), failing._replace(environment={}), ctest_output)
                    self.assertEqual((status, output.splitlines()[-1]), (0, "3 passed, 0 failed, 1 skipped"), output)

    def test_the_records_of_a_run_are_cleared_before_the_next(self):
        with tempfile.TemporaryDirectory() as scratch:
            output, status, build = self.run_case(Path(scratch), CASES[0])
            self.assertEqual(status, 0, output)
            self.assertEqual(len(list((build / "unit-tests").glob("*.xml"))), 2)
            subprocess.run([sys.executable, "-B", CHECKOUT / "tools/count-unit-tests.py", build, "--clear"],
                           check=True, timeout=BOUND)
            self.assertEqual(list((build / "unit-tests").glob("*.xml")), [])

    def test_the_command_that_repeats_a_failed_share_works_from_anywhere(self):
        with tempfile.TemporaryDirectory() as scratch, tempfile.TemporaryDirectory() as elsewhere:
            output, status, build = self.run_case(Path(scratch), CASES[2])
            self.assertEqual(status, 1, output)
            # CTest's log of the run, which it names, is still the run's once counted.
            self.assertIn("[  FAILED  ] Fail.Expectation", (build / "Testing/Temporary/LastTest.log").read_text())
            repeat = re.search(r"To repeat it: (.*)$", output, re.M)
            self.assertTrue(repeat, output)
            unseeded = {k: v for k, v in environment({}).items() if k != "GTEST_RANDOM_SEED"}
            again = subprocess.run(["bash", "-c", repeat.group(1)], cwd=elsewhere, env=unseeded,
                                   capture_output=True, text=True, timeout=BOUND)
            said = again.stdout + again.stderr
            # The same share, in the same order.
            self.assertIn("Randomizing tests' orders with a seed of 7 ", said)
            self.assertIn("[  FAILED  ] Fail.Expectation", said)
            self.assertNotEqual(again.returncode, 0, said)


if __name__ == "__main__":
    CHECKOUT, FIXTURE = (Path(path).resolve() for path in sys.argv[1:3])
    if not shutil.which("ctest"):
        sys.exit("ctest is missing")
    unittest.main(argv=sys.argv[:1])
