#!/usr/bin/env python3
"""Measures the levels with the autoplayer and plots their win rates; with --tune, sets their moves and stars first.

Run it after ./check or `cmake --build build`. It exits with 1 when a level is outside its band, or a game got stuck.
"""

import argparse
import json
import os
import re
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OPENING_LEVELS = 10
# A tutorial's board is seeded, so the autoplayer's games on it are more alike than a learner's will be.
LEARNERS_EXTRA_MOVES = 4
# A newcomer makes few specials, and must not lose the first levels for it.
FEWEST_OPENING_MOVES = 25
# Enough for nearly every game to be won, so that one run shows the win rate of every lower limit.
GENEROUS_MOVES = 45
# The catalogue complains when two stars are nearer than 0.184 of the score bar.
STAR_GAP = 0.19
MOVES_SEED, STARS_SEED = 1001, 1002


@dataclass
class Level:
    index: int
    file: Path
    follows_hard: bool = False

    def get(self, key):
        found = re.search(rf"^{key}: *(.*)$", self.file.read_text(), re.MULTILINE)
        return found and found.group(1)

    def set(self, key, value):
        self.file.write_text(re.sub(rf"^{key}:.*$", f"{key}: {value}", self.file.read_text(), flags=re.MULTILINE))

    @property
    def kind(self):
        if self.index < OPENING_LEVELS:
            return "opening"
        if self.get("Tutorial"):
            return "tutorial"
        return "regular" if self.get("Difficulty") in (None, "Regular") else "hard"

    @property
    def band(self):
        return {"opening": (0.9, 1), "tutorial": (0.45, 1), "regular": (0.45, 0.9), "hard": (0.15, 0.45)}[self.kind]

    @property
    def target(self):
        if self.kind == "regular" and self.follows_hard:
            return 0.76
        return {"opening": 0.985, "tutorial": 0.9, "regular": 0.67, "hard": 0.3}[self.kind]


def read_levels():
    levels = [Level(index, file) for index, file in enumerate(sorted((ROOT / "assets/levels").glob("*.yaml")))]
    for before, level in zip(levels, levels[1:]):
        level.follows_hard = before.kind == "hard"
    return levels


def play(levels, options, seed):
    """The autoplayer's report for each level. Its progress goes to standard error."""
    command = [options.autoplay, "--levels", ",".join(str(level.index) for level in levels), "--seed", str(seed),
               "--games", str(options.games), "--jobs", str(options.jobs), "--fps", options.fps]
    lines = subprocess.run(command, stdout=subprocess.PIPE, text=True, check=False).stdout.splitlines()
    if len(lines) != len(levels):
        sys.exit("the autoplayer did not finish")
    return [json.loads(line) for line in lines]


def best_move_limit(level, report):
    used = [GENEROUS_MOVES - left for left in report["moves_left"]]

    def miss(limit):
        return abs(sum(moves <= limit for moves in used) / report["games"] - level.target)

    limit = min(range(1, GENEROUS_MOVES + 1), key=miss)
    if level.kind == "opening":
        return max(limit + LEARNERS_EXTRA_MOVES, FEWEST_OPENING_MOVES)
    return limit + (LEARNERS_EXTRA_MOVES if level.kind == "tutorial" else 0)


def star_marks(scores):
    """One star for any win, two for half of the wins and three for a fifth, moved apart where they would overlap."""
    scores = sorted(scores)
    two, three = scores[len(scores) // 2], scores[len(scores) * 4 // 5]
    if two > three * (1 - STAR_GAP):
        three = (two + three) / (2 - STAR_GAP)
    three = round(three, -2)
    two = min(two, three * (1 - STAR_GAP)) // 100 * 100
    one = max(100, min(scores[0] / 2, two - three * STAR_GAP) // 100 * 100)
    return [int(one), int(two), int(three)]


def tune(levels, options):
    for level in levels:
        level.set("Moves", GENEROUS_MOVES)
    for level, report in zip(levels, play(levels, options, MOVES_SEED)):
        level.set("Moves", best_move_limit(level, report))
    for level, report in zip(levels, play(levels, options, STARS_SEED)):
        if report["scores"]:
            level.set("Stars", star_marks(report["scores"]))


def plot(levels, rates, games):
    colors = {"opening": "#3fa7e0", "tutorial": "#a56be0", "regular": "#4c9f38", "hard": "#d9482b"}
    left, top, step, height = 50, 40, 5, 300
    width = left + step * len(levels) + 20
    parts = [f'<rect width="{width}" height="{top + height + 40}" fill="white"/>',
             f'<text x="{left}" y="22">Win rate by level, {games} autoplayed games each</text>']
    for place, (kind, color) in enumerate(colors.items()):
        parts.append(f'<text x="{width - 340 + 80 * place}" y="22" fill="{color}">{kind}</text>')
    for percent in (0, 15, 45, 90, 100):
        y = top + height * (100 - percent) / 100
        parts.append(f'<path d="M{left} {y}H{width - 20}" stroke="#ccc"/><text x="6" y="{y + 4}">{percent}%</text>')
    for level, rate in zip(levels, rates):
        x = left + step * level.index
        parts.append(f'<rect x="{x}" y="{top + height * (1 - rate):.0f}" width="{step - 1}" '
                     f'height="{height * rate:.0f}" fill="{colors[level.kind]}"/>')
        if (level.index + 1) % 10 == 0:
            parts.append(f'<text x="{x + 2}" y="{top + height + 20}" text-anchor="middle">{level.index + 1}</text>')
    body = "\n".join(parts)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{top + height + 40}" '
            f'font-family="sans-serif" font-size="13">\n{body}\n</svg>\n')


def summarize(levels, reports):
    """Prints what needs a designer's eye, and tells whether all is well."""
    is_sound = True
    stars = [0, 0, 0]
    moves_used = moves_given = 0
    for level, report in zip(levels, reports):
        rate = report["wins"] / report["games"]
        if not level.band[0] <= rate <= level.band[1] or report["stuck"] or report["exceptions"]:
            is_sound = False
            print(f"{level.file.name} ({level.kind}): won {rate:.0%}, stuck {report['stuck']}, errors {report['exceptions']}")
        if report["codes"]:
            print(f"{level.file.name}: error codes {report['codes']}")
        for star, mark in enumerate(json.loads(level.get("Stars"))[:3]):
            stars[star] += sum(score >= mark for score in report["scores"])
        moves_given += int(level.get("Moves")) * report["wins"]
        moves_used += int(level.get("Moves")) * report["wins"] - sum(report["moves_left"])

    wins = sum(report["wins"] for report in reports)
    print(f"{sum(report['games'] for report in reports)} games, {wins} won with {moves_used / max(1, moves_given):.0%} "
          f"of their moves; one, two, three stars: {', '.join(f'{count / max(1, wins):.1%}' for count in stars)}")
    return is_sound


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("numbers", nargs="*", type=int, help="level numbers, from 1 (default: all, with the plot)")
    parser.add_argument("--tune", action="store_true", help="rewrite Moves and Stars, then measure on other seeds")
    parser.add_argument("--games", type=int, default=100)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--fps", default="60", help="frames a second, or jitter")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--autoplay", default=ROOT / "build/thicket-autoplay")
    options = parser.parse_args()

    levels = [level for level in read_levels() if not options.numbers or level.index + 1 in options.numbers]
    if options.tune:
        tune(levels, options)
    reports = play(levels, options, options.seed)
    if not options.numbers:
        rates = [report["wins"] / report["games"] for report in reports]
        (ROOT / "docs/win-rates.svg").write_text(plot(levels, rates, options.games))
    sys.exit(0 if summarize(levels, reports) else 1)


if __name__ == "__main__":
    main()
