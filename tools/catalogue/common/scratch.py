#!/usr/bin/env python3
# The temporary files of the catalogue scripts (models for a solver, the
# files handed to a search) go below the checkout, in tools/catalogue/out/tmp,
# never in the system's temporary folder: a script run from the repository
# writes nowhere else. Imported, it points Python's tempfile there, so every
# tempfile call of the script (each makes its name anew, no link followed)
# lands there.
import os
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
FOLDER = os.path.join(ROOT, "tools", "catalogue", "out", "tmp")

os.makedirs(FOLDER, exist_ok=True)
tempfile.tempdir = FOLDER
