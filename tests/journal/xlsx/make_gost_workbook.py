#!/usr/bin/python3
"""Writes the sample vessel's journal in the form designers keep it (ГОСТ 21.613, form 7
«Кабельный журнал»): three header rows with merged cells and a row of column numbers, the
cable's size written the designers' way, a few cables laid otherwise than designed, and
the loads on a second sheet, the consumer list that --loads joins.
    make_gost_workbook.py JOURNAL.csv RESULT.csv WORKBOOK.xlsx
JOURNAL.csv is data/Journal.csv, RESULT.csv its result by korvel-journal (the sizes each
line came to are the designed ones); data/Journal-GOST.xlsx was made this way."""
import csv
import sys

import openpyxl
import openpyxl.styles

from journal_cells import cell_value, use_shared_strings

SECTIONS = [1, 1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300]
# The consumer list: the columns of the journal that are no cable's.
LOAD_COLUMNS = ["Поз.", "Потребитель", "Мощность, кВт", "Ток, А", "Напряжение, В", "Род тока",
                "Фазы", "cos ф", "Регистр", "Материал изоляции", "Температура жилы, °С",
                "Температура среды, °С", "Режим нагрузки", "Прокладка",
                "Металлическая оболочка", "Допустимое падение, %", "Ток КЗ, кА",
                "Время отключения, с", "Защита, А", "Тип защиты", "k"]
# Lines laid otherwise than designed: (position, laid size, laid length or None).
LAID = {
    "Н3": ("larger", None),   # a size up: passes, the difference is said
    "Н4": ("smaller", None),  # laid too small: fails where the design passes
    "В1": (None, 35),         # laid longer than designed
    "Н1": ("same", None),     # laid as designed, written again
}
# The designers' ways of writing a size, a few lines each.
CYRILLIC_X = {"Н6", "Н7", "В2"}
BRAND_WITH_SIZE = {"Н5", "С1"}
WITH_NEUTRAL = {"Ф3"}


def number_text(value):
    return ("%g" % value).replace(".", ",")


def size_text(cores, section, cables, position, times="×"):
    if position in CYRILLIC_X:
        times = "х"
    group = "%d%s%s" % (cores, times, number_text(section))
    if cores == 1:
        return "%d(%s)" % (2 * cables, group)  # single-core: one per conductor (DC here)
    if position in WITH_NEUTRAL and section >= 25:
        neutral = SECTIONS[SECTIONS.index(section) - 2]
        group += "+1%s%s" % (times, number_text(neutral))
    return group if cables == 1 else "%d%s(%s)" % (cables, times, group)


def step(section, by):
    return SECTIONS[SECTIONS.index(section) + by]


def header(sheet):
    rows = [
        ["Обозначение кабеля, провода", "Трасса", None, "Участок трассы", "Кабель, провод",
         None, None, None, None, None, "Примечание"],
        [None, "Начало", "Конец", None, "по проекту", None, None, "проложен", None, None, None],
        [None, None, None, None, "Марка", "Кол., число и сечение жил", "Длина, м", "Марка",
         "Кол., число и сечение жил", "Длина, м", None],
        list(range(1, 12)),
    ]
    for row in rows:
        sheet.append(row)
    for merged in ("A1:A3", "B1:C1", "B2:B3", "C2:C3", "D1:D3", "E1:J1", "E2:G2", "H2:J2",
                   "K1:K3"):
        sheet.merge_cells(merged)
    centre = openpyxl.styles.Alignment(horizontal="center", vertical="center", wrap_text=True)
    for row in sheet.iter_rows(min_row=1, max_row=4):
        for cell in row:
            cell.alignment = centre
            cell.font = openpyxl.styles.Font(bold=cell.row < 4)
    for letter, width in zip("ABCDEFGHIJK", (14, 18, 22, 10, 10, 14, 8, 10, 14, 8, 30)):
        sheet.column_dimensions[letter].width = width


def main():
    source, result, target = sys.argv[1], sys.argv[2], sys.argv[3]
    with open(source, encoding="cp1251", newline="") as stream:
        lines = list(csv.DictReader(stream, delimiter=";"))
    with open(result, encoding="cp1251", newline="") as stream:
        results = list(csv.DictReader(stream, delimiter=";"))
    book = openpyxl.Workbook()
    journal = book.active
    journal.title = "Кабельный журнал"
    header(journal)
    loads = book.create_sheet("Потребители")
    loads.append(["Обозначение кабеля"] + LOAD_COLUMNS)
    number = 0
    for line, checked in zip(lines, results):
        position = line["Поз."]
        if not position:
            journal.append([line["Потребитель"]])
            continue
        number += 1
        designation = "%d-%s" % (number, position)
        section = float(checked["Сечение итоговое, мм2"].replace(",", "."))
        section = int(section) if section.is_integer() else section
        cores = int(line["Число жил"] or 3)
        cables = int(line["Кабелей в фидере"] or 1)
        brand = line["Марка кабеля"]
        sizes = size_text(cores, section, cables, position)
        if position in BRAND_WITH_SIZE:
            brand, sizes = brand + " " + sizes, None
        laid = [None, None, None]
        if position in LAID:
            laid_size, laid_length = LAID[position]
            by = {"larger": 1, "smaller": -2, "same": 0}.get(laid_size)
            if by is not None:
                laid[0] = line["Марка кабеля"]
                laid[1] = size_text(cores, step(section, by), cables, position)
            if laid_length:
                laid[2] = laid_length
            if laid_size == "same":
                laid[2] = cell_value(line["Длина, м"])
        journal.append([designation, line["Откуда"], line["Куда"], None, brand or None, sizes,
                        cell_value(line["Длина, м"])] + laid + [line["Примечание"] or None])
        values = [cell_value(line[column]) for column in LOAD_COLUMNS]
        loads.append([designation] + values)
    # The designers' writing of a load and a device, a few cells.
    for row in loads.iter_rows(min_row=2):
        if row[1].value == "К1":
            row[3].value = "15 кВт"
        if row[1].value == "Ф3":
            row[19].value = "ВА57-35 100 А"
    journal.freeze_panes = "A5"
    loads.freeze_panes = "A2"
    book.save(target)
    use_shared_strings(target)


if __name__ == "__main__":
    main()
