#!/usr/bin/env python3
"""Fails when a source file includes a folder its layer may not use.

The layers are the "May include" column of the folder table in the README ("For developers"):
a folder's row names the folders its files may include besides their own ("nothing of the
product" for none). "anything" marks folders that are not checked (tests, benchmarks), "—" a
folder without C++ files. Every `#include` of a checked folder's files is compared with its row;
one include root lets any include build, so this is what keeps dependencies pointing down.

Usage: check-layers.py [ROOT]   (ROOT: the source tree, by default the one holding this script)
Exit status: 0 when every include fits, 1 when some do not, 2 when the table cannot be read.
"""

import os
import re
import subprocess
import sys

SOURCE_SUFFIXES = ('.cpp', '.h', '.cc', '.hpp', '.cxx', '.hxx')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
ROW = re.compile(r'^\|\s*`([A-Za-z0-9_.-]+)/`\s*\|([^|]*)\|')
NAME = re.compile(r'`([A-Za-z0-9_.-]+)/?`')


class TableError(Exception):
    pass


def read_layers(readme):
    """Returns {folder: set of folders it may include, or None for "anything"}, and the folders
    marked as holding no code."""
    try:
        with open(readme, encoding='utf-8') as f:
            lines = f.read().splitlines()
    except OSError as e:
        raise TableError(f'{readme}: {e.strerror}') from e
    try:
        start = lines.index('## For developers')
    except ValueError:
        raise TableError(f'{readme}: no "## For developers" section') from None
    header = next((i for i in range(start, len(lines)) if lines[i].startswith('| Folder |')), None)
    if header is None or [c.strip() for c in lines[header].split('|')[1:3]] != ['Folder', 'May include']:
        raise TableError(f'{readme}: the folder table has no "May include" column after "Folder"')
    allowed, codeless = {}, set()
    for number in range(header + 2, len(lines)):
        line = lines[number]
        if not line.startswith('|'):
            break
        row = ROW.match(line)
        if not row:
            raise TableError(f'{readme}:{number + 1}: a row of the folder table is not "| `folder/` | ... |"')
        folder, cell = row.group(1), row.group(2).strip()
        if cell == 'anything':
            allowed[folder] = None
        elif cell in ('—', '-', ''):
            codeless.add(folder)
        elif cell == 'nothing of the product':
            allowed[folder] = set()
        else:
            names = NAME.findall(cell)
            if not names or NAME.sub('', cell).strip(' ,'):
                raise TableError(f'{readme}:{number + 1}: "{cell}" is not a list of `folder` names')
            allowed[folder] = set(names)
    known = set(allowed) | codeless
    for folder, names in allowed.items():
        for name in sorted(names or ()):
            if name not in known:
                raise TableError(f'{readme}: {folder}/ may include `{name}`, which has no row')
            if name in codeless or allowed[name] is None:
                raise TableError(f'{readme}: {folder}/ may include `{name}`, which is no product folder')
    cycle = find_cycle(allowed)
    if cycle:
        raise TableError(f'{readme}: the layers run in a circle: {" -> ".join(cycle)}')
    return allowed, codeless


def find_cycle(allowed):
    """A list of folders that include each other round, or None: layers only point down."""
    state = {}

    def visit(folder, path):
        state[folder] = 'open'
        for name in sorted(allowed.get(folder) or ()):
            if name == folder:
                continue
            if state.get(name) == 'open':
                return path[path.index(name):] + [name]
            if name not in state:
                found = visit(name, path + [name])
                if found:
                    return found
        state[folder] = 'done'
        return None

    for folder in sorted(allowed):
        if folder not in state:
            found = visit(folder, [folder])
            if found:
                return found
    return None


def is_build_tree(path):
    return os.path.exists(os.path.join(path, 'CMakeCache.txt'))


def is_ignored(root, top):
    """A folder git ignores holds no source of the product (build-win/ holds Qt's, for one)."""
    try:
        return subprocess.run(['git', '-C', root, 'check-ignore', '-q', top + '/'],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0
    except OSError:
        return False


def source_files(root, folder):
    for directory, subdirs, files in os.walk(os.path.join(root, folder)):
        subdirs[:] = sorted(d for d in subdirs
                            if not d.startswith('.') and not is_build_tree(os.path.join(directory, d)))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(directory, name)


def included_folder(root, source, bracket, path, folders):
    """The top folder of the tree an include names, or None for one from outside the tree."""
    here = os.path.dirname(source)
    candidates = []
    if bracket == '"':
        beside = os.path.normpath(os.path.join(here, path))
        if path.startswith(('./', '../')) or os.path.isfile(beside):
            candidates.append(beside)
    if not path.startswith(('./', '../')):
        candidates.append(os.path.normpath(os.path.join(root, path)))
    for candidate in candidates:
        relative = os.path.relpath(candidate, root)
        top = relative.split(os.sep)[0]
        if top == '..' or os.sep not in relative:
            continue
        if top in folders or os.path.isdir(os.path.join(root, top)):
            return top
    return None


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), '..'))
    try:
        allowed, codeless = read_layers(os.path.join(root, 'README.md'))
    except TableError as e:
        print(f'check-layers: {e}', file=sys.stderr)
        return 2

    faults = []
    for top in sorted(os.listdir(root)):
        path = os.path.join(root, top)
        if top.startswith('.') or not os.path.isdir(path) or is_build_tree(path) or top in allowed:
            continue
        if is_ignored(root, top):
            continue
        if next(source_files(root, top), None):
            why = 'holds no code by' if top in codeless else 'has no row in'
            faults.append(f'{top}/ has C++ files but {why} the README\'s folder table')

    folders = set(allowed) | codeless
    checked = 0
    for folder in sorted(f for f, names in allowed.items() if names is not None):
        may = allowed[folder]
        for source in source_files(root, folder):
            checked += 1
            shown = os.path.relpath(source, root)
            with open(source, encoding='utf-8', errors='replace') as f:
                for number, line in enumerate(f, 1):
                    include = INCLUDE.match(line)
                    if not include:
                        continue
                    target = included_folder(root, source, include.group(1), include.group(2), folders)
                    if target is None or target == folder or target in may:
                        continue
                    rule = 'only ' + ', '.join(f'{n}/' for n in sorted(may)) if may else 'nothing of the product'
                    faults.append(f'{shown}:{number}: includes "{include.group(2)}", but {folder}/ may include {rule}')

    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f'check-layers: {len(faults)} include(s) against the layers of the README\'s folder table',
              file=sys.stderr)
        return 1
    print(f'check-layers: {checked} files follow the layers of the README\'s folder table')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
