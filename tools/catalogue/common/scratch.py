#!/usr/bin/env python3
# The temporary files of the catalogue scripts (models for a solver, the
# files handed to a search) go below the checkout, in tools/catalogue/out/tmp,
# never in the system's temporary folder: a script run from the repository
# writes nowhere else. Imported, it points Python's tempfile there, so every
# tempfile call of the script (each makes its name anew, no link followed)
# lands there.
import os
import stat
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
FOLDER = os.path.join(ROOT, "tools", "catalogue", "out", "tmp")


def folder(path):
    """Makes the folder path (and the folders above it that are not there),
    or takes the one there when it is a folder: a link in its place would send
    what the script writes in it wherever it leads, so a link or a file there
    ends the script with exit 2, naming it."""
    parent = os.path.dirname(os.path.abspath(path))
    if not os.path.isdir(parent):
        folder(parent)
    try:
        os.mkdir(path)
        return path
    except FileExistsError:
        pass
    mode = os.lstat(path).st_mode
    if stat.S_ISLNK(mode):
        why = "a link to " + os.path.realpath(path)
    elif not stat.S_ISDIR(mode):
        why = "not a folder"
    else:
        return path
    print(f"cannot write in {path}: {why} (remove it, a folder is made there)", file=sys.stderr)
    sys.exit(2)


folder(os.path.join(ROOT, "tools", "catalogue", "out"))
tempfile.tempdir = folder(FOLDER)
