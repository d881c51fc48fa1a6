#!/usr/bin/env python3
"""Counts the unit tests of CTest's last run of a build's shares of them: passed, failed and skipped, by test.

    tools/count-unit-tests.py BUILD [--ctest-output FILE]
    tools/count-unit-tests.py BUILD --clear

The shares are the CTest tests labelled "unit"; each runs a GoogleTest program, whose record of its tests (the file
that its --gtest_output names) says how each one ended, a disabled test counting as skipped. A share that left no
record (it crashed, was stopped at its time-out, or never ran) has its tests listed by the program and dealt out as
GoogleTest deals them: those whose end its output in CTest's log shows count as they ended, and the rest as failed. A
share that CTest counts failed though its record holds no failure (a sanitizer's report at the exit, say) counts as one
failed test more. FILE, CTest's own output of the run, says why a share failed.

Names the tests that failed, and for each share that failed the command that runs it again, in the same order, from any
folder. The last line is "N passed, N failed, N skipped"; the exit status is 1 when a test failed. --clear removes the
records of the last run, so that none of them is taken for one of the next.
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

RECORD = "--gtest_output=xml:"
SEED = re.compile(r"^Note: Randomizing tests' orders with a seed of (\d+) ", re.M)
ENDED = re.compile(r"^\[ +(OK|FAILED|SKIPPED) +\] ([^\s,]+)(?:, where .*)? \(\d+ ms\)$", re.M)
DISABLED = re.compile(r"(?:^|/)DISABLED_")
# How CTest names a failed test's end, in the list below "The following tests FAILED:": " 7 - Unit.Shard07 (Timeout)".
FAILED_AS = re.compile(r"^\s+\d+ - (\S+) \((.+)\)$", re.M)
LISTING_LIMIT = 120  # seconds


class Share:
    def __init__(self, test):
        self.name = test["name"]
        self.command = test["command"]
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        self.folder = properties.get("WORKING_DIRECTORY")
        self.environment = dict(entry.split("=", 1) for entry in properties.get("ENVIRONMENT", []))
        self.record = next((Path(arg[len(RECORD):]) for arg in self.command if arg.startswith(RECORD)), None)
        self.passed, self.failed, self.skipped = [], [], []
        self.unfinished = 0


def shares_of(build):
    """The shares, as CTest lists them. Listing, CTest starts its log afresh: the log of the run is put back."""
    log = build / "Testing/Temporary/LastTest.log"
    try:
        kept = log.read_bytes()
    except OSError:
        kept = None
    try:
        listing = subprocess.run(["ctest", "--test-dir", str(build), "--label-regex", "^unit$", "--show-only=json-v1"],
                                 capture_output=True, text=True, check=True, timeout=LISTING_LIMIT)
    finally:
        if kept is not None:
            log.write_bytes(kept)
    return [Share(test) for test in json.loads(listing.stdout)["tests"]]


def read_record(share):
    """How each test in the share's record ended; False when there is no whole record."""
    try:
        suites = ElementTree.parse(share.record).getroot()
    except (OSError, ElementTree.ParseError, TypeError):
        return False
    for case in suites.iter("testcase"):
        name = f"{case.get('classname')}.{case.get('name')}"
        if case.find("failure") is not None:
            share.failed.append(name)
        elif case.get("result") in ("skipped", "suppressed") or case.get("status") == "notrun":
            share.skipped.append(name)
        else:
            share.passed.append(name)
    return True


def dealt(share):
    """The tests that GoogleTest gives the share: the program's list, the runnable ones dealt in turn to each share, a
    disabled one going with the runnable test that follows it. None when the program cannot list them."""
    command = [arg for arg in share.command if not arg.startswith(RECORD)] + ["--gtest_list_tests"]
    environment = {k: v for k, v in share.environment.items() if not k.startswith("GTEST_")}
    try:
        listing = subprocess.run(command, capture_output=True, text=True, cwd=share.folder, timeout=LISTING_LIMIT,
                                 env={**os.environ, **environment}, check=True)
    except (OSError, subprocess.SubprocessError):
        return None
    total = int(share.environment.get("GTEST_TOTAL_SHARDS", 1))
    index = int(share.environment.get("GTEST_SHARD_INDEX", 0))
    runnable, disabled, suite, dealt_tests = 0, [], None, []
    for line in listing.stdout.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            suite = line.split()[0]
            continue
        name = suite + line.split()[0]
        off = any(DISABLED.search(part) for part in name.split(".", 1))
        if runnable % total == index:
            dealt_tests.append((name, off))
        runnable += not off
    return dealt_tests


def read_output(share, output):
    """A share without a record: how its tests ended, by its output in CTest's log."""
    tests = dealt(share)
    if tests is None:
        share.failed.append(f"{share.name}, whose tests could not be listed")
        share.unfinished = 1
        return
    ended = {name: how for how, name in ENDED.findall(output)}
    for name, off in tests:
        how = "SKIPPED" if off else ended.get(name)
        {"OK": share.passed, "SKIPPED": share.skipped}.get(how, share.failed).append(name)
        share.unfinished += how is None


def outputs(build):
    """Each test's output in CTest's log of its last run, and whether CTest counted it failed, by name."""
    try:
        log = (build / "Testing/Temporary/LastTest.log").read_text(errors="replace")
    except OSError:
        return {}, set()
    found, failed = {}, set()
    block_of_a_test = r"^\d+/\d+ Test: (\S+)\n.*?^Output:\n-+\n(.*?)^<end of output>\n.*?^Test (Passed|Failed)\.$"
    for block in re.finditer(block_of_a_test, log, re.M | re.S):
        found[block.group(1)] = block.group(2)
        if block.group(3) == "Failed":
            failed.add(block.group(1))
    return found, failed


def repeat_command(build, share, seed):
    regex = "^" + re.escape(share.name) + "$"
    prefix = f"GTEST_RANDOM_SEED={seed} " if seed else ""
    return f"{prefix}ctest --test-dir {shlex.quote(str(build.resolve()))} -R {shlex.quote(regex)} --output-on-failure"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path)
    parser.add_argument("--ctest-output", type=Path)
    parser.add_argument("--clear", action="store_true")
    args = parser.parse_args()

    # Before CTest is asked for the shares, which starts its log afresh.
    output, failed_shares = outputs(args.build)
    try:
        shares = shares_of(args.build)
    except (OSError, subprocess.SubprocessError, ValueError, KeyError) as error:
        print(f"Could not learn the unit tests of {args.build} from CTest: {error}")
        print("0 passed, 1 failed, 0 skipped")
        return 1
    if args.clear:
        for share in shares:
            if share.record:
                share.record.unlink(missing_ok=True)
        return 0
    if not shares:
        print(f"CTest knows no unit tests in {args.build}")
        print("0 passed, 1 failed, 0 skipped")
        return 1

    said = args.ctest_output.read_text(errors="replace") if args.ctest_output else ""
    why = dict(FAILED_AS.findall(said.partition("The following tests FAILED:\n")[2]))
    failed_shares |= set(why)
    passed = failed = skipped = 0
    for share in shares:
        if not read_record(share):
            read_output(share, output.get(share.name, ""))
        share_failed = share.name in failed_shares or bool(share.failed)
        if share.name in failed_shares and not share.failed:
            share.failed.append(f"{share.name} itself, whose tests all passed")
        passed, failed, skipped = passed + len(share.passed), failed + len(share.failed), skipped + len(share.skipped)
        if not share_failed:
            continue
        for test in share.failed:
            print(f"FAILED {test}, in {share.name}")
        seeds = SEED.findall(output.get(share.name, ""))
        how = f" ({why[share.name]})" if share.name in why else ""
        unfinished = f"; {share.unfinished} of its tests did not finish" if share.unfinished else ""
        print(f"{share.name} failed{how}{unfinished}. To repeat it: "
              f"{repeat_command(args.build, share, seeds[0] if seeds else None)}")
    print(f"{passed} passed, {failed} failed, {skipped} skipped")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
