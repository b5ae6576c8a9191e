#!/usr/bin/env python3
"""Checks that the source folders stay layered: a file may include headers
of its own folder and of the folders below it, never of one above it.
Prints each offending include and exits 1; exits 0 when there is none."""
import os
import re
import sys

# Lowest first. A folder not listed here is reported, so a new one must be
# given its place.
LAYERS = ["common", "net", "ftp", "core", "access", "server", "ui", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/[^"]+"')


def main():
    src = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    faults = []
    for folder in sorted(os.listdir(src)):
        path = os.path.join(src, folder)
        if not os.path.isdir(path):
            continue
        if folder not in LAYERS:
            faults.append("src/%s: a folder without a place in the layers" % folder)
            continue
        level = LAYERS.index(folder)
        for here, _, names in os.walk(path):
            for name in sorted(names):
                if not name.endswith((".h", ".cpp", ".h.in")):
                    continue
                file = os.path.join(here, name)
                with open(file, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m or m.group(1) not in LAYERS:
                            continue
                        if LAYERS.index(m.group(1)) > level:
                            faults.append("%s:%d: %s includes the higher layer %s/" % (
                                os.path.relpath(file, os.path.dirname(src)), number, folder,
                                m.group(1)))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
