#!/usr/bin/env python3
"""Writes the catalogue shipped next to the executable, data/base_cols_default.ini, from the
casing table in CSV (outer_diameter_mm, wall_thickness_mm, grade, collapse_mpa, burst_mpa, source).

The output is in the program's own catalogue file format: Windows-1251, CRLF line ends,
numbers with the decimal comma and their digits as in the table, the grade as the strength
group. The source column is not stored.

    python3 tools/make_default_catalogue.py casing_catalogue.csv [data/base_cols_default.ini]
"""

import argparse
import csv
import pathlib

COLUMNS = ["outer_diameter_mm", "wall_thickness_mm", "grade", "collapse_mpa", "burst_mpa"]
NUMBERS = {"outer_diameter_mm", "wall_thickness_mm", "collapse_mpa", "burst_mpa"}


def catalogue_lines(rows):
    lines = ["[cols_mas]", "length=%d" % len(rows)]
    for i, row in enumerate(rows):
        lines.append("[cols_mas %d]" % i)
        for key, column in enumerate(COLUMNS):
            value = row[column].strip()
            if column in NUMBERS:
                float(value)  # stop on a malformed number rather than ship it
                value = value.replace(".", ",")
            lines.append("%d=%s" % (key, value))
    return lines


def main():
    repo = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("csv", type=pathlib.Path)
    parser.add_argument("ini", type=pathlib.Path, nargs="?",
                        default=repo / "data" / "base_cols_default.ini")
    args = parser.parse_args()

    with args.csv.open(newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    text = "".join(line + "\r\n" for line in catalogue_lines(rows))
    args.ini.write_bytes(text.encode("cp1251"))
    print("%s: %d casing types" % (args.ini, len(rows)))


if __name__ == "__main__":
    main()
