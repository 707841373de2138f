#!/usr/bin/python3
"""Runs lupdate as the catalogues' refresh runs it (dropping what it no longer
finds), on copies of the catalogues, and fails when that would change what
they hold: a text lupdate cannot see in the sources (a translation the next
refresh would throw away) or a text it sees that no catalogue has yet.

Usage: tst_lupdate.py LUPDATE --ts CATALOGUE... --sources FILE..."""

import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def messages(catalogue):
    """Each message as (context, source, comment, translation, its state)."""
    found = set()
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = tuple(form.text or "" for form in translation.iter("numerusform"))
            found.add((name, message.findtext("source"), message.findtext("comment") or "",
                       forms or (translation.text or ""), translation.get("type", "")))
    return found


def main(argv):
    lupdate = argv[1]
    catalogues = argv[argv.index("--ts") + 1:argv.index("--sources")]
    sources = argv[argv.index("--sources") + 1:]
    if not catalogues or not sources:
        sys.exit("no catalogues or no sources given")
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for catalogue in map(Path, catalogues):
            copy = Path(folder) / catalogue.name
            shutil.copyfile(catalogue, copy)
            subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", *sources,
                            "-ts", str(copy)], check=True)
            before, after = messages(catalogue), messages(copy)
            for message in sorted(before - after):
                failures.append(f"{catalogue.name}: lupdate would drop {message[0]}|{message[1]!r}")
            for message in sorted(after - before):
                failures.append(f"{catalogue.name}: lupdate would add {message[0]}|{message[1]!r}"
                                f" ({message[4] or 'finished'})")
    for failure in failures:
        print(failure)
    print(f"{len(catalogues)} catalogues, {len(failures)} differences")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
