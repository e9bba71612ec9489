"""Prints a workbook as JSON for the export tests: every sheet with its direction, outline
settings, column widths, row outline levels and each non-empty or formatted cell."""
import json
import sys

import openpyxl


def color(c):
    if c is None or c.rgb is None or not isinstance(c.rgb, str):
        return None
    return c.rgb[-6:].upper()


def cell_info(cell):
    return {
        "value": cell.value,
        "type": cell.data_type,
        "format": cell.number_format,
        "font": {"name": cell.font.name, "size": cell.font.sz, "bold": bool(cell.font.b)},
        "fill": color(cell.fill.fgColor) if cell.fill.fill_type == "solid" else None,
        "border": [cell.border.right.style, cell.border.left.style, cell.border.top.style,
                   cell.border.bottom.style],
    }


book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for sheet in book.worksheets:
    cells = {}
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is not None or cell.has_style:
                cells[cell.coordinate] = cell_info(cell)
    props = sheet.sheet_properties.outlinePr
    sheets.append({
        "name": sheet.title,
        "rightToLeft": bool(sheet.sheet_view.rightToLeft),
        "maxRow": sheet.max_row,
        "maxColumn": sheet.max_column,
        "summaryBelow": None if props is None else props.summaryBelow,
        "summaryRight": None if props is None else props.summaryRight,
        "widths": {k: v.width for k, v in sheet.column_dimensions.items() if v.customWidth},
        "outline": {str(k): v.outlineLevel for k, v in sheet.row_dimensions.items() if v.outlineLevel},
        "cells": cells,
    })
json.dump({"sheets": sheets}, sys.stdout, ensure_ascii=False, default=lambda o: o.isoformat())
