#!/usr/bin/env python3
"""Fails when a file of src/ includes a folder that comes after its own in the order of layers (docs/architecture.md).

Board, item and effect code may also reach the scene root: its header, the sound player and the widget sets that it
holds. Those headers count as part of the board's layer, so they too may include nothing from above it.
"""

import re
import sys
from pathlib import Path

LAYERS = [
    ["engine"],
    ["platform"],
    ["common"],
    ["data"],
    ["board", "items", "effects"],
    ["screens", "services", "bottles", "shell"],
]
LAYER_OF = {folder: index for index, folders in enumerate(LAYERS) for folder in folders}
BOARD = LAYER_OF["board"]
SCENE_ROOT = re.compile(r"shell/(MainModel|MenuBinding|Sounds)\.h|screens/\w+/\w+Binding\.h")
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def layer(path):
    if SCENE_ROOT.fullmatch(path):
        return BOARD
    return LAYER_OF.get(path.split("/")[0])


def main(source):
    faults = []
    for file in sorted(source.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        own = layer(file.relative_to(source).as_posix())
        for number, line in enumerate(file.read_text().splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = layer(match.group(1))
            if own is not None and included is not None and included > own:
                faults.append(f"{file.relative_to(source.parent)}:{number}: includes {match.group(1)}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} includes point upward; the order of layers is in docs/architecture.md")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1] if len(sys.argv) > 1 else "src")))
