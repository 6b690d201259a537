#!/usr/bin/env python3
"""Runs qmlcachegen, then sorts each run of uninitialised local declarations in
the C++ it wrote. qmlcachegen 6.4 declares a compiled function's locals in an
order taken from hash tables keyed by pointers, so the same view gave another
file at every run and the compiler cache could not serve it; the order of
declarations without initialisers changes nothing in the program.

    stable_qmlcachegen.py QMLCACHEGEN ARGUMENTS...
"""
import re
import subprocess
import sys

DECLARATION = re.compile(r"^[A-Za-z_][\w:<>, ]*[ *&]r\d+_\d+;$")


def stable(lines):
    out, run = [], []
    for line in lines:
        if DECLARATION.match(line.rstrip("\n")):
            run.append(line)
            continue
        out.extend(sorted(run))
        run = []
        out.append(line)
    out.extend(sorted(run))
    return out


def main():
    program, arguments = sys.argv[1], sys.argv[2:]
    status = subprocess.call([program] + arguments)
    if status != 0 or "-o" not in arguments:
        return status
    path = arguments[arguments.index("-o") + 1]
    with open(path, encoding="utf-8") as file:
        lines = file.readlines()
    ordered = stable(lines)
    if ordered != lines:
        with open(path, "w", encoding="utf-8") as file:
            file.writelines(ordered)
    return 0


if __name__ == "__main__":
    sys.exit(main())
