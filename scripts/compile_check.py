#!/usr/bin/env python3
"""Runs the compiler's checks over every source of some folders of a configured
CMake build, with exactly the flags that build compiles them with, but stops
before any code is made (-fsyntax-only).

    python3 scripts/compile_check.py [--each] BUILD_DIR tests

A fault that only one configuration shows (a declaration that must come before
a use once NDEBUG is set, say) fails here as it would fail that build, in a
fraction of the time an optimised compile takes. The generated files the
sources include (Qt's meta-object files, precompiled headers) are built first.
Exits 1 if any source fails, printing what the compiler said.

The sources are checked as the build compiles them: a unity source of CMake's
(several files built as one) as one. With --each, every file of a unity
source is checked on its own instead, so that each stays complete without the
files built beside it (slower: the headers are read once per file).
"""

import concurrent.futures
import json
import os
import shlex
import subprocess
import sys


def unity_parts(source):
    """The files a unity source of CMake's includes, or None for any other."""
    name = os.path.basename(source)
    if not (name.startswith("unity_") and name.endswith(".cxx")):
        return None
    parts = []
    with open(source, encoding="utf-8") as f:
        for line in f:
            if line.startswith('#include "'):
                parts.append(line[len('#include "'):].rstrip().rstrip('"'))
    return parts


def main():
    options = sys.argv[1:]
    each = "--each" in options
    if each:
        options.remove("--each")
    if len(options) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build = os.path.abspath(options[0])
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
    folders = [os.path.join(root, f.rstrip("/")) + "/" for f in options[1:]]

    def in_folders(path):
        return any(path.startswith(folder) for folder in folders)

    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)

    commands = []
    prerequisites = set()
    for entry in entries:
        source = os.path.abspath(os.path.join(entry["directory"], entry["file"]))
        if not in_folders(source) and not source.startswith(build + "/"):
            continue
        arguments = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        checked, skip = [], False
        for i, argument in enumerate(arguments):
            if skip:
                skip = False
                continue
            if argument in ("-o", "-MT", "-MF"):
                skip = True
                continue
            if argument in ("-MD", "-MMD"):
                continue
            if i > 0 and argument.endswith("cmake_pch.hxx") and arguments[i - 1] == "-include":
                prerequisites.add(os.path.relpath(argument + ".gch", build))
            if argument.startswith("-I") and argument.endswith("_autogen/include"):
                prerequisites.add(os.path.basename(argument[2:-len("/include")]))
            checked.append(argument)
        # A compiler launcher (a cache) has nothing to keep from a check.
        while checked and os.path.basename(checked[0]) in ("ccache", "sccache"):
            checked.pop(0)
        # A unity source (several files built as one) is checked as the build
        # compiles it, or with --each file by file.
        parts = unity_parts(source)
        if parts is None:
            checked_sources = [source] if in_folders(source) else []
        elif each:
            checked_sources = [part for part in parts if in_folders(part)]
        else:
            checked_sources = [source] if any(in_folders(part) for part in parts) else []
        for part in checked_sources:
            commands.append((part, entry["directory"],
                             [part if argument == entry["file"] else argument for argument in checked] +
                             ["-fsyntax-only"]))

    if not commands:
        print("compile_check: no source of %s in %s" % (" ".join(options[1:]), build), file=sys.stderr)
        return 2
    if prerequisites:
        result = subprocess.run(["cmake", "--build", build, "--target", *sorted(prerequisites)],
                                capture_output=True, text=True)
        if result.returncode != 0:
            print("FAILED: building what the sources include\n%s%s" % (result.stdout, result.stderr),
                  file=sys.stderr)
            return 1

    def check(command):
        source, directory, arguments = command
        result = subprocess.run(arguments, cwd=directory, capture_output=True, text=True)
        return source, result.returncode, result.stderr

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        for source, status, errors in pool.map(check, commands):
            if status != 0:
                failed += 1
                print("FAILED: %s\n%s" % (os.path.relpath(source, root), errors), file=sys.stderr)
    print("compile check: %d sources, %d failed" % (len(commands), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
