"""A file of the game waits for no file of another library before it compiles: only for what it needs, such as the
generated save format. Otherwise a build that goes on past a failed file (as ./check's does) would stop at the first
library that fails, and leave the findings in the libraries above it for the next run.

usage: build_order_test.py BUILD
"""
import subprocess
import sys
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else Path("build")
LIBRARIES = ["engine", "platform", "common", "data", "board", "game"]


def ninja(*arguments):
    return subprocess.run(["ninja", "-C", str(BUILD), "-t", *arguments], check=True, capture_output=True, text=True,
                          timeout=30).stdout


def objects_of(library):
    # "ninja -t query" lists a phony target's inputs, indented under "input: phony".
    lines = ninja("query", library).splitlines()
    inputs = lines[lines.index("  input: phony") + 1:lines.index("  outputs:")]
    return [line.strip() for line in inputs if line.strip().endswith(".o")]


class BuildOrderTest(unittest.TestCase):
    def test_no_file_waits_for_the_objects_of_another_library(self):
        if not (BUILD / "build.ninja").exists():
            self.fail(f"there is no ninja build in {BUILD}")
        for library in LIBRARIES:
            objects = objects_of(library)
            self.assertTrue(objects, f"the build has no objects of {library}")
            # The last file is as good as any: they all wait for the same.
            inputs = ninja("inputs", objects[-1]).split()
            waited_for = [name for name in inputs if name.endswith(".o") or name in LIBRARIES]
            self.assertEqual(waited_for, [], f"{objects[-1]} waits for these before it compiles")


if __name__ == "__main__":
    unittest.main()
