#!/usr/bin/env python3
"""Checks that src/ keeps its floors: a folder uses only its own floor and those below it, and the
logic never reaches Qt Widgets.

    check_layering.py [--root DIR] [--widgets-dir DIR]... [--links FILE]

Reads every #include of src/. --widgets-dir names an include folder of Qt Widgets or Qt Print
Support (CMake passes them): a header found there is a Widgets header. --links names the table
that tests/layering/CMakeLists.txt writes: every library and program of src/ with its sources and
what it links. Each fault is printed as "file:line: what (floor a -> floor b)"; the exit status is
1 when there is any.
"""
import argparse
import dataclasses
import pathlib
import re
import sys

# The floors, low to high. A folder may use the floors below its own, and of its own floor only
# itself. A folder listed here that does not exist yet is skipped. A ui/ folder not named here is
# on UI_FLOOR.
FLOORS = {
    "src/engine": 0,
    "src/platform": 1,
    "src/artwork": 2,
    "src/appearance": 2,
    "src/namesdb": 2,
    "src/forecast": 2,
    "src/help_viewer": 2,
    # The program's own settings: the main window's values (chart attributes among them) and the
    # windows' places.
    "src/settings": 3,
    # What the windows share, and the charts they draw.
    "src/session": 4,
    "src/charts": 4,
    # What every window uses: the desktop's services and the remembered window places.
    "src/windows/desktop": 5,
    "src/windows/place": 5,
    # The windows, a folder per subsystem.
    "src/windows/names": 6,
    "src/windows/forecast": 6,
    "src/windows/chart_settings": 6,
    "src/windows/day_info": 6,
    "src/windows/help": 6,
    "src/windows/compatibility": 6,
    "src/app": 7,
}
UI_FLOOR = 6
# Folders beside the floors: each may use the floors up to the one given; no other folder uses it.
BESIDE = {
    "src/cli": 2,
}
# The logic: these floors and the folders beside them never use Qt Widgets (nor a ui/ folder, which
# the floors already forbid).
HIGHEST_LOGIC_FLOOR = 4
WIDGETS_TARGETS = {"Qt6::Widgets", "Qt6::PrintSupport"}


@dataclasses.dataclass(frozen=True)
class Folder:
    path: str
    floor: int
    beside: bool = False

    def is_logic(self):
        return self.beside or self.floor <= HIGHEST_LOGIC_FLOOR

    def may_use(self, other):
        if other.path == self.path:
            return True
        if other.beside:
            return False
        if self.beside:
            return other.floor <= self.floor
        return other.floor < self.floor

    def __str__(self):
        return f"{self.path}, beside floor {self.floor}" if self.beside else f"floor {self.floor}"


def folder_of(relative):
    """The folder of the floors that holds a path relative to the root, or None."""
    parts = pathlib.PurePosixPath(relative).parts
    for n in range(len(parts), 1, -1):
        prefix = "/".join(parts[:n])
        if prefix in BESIDE:
            return Folder(prefix, BESIDE[prefix], beside=True)
        if prefix in FLOORS:
            return Folder(prefix, FLOORS[prefix])
        if parts[n - 1] == "ui" and n > 2:
            return Folder(prefix, UI_FLOOR)
    return None


def relative_to(path, root):
    try:
        return pathlib.Path(path).resolve().relative_to(root).as_posix()
    except ValueError:
        return None


@dataclasses.dataclass
class Target:
    name: str
    cmake_file: pathlib.Path
    folder: Folder
    direct: list
    closure: set


def read_link_table(table, root):
    """The targets of the table that lie in a folder of the floors, by name."""
    targets = {}
    for row in table.read_text(encoding="utf-8").splitlines():
        if not row.strip():
            continue
        name, cmake_dir, sources, direct, closure = row.split("\t")
        places = [p for p in (relative_to(s, root) for s in sources.split(";") if s) if p]
        folders = [f for f in map(folder_of, places) if f]
        if not folders:
            continue
        # The folder that holds all its sources: src/platform/ui's library is on the ui floor.
        folder = max(folders, key=lambda f: len(f.path))
        if not all(p.startswith(folder.path + "/") for p in places):
            folder = min(folders, key=lambda f: len(f.path))
        targets[name] = Target(name, pathlib.Path(cmake_dir) / "CMakeLists.txt", folder,
                               [d for d in direct.split(";") if d], set(closure.split(";")))
    return targets


def definition_line(cmake_file, name):
    """The line of cmake_file that makes the target name; 0 when none is found."""
    try:
        lines = cmake_file.read_text(encoding="utf-8").splitlines()
    except OSError:
        return 0
    for number, line in enumerate(lines, 1):
        words = line.replace("(", " ").split()
        if len(words) > 1 and words[0] in ("add_library", "add_executable") and words[1] == name:
            return number
    return 0


def check_links(targets, root):
    """Each target's links against the floors; a logic target reaching Qt Widgets."""
    faults = []
    for target in sorted(targets.values(), key=lambda t: t.name):
        where = (f"{relative_to(target.cmake_file, root) or target.cmake_file}:"
                 f"{definition_line(target.cmake_file, target.name)}")
        for link in target.direct:
            other = targets.get(link)
            if other and not target.folder.may_use(other.folder):
                faults.append(f"{where}: {target.name} links {link} "
                              f"({target.folder} -> {other.folder})")
        if target.folder.is_logic() and WIDGETS_TARGETS & target.closure:
            carriers = [link for link in target.direct if link in WIDGETS_TARGETS or
                        (link in targets and WIDGETS_TARGETS & targets[link].closure)]
            faults.append(f"{where}: {target.name} links Qt Widgets through "
                          f"{', '.join(carriers)} ({target.folder} -> Qt Widgets)")
    return faults


SCRIPT = pathlib.Path(__file__).name
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = {".cpp", ".h"}


def included_folder(root, including, name):
    """The folder of the floors that a project header lies in, or None for another header. A
    generated header ("engine/version.h") counts with the source folder of its name."""
    for candidate in (including.parent / name, root / "src" / name):
        if candidate.is_file():
            return folder_of(relative_to(candidate, root) or "")
    first = pathlib.PurePosixPath(name).parts[0]
    if len(pathlib.PurePosixPath(name).parts) > 1 and (root / "src" / first).is_dir():
        return folder_of(f"src/{name}")
    return None


def is_widgets_header(name, widgets_dirs):
    """Whether <name> is found under an include folder of Qt Widgets or Qt Print Support, as
    <QWidget> or <QtWidgets/QWidget>."""
    for directory in widgets_dirs:
        parts = pathlib.PurePosixPath(name).parts
        found = directory.parent / name if parts[0] == directory.name else directory / name
        if found.exists():
            return True
    return False


def check_includes(root, widgets_dirs):
    """Every #include of src/ against the floors; Widgets headers in the logic."""
    faults = []
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        where = relative_to(path, root)
        folder = folder_of(where)
        if folder is None:
            faults.append(f"{where}:1: its folder has no floor (FLOORS in {SCRIPT})")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, name = match.groups()
            written = f'"{name}"' if quote == '"' else f"<{name}>"
            other = included_folder(root, path, name)
            if other is not None:
                if not folder.may_use(other):
                    faults.append(f"{where}:{number}: includes {written} ({folder} -> {other})")
            elif folder.is_logic() and is_widgets_header(name, widgets_dirs):
                faults.append(f"{where}:{number}: includes {written} ({folder} -> Qt Widgets)")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parents[2],
                        help="the source tree (default: the one holding this script)")
    parser.add_argument("--widgets-dir", type=pathlib.Path, action="append", default=[],
                        help="an include folder of Qt Widgets or Qt Print Support")
    parser.add_argument("--links", type=pathlib.Path, help="the link table CMake writes")
    options = parser.parse_args()
    root = options.root.resolve()

    faults = check_includes(root, options.widgets_dir)
    if options.links:
        faults += check_links(read_link_table(options.links, root), root)
    for fault in faults:
        print(fault)
    print(f"{len(faults)} faults in the layering" if faults else "The layering holds.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
