"""The build's linter, cmake/lint, run as the build runs it on a small checkout of planted findings.

    lint_test.py CHECKOUT COMPILER

The fixture checkout holds a copy of the linter and of the rules, and is linted both by its own path and through a
link to it, since a build configured from a linked checkout names every file by the link's path.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKOUT, COMPILER = Path(sys.argv[1]), sys.argv[2]
CLANG_TIDY = shutil.which("clang-tidy-16")

# One finding of the rules (modernize-use-nullptr) and the same code without it.
FINDING = "int* Planted() { return 0; }\n"
CLEAN = "int* Clean() { return nullptr; }\n"

FILES = {
    "src/board/Clean.h": CLEAN,
    "src/board/Clean.cpp": '#include "Clean.h"\n',
    # The standard library's headers give clang-tidy warnings of their own to count and leave out.
    "src/board/Finding.cpp": "#include <string>\n" + FINDING,
    "src/board/Planted.h": FINDING,
    "src/board/IncludesPlanted.cpp": '#include "board/Planted.h"\n',
    "src/board/IncludesGenerated.cpp": '#include "Generated.h"\n',
    "tools/drive/Finding.cpp": FINDING,
    "tools/drive/Planted.h": FINDING,
    "tools/drive/IncludesPlanted.cpp": '#include "Planted.h"\n',
    "tests/board/Finding.cpp": FINDING,
    # What the build generates lies in a folder whose path also holds a "/src/", but it is not ours.
    "build/generated/src/Generated.h": FINDING,
}


def compile_command(top, source, includes):
    """What cmake/lint is given for one source: the rules' hash, clang-tidy, SOURCE -- and the compile command."""
    flags = [f"-I{top / folder}" for folder in includes]
    path = str(top / source)
    return [str(top / "cmake/lint"), "rules-hash", CLANG_TIDY, "--extra-arg-before=--driver-mode=g++", path, "--",
            COMPILER, "-std=c++20", *flags, "-c", path, "-o", os.devnull]


class LintTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if CLANG_TIDY is None:
            raise unittest.SkipTest("clang-tidy-16 is not installed")
        # A path with characters that mean something in a regular expression, as in ~/c++/thicket.
        cls.scratch = Path(tempfile.mkdtemp(prefix="lint-test-c++(1)."))
        cls.real = cls.scratch / "checkout"
        for name, text in FILES.items():
            (cls.real / name).parent.mkdir(parents=True, exist_ok=True)
            (cls.real / name).write_text(text)
        (cls.real / "cmake").mkdir()
        shutil.copy2(CHECKOUT / "cmake/lint", cls.real / "cmake/lint")
        shutil.copy2(CHECKOUT / ".clang-tidy", cls.real / ".clang-tidy")
        cls.link = cls.scratch / "linked"
        cls.link.symlink_to(cls.real, target_is_directory=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)

    def lint(self, top, source, includes):
        # The build runs from its own folder, as the link names it when the checkout is reached through one.
        run = subprocess.run(compile_command(top, source, includes), cwd=top, env={**os.environ, "PWD": str(top)},
                             capture_output=True, text=True, timeout=120, check=False)
        return run.returncode, run.stdout + run.stderr

    def test_findings_fail_the_compile_alone_and_others_pass(self):
        src, generated = "src", "build/generated/src"
        # source, include folders, the finding's place or None when the lint passes
        cases = [
            ("src/board/Clean.cpp", [src], None),
            ("src/board/Finding.cpp", [src], "src/board/Finding.cpp:2:"),
            ("src/board/IncludesPlanted.cpp", [src], "src/board/Planted.h:1:"),
            ("tools/drive/Finding.cpp", [src], "tools/drive/Finding.cpp:1:"),
            ("tools/drive/IncludesPlanted.cpp", [src], "tools/drive/Planted.h:1:"),
            ("tests/board/Finding.cpp", [src], None),
            ("src/board/IncludesGenerated.cpp", [src, generated], None),
        ]
        for top in (self.real, self.link):
            for source, includes, finding in cases:
                with self.subTest(top=top.name, source=source):
                    status, output = self.lint(top, source, includes)
                    if finding is None:
                        self.assertEqual(status, 0, output)
                        continue
                    self.assertNotEqual(status, 0, output)
                    self.assertIn(f"{top / finding}", output)
                    self.assertIn("[modernize-use-nullptr", output)
                    # The finding stands alone: no count of what clang-tidy read and left out.
                    self.assertNotIn("warnings generated", output)
                    self.assertNotIn("Suppressed", output)

    def test_a_header_reached_by_its_resolved_path_is_linted_from_a_linked_checkout(self):
        status, output = self.lint(self.link, "src/board/IncludesPlanted.cpp", [self.real / "src"])
        self.assertNotEqual(status, 0, output)
        self.assertIn(f"{self.real}/src/board/Planted.h:1:", output)

    def test_a_command_without_its_separator_is_refused(self):
        command = compile_command(self.real, "src/board/Finding.cpp", ["src"])
        command.remove("--")
        run = subprocess.run(command, capture_output=True, text=True, timeout=60, check=False)
        self.assertEqual(run.returncode, 2)
        self.assertIn("no '--'", run.stderr)


    def test_without_clang_tidy_the_test_says_that_it_skipped(self):
        # CTest takes the status SKIPPED (the test's SKIP_RETURN_CODE) as skipped, and 0 as passed.
        empty = self.scratch / "no-tools"
        empty.mkdir(exist_ok=True)
        run = subprocess.run([sys.executable, "-B", __file__, str(CHECKOUT), COMPILER], env={**os.environ,
                             "PATH": str(empty)}, capture_output=True, text=True, timeout=60, check=False)
        self.assertEqual(run.returncode, SKIPPED, run.stdout + run.stderr)
        self.assertIn("clang-tidy-16 is not installed", run.stderr)


# The status of a run in which a case could not run on this machine.
SKIPPED = 77

if __name__ == "__main__":
    result = unittest.main(argv=sys.argv[:1], verbosity=2, exit=False).result
    sys.exit(1 if not result.wasSuccessful() else SKIPPED if result.skipped else 0)
