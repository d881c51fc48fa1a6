"""fuzz/run, run on a copy of the checkout's script whose fuzzers are stubs.

    fuzz_test.py CHECKOUT

A stub fuzzer notes its call and does what the case asks of it, or says that it is done, as libFuzzer does.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKOUT = Path(sys.argv[1])

FUZZER = r"""#!/usr/bin/env bash
reader=$(basename "$0" Fuzzer)
echo "$reader $*" >>"$STUBS/calls"
if [[ -f $STUBS/does/$reader ]]; then
    source "$STUBS/does/$reader"
fi
echo "Done 100 runs in $(($(sed 's/-max_total_time=//' <<<"$1"))) second(s)"
"""


class FuzzRunTest(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(tempfile.mkdtemp(prefix="fuzz-test-"))
        self.top = self.scratch / "checkout"
        self.stubs = self.scratch / "stubs"
        for folder in ["fuzz/seeds/save", "assets/text", "assets/levels", "build/fuzz"]:
            (self.top / folder).mkdir(parents=True)
        (self.stubs / "does").mkdir(parents=True)
        shutil.copy2(CHECKOUT / "fuzz/run", self.top / "fuzz/run")
        (self.stubs / "fuzzer").write_text(FUZZER)
        (self.stubs / "fuzzer").chmod(0o755)

    def tearDown(self):
        shutil.rmtree(self.scratch)

    def fuzzers(self, *readers, folder="build/fuzz"):
        (self.top / folder).mkdir(parents=True, exist_ok=True)
        for reader in readers:
            (self.top / folder / f"{reader}Fuzzer").symlink_to(self.stubs / "fuzzer")

    def run_fuzzers(self, *arguments, does=None, cwd=None):
        (self.stubs / "calls").write_text("")
        for reader, code in (does or {}).items():
            (self.stubs / "does" / reader).write_text(code + "\n")
        run = subprocess.run([str(self.top / "fuzz/run"), *arguments], cwd=cwd or self.scratch,
                             env={**os.environ, "STUBS": str(self.stubs)}, capture_output=True, text=True, timeout=60,
                             check=False)
        self.calls = sorted((self.stubs / "calls").read_text().splitlines())
        return run.returncode, run.stdout.splitlines(), run.stderr

    def test_every_fuzzer_runs_and_any_that_fails_fails_the_run(self):
        self.fuzzers("Save", "Text", "Level")
        # Neither a folder nor a file that cannot run is a fuzzer.
        (self.top / "build/fuzz/OldFuzzer").mkdir()
        (self.top / "build/fuzz/NotesFuzzer").write_text("")
        report = "echo '==7==ERROR: AddressSanitizer: heap-buffer-overflow'; echo 'SUMMARY: planted'"
        # what the fuzzers do, the status, the lines that the run must print
        cases = [
            ("all end well", {}, 0, ["Save: Done 100 runs in 3 second(s)", "Text: Done 100 runs in 3 second(s)",
                                     "Level: Done 100 runs in 3 second(s)"]),
            ("one finds a fault", {"Text": f"{report}; exit 1"}, 1,
             ["Save: Done 100 runs in 3 second(s)", "SUMMARY: planted", "Text: FAILED; its whole log is build/fuzz/Text.log",
              "Level: Done 100 runs in 3 second(s)"]),
            ("one is killed", {"Save": "kill -SEGV $$"}, 1, ["Save: FAILED; its whole log is build/fuzz/Save.log"]),
            ("the last to end fails", {"Level": "sleep 1; exit 77"}, 1,
             ["Level: FAILED; its whole log is build/fuzz/Level.log"]),
        ]
        for name, does, status, said in cases:
            with self.subTest(name):
                code, lines, errors = self.run_fuzzers("3", "build/fuzz", does=does)
                self.assertEqual(code, status, "\n".join(lines) + errors)
                for line in said:
                    self.assertIn(line, lines)
                self.assertEqual([call.split()[0] for call in self.calls], ["Level", "Save", "Text"])
        # Each starts from what it learnt before and from its seeds, and leaves what breaks it in the folder.
        folder = self.top / "build/fuzz"
        self.assertEqual(self.calls, [
            "Level -max_total_time=3 -artifact_prefix=build/fuzz/Level- build/fuzz/corpus/Level assets/levels",
            "Save -max_total_time=3 -artifact_prefix=build/fuzz/Save- build/fuzz/corpus/Save fuzz/seeds/save",
            "Text -max_total_time=3 -artifact_prefix=build/fuzz/Text- build/fuzz/corpus/Text assets/text",
        ])
        self.assertTrue(all((folder / "corpus" / reader).is_dir() for reader in ["Level", "Save", "Text"]))

    def test_it_runs_from_any_folder_and_fails_on_a_folder_without_fuzzers(self):
        self.fuzzers("Scene", folder="build/asan")
        code, lines, errors = self.run_fuzzers("2", "build/asan", cwd="/")
        self.assertEqual((code, lines), (0, ["Scene: Done 100 runs in 2 second(s)"]), errors)
        # The fuzz preset's build by default, which holds none here.
        code, lines, errors = self.run_fuzzers("2")
        self.assertEqual(code, 1, "\n".join(lines))
        self.assertIn("build/fuzz holds no fuzzer", errors)
        self.assertEqual(self.calls, [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
