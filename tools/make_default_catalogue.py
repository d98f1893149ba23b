#!/usr/bin/env python3
"""Writes the catalogue shipped next to the executable, data/base_cols_default.ini, from the
casing table in CSV (outer_diameter_mm, wall_thickness_mm, grade, collapse_mpa, burst_mpa, source)
and the axial table of the same rows in the same order (outer_diameter_mm, wall_thickness_mm,
grade, weight_kg_per_m, yield_strength_mpa, body_yield_kn, joint_stc_kn, joint_ltc_kn,
joint_btc_kn, source).

The output is in the program's own catalogue file format: Windows-1251, CRLF line ends,
numbers with the decimal comma and their digits as in the table, the grade as the strength
group. The source columns are not stored; an empty axial value (a joint the table does not
give) is left out, as the program writes it.

    python3 tools/make_default_catalogue.py casing_catalogue.csv casing_axial.csv \
        [data/base_cols_default.ini]
"""

import argparse
import csv
import pathlib

COLUMNS = ["outer_diameter_mm", "wall_thickness_mm", "grade", "collapse_mpa", "burst_mpa"]
# Keys 5 … 10 of a row, in key order.
AXIAL_COLUMNS = ["weight_kg_per_m", "yield_strength_mpa", "body_yield_kn",
                 "joint_stc_kn", "joint_ltc_kn", "joint_btc_kn"]
NUMBERS = {"outer_diameter_mm", "wall_thickness_mm", "collapse_mpa", "burst_mpa"} | set(
    AXIAL_COLUMNS)
# The columns both tables hold, which must agree row by row.
SAME_PIPE = ["outer_diameter_mm", "wall_thickness_mm", "grade"]


def stored_value(row, column):
    value = row[column].strip()
    if column in NUMBERS and value:
        float(value)  # stop on a malformed number rather than ship it
        value = value.replace(".", ",")
    return value


def catalogue_lines(rows, axial_rows):
    if len(rows) != len(axial_rows):
        raise SystemExit("the tables hold %d and %d rows" % (len(rows), len(axial_rows)))
    lines = ["[cols_mas]", "length=%d" % len(rows)]
    for i, (row, axial) in enumerate(zip(rows, axial_rows)):
        if any(row[c].strip() != axial[c].strip() for c in SAME_PIPE):
            raise SystemExit("row %d is another pipe in the axial table" % (i + 1))
        lines.append("[cols_mas %d]" % i)
        for key, column in enumerate(COLUMNS):
            lines.append("%d=%s" % (key, stored_value(row, column)))
        for key, column in enumerate(AXIAL_COLUMNS, start=len(COLUMNS)):
            value = stored_value(axial, column)
            if value:
                lines.append("%d=%s" % (key, value))
    return lines


def read_rows(path):
    with path.open(newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def main():
    repo = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("csv", type=pathlib.Path)
    parser.add_argument("axial_csv", type=pathlib.Path)
    parser.add_argument("ini", type=pathlib.Path, nargs="?",
                        default=repo / "data" / "base_cols_default.ini")
    args = parser.parse_args()

    rows = read_rows(args.csv)
    text = "".join(line + "\r\n" for line in catalogue_lines(rows, read_rows(args.axial_csv)))
    args.ini.write_bytes(text.encode("cp1251"))
    print("%s: %d casing types" % (args.ini, len(rows)))


if __name__ == "__main__":
    main()
