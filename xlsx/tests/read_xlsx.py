#!/usr/bin/python3
"""Test helper: what openpyxl, a reader independent of ours, finds in a workbook.

  read_xlsx.py dump BOOK        one line "sheet<TAB>n<TAB>title" per worksheet, then one line
                                "cell<TAB>n<TAB>A1<TAB>type<TAB>value" per cell holding a value;
                                backslash, tab, CR and LF in texts come as \\ \t \r \n;
                                a number comes as type "num" with 17 significant digits
  read_xlsx.py one-sheet OUT    writes a sound workbook that has a single sheet
"""
import sys

from openpyxl import Workbook, load_workbook


def escape(text):
    return (text.replace("\\", "\\\\").replace("\t", "\\t")
            .replace("\r", "\\r").replace("\n", "\\n"))


def dump(path):
    book = load_workbook(path)
    lines = []
    for number, sheet in enumerate(book.worksheets, start=1):
        lines.append(f"sheet\t{number}\t{escape(sheet.title)}")
    for number, sheet in enumerate(book.worksheets, start=1):
        for row in sheet.iter_rows():
            for cell in row:
                value = cell.value
                if value is None:
                    continue
                if isinstance(value, (int, float)) and not isinstance(value, bool):
                    kind, text = "num", "%.17g" % value
                else:
                    kind, text = type(value).__name__, escape(str(value))
                lines.append(f"cell\t{number}\t{cell.coordinate}\t{kind}\t{text}")
    sys.stdout.buffer.write("".join(line + "\n" for line in lines).encode("utf-8"))


def one_sheet(path):
    book = Workbook()
    book.active.title = "Единственный"
    book.active["A1"] = "Zmin"
    book.save(path)


if __name__ == "__main__":
    {"dump": dump, "one-sheet": one_sheet}[sys.argv[1]](sys.argv[2])
