#!/usr/bin/env python3
"""Ships the smallest whole table of a klb-lotto design search into the catalogue.

    python3 tools/catalogue/lotto/ship_design.py [--equal] NAME [NAME...]

Reads tools/catalogue/states/design/NAME.out (the section the search wrote: its
"# made by:" line, the key, the columns), keeps the table it replaces as the
search's start in tools/catalogue/starts/design/NAME.txt (once: the first
table a search started from), points the made-by line at that file, and puts
the section in place of the key's section in its data file of
data/embed/catalogue/. A table no smaller than the one shipped is left alone, but
with --equal one of the same size is shipped too (it keeps what the old one
lacked, such as its telling columns).
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[3]
DATA = ROOT / "data/embed/catalogue"
STATES = ROOT / "tools/catalogue/states/design"
STARTS = ROOT / "tools/catalogue/starts/design"


def read_out(name):
    lines = (STATES / f"{name}.out").read_text().splitlines()
    made = next(l for l in lines if l.startswith("# made by: "))
    key = next(l for l in lines if l.startswith("["))
    cols = [l for l in lines if l.startswith('"')]
    return made, key, cols


def find_section(key):
    # The data files keep their line ends (CRLF): read and written as bytes.
    for path in sorted(DATA.glob("*.txt")):
        text = path.read_bytes().decode("latin-1")
        eol = "\r\n" if "\r\n" in text else "\n"
        lines = text.split(eol)
        if key in lines:
            return path, lines, eol
    raise SystemExit(f"{key}: in no data file")


def section_span(key):
    """The data file holding KEY ("[KEY]"), its lines, line end, and where the key's line
    and the end of its columns stand."""
    path, lines, eol = find_section(key)
    at = lines.index(key)
    end = at + 1
    while end < len(lines) and lines[end].startswith('"'):
        end += 1
    return path, lines, eol, at, end


def shipped_columns(key):
    """The column lines of KEY's section ("[KEY]") as shipped."""
    _, lines, _, at, end = section_span(key)
    return lines[at + 1 : end]


def ship(name, equal=False):
    made, key, cols = read_out(name)
    path, lines, eol, at, end = section_span(key)
    old = lines[at + 1 : end]
    if len(cols) > len(old) or (len(cols) == len(old) and not equal):
        print(f"{name}: {len(cols)} columns, not fewer than the {len(old)} shipped")
        return
    # A family that drops the blank of a last one-digit field keeps doing so.
    width = max(len(c) for c in old)
    if any(len(c) == width - 1 for c in old):
        cols = ['"' + c[1:-1].rstrip() + '"' if len(c) == width else c for c in cols]
    head = at - 1 if at > 0 and lines[at - 1].startswith("# made by: ") else at
    start = STARTS / f"{name}.txt"
    if not start.exists():
        STARTS.mkdir(parents=True, exist_ok=True)
        start.write_text(
            f"# The table {key} as shipped before klb-lotto design stepped down from it"
            f" ({len(old)} columns).\n" + "\n".join(old) + "\n"
        )
    rel = start.relative_to(ROOT)
    given = re.search(r"start=(\S+)", made)
    if given and not given.group(1).startswith("data/"):
        # The search went on from another table (a state, a kept orbit table): that file
        # is kept as it was, since the one under states/ is rewritten by later runs.
        src = ROOT / given.group(1)
        kept = STARTS / f"{name}-{src.stem}.txt"
        if not kept.exists():
            kept.write_text(src.read_text())
        made = made.replace(given.group(0), f"start={kept.relative_to(ROOT)}")
    else:
        made = re.sub(r"start=\S+", f"start={rel}", made)
    made = re.sub(r" out=\S+", "", made)
    if re.search(r" (cycles|group)=", made):
        # A search in whole orbits: the group its cycles= or group= make says how it was built.
        made += f" (whole at {len(cols)} columns: whole orbits of columns under that group)"
    else:
        made += (
            f" (whole at {len(cols)} columns; one chain a thread stepping down through whole"
            " tables, so a rerun may take another path; forbid= names the neighbours' tables as"
            " shipped then)"
        )
    lines[head:end] = [made, key] + cols
    path.write_bytes(eol.join(lines).encode("latin-1"))
    # The tests read the count shipped from the index, not from here.
    print(f"{name}: {len(old)} -> {len(cols)} columns in {path.relative_to(ROOT)}; "
          "now run tools/catalogue/index.sh")


if __name__ == "__main__":
    args = sys.argv[1:]
    equal = "--equal" in args
    for n in args:
        if n != "--equal":
            ship(n, equal)
