#!/usr/bin/python3
"""Writes a CSV journal as a workbook with openpyxl, as a designer's Excel sheet holds it:
numbers as numbers (a decimal comma read as a point), texts in the table of shared
strings as Excel keeps them.
    make_sample_workbook.py JOURNAL.csv WORKBOOK.xlsx
data/Journal.xlsx was made this way from data/Journal.csv."""
import csv
import sys

import openpyxl

from journal_cells import cell_value, use_shared_strings


def main():
    source, target = sys.argv[1], sys.argv[2]
    with open(source, encoding="cp1251", newline="") as stream:
        rows = list(csv.reader(stream, delimiter=";"))
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Журнал"
    for row in rows:
        sheet.append([cell_value(text) for text in row])
    sheet.freeze_panes = "A2"
    book.save(target)
    use_shared_strings(target)


if __name__ == "__main__":
    main()
