#!/usr/bin/env python3
"""Files a search of klb-lotto 3if4-weights reads, made from the tables as shipped.

    python3 tools/catalogue/lotto/job_files.py columns KEY
    python3 tools/catalogue/lotto/job_files.py forbid JOB KEY [KEY...]

columns: the columns of KEY's section, one a line, positions separated by blanks
(a W_START file). forbid: the job file JOB with a forbid line of the columns of
each KEY's section after it (a table searched free of its neighbours' tables).
Both print to standard output.
"""
import sys

from rename_design import field, section


def columns_of(key):
    cols = section(key)
    if not cols:
        sys.exit(f"{key}: in no data file")
    return cols


def main():
    args = sys.argv[1:]
    if len(args) == 2 and args[0] == "columns":
        for c in columns_of(args[1]):
            print(" ".join(map(str, c)))
    elif len(args) >= 3 and args[0] == "forbid":
        with open(args[1]) as job:
            sys.stdout.write(job.read())
        for key in args[2:]:
            print("forbid " + " ".join(field(c) for c in columns_of(key)))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
