#!/usr/bin/env python3
# Fails when a text the windows translate (tr(), QCoreApplication::translate, .ui strings) has
# no row in the translation tables: such a text would show untranslated in every language
# without anyone having decided so. A row with no translations says "the same everywhere".
# Usage: check_texts.py LUPDATE SOURCE_ROOT
import glob
import importlib
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
FOLDERS = ["app", "core", "discovery", "camweb", "hostnet", "gui", "finder", "wireless", "wizard"]

lupdate, root = sys.argv[1], os.path.abspath(sys.argv[2])
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
os.chdir(here)
from texts_table import T
for name in sorted(glob.glob("texts_*.py")):
    if name != "texts_table.py":
        importlib.import_module(name[:-3])
rows = {(ctx, src) for ctx, src, _, _ in T}

with tempfile.TemporaryDirectory() as tmp:
    ts = os.path.join(tmp, "all.ts")
    subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                    *[os.path.join(root, f) for f in FOLDERS], "-ts", ts],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    found = [(ctx.findtext("name"), m.findtext("source"))
             for ctx in ET.parse(ts).getroot().iter("context") for m in ctx.iter("message")]

missing = [(ctx, src) for ctx, src in found if (ctx, src) not in rows]
for ctx, src in missing:
    print(f"no row in translations/texts_*.py: {ctx}: {src!r}")
print(f"{len(found)} texts, {len(missing)} without a row")
sys.exit(1 if missing or not found else 0)
