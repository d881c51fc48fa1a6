#!/usr/bin/env python3
"""Renders the SVG art and packs it into one atlas for each resolution.

Usage: build_atlas.py SOURCE_DIR OUT_DIR

OUT_DIR/<percent>/ receives atlas.png, a PNG for each standalone picture, and index.txt:

    atlas WIDTH HEIGHT FREE_FROM_Y
    NAME FILE X Y PIXEL_WIDTH PIXEL_HEIGHT WIDTH HEIGHT LEFT TOP RIGHT BOTTOM

The rows from FREE_FROM_Y down are left empty: the game draws its glyphs there.
"""

import hashlib
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

PERCENTS = (100, 150)
ATLAS_WIDTH = 2048
GLYPH_ROWS = 768
GAP = 2


@dataclass
class Art:
    name: str
    source: Path
    width: int
    height: int
    borders: list
    standalone: bool

    def pixels(self, percent):
        return round(self.width * percent / 100), round(self.height * percent / 100)


def fail(step, error, remedy):
    """Stops on an error of the system, saying in which step, on which file, and what to do about it."""
    sys.exit(f"{step}: {error.filename}: {error.strerror or error}. {remedy}")


def read_art(source, folder):
    try:
        root = ElementTree.parse(source).getroot()
        borders = [int(n) for n in root.get("data-slice", "0 0 0 0").split()]
        if len(borders) != 4:
            raise ValueError("data-slice needs four numbers")
        name = source.relative_to(folder).with_suffix("").as_posix()
        size = int(root.get("width", "")), int(root.get("height", ""))
        return Art(name, source, *size, borders, root.get("data-standalone") == "true")
    except (ElementTree.ParseError, ValueError) as error:
        sys.exit(f"{source}: {error}")
    except OSError as error:
        fail("reading the art", error, "Let this user read that folder and its files.")


def render(source, size, target):
    partial = target.with_suffix(f".{os.getpid()}.part")
    command = ["rsvg-convert", "--unlimited", "-w", str(size[0]), "-h", str(size[1]), "-o", partial, source]
    try:
        rendered = subprocess.run(command, check=False)
    except FileNotFoundError:
        sys.exit("rendering the art: rsvg-convert is not installed. It comes with the package librsvg2-bin.")
    if rendered.returncode != 0:
        sys.exit(f"{source}: cannot be rendered")
    partial.replace(target)


def render_cached(art, percent, cache):
    digest = hashlib.sha1(art.name.encode() + art.source.read_bytes()).hexdigest()
    target = cache / f"{digest}-{percent}.png"
    if not target.exists():
        render(art.source, art.pixels(percent), target)
    return target


def pack(sizes, width):
    """Puts each size, tallest first, as high up as it goes. Returns the places by name, and the height used."""
    skyline = [0] * width
    places = {}
    for name, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        span = w + GAP
        steps = [x for x in range(width - span + 1) if x == 0 or skyline[x] != skyline[x - 1]]
        if not steps:
            sys.exit(f"{name}: too wide for the atlas")
        y, x = min((max(skyline[x:x + span]), x) for x in steps)
        skyline[x:x + span] = [y + h + GAP] * span
        places[name] = (x, y)
    return places, max(skyline)


def build(arts, percent, out, pool):
    cache = out / "cache"
    folder = out / str(percent)
    folder.mkdir(exist_ok=True)
    rendered = list(pool.map(lambda art: render_cached(art, percent, cache), arts))

    width = ATLAS_WIDTH * percent // 100
    places, used = pack({art.name: art.pixels(percent) for art in arts if not art.standalone}, width)
    height = used + GLYPH_ROWS * percent // 100

    index = [f"atlas {width} {height} {used}"]
    images = []
    for art, picture in zip(arts, rendered):
        w, h = art.pixels(percent)
        x, y = places.get(art.name, (0, 0))
        if art.standalone:
            file = art.name.replace("/", "-") + ".png"
            (folder / file).write_bytes(picture.read_bytes())
        else:
            file = "atlas.png"
            images.append(f'<image x="{x}" y="{y}" width="{w}" height="{h}" href="{picture.name}"/>')
        index.append(" ".join(map(str, [art.name, file, x, y, w, h, art.width, art.height, *art.borders])))

    sheet = cache / f"atlas-{percent}.svg"
    sheet.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                     f'image-rendering="pixelated">{"".join(images)}</svg>')
    render(sheet, (width, height), folder / "atlas.png")
    (folder / "index.txt").write_text("\n".join(index) + "\n")
    return rendered


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, out = map(Path, sys.argv[1:])
    arts = [read_art(file, source) for file in sorted(source.rglob("*.svg"))]
    try:
        (out / "cache").mkdir(parents=True, exist_ok=True)
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            in_use = {picture for percent in PERCENTS for picture in build(arts, percent, out, pool)}
        for stale in set((out / "cache").glob("*.png")) - in_use:
            stale.unlink()
    except OSError as error:
        fail("writing the atlas", error, "Let this user write to that folder, or build into another.")


if __name__ == "__main__":
    main()
