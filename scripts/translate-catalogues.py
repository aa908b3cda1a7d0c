#!/usr/bin/env python3
"""Writes the translations of translations/texts.txt into the catalogues translations/quenlap_*.ts.

The table is the place where translations are made; the catalogues are refreshed from the sources
by scripts/update-translations.sh, which runs this script afterwards. A message of a catalogue
that the table does not translate stays unfinished, and the test suite fails on it.

The table, one block per message, blocks parted by blank lines:

    [quenlap::TFrmMain]              the context of the blocks that follow
    es: "&Archivo"                   the source text, as a JSON string
    comment: "menu"                  (optional) lupdate's disambiguation
    en_US: "&File"                   one line per language, as JSON strings
    de_DE: "&Datei"

Lines starting with '#' are remarks. Usage:
    scripts/translate-catalogues.py            apply the table to every catalogue
    scripts/translate-catalogues.py --missing  print, as blocks to paste into the table, every
                                               message some catalogue lacks (exit 1 if any)
"""

import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "translations" / "texts.txt"
LINE = re.compile(r"^([A-Za-z_]+):\s*(\".*\")\s*$")


def read_table(path):
    """{(context, source, comment): {language: translation}}; blocks of one message merge."""
    blocks = []
    context = None
    block = None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        stripped = line.strip()
        if not stripped:
            block = None
            continue
        if stripped.startswith("#"):
            continue
        if stripped.startswith("[") and stripped.endswith("]"):
            context = stripped[1:-1]
            block = None
            continue
        match = LINE.match(stripped)
        if not match or context is None:
            sys.exit(f"{path}:{number}: cannot read {line!r}")
        key, value = match.group(1), json.loads(match.group(2))
        if key == "es":
            block = {"es": value, "comment": ""}
            blocks.append((context, block))
        elif block is None:
            sys.exit(f"{path}:{number}: a block starts with its es: line")
        elif value or key == "comment":
            block[key] = value
    table = {}
    for context, block in blocks:
        table.setdefault((context, block["es"], block["comment"]), {}).update(block)
    return table


def messages(root):
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") in ("obsolete", "vanished"):
                continue
            yield name, message, translation


def language_of(path):
    return path.stem[len("quenlap_"):]


def apply(catalogue, table):
    tree = ET.parse(catalogue)
    language = language_of(catalogue)
    missing = []
    changed = False
    for context, message, translation in messages(tree.getroot()):
        source = message.findtext("source")
        comment = message.findtext("comment") or ""
        row = table.get((context, source, comment), {})
        text = row.get(language)
        if text is None:
            if translation.get("type") == "unfinished" or not translation.text:
                missing.append((context, source, comment))
            continue
        if translation.text != text or translation.get("type"):
            translation.text = text
            translation.attrib.pop("type", None)
            changed = True
    if changed:
        with open(catalogue, "wb") as out:
            out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
            tree.write(out, encoding="utf-8", xml_declaration=False)
        # Qt's own writer lays the file out as lupdate does, so later diffs stay small.
        subprocess.run([lconvert(), "-i", str(catalogue), "-o", str(catalogue)], check=True)
    return missing


def lconvert():
    for candidate in (os.environ.get("LCONVERT"), "/usr/lib/qt6/bin/lconvert"):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    found = shutil.which("lconvert6") or shutil.which("lconvert")
    if not found:
        sys.exit("translate-catalogues: lconvert not found (Debian package qt6-l10n-tools)")
    return found


def main():
    table = read_table(TABLE)
    catalogues = sorted((ROOT / "translations").glob("quenlap_*.ts"))
    report = "--missing" in sys.argv[1:]
    lacking = {}
    for catalogue in catalogues:
        for key in apply(catalogue, table):
            lacking.setdefault(key, []).append(language_of(catalogue))
    if not lacking:
        return 0
    for (context, source, comment), languages in lacking.items():
        if report:
            print(f"[{context}]")
            print(f"es: {json.dumps(source, ensure_ascii=False)}")
            if comment:
                print(f"comment: {json.dumps(comment, ensure_ascii=False)}")
            for language in languages:
                print(f'{language}: ""')
            print()
        else:
            print(f"translate-catalogues: untranslated in {' '.join(languages)}: "
                  f"[{context}] {source!r}", file=sys.stderr)
    return 1 if report else 0


if __name__ == "__main__":
    sys.exit(main())
