#!/usr/bin/env python3
# Writes the .ts files from the tables of every window: source (the designed text) and its
# translations by language code. Run after changing a table; the .ts files are committed.
import glob
import importlib
import os
import sys
from xml.sax.saxutils import escape

sys.dont_write_bytecode = True
LANGS = {"ENU": "en", "CHS": "zh_CN", "CHT": "zh_TW", "KOREA": "ko"}

os.chdir(os.path.dirname(os.path.abspath(__file__)))
from texts_table import T

# One module per window (texts_finder.py, ...), so windows can be added without touching this file.
for name in sorted(glob.glob("texts_*.py")):
    if name != "texts_table.py":
        importlib.import_module(name[:-3])

def write(code):
    contexts = {}
    for ctx, src, comment, tr in T:
        if code in tr and tr[code] != src:
            contexts.setdefault(ctx, []).append((src, comment, tr[code]))
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
           f'<TS version="2.1" language="{LANGS[code]}">']
    for ctx, msgs in contexts.items():
        out.append(f"<context>\n    <name>{ctx}</name>")
        for src, comment, text in msgs:
            out.append("    <message>")
            out.append(f"        <source>{escape(src)}</source>")
            if comment:
                out.append(f"        <comment>{escape(comment)}</comment>")
            out.append(f"        <translation>{escape(text)}</translation>")
            out.append("    </message>")
        out.append("</context>")
    out.append("</TS>")
    with open(f"ipcam_{code}.ts", "w", encoding="utf-8") as fh:
        fh.write("\n".join(out) + "\n")

for code in LANGS:
    write(code)
