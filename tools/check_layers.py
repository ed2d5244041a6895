#!/usr/bin/env python3
"""The include rule between the folders of the program.

The order is the table under "## Folder order" in docs/architecture.md: a folder may include
headers of its own folder and of folders with a lower rank, never of its own rank or above.
Engine folders (rank 0) thus never include game code. A line of the table whose folder does
not exist, a source folder missing from the table, and every include against the order are
named with the file and line; the exit status is 1 when there is any.

    python3 tools/check_layers.py [ROOT]
"""
import os
import re
import sys

# Includes against the order that are still to be broken (each by a hook or by moving the code
# to its owner). Any other include against the order fails, and so does an entry here that no
# longer occurs: the list only shrinks.
NOT_YET = {
    # The game controller holds and runs the current level.
    ("core/GameController.cpp", "levels/framework/BaseLevel.h"),
    # The advert overlay locks the back key while a video plays.
    ("services/AdVideoOverlay.cpp", "ui/BaseScenes.h"),
}

ROW = re.compile(r"^\|\s*(\d+)\s*\|\s*`([\w/]+)/`\s*\|")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = (".h", ".hpp", ".cpp", ".cc")
# Folders of sources that are not part of the program's layers.
NOT_LAYERED = ("tests", "build", "content", "docs", "dist", "scripts", "web")


def read_order(root):
    path = os.path.join(root, "docs", "architecture.md")
    ranks, inside = {}, False
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("## "):
                inside = line.strip() == "## Folder order"
                continue
            m = ROW.match(line) if inside else None
            if m:
                ranks[m.group(2)] = int(m.group(1))
    return ranks


def folder_of(path, ranks):
    """The longest folder of the table that holds `path` (a path from the root), or None."""
    best = None
    for folder in ranks:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    ranks = read_order(root)
    faults = []
    seen = set()
    if not ranks:
        faults.append("docs/architecture.md: no table under \"## Folder order\"")
    for folder in sorted(ranks):
        if not os.path.isdir(os.path.join(root, folder)):
            faults.append(f"docs/architecture.md: `{folder}/` is in the folder order but does not exist")
    for top in sorted(os.listdir(root)):
        if top.startswith(".") or top in NOT_LAYERED or top.startswith("build"):
            continue
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
                own = folder_of(path, ranks)
                if own is None:
                    faults.append(f"{path}: its folder is not in the folder order of docs/architecture.md")
                    continue
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m or not os.path.isfile(os.path.join(root, m.group(1))):
                            continue  # a system header or one beside the file
                        other = folder_of(m.group(1), ranks)
                        if other is None or other == own:
                            continue
                        if ranks[other] >= ranks[own]:
                            if (path, m.group(1)) in NOT_YET:
                                seen.add((path, m.group(1)))
                                continue
                            faults.append(f"{path}:{number}: includes {m.group(1)}, but {other}/ (rank {ranks[other]}) "
                                          f"is not below {own}/ (rank {ranks[own]})")
    for path, header in sorted(NOT_YET - seen):
        faults.append(f"{path}: no longer includes {header}: take it off NOT_YET in tools/check_layers.py")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} against the folder order (docs/architecture.md)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
