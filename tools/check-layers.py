#!/usr/bin/env python3
"""Holds the game to its order of layers (docs/architecture.md).

    check-layers.py [SOURCE]             the includes of every file in SOURCE (src/)
    check-layers.py --objects FILE...    the symbols that the libraries' object files need

The first fails when a file includes one of a later layer, found as the compiler finds it (a quoted name beside the
including file first, then in SOURCE; a name in angle brackets in SOURCE only), and when a folder of SOURCE belongs to
no layer. The second fails when an object file needs a symbol that no object of its own layer or an earlier one defines,
but one of a later layer does.

The one way up: board, item and effect code may reach the scene root and what it holds for them, the headers in
SCENE_ROOT. Those headers count as part of the board's layer, so they too may include nothing from above it, and the
classes that they declare are the only ones of the later layers whose symbols board objects may need.
"""

import os
import re
import subprocess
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

# The scene root, its sound player and the widget sets that it holds, each declaring the class it is named after.
SCENE_ROOT = {
    "shell/MainModel.h",
    "shell/MenuBinding.h",
    "shell/Sounds.h",
    "screens/level/GameMenuBinding.h",
    "screens/level/ObjectiveBinding.h",
    "screens/level/PowerButtonBinding.h",
    "screens/map/MapButtonBinding.h",
    "screens/map/MapMenuBinding.h",
    "screens/menu/MainMenuBinding.h",
    "screens/shop/ShopItemBinding.h",
    "screens/tutorial/TutorialMenuBinding.h",
}
NAMESPACE = "thicket"

CODE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)[>"]')
SCHEMA_HEADER = ".pb.h"  # Generated from a .proto file into the build, where only that file's library looks.


def layer(path):
    """The layer of a path relative to the source folder, or None when no layer names its folder."""
    if path in SCENE_ROOT:
        return BOARD
    return LAYER_OF.get(path.split("/")[0]) if "/" in path else None


def resolve(file, quote, name, source):
    """The file of the source folder that an include names, as a path relative to that folder, or None."""
    folders = [file.parent, source] if quote == '"' else [source]
    for folder in folders:
        found = (folder / name).resolve()
        if found.is_file():
            return found.relative_to(source).as_posix() if found.is_relative_to(source) else None
    if name.endswith(SCHEMA_HEADER):
        schemas = sorted(source.rglob(Path(name).name.removesuffix(SCHEMA_HEADER) + ".proto"))
        return schemas[0].relative_to(source).as_posix() if schemas else None
    return None


def check_includes(source):
    source = source.resolve()
    faults = [
        f"{Path(__file__).name}: lists {path} in the scene root, but it is not there"
        for path in sorted(SCENE_ROOT)
        if not (source / path).is_file()
    ]
    for file in sorted(path for path in source.rglob("*") if path.is_file()):
        own_path = file.relative_to(source).as_posix()
        own = layer(own_path)
        if own is None:
            faults.append(f"{source.name}/{own_path}: lies in a folder that no layer names")
            continue
        if file.suffix not in CODE_SUFFIXES:
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            included = match and resolve(file, match[1], match[2], source)
            if included and (layer(included) or 0) > own:
                faults.append(f"{source.name}/{own_path}:{number}: includes {included}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} faults against the order of layers in docs/architecture.md")
    return 1 if faults else 0


# Symbols: every object file is read once by llvm-nm, in one run.

NM, DEMANGLER = "llvm-nm-16", "llvm-cxxfilt-16"
OBJECT_SOURCE = re.compile(r"\.dir/src/(.+)\.o$")
SCHEMA_OBJECT = re.compile(r"\.dir/.*?([^/]+)\.pb\.cc\.o$")
DEFINED = set("ABCDGRSTVWiu")  # llvm-nm's letters for global definitions; U, w and v are needs.
# What the compiler makes for a class, named after the class.
SPECIAL_NAME = re.compile(
    r"^(?:(?:vtable|typeinfo|typeinfo name|VTT|guard variable|construction vtable) for |(?:non-)?virtual thunk to )"
)


def object_layer(path, source):
    """The layer of the source file an object was compiled from, or of its schema for a generated one."""
    if match := OBJECT_SOURCE.search(path):
        return layer(match[1])
    if match := SCHEMA_OBJECT.search(path):
        schemas = sorted(source.rglob(match[1] + ".proto"))
        return layer(schemas[0].relative_to(source).as_posix()) if schemas else None
    return None


def run_tool(command, given=""):
    try:
        result = subprocess.run(command, input=given, capture_output=True, text=True, check=False)
    except FileNotFoundError:
        sys.exit(f"check-layers: {command[0]} is not installed. It comes with the package llvm-16.")
    if result.returncode != 0:
        sys.exit(f"check-layers: {command[0]} failed: {result.stderr.strip()}")
    return result.stdout


def read_symbols(objects):
    """For each object file, the symbols that it defines and those that it needs."""
    listing = run_tool([NM, "--print-file-name", "--portability", *objects])
    defined, needed = {}, {}
    for line in listing.splitlines():
        file, _, rest = line.rpartition(": ")
        fields = rest.split()
        if len(fields) < 2:
            continue
        name, kind = fields[0], fields[1]
        if kind in ("U", "w", "v"):
            needed.setdefault(file, set()).add(name)
        elif kind in DEFINED:
            defined.setdefault(file, set()).add(name)
    return defined, needed


def demangle(names):
    lines = run_tool([DEMANGLER], "\n".join(names)).splitlines()
    return dict(zip(names, lines)) if len(lines) == len(names) else {name: name for name in names}


def of_scene_root(readable):
    """Whether a symbol belongs to one of the classes that the scene root's headers declare."""
    member = SPECIAL_NAME.sub("", readable)
    classes = (f"{NAMESPACE}::{Path(header).stem}" for header in SCENE_ROOT)
    return any(member == name or member.startswith(name + "::") for name in classes)


def check_symbols(objects, source):
    source = source.resolve()
    # The libraries' lists of objects also hold their precompiled headers, which the linker never sees.
    objects = [os.path.normpath(path) for path in objects if path.endswith(".o")]
    layers = {path: object_layer(path, source) for path in objects}
    unplaced = [path for path, index in layers.items() if index is None]
    if unplaced:
        sys.exit("check-layers: these object files come from no layer: " + " ".join(unplaced))
    defined, needed = read_symbols(objects)
    first_definer = {}
    for path in sorted(objects, key=lambda path: layers[path]):
        for name in defined.get(path, ()):
            first_definer.setdefault(name, path)

    upward = []
    for path in sorted(objects):
        for name in sorted(needed.get(path, ())):
            definer = first_definer.get(name)
            if definer is not None and layers[definer] > layers[path]:
                upward.append((path, name, definer))
    readable = demangle(sorted({name for _, name, _ in upward}))
    faults = [
        (path, readable[name], definer)
        for path, name, definer in upward
        if not (layers[path] == BOARD and of_scene_root(readable[name]))
    ]
    for path, name, definer in faults:
        print(f"{relative_object(path)}: needs {name}, which only a later layer defines, in {relative_object(definer)}")
    if faults:
        print(f"{len(faults)} symbols are needed from a later layer; the order of layers is in docs/architecture.md")
    return 1 if faults else 0


def relative_object(path):
    match = re.search(r"CMakeFiles/.*", path)
    return match[0] if match else path


def main(arguments):
    source = Path(__file__).resolve().parent.parent / "src"
    if arguments[:1] == ["--objects"]:
        return check_symbols(arguments[1:], source)
    return check_includes(Path(arguments[0]) if arguments else source)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
