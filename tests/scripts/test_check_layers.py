#!/usr/bin/env python3
"""scripts/check-layers.py on throw-away trees: the real README's table and a copy of a real
source file, given one include each. Usage: test_check_layers.py SOURCE_DIR"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
CHECK = os.path.join(SOURCE_DIR, 'scripts', 'check-layers.py')
SAMPLE = 'core/AppConfig.h'  # any real source file: the include is appended to its copy

# (name, file in the tree, line appended, what the refusal names; None where the include fits)
INCLUDES = [
    ('core up to finder', 'core/AppConfig.h', '#include "finder/DevFinder.h"', 'core/AppConfig.h:'),
    ('relative path up', 'core/AppConfig.h', '#include "../finder/DevFinder.h"', 'core/AppConfig.h:'),
    ('angle brackets up', 'core/AppConfig.h', '#include <finder/DevFinder.h>', 'core/AppConfig.h:'),
    ('spaced directive up', 'core/AppConfig.h', '  #  include "wizard/DevWizard.h"', 'core/AppConfig.h:'),
    ('subfolder up to gui', 'discovery/search/Sample.cpp', '#include "gui/Prompts.h"', 'discovery/search/Sample.cpp:'),
    ('sideways camweb to discovery', 'camweb/Sample.cpp', '#include "discovery/DeviceList.h"', 'camweb/Sample.cpp:'),
    ('cli to a window', 'cli/Sample.cpp', '#include "finder/DevFinder.h"', 'cli/Sample.cpp:'),
    ('sim to core', 'sim/web/Sample.cpp', '#include "core/AppConfig.h"', 'sim/web/Sample.cpp:'),
    ('product to tests', 'finder/Sample.cpp', '#include "tests/support/ListRows.h"', 'finder/Sample.cpp:'),
    ('folder without a row', 'inventory/Sample.cpp', '#include "core/AppConfig.h"', 'inventory/ has C++ files'),
    ('own folder', 'core/AppConfig.h', '#include "core/DevInfo.h"', None),
    ('down: wizard to hostnet', 'wizard/Sample.cpp', '#include "hostnet/AdapterInventory.h"', None),
    ('down: gui to discovery', 'gui/Sample.cpp', '#include "discovery/DeviceList.h"', None),
    ('down: app to sim', 'app/Sample.cpp', '#include "sim/Simulator.h"', None),
    ('system and Qt headers', 'sim/Sample.cpp', '#include <sys/socket.h>\n#include <QtCore/QObject>', None),
    ('generated form', 'finder/Sample.cpp', '#include "ui_DevFinder.h"', None),
    ('commented out', 'core/AppConfig.h', '// #include "finder/DevFinder.h"', None),
    ('tests include anything', 'tests/core/tst_sample.cpp', '#include "wizard/DevWizard.h"', None),
    ('benchmarks include anything', 'bench/sample.cpp', '#include "app/DemoNetwork.h"', None),
    ('a build tree is not read', 'build/core/Sample.cpp', '#include "finder/DevFinder.h"', None),
    ('a folder git ignores is not read', 'build-win/src/Sample.cpp', '#include "finder/DevFinder.h"', None),
]


def read(path):
    with open(path, encoding='utf-8') as f:
        return f.read()


def run_check(root):
    return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True, check=False)


class CheckLayers(unittest.TestCase):
    def setUp(self):
        self.root = self.make_tree()

    def make_tree(self):
        root = tempfile.mkdtemp(prefix='layers-')
        self.addCleanup(shutil.rmtree, root)
        shutil.copy(os.path.join(SOURCE_DIR, 'README.md'), root)
        os.makedirs(os.path.join(root, os.path.dirname(SAMPLE)))
        shutil.copy(os.path.join(SOURCE_DIR, SAMPLE), os.path.join(root, SAMPLE))
        os.makedirs(os.path.join(root, 'build'))
        with open(os.path.join(root, 'build', 'CMakeCache.txt'), 'w', encoding='utf-8'):
            pass
        # A checkout, as the real tree is: the Windows build's output (Qt's sources among it) is
        # ignored there.
        with open(os.path.join(root, '.gitignore'), 'w', encoding='utf-8') as f:
            f.write('/build-win/\n')
        subprocess.run(['git', 'init', '-q', root], check=True)
        return root

    def add(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'a', encoding='utf-8') as f:
            f.write(text)

    def test_includes(self):
        self.assertEqual(run_check(self.root).returncode, 0, 'the untouched copy passes')
        for name, path, line, refusal in INCLUDES:
            with self.subTest(name):
                self.root = self.make_tree()
                self.add(path, '\n' + line + '\n')
                result = run_check(self.root)
                if refusal is None:
                    self.assertEqual(result.returncode, 0, result.stderr)
                else:
                    self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                    self.assertIn(refusal, result.stderr)

    def test_fault_names_line_and_rule(self):
        lines = read(os.path.join(self.root, SAMPLE)).count('\n')
        self.add(SAMPLE, '#include "finder/DevFinder.h"\n')
        result = run_check(self.root)
        self.assertIn(f'{SAMPLE}:{lines + 1}: includes "finder/DevFinder.h", but core/ may include '
                      'nothing of the product', result.stderr)

    def edit_readme(self, pattern, replacement):
        path = os.path.join(self.root, 'README.md')
        text = read(path)
        edited, count = re.subn(pattern, replacement, text, count=1, flags=re.MULTILINE)
        self.assertEqual(count, 1, pattern)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(edited)

    def test_table(self):
        # (name, row pattern, replacement, what the refusal says)
        cases = [
            ('an arrow up makes a circle', r'^(\| `core/` \|)[^|]*\|', r'\1 `finder` |', 'in a circle'),
            ('an unknown folder', r'^(\| `gui/` \|)[^|]*\|', r'\1 `discovery`, `widgets` |', '`widgets`, which has no row'),
            ('a cell that is no list', r'^(\| `gui/` \|)[^|]*\|', r'\1 discovery and core |', 'not a list'),
            ('the column gone', r'^\| Folder \| May include \|', '| Folder | Layer |', 'no "May include" column'),
            ('an arrow to tests', r'^(\| `cli/` \|)[^|]*\|', r'\1 `core`, `tests` |', 'no product folder'),
        ]
        for name, pattern, replacement, why in cases:
            with self.subTest(name):
                self.root = self.make_tree()
                self.edit_readme(pattern, replacement)
                result = run_check(self.root)
                self.assertEqual(result.returncode, 2, result.stdout + result.stderr)
                self.assertIn(why, result.stderr)


if __name__ == '__main__':
    unittest.main()
