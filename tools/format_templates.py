#!/usr/bin/env python3
"""Rewrites templates into the house layout.

    python3 tools/format_templates.py            # every template in content/Levels, UI, Parts
    python3 tools/format_templates.py FILE...    # just these files
    python3 tools/format_templates.py --check    # lists files not in the layout, exits 1 if any

The layout: two-space indents; a value that fits on its line is written on one line; an
object of simple values that does not fit is packed onto as few lines as fit under one brace;
any other object keeps its simple values together, packed onto as few lines as fit (in the
order they are written), and each bigger value on lines of its own. Keys keep their
order. The result depends only on the data, so formatting twice changes nothing.
"""
import json
import os
import sys

WIDTH = 120
FOLDERS = ("content/Levels", "content/UI", "content/Parts")


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def layout(value, indent):
    one = compact(value)
    if indent + len(one) <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return one
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + layout(v, indent + 2) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    entries = [compact(k) + ": " + compact(v) for k, v in value.items()]
    if all(indent + 2 + len(e) + 2 <= WIDTH for e in entries):
        # Only simple values: packed lines under one brace, "{" and "}" on the first and last.
        lines, packed = [], ""
        for e in entries:
            if packed and indent + 1 + len(packed) + 2 + len(e) + 2 <= WIDTH:
                packed += ", " + e
            else:
                if packed:
                    lines.append(packed)
                packed = e
        lines.append(packed)
        return "{" + (",\n" + " " * (indent + 1)).join(lines) + "}"
    lines = []
    packed = ""  # the line of simple entries being filled
    for key, v in value.items():
        entry = compact(key) + ": " + compact(v)
        if indent + 2 + len(entry) + 1 <= WIDTH:
            if packed and indent + 2 + len(packed) + 2 + len(entry) + 1 <= WIDTH:
                packed += ", " + entry
            else:
                if packed:
                    lines.append(packed)
                packed = entry
            continue
        if packed:
            lines.append(packed)
            packed = ""
        lines.append(compact(key) + ": " + layout(v, indent + 2))
    if packed:
        lines.append(packed)
    return "{\n" + ",\n".join(pad + line for line in lines) + "\n" + " " * indent + "}"


def formatted(text):
    return layout(json.loads(text), 0) + "\n"


def templates(root):
    out = []
    for folder in FOLDERS:
        d = os.path.join(root, folder)
        if os.path.isdir(d):
            out += sorted(os.path.join(d, f) for f in os.listdir(d) if f.endswith(".json"))
    return out


def main(argv):
    check = "--check" in argv
    files = [a for a in argv if a != "--check"]
    if not files:
        files = templates(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    bad = []
    for path in files:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        try:
            want = formatted(text)
        except json.JSONDecodeError as e:
            print(f"{path}: not valid JSON: {e}", file=sys.stderr)
            bad.append(path)
            continue
        if text == want:
            continue
        if check:
            bad.append(path)
            print(f"{path}: not in the house layout (run python3 tools/format_templates.py {path})")
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(want)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
