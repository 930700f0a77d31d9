# A program a catalogue script starts (a solver: cadical, clasp, cbc), found
# as the catalogue's tools find one (common/run_command.h): in the PATH's
# absolute entries only. A relative or empty entry is the folder the script
# is run from, and a program of that name there is nobody's solver. The
# program is handed its words as arguments, never through a shell.
import os
import sys


def program(name):
    """The path of name in the first absolute entry of the PATH holding an
    executable file of that name; a program in none stops the script with
    exit 1, naming it."""
    for folder in os.environ.get("PATH", "").split(os.pathsep):
        if not folder.startswith("/"):
            continue
        path = os.path.join(folder, name)
        if os.path.isfile(path) and os.access(path, os.X_OK):
            return path
    print(f"cannot run {name}: not found on the PATH", file=sys.stderr)
    sys.exit(1)
