#!/usr/bin/python3
"""Writes data/obj_plast.xlsx, the workbook the pressure tables are exported into.

Sheet 1 takes the gradient table and sheet 2 the gauge table, from row 2 on;
the program never touches row 1 or anything else, so headings, styles and
widths live here. Run again after changing it:

    /usr/bin/python3 tools/make_obj_plast.py [output path]

Needs the Debian python3-openpyxl, hence /usr/bin/python3. Timestamps are
fixed so the same script gives the same bytes.
"""
import datetime
import io
import os
import sys
import zipfile

from openpyxl import Workbook
from openpyxl.styles import Alignment, Border, Font, PatternFill, Side

GRADIENTS = ("Градиенты", [
    ("Zmin", 10), ("Zmax", 10),
    ("Pпл град", 12), ("Pпл МПа", 12),
    ("Pгрп град", 12), ("Pгрп МПа", 12),
    ("Pгор град", 12), ("Pгор МПа", 12),
])
GAUGE = ("Манометр", [
    ("Zmin", 10), ("Zmax", 10),
    ("P град", 12), ("P от", 12), ("P до", 12), ("P на маном.", 14),
])
NOTES = ("Примечания", [
    "Листы «Градиенты» и «Манометр» заполняет программа при выгрузке, начиная со строки 2.",
    "Строка 1, оформление и этот лист берутся из шаблона obj_plast.xlsx без изменений.",
    "Числа выгружаются числовыми ячейками; текст, который не читается как число, "
    "остаётся текстом.",
])

FIXED_TIME = datetime.datetime(2024, 1, 1, 0, 0, 0)


def heading_sheet(ws, title, columns):
    ws.title = title
    bold = Font(bold=True)
    centre = Alignment(horizontal="center", vertical="center")
    fill = PatternFill(fill_type="solid", start_color="FFD9E1F2", end_color="FFD9E1F2")
    thin = Side(style="thin")
    border = Border(left=thin, right=thin, top=thin, bottom=thin)
    for col, (text, width) in enumerate(columns, start=1):
        cell = ws.cell(row=1, column=col, value=text)
        cell.font = bold
        cell.alignment = centre
        cell.fill = fill
        cell.border = border
        ws.column_dimensions[cell.column_letter].width = width
    ws.freeze_panes = "A2"


def build():
    wb = Workbook()
    heading_sheet(wb.active, *GRADIENTS)
    heading_sheet(wb.create_sheet(), *GAUGE)
    notes = wb.create_sheet(NOTES[0])
    for row, text in enumerate(NOTES[1], start=1):
        notes.cell(row=row, column=1, value=text)
    notes.column_dimensions["A"].width = 90
    wb.active = 0
    wb.properties.creator = "casing_check"
    wb.properties.lastModifiedBy = "casing_check"
    wb.properties.created = FIXED_TIME
    wb.properties.modified = FIXED_TIME
    buffer = io.BytesIO()
    wb.save(buffer)
    return buffer.getvalue()


def with_fixed_entry_times(package):
    """Rewrites the zip with one fixed time stamp on every entry."""
    out = io.BytesIO()
    with zipfile.ZipFile(io.BytesIO(package)) as src, \
            zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as dst:
        for info in src.infolist():
            entry = zipfile.ZipInfo(info.filename, date_time=FIXED_TIME.timetuple()[:6])
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o644 << 16
            dst.writestr(entry, src.read(info.filename))
    return out.getvalue()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "obj_plast.xlsx")
    with open(target, "wb") as f:
        f.write(with_fixed_entry_times(build()))


if __name__ == "__main__":
    main()
