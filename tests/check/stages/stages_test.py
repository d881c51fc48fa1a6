"""./check itself, its stages, counts and last lines, run on a copy of the checkout's commands whose tools are stubs.

    stages_test.py CHECKOUT

The copy holds the real check and fuzz/run; cmake, ctest, clang-format-16, the count of the unit tests and the fuzzers
are stubs that note their call and do what the case asks of them, or pass with a few tests each by default. A stop of
./check during the unit tests is tried with CTest itself, on a test that hangs.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import textwrap
import time
import unittest
from pathlib import Path

CHECKOUT = Path(sys.argv[1])
CTEST = shutil.which("ctest")

# What a stub does: the bash code for its key, or by default this.
STUB = r"""#!/usr/bin/env bash
# A stand-in for one of the tools that ./check runs: notes its call, then does what the case wants of it.
tool=$(basename "$0")
case $tool in
cmake)
    if [[ $1 == --preset ]]; then key=configure-$2; else key=build-$(basename "$2"); fi ;;
ctest)
    key=ctest-$(basename "$2")
    [[ $3 != --label-regex ]] || key="unit-run-$(basename "$2") seed=$GTEST_RANDOM_SEED" ;;
clang-format-16) key=format ;;
count-unit-tests.py)
    if [[ $2 == --clear ]]; then key=clear-$(basename "$1"); else key=unit-$(basename "$1"); fi ;;
*Fuzzer) key=fuzz-${tool%Fuzzer} ;;
esac
echo "$key $*" >>"$STUBS/calls"
if [[ -f $STUBS/does/${key%% *} ]]; then
    source "$STUBS/does/${key%% *}"
    exit 0
fi
case $key in
build-*) echo "[1/2] Building CXX object thicket.o"; echo "[2/2] Linking CXX executable thicket" ;;
ctest-check) echo "100% tests passed, 0 tests failed out of 12" ;;
ctest-asan) echo "100% tests passed, 0 tests failed out of 10" ;;
unit-check) echo "400 passed, 0 failed, 0 skipped" ;;
unit-asan) echo "400 passed, 0 failed" ;;
unit-tsan) echo "20 passed, 0 failed, 0 skipped" ;;
fuzz-*) echo "Done 100 runs in 10 second(s)" ;;
esac
"""
SETUP = """build_packages=() check_packages=()
install_missing() { :; }
"""
COUNT = """#!/usr/bin/env python3
import os, sys
os.execv(os.environ["STUBS"] + "/bin/count-unit-tests.py", ["count-unit-tests.py", *sys.argv[1:]])
"""
READERS = ["Save", "Text", "Level", "Scene"]
ALL_PASS = 12 + 400 + 10 + 400 + len(READERS) + 20

RELEASE_UNRUN = re.escape('412 tests did not run, as their build failed: 12 of "release scenarios and window tests" and '
                          '400 of "release unit tests" (by their last run\'s count)')
# How CTest ends a run in which a test was skipped (counted among those that passed) and one was disabled (not counted).
CTEST_SKIPS = """Test project build/asan
 9/10 Test  #9: Check.Lint .......................***Skipped   0.02 sec
10/10 Test #10: Scenario.Win .....................   Passed    0.03 sec

90% tests passed, 1 tests failed out of 10

The following tests did not run:
\t  9 - Check.Lint (Skipped)
\t 11 - Check.Off (Disabled)

The following tests FAILED:
\t  3 - Scenario.Lose (Failed)
Errors while running CTest"""

# name, what the stubs do, what ./check prints: its status, the line that sums up, its last line, and lines that it
# holds; and the stubs that must not have been called.
CASES = [
    ("all passes", {}, 0, r"\./check passed in \d+ s", f"{ALL_PASS} passed, 0 failed",
     [r"== release build with clang-tidy: done in \d+ s, \d+ s of CPU", "Save: Done 100 runs in 10 second"], []),
    ("a build that fails stops its tests, and its own status decides",
     {"build-check": "echo '[1/2] Building CXX object a.o'; echo 'a.cpp:1: error: planted'; exit 1"},
     1, r"\./check FAILED after \d+ s, in: release build with clang-tidy", f"{ALL_PASS - 412} passed, 1 failed",
     [r"== release build with clang-tidy: FAILED \(status 1\)", "a.cpp:1: error: planted", RELEASE_UNRUN],
     ["ctest-check", "unit-check"]),
    ("a configuration that fails is the build's failure", {"configure-tsan": "exit 1"},
     1, r"in: TSan build$", f"{ALL_PASS - 20} passed, 1 failed", [], ["build-tsan", "unit-tsan"]),
    ("a format that fails counts once", {"format": "echo 'a.cpp:3: error: code should be clang-formatted'; exit 1"},
     1, r"in: format$", f"{ALL_PASS} passed, 1 failed", ["a.cpp:3: error: code should be clang-formatted"], []),
    ("CTest's failures are counted",
     {"ctest-check": "echo '83% tests passed, 2 tests failed out of 12'; exit 8"},
     1, r"in: release scenarios and window tests$", f"{ALL_PASS - 2} passed, 2 failed", [], []),
    ("a CTest summary that cannot be read fails its stage", {"ctest-asan": "echo 'No tests were found'"},
     1, r"in: ASan and UBSan scenarios$", f"{ALL_PASS - 10} passed, 1 failed",
     ["== ASan and UBSan scenarios: FAILED, as its output holds no CTest summary"], []),
    ("the count of the unit tests with skipped tests, or without",
     {"unit-run-check": "exit 8", "unit-check": "echo '397 passed, 1 failed, 2 skipped'; exit 1"},
     1, r"in: release unit tests$", f"{ALL_PASS - 3} passed, 1 failed, 2 skipped", [], []),
    ("unit tests that CTest failed count a failure though the count found none",
     {"unit-run-tsan": "exit 8"},
     1, r"in: TSan threaded unit tests$", f"{ALL_PASS} passed, 1 failed", [], []),
    ("unit tests whose count holds a failure fail though CTest passed them",
     {"unit-asan": "echo '399 passed, 1 failed'"},
     1, r"in: ASan and UBSan unit tests$", f"{ALL_PASS - 1} passed, 1 failed",
     ["== ASan and UBSan unit tests: FAILED, as it counts 1 failed"], []),
    ("a count of the unit tests that cannot be read", {"unit-check": "echo 'Traceback (most recent call last):'"},
     1, r"in: release unit tests$", f"{ALL_PASS - 400} passed, 1 failed", [], []),
    ("a fuzzer that fails", {"fuzz-Level": "echo '==1==ERROR: AddressSanitizer: heap-use-after-free'; exit 1"},
     1, r"in: fuzzers$", f"{ALL_PASS - 1} passed, 1 failed", ["Level: FAILED; its whole log is build/asan/Level.log"],
     []),
    # Last, as it changes the count of the ASan scenarios.
    ("CTest's skipped and disabled tests are counted skipped", {"ctest-asan": f"echo '{CTEST_SKIPS}'; exit 8"},
     1, r"in: ASan and UBSan scenarios$", f"{ALL_PASS - 2} passed, 1 failed, 2 skipped", [], []),
]


def is_running(pid):
    """Whether the process is there, and not only waiting to be reaped."""
    try:
        return Path(f"/proc/{pid}/stat").read_text().rpartition(")")[2].split()[0] not in ("Z", "X")
    except OSError:
        return False


class StagesTest(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(tempfile.mkdtemp(prefix="stages-test-"))
        self.top = self.scratch / "checkout"
        self.stubs = self.scratch / "stubs"
        files = {
            "checkout/check": (CHECKOUT / "check").read_text(),
            "checkout/fuzz/run": (CHECKOUT / "fuzz/run").read_text(),
            "checkout/tools/setup.sh": SETUP,
            "checkout/tools/count-unit-tests.py": COUNT,
            "checkout/src/engine/Clock.cpp": "",
            "stubs/bin/stub": STUB,
            **{f"checkout/fuzz/{reader}Fuzzer.cpp": "" for reader in READERS},
        }
        for folder in ["checkout/bench", "checkout/tests", "checkout/fuzz/seeds/save", "checkout/fuzz/seeds/scene",
                       "checkout/assets/text", "checkout/assets/levels", "checkout/build/asan", "stubs/does"]:
            (self.scratch / folder).mkdir(parents=True)
        for name, text in files.items():
            (self.scratch / name).parent.mkdir(parents=True, exist_ok=True)
            (self.scratch / name).write_text(text)
        for name in ["check", "fuzz/run", "tools/count-unit-tests.py"]:
            (self.top / name).chmod(0o755)
        (self.stubs / "bin/stub").chmod(0o755)
        for tool in ["cmake", "ctest", "clang-format-16", "count-unit-tests.py"]:
            (self.stubs / "bin" / tool).symlink_to("stub")
        for reader in READERS:
            self.add_fuzzer(reader)

    def tearDown(self):
        shutil.rmtree(self.scratch)

    def add_fuzzer(self, reader):
        (self.top / f"build/asan/{reader}Fuzzer").symlink_to(self.stubs / "bin/stub")

    def environment(self):
        """The stubs first on the path, and none of the settings of the ./check that may run this test."""
        kept = {name: value for name, value in os.environ.items() if not name.startswith("THICKET_CHECK_")}
        return {**kept, "PATH": f"{self.stubs / 'bin'}:{os.environ['PATH']}", "STUBS": str(self.stubs)}

    def check(self, does=None, **env):
        for path in (self.stubs / "does").iterdir():
            path.unlink()
        (self.stubs / "calls").write_text("")
        for key, code in (does or {}).items():
            (self.stubs / "does" / key).write_text(code + "\n")
        env = {**self.environment(), **env}
        began = time.monotonic()
        run = subprocess.run([str(self.top / "check")], env=env, capture_output=True, text=True, timeout=120,
                             check=False)
        self.took = time.monotonic() - began
        self.assertEqual(run.stderr, "")
        self.calls = (self.stubs / "calls").read_text()
        return run.returncode, run.stdout.splitlines()

    def assert_ends(self, lines, summary, last):
        self.assertEqual(lines[-1], last, "\n".join(lines))
        self.assertIsNotNone(re.search(summary, "\n".join(lines[-3:-1]), re.M), "\n".join(lines))
        self.assertEqual(sum(1 for line in lines if line.startswith("./check ")), 1)

    def test_stages_and_counts(self):
        # A run that passed first, whose counts tell how many tests a failed build keeps from running. The cases keep
        # each stage's total as it was.
        self.assertEqual(self.check()[0], 0)
        for name, does, status, summary, last, holds, uncalled in CASES:
            with self.subTest(name):
                code, lines = self.check(does)
                self.assertEqual(code, status, "\n".join(lines))
                self.assert_ends(lines, summary, last)
                for line in holds:
                    self.assertTrue(any(re.search(line, shown) for shown in lines), f"{line}\n" + "\n".join(lines))
                for key in uncalled:
                    self.assertNotIn(f"{key} ", self.calls)

    def test_the_commands_that_the_stages_run(self):
        self.check()
        calls = self.calls.splitlines()
        # Each build is configured by its preset and builds what its tests need, before they run.
        expected = [
            "format --dry-run -Werror",
            "configure-check --preset check --log-level=WARNING",
            # Ninja builds on past a failure, so that one run shows every finding.
            "build-check --build build/check --target all -- -k 0",
            "ctest-check --test-dir build/check --label-exclude ^unit$",
            "clear-check build/check --clear",
            "unit-run-check seed=",
            "unit-check build/check --ctest-output build/check-logs/release-unit-tests.log",
            "configure-asan --preset asan --log-level=WARNING",
            "build-asan --build build/asan --target thicket thicket-tests tools/all fuzzers -- -k 0",
            "ctest-asan --test-dir build/asan --label-exclude ^unit$",
            "clear-asan build/asan --clear",
            "unit-run-asan seed=",
            "unit-asan build/asan --ctest-output build/check-logs/ASan-and-UBSan-unit-tests.log",
            "configure-tsan --preset tsan --log-level=WARNING",
            "build-tsan --build build/tsan --target thicket-tests -- -k 0",
            "clear-tsan build/tsan --clear",
            "unit-run-tsan seed=",
            "unit-tsan build/tsan --ctest-output build/check-logs/TSan-threaded-unit-tests.log",
        ]
        fuzzing = [call for call in calls if call.startswith("fuzz-")]
        self.assertEqual([call for call in calls if not call.startswith("fuzz-")],
                         [next((c for c in calls if c.startswith(e)), f"no call {e}") for e in expected])
        self.assertEqual(sorted(call.split()[0] for call in fuzzing), sorted(f"fuzz-{r}" for r in READERS))
        self.assertIn("fuzz-Level -max_total_time=10 -artifact_prefix=build/asan/Level- build/asan/corpus/Level "
                      "assets/levels", fuzzing)
        self.assertIn("fuzz-Save -max_total_time=10 -artifact_prefix=build/asan/Save- build/asan/corpus/Save "
                      "fuzz/seeds/save", fuzzing)

    def test_a_failed_build_repeats_its_first_error_above_the_verdict(self):
        finding = "/top/src/board/A.cpp:2:12: error: use nullptr [modernize-use-nullptr,-warnings-as-errors]"
        many = "for i in $(seq 120); do echo \"[$i/200] Building CXX object $i.o\"; echo \"note: $i\"; done"
        does = {
            # A lint finding far above the end of a build that goes on past it, and a later error of its own.
            "build-check": f"echo 'In file included from /top/src/board/A.cpp:1:'; echo '{finding}'; {many}; "
                           "echo '/top/src/board/B.cpp:9:1: error: unknown type name'; exit 1",
            "build-asan": "echo 'FAILED: thicket'; echo 'ld.lld-16: error: undefined symbol: Board::Swap()'; exit 1",
            # CMake names the place on one line and says what is wrong on the next.
            "configure-tsan": "echo 'CMake Error at CMakeLists.txt:3 (add_executable):' >&2; "
                              "echo '  Cannot find source file:' >&2; echo >&2; echo '    src/Gone.cpp' >&2; exit 1",
        }
        code, lines = self.check(does)
        self.assertEqual(code, 1, "\n".join(lines))
        verdict = next(i for i, line in enumerate(lines) if line.startswith("./check FAILED"))
        self.assertEqual(lines[verdict - 3:verdict], [
            f"The first error of release build with clang-tidy: {finding}",
            "The first error of ASan and UBSan build: ld.lld-16: error: undefined symbol: Board::Swap()",
            "The first error of TSan build: CMake Error at CMakeLists.txt:3 (add_executable): Cannot find source file:",
        ], "\n".join(lines))
        # A build that says no error, stopped at its bound, and a failed stage that is no build repeat nothing.
        code, lines = self.check({"build-asan": "sleep 30", "unit-check": "echo 'x.cpp:1:1: error: no'; exit 1"},
                                 THICKET_CHECK_BOUND="2")
        self.assertEqual(code, 1, "\n".join(lines))
        self.assertFalse(any(line.startswith("The first error") for line in lines), "\n".join(lines))

    def test_the_bounds_grow_in_proportion_below_eight_cores(self):
        # Each stage's bound in minutes on eight cores, in the order in which the stages run.
        minutes = [5, 30, 20, 15, 20, 20, 30, 5, 15, 15]
        (self.stubs / "bin/timeout").write_text(textwrap.dedent(f"""\
            #!/usr/bin/env bash
            # A stage's bound, not that of the count that follows the unit tests.
            [[ $1 != --kill-after=* ]] || echo "timeout $2 $3" >>"$STUBS/bounds"
            exec {shutil.which("timeout")} "$@"
            """))
        (self.stubs / "bin/nproc").write_text('#!/usr/bin/env bash\necho "$CORES"\n')
        for tool in ["timeout", "nproc"]:
            (self.stubs / "bin" / tool).chmod(0o755)
        # cores, THICKET_CHECK_BOUND, the bounds in seconds
        for cores, bound, expected in [
            (16, None, [m * 60 for m in minutes]),
            (8, None, [m * 60 for m in minutes]),
            (3, None, [m * 160 for m in minutes]),
            (1, None, [m * 480 for m in minutes]),
            (1, "7", [7] * len(minutes)),
        ]:
            with self.subTest(cores=cores, bound=bound):
                (self.stubs / "bounds").write_text("")
                code, lines = self.check(CORES=str(cores), **({"THICKET_CHECK_BOUND": bound} if bound else {}))
                self.assertEqual(code, 0, "\n".join(lines))
                calls = (self.stubs / "bounds").read_text().splitlines()
                self.assertEqual([int(call.split()[1]) for call in calls], expected, "\n".join(calls))
                self.assertRegex(self.calls, rf"unit-run-check seed=\d+ --test-dir build/check --label-regex \^unit\$ "
                                             rf"--parallel {cores} ")

    def test_fuzzers_that_the_build_made_and_those_it_did_not(self):
        (self.top / "fuzz/TutorialFuzzer.cpp").write_text("")
        code, lines = self.check()
        self.assertEqual(code, 1, "\n".join(lines))
        self.assert_ends(lines, r"in: fuzzers$", f"{ALL_PASS} passed, 1 failed")
        # Once the build makes it, it runs with the others, from no seeds of its own.
        self.add_fuzzer("Tutorial")
        code, lines = self.check()
        self.assertEqual(code, 0, "\n".join(lines))
        self.assert_ends(lines, r"passed", f"{ALL_PASS + 1} passed, 0 failed")
        self.assertIn("fuzz-Tutorial -max_total_time=10 -artifact_prefix=build/asan/Tutorial- "
                      "build/asan/corpus/Tutorial\n", self.calls)

    def test_a_stage_is_stopped_at_its_bound_and_said_to_run_till_then(self):
        slow = "echo '[3/10] Building CXX object a.o'; sleep 30; echo 'never shown'"
        code, lines = self.check({"build-asan": slow}, THICKET_CHECK_BOUND="2", THICKET_CHECK_QUIET="1")
        self.assertEqual(code, 1, "\n".join(lines))
        self.assertLess(self.took, 20)
        self.assertTrue(any(re.fullmatch(r"   \.\.\. ASan and UBSan build still runs \(\d s, 3 of 10 build steps done\)",
                                         line) for line in lines), "\n".join(lines))
        self.assertTrue(any(line.startswith("== ASan and UBSan build: STOPPED at its bound of 2 s") for line in lines),
                        "\n".join(lines))
        self.assertNotIn("never shown", lines)
        self.assertFalse(any(line.startswith("[") for line in lines), "\n".join(lines))
        self.assert_ends(lines, r"in: ASan and UBSan build$", f"{12 + 400 + 20} passed, 1 failed")
        self.assertIn('The tests of "ASan and UBSan scenarios", "ASan and UBSan unit tests" and "fuzzers" did not run, '
                      'as their build failed; they were not counted yet', lines)
        self.assertIn("unit-tsan", self.calls)

    def test_a_build_that_only_counts_its_steps_is_said_to_run_still(self):
        busy = "for i in 1 2 3 4 5 6 7 8 9 10; do echo \"[$i/10] Building CXX object $i.o\"; sleep 0.4; done"
        code, lines = self.check({"build-check": busy}, THICKET_CHECK_QUIET="1")
        self.assertEqual(code, 0, "\n".join(lines))
        self.assertTrue(any(re.fullmatch(r"   \.\.\. release build with clang-tidy still runs \(\d s, \d+ of 10 build "
                                         r"steps done\)", line) for line in lines), "\n".join(lines))
        self.assertFalse(any(line.startswith("[") for line in lines), "\n".join(lines))

    def test_what_a_stage_leaves_behind_holds_nothing(self):
        # In the stage's group, or out of it: ./check goes on at once, and its stages pass.
        leaves_group = "python3 -c 'import os, time; os.setsid(); time.sleep(60)' & sleep 0.5;"
        for how in ["sleep 60 &", leaves_group]:
            with self.subTest(how):
                left = self.stubs / "left"
                code, lines = self.check({"build-tsan": f"{how} echo $! >{left}"})
                try:
                    self.assertLess(self.took, 30, "\n".join(lines))
                    self.assertEqual(code, 0, "\n".join(lines))
                    self.assert_ends(lines, r"passed", f"{ALL_PASS} passed, 0 failed")
                finally:
                    subprocess.run(["kill", left.read_text().strip()], check=False, capture_output=True)

    def test_an_interrupt_stops_the_stage_with_all_that_it_started(self):
        (self.stubs / "does/build-check").write_text(f"sleep 60 & echo $! >{self.stubs}/sleeper; wait\n")
        check = subprocess.Popen([str(self.top / "check")], env=self.environment(), stdout=subprocess.PIPE, text=True)
        sleeper = self.stubs / "sleeper"
        for _ in range(100):
            if sleeper.exists() and sleeper.read_text().strip():
                break
            time.sleep(0.1)
        check.send_signal(signal.SIGINT)
        output, _ = check.communicate(timeout=30)
        self.assertEqual(check.returncode, 130, output)
        self.assertEqual(output.splitlines()[-1], "./check interrupted")
        pid = int(sleeper.read_text())
        for _ in range(50):
            if not Path(f"/proc/{pid}").exists() or "Z" in Path(f"/proc/{pid}/stat").read_text().split()[2]:
                break
            time.sleep(0.1)
        else:
            self.fail("the build's child outlived ./check")

    def test_one_seed_orders_the_unit_tests_of_every_build_and_is_said(self):
        for given in [None, "4321"]:
            with self.subTest(given=given):
                code, lines = self.check(**({"THICKET_CHECK_SEED": given} if given else {}))
                self.assertEqual(code, 0, "\n".join(lines))
                seeds = re.findall(r"^unit-run-(\w+) seed=(\d+) ", self.calls, re.M)
                self.assertEqual([build for build, _ in seeds], ["check", "asan", "tsan"], self.calls)
                self.assertEqual(len({seed for _, seed in seeds}), 1, self.calls)
                seed = seeds[0][1]
                self.assertTrue(given is None or seed == given, self.calls)
                self.assertTrue(1 <= int(seed) <= 99999, seed)
                for build in ["check", "asan", "tsan"]:
                    self.assertIn(f"The unit tests of build/{build}, shuffled from seed {seed}", lines)

    def test_a_stop_during_the_unit_tests_leaves_none_of_them_running(self):
        # CTest itself, stopped, leaves its tests running: ./check stops the stage's whole process group. Each test
        # hangs in a shell with a child of its own.
        hangs = self.stubs / "hangs"
        hang = f"sleep 300 & echo $! >>{hangs}; echo $$ >>{hangs}; wait"
        tests = "".join(f"""add_test(Unit.Shard0{i} "/bin/sh" "-c" "{hang}")
set_tests_properties(Unit.Shard0{i} PROPERTIES LABELS unit TIMEOUT 600)
""" for i in (1, 2))
        (self.top / "build/check").mkdir(parents=True, exist_ok=True)
        (self.top / "build/check/CTestTestfile.cmake").write_text(tests)
        (self.stubs / "does/unit-run-check").write_text(f'exec {CTEST} "$@"\n')
        for how in [signal.SIGTERM, signal.SIGINT, signal.SIGHUP]:
            with self.subTest(how.name):
                hangs.write_text("")
                check = subprocess.Popen([str(self.top / "check")], env=self.environment(), stdout=subprocess.PIPE,
                                         stderr=subprocess.STDOUT, text=True)
                try:
                    for _ in range(300):
                        if len(hangs.read_text().split()) == 4:
                            break
                        time.sleep(0.1)
                    else:
                        self.fail("the hanging tests did not begin")
                    check.send_signal(how)
                    output, _ = check.communicate(timeout=30)
                    self.assertEqual(check.returncode, 130, output)
                    self.assertEqual(output.splitlines()[-1], "./check interrupted", output)
                    for _ in range(50):
                        left = self.running_in_scratch() + [pid for pid in map(int, hangs.read_text().split())
                                                            if is_running(pid)]
                        if not left:
                            break
                        time.sleep(0.1)
                    else:
                        self.fail(f"left running: {left}\n{output}")
                finally:
                    check.kill()
                    check.wait()
                    for pid in map(int, hangs.read_text().split()):
                        subprocess.run(["kill", "-KILL", str(pid)], check=False, capture_output=True)

    def running_in_scratch(self):
        """Processes that run in the scratch folder, as CTest does."""
        found = []
        for entry in Path("/proc").iterdir():
            try:
                if entry.name.isdigit() and is_running(int(entry.name)) and \
                        str(self.scratch) in os.readlink(entry / "cwd"):
                    found.append(int(entry.name))
            except OSError:
                pass
        return found


class StageOutputTest(unittest.TestCase):
    """What a stage shows of its command's output, what it keeps of it, and what it tells the command."""

    setUp, tearDown, add_fuzzer, environment, check = (StagesTest.setUp, StagesTest.tearDown, StagesTest.add_fuzzer,
                                                        StagesTest.environment, StagesTest.check)

    def test_the_output_is_shown_and_kept_whole_and_the_command_learns_the_quiet_period(self):
        says = 'echo first; echo "[1/2] Building CXX object a.o"; echo "quiet $THICKET_CHECK_QUIET"; printf "no end"'
        for quiet, env in [("20", {}), ("7", {"THICKET_CHECK_QUIET": "7"})]:
            with self.subTest(quiet=quiet):
                code, lines = self.check({"build-check": says}, **env)
                self.assertEqual(code, 0, "\n".join(lines))
                begins = lines.index("== release build with clang-tidy: begins")
                shown = lines[begins + 1:begins + 4]
                self.assertEqual(shown, ["first", f"quiet {quiet}", "no end"], "\n".join(lines))
                self.assertTrue(lines[begins + 4].startswith("== release build with clang-tidy: done"))
                kept = (self.top / "build/check-logs/release-build-with-clang-tidy.log").read_text()
                self.assertEqual(kept, f"first\n[1/2] Building CXX object a.o\nquiet {quiet}\nno end")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
