"""The layer test, tools/check-layers.py, on small source trees and on object files compiled here.

    layers_test.py CHECK_LAYERS COMPILER
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK_LAYERS, COMPILER = sys.argv[1], sys.argv[2]
sys.path.insert(0, str(Path(CHECK_LAYERS).parent))
SCENE_ROOT = __import__("check-layers").SCENE_ROOT

# A tree that keeps the order: each layer includes its own and earlier ones, quoted and bracketed, and the board
# reaches the scene root.
TREE = {
    "engine/Clock.h": "#include <vector>\n",
    "engine/Sprite.cpp": '#include "Clock.h"\n#include "engine/Clock.h"\n',
    "common/Text.h": "#include <engine/Clock.h>\n",
    "data/SaveFormat.proto": "",
    "data/Records.cpp": '#include "SaveFormat.pb.h"\n',
    "board/Grid.cpp": '#include "common/Text.h"\n#include "shell/MainModel.h"\n#include "data/SaveFormat.pb.h"\n',
    "board/screens/Thing.h": "",
    "screens/Thing.h": "",
    "screens/Menu.h": '#include "board/screens/Thing.h"\n',
    "shell/Game.h": '#include "screens/Menu.h"\n',
    **{path: "" for path in SCENE_ROOT},
}

# name, files added to the tree (None takes one away), the faults that the test prints (none: it passes)
INCLUDE_CASES = [
    ("the order kept", {}, []),
    ("a quoted include of a later layer", {"engine/Draw.cpp": '#include "screens/Menu.h"\n'},
     ["engine/Draw.cpp:1: includes screens/Menu.h"]),
    ("a bracketed include of a later layer", {"common/Words.h": "#pragma once\n#include <board/screens/Thing.h>\n"},
     ["common/Words.h:2: includes board/screens/Thing.h"]),
    ("a name found beside the including file first", {"board/Cell.cpp": '#include "screens/Thing.h"\n'}, []),
    ("a scene root header including its neighbour", {"shell/MainModel.h": '#include "Game.h"\n'},
     ["shell/MainModel.h:1: includes shell/Game.h"]),
    ("a way up beside the including file", {"items/Leaf.cpp": '  #  include "../screens/Menu.h"\n'},
     ["items/Leaf.cpp:1: includes screens/Menu.h"]),
    ("a bracketed name is not looked for beside the file", {"board/Cell.cpp": "#include <screens/Thing.h>\n"},
     ["board/Cell.cpp:1: includes screens/Thing.h"]),
    ("a schema header counts in its schema's layer", {"common/Saved.cpp": '#include "data/SaveFormat.pb.h"\n'},
     ["common/Saved.cpp:1: includes data/SaveFormat.proto"]),
    ("a folder that no layer names", {"gadgets/Gizmo.cpp": ""}, ["gadgets/Gizmo.cpp: lies in a folder that no layer"]),
    ("a file outside every folder", {"Loose.h": ""}, ["Loose.h: lies in a folder that no layer"]),
    ("a scene root header that is gone", {"shell/Sounds.h": None}, ["lists shell/Sounds.h in the scene root"]),
]

# Sources of object files, by the source file they stand for, and the library that builds them.
OBJECTS = {
    "engine/Clock": ("engine", "namespace thicket { int Tick() { return 1; } }"),
    "engine/Peek": ("engine", "namespace thicket { int Open(); int Peek() { return Open(); } }"),
    "screens/Menu": ("game", "namespace thicket { int Tick(); int Open() { return Tick(); } }"),
    "shell/MainModel": ("game", "namespace thicket { struct MainModel { static int Root(); };"
                                " int MainModel::Root() { return 2; } }"),
    "shell/Game": ("game", "namespace thicket { struct Game { static int Run(); }; int Game::Run() { return 3; } }"),
    "board/Grid": ("board", "namespace thicket { struct MainModel { static int Root(); }; int Grid() {"
                            " return MainModel::Root(); } }"),
    "board/Cell": ("board", "namespace thicket { struct Game { static int Run(); }; int Cell() { return Game::Run(); } }"),
    "board/Both": ("board", "namespace thicket { int Both() { return 4; } }"),
    "screens/Both": ("game", "namespace thicket { int Both() { return 4; } }"),
    "common/NeedsBoth": ("common", "namespace thicket { int Both(); int NeedsBoth() { return Both(); } }"),
    "board/NeedsBoth": ("board", "namespace thicket { int Both(); int NeedsBoth() { return Both(); } }"),
}

# name, objects, the faults printed (none: it passes)
SYMBOL_CASES = [
    ("a later layer needs an earlier one's", ["engine/Clock", "screens/Menu"], []),
    ("an earlier layer needs a later one's", ["engine/Clock", "engine/Peek", "screens/Menu"],
     ["engine.dir/src/engine/Peek.cpp.o: needs thicket::Open(), which only a later layer defines, in "
      "CMakeFiles/game.dir/src/screens/Menu.cpp.o"]),
    ("the board needs the scene root's class", ["board/Grid", "shell/MainModel"], []),
    ("the board needs another class of the shell", ["board/Cell", "shell/Game"], ["needs thicket::Game::Run()"]),
    ("a symbol that two later layers define", ["common/NeedsBoth", "board/Both", "screens/Both"],
     ["common/NeedsBoth.cpp.o: needs thicket::Both(), which only a later layer defines, in "
      "CMakeFiles/board.dir/src/board/Both.cpp.o"]),
    ("a symbol that its own layer and a later one define", ["board/NeedsBoth", "board/Both", "screens/Both"], []),
]


def run(arguments, env=None):
    result = subprocess.run([sys.executable, "-B", CHECK_LAYERS, *arguments], capture_output=True, text=True,
                            timeout=60, check=False, env=env)
    return result.returncode, result.stdout + result.stderr


class LayersTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = Path(tempfile.mkdtemp(prefix="layers-test-"))
        cls.objects = {}
        for name, (library, code) in OBJECTS.items():
            source = cls.scratch / "code" / f"{name}.cpp"
            source.parent.mkdir(parents=True, exist_ok=True)
            source.write_text(code + "\n")
            # As the build names them: CMakeFiles/LIBRARY.dir/src/PATH.cpp.o
            target = cls.scratch / "build" / "CMakeFiles" / f"{library}.dir" / "src" / f"{name}.cpp.o"
            target.parent.mkdir(parents=True, exist_ok=True)
            subprocess.run([COMPILER, "-c", str(source), "-o", str(target)], check=True, timeout=60)
            cls.objects[name] = str(target)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)

    def assert_outcome(self, status, output, faults):
        if faults:
            self.assertEqual(status, 1, output)
            for fault in faults:
                self.assertIn(fault, output)
            self.assertEqual(len(output.splitlines()), len(faults) + 1, output)
        else:
            self.assertEqual((status, output), (0, ""))

    def test_includes(self):
        for name, changes, faults in INCLUDE_CASES:
            with self.subTest(name):
                source = self.scratch / name.replace(" ", "-") / "src"
                for path, text in {**TREE, **changes}.items():
                    if text is not None:
                        (source / path).parent.mkdir(parents=True, exist_ok=True)
                        (source / path).write_text(text)
                self.assert_outcome(*run([str(source)]), faults)

    def test_symbols(self):
        for name, objects, faults in SYMBOL_CASES:
            with self.subTest(name):
                self.assert_outcome(*run(["--objects", *(self.objects[o] for o in objects)]), faults)

    def test_what_cannot_be_read_fails(self):
        unplaced = self.scratch / "build" / "CMakeFiles" / "tests.dir" / "tests" / "Tick.cpp.o"
        unplaced.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy(self.objects["engine/Clock"], unplaced)
        broken = self.scratch / "build" / "CMakeFiles" / "engine.dir" / "src" / "engine" / "Broken.cpp.o"
        broken.write_text("not an object file\n")
        nowhere = self.scratch / "empty-path"
        nowhere.mkdir(exist_ok=True)
        cases = [
            ("an object of no layer", [str(unplaced)], None, "come from no layer"),
            ("a file that is no object", [self.objects["engine/Clock"], str(broken)], None, "llvm-nm-16 failed"),
            ("no llvm-nm-16 to read them", [self.objects["engine/Clock"]], {**os.environ, "PATH": str(nowhere)},
             "llvm-nm-16 is not installed"),
        ]
        for name, objects, env, message in cases:
            with self.subTest(name):
                status, output = run(["--objects", *objects], env)
                self.assertNotEqual(status, 0, output)
                self.assertIn(message, output)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
