#!/usr/bin/python3
"""korvel-journal on workbooks made by a real spreadsheet library (openpyxl), not by the
program's own writer: each result workbook is read back with openpyxl and compared cell
for cell with the CSV result of the same journal.
    xlsx_journal_test.py SOURCE_DIR PROGRAM [EMULATOR...]
The program may be korvel-journal.exe run through Wine (the emulator's words first)."""
import csv
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile

import openpyxl
import openpyxl.styles

from journal_cells import cell_value, rewrite_parts, use_shared_strings

SOURCE = sys.argv[1]
COMMAND = sys.argv[3:] + [sys.argv[2]]
CATALOGUE = os.path.join(SOURCE, "data", "Cables.csv")
WORK = tempfile.mkdtemp(prefix="korvel-xlsx-")
HEADER = ["Поз.", "Потребитель", "Мощность, кВт", "Ток, А", "Напряжение, В", "cos ф",
          "Марка кабеля", "Длина, м", "Сечение, мм2", "Примечание"]
# Lines of a journal as cells: numbers as numbers, a formula with its cached value, a
# boolean, a bad value and a line that fails its check.
LINES = [
    ["Н1", "Насос пожарный", 30, None, 380, 0.85, "КНР", 40, None, "основной"],
    ["Н2", "Насос балластный", "=2*7.5", None, 380, 0.85, "КНР", 25.5, None, True],
    ["О1", "Освещение", None, 12.5, 220, 1, "НРШМ", 30, 2.5, None],
    ["О2", "Прожекторы", 2, None, 220, 0.95, "НРШМ", 64, 1.5, "проверить"],
    ["В1", "Вентилятор", "38O", None, 380, 0.8, "КНР", 10, None, None],
]
FORMULA_VALUE = 15


def run(*arguments):
    done = subprocess.run(COMMAND + list(arguments) + ["--catalogue", CATALOGUE],
                          capture_output=True, cwd=WORK)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def path(name):
    return os.path.join(WORK, name)


def csv_text(value):
    if value is None:
        return ""
    if isinstance(value, str) and value.startswith("="):
        return str(FORMULA_VALUE)
    if value is True:
        return "ИСТИНА"
    if isinstance(value, float):
        return ("%.15g" % value).replace(".", ",")
    return str(value)


def write_csv(name, rows):
    with open(path(name), "w", encoding="utf-8-sig", newline="") as stream:
        writer = csv.writer(stream, delimiter=";", lineterminator="\r\n")
        for row in rows:
            writer.writerow([csv_text(value) for value in row])


def read_csv(name, encoding="utf-8-sig"):
    with open(path(name), encoding=encoding, newline="") as stream:
        return list(csv.reader(stream, delimiter=";"))


def same_cell(text, value):
    if value is None or value == "":
        return text == ""
    if isinstance(value, bool):
        return text == ("ИСТИНА" if value else "ЛОЖЬ")
    if isinstance(value, (int, float)):
        try:
            return abs(float(text.replace(",", ".")) - value) <= 1e-9 * max(1.0, abs(value))
        except ValueError:
            return False
    return text == value


def compare(workbook, csv_rows, first_row=1):
    """The checked sheet of a result workbook against the CSV result, cell for cell."""
    sheet = openpyxl.load_workbook(path(workbook)).worksheets[0]
    rows = list(sheet.iter_rows(min_row=first_row, values_only=True))
    assert len(rows) == len(csv_rows), (workbook, len(rows), len(csv_rows))
    for number, (cells, texts) in enumerate(zip(rows, csv_rows), start=first_row):
        cells = list(cells) + [None] * max(0, len(texts) - len(cells))
        texts = texts + [""] * max(0, len(cells) - len(texts))
        for column, (value, text) in enumerate(zip(cells, texts)):
            assert same_cell(text, value), (workbook, number, column, text, value)


def make_workbook(name, rows, sheets_before=(), merged_title=None, rich=None):
    book = openpyxl.Workbook()
    first = book.active
    first.title = sheets_before[0] if sheets_before else "Линии"
    for title in sheets_before[1:]:
        book.create_sheet(title)
    sheet = book.create_sheet("Линии") if sheets_before else first
    for sheet_title in sheets_before:
        book[sheet_title].append(["Обложка: здесь нет журнала"])
    for row in rows:
        sheet.append(row)
    if merged_title:
        sheet.merge_cells(merged_title)
    book.save(path(name))
    use_shared_strings(path(name), rich)

    def cache_formulas(parts):
        for part in [n for n in parts if n.startswith("xl/worksheets/")]:
            parts[part] = re.sub(rb"<f>(.*?)</f><v\s*(/>|></v>)",
                                 rb"<f>\1</f><v>%d</v>" % FORMULA_VALUE, parts[part])

    rewrite_parts(path(name), cache_formulas)


def test_sample_equals_csv():
    shutil.copy(os.path.join(SOURCE, "data", "Journal.csv"), path("Journal.csv"))
    shutil.copy(os.path.join(SOURCE, "data", "Journal.xlsx"), path("Journal.xlsx"))
    code_csv, _, _ = run("Journal.csv")
    code, out, err = run("Journal.xlsx")
    assert code == code_csv == 1, (code, code_csv, err)
    assert "Результат: «Journal.result.xlsx»" in out, out
    assert "Строка 38: сечение 1,5 мм2" in err, err
    compare("Journal.result.xlsx", read_csv("Journal.result.csv", "cp1251"))
    book = openpyxl.load_workbook(path("Journal.result.xlsx"))
    assert book.sheetnames == ["Журнал", "Итог"], book.sheetnames
    sheet = book.worksheets[0]
    assert sheet.freeze_panes == "A2", sheet.freeze_panes
    column = {cell.value: cell.column_letter for cell in sheet[1]}
    current, power = column["Ток расчётный, А"], column["Мощность расчётная, кВт"]
    permissible, load = column["Допустимый ток, А"], column["Загрузка, %"]
    assert sheet[current + "1"].font.b, "the header is bold"
    failing = sheet[column["Ошибка"] + "38"]
    assert failing.value.startswith("Строка 38:") and failing.fill.fgColor.rgb == "FFFFC7CE"
    assert failing.font.color.rgb == "FFC00000", failing.font.color.rgb
    for cell, number_format in ((current + "38", "0.000"), (power + "38", "0.000"),
                                (permissible + "38", "0.00"), (load + "38", "0.0"),
                                (current + "37", "0.000"), (load + "37", "0.0")):
        assert sheet[cell].number_format == number_format, (cell, sheet[cell].number_format)
    assert sheet[power + "38"].fill.fgColor.rgb == "FFFFC7CE" and sheet["B38"].fill.fgColor.rgb == "FFFFC7CE"
    # The whole failing row shows red, its empty input cells (no current given) too.
    assert sheet["F38"].value is None and sheet["F38"].fill.fgColor.rgb == "FFFFC7CE"
    summary = {row[0]: row[1] for row in book["Итог"].iter_rows(values_only=True) if row[0]}
    assert summary["Проверено строк"] == 49 and summary["Не прошли проверку"] == 3, summary
    # Its 43 columns fit no page at a readable scale: A3 landscape at 55 %, pages across
    # in reading order, position and consumer at the left of each, the header atop each.
    setup = sheet.page_setup
    assert (setup.paperSize, setup.orientation, setup.scale) == (8, "landscape", 55), setup
    assert setup.pageOrder == "overThenDown", setup.pageOrder
    assert not sheet.sheet_properties.pageSetUpPr or not sheet.sheet_properties.pageSetUpPr.fitToPage
    assert sheet.print_title_cols == "$A:$B", sheet.print_title_cols
    assert sheet.print_title_rows == "$1:$1", sheet.print_title_rows
    assert "&P" in sheet.oddFooter.right.text, sheet.oddFooter.right.text
    # The summary still fits its page's width.
    assert book["Итог"].sheet_properties.pageSetUpPr.fitToPage


def test_cells_as_spreadsheets_write_them():
    rows = [["Кабельный журнал судна «Пример»"], [], HEADER] + LINES
    make_workbook("Cells.xlsx", rows, merged_title="A1:J1",
                  rich={"Насос пожарный": "<r><t>Насос </t></r><r><rPr><b/></rPr><t>пожарный</t></r>"})
    write_csv("Cells.csv", rows)
    code_csv, _, err_csv = run("Cells.csv")
    code, _, err = run("Cells.xlsx")
    assert code == code_csv == 1, (code, code_csv, err)
    assert err == err_csv, (err, err_csv)
    assert "Строка 8: «Мощность, кВт» = «38O» — не число" in err, err
    result_csv = read_csv("Cells.result.csv")
    compare("Cells.result.xlsx", result_csv)
    sheet = openpyxl.load_workbook(path("Cells.result.xlsx")).worksheets[0]
    assert sheet.freeze_panes == "A4", sheet.freeze_panes
    assert "A1:J1" in [str(r) for r in sheet.merged_cells.ranges], sheet.merged_cells.ranges
    assert sheet["C4"].value == 30 and sheet["F4"].value == 0.85, "numbers stay numbers"
    # It prints across the page, the header atop every page, position and consumer at the
    # left of every page across: its 20 columns, about 2100 pt, would need 54 % on A3.
    assert sheet.page_setup.orientation == "landscape", sheet.page_setup.orientation
    assert (sheet.page_setup.paperSize, sheet.page_setup.scale) == (8, 55), sheet.page_setup
    assert sheet.print_title_rows == "$3:$3", sheet.print_title_rows
    assert sheet.print_title_cols == "$A:$B", sheet.print_title_cols
    # A few columns fewer, and the sheet is fitted to the width of its page.
    narrow = [row[:9] for row in [HEADER] + LINES[:4]]
    make_workbook("Narrow.xlsx", narrow)
    code, _, err = run("Narrow.xlsx")
    assert code == 1, err
    sheet = openpyxl.load_workbook(path("Narrow.result.xlsx")).worksheets[0]
    assert sheet.sheet_properties.pageSetUpPr.fitToPage
    assert (sheet.page_setup.fitToWidth, sheet.page_setup.fitToHeight) == (1, 0)
    assert sheet.page_setup.orientation == "landscape", sheet.page_setup.orientation
    # The same journal written as CSV and as a workbook from the CSV.
    code, _, _ = run("Cells.csv", "-o", "FromCsv.xlsx")
    compare("FromCsv.xlsx", result_csv)
    code, _, _ = run("Cells.xlsx", "-o", "Again.csv")
    assert read_csv("Again.csv") == result_csv


def test_input_styles_are_kept():
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Линии"
    for row in [HEADER] + LINES:
        sheet.append(row)
    sheet["B1"].fill = openpyxl.styles.PatternFill("solid", fgColor="FFDDEBF7")
    sheet["B2"].font = openpyxl.styles.Font(name="Arial", italic=True, color="FF0000FF")
    sheet["C2"].number_format = "0.00"
    # Row 6 fails ("38O"): its cells keep their formats under the failing rows' fill.
    sheet["F6"].number_format = "0.000"
    sheet["B6"].font = openpyxl.styles.Font(bold=True)
    book.save(path("Styled.xlsx"))
    code, _, err = run("Styled.xlsx")
    assert code == 1, err
    result = openpyxl.load_workbook(path("Styled.result.xlsx")).worksheets[0]
    assert result["B1"].fill.fgColor.rgb == "FFDDEBF7" and result["A1"].font.b
    font = result["B2"].font
    assert font.i and font.name == "Arial" and font.color.rgb == "FF0000FF", font
    assert result["C2"].number_format == "0.00", result["C2"].number_format
    assert result["F6"].number_format == "0.000" and result["F6"].fill.fgColor.rgb == "FFFFC7CE"
    assert result["B6"].font.b and result["B6"].fill.fgColor.rgb == "FFFFC7CE"
    column = {cell.value: cell.column_letter for cell in result[1]}
    current, error = column["Ток расчётный, А"], column["Ошибка"]
    assert result[current + "1"].font.b and result[current + "2"].number_format == "0.000"
    assert result[error + "6"].font.color.rgb == "FFC00000"


def test_sheet_chosen_by_name_and_rows_where_excel_has_them():
    rows = [HEADER, LINES[0], [], [], LINES[4]]
    make_workbook("Sheets.xlsx", rows, sheets_before=("Обложка", "Примечания"))
    code, _, err = run("Sheets.xlsx")
    assert code == 2 and "на листе «Обложка» нет строки заголовка" in err, (code, err)
    code, _, err = run("Sheets.xlsx", "--sheet", "Итог")
    assert code == 2 and "нет листа «Итог»; листы книги: «Обложка», «Примечания», «Линии»" in err, err
    code, _, err = run("Sheets.xlsx", "--sheet", "Линии")
    assert code == 1 and "Строка 5: «Мощность, кВт» = «38O»" in err, err
    sheet = openpyxl.load_workbook(path("Sheets.result.xlsx"))["Линии"]
    assert sheet.max_row == 5 and sheet["A2"].value == "Н1", sheet.max_row


def broken_workbooks():
    """Files that are not workbooks one can check, and what the message must say."""
    with open(path("Text.xlsx"), "w", encoding="utf-8") as stream:
        stream.write("Поз.;Мощность, кВт\n")
    compound = b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + b"\0" * 504
    with open(path("Old.xls"), "wb") as stream:
        stream.write(compound + "Workbook".encode("utf-16-le") + b"\0" * 1024)
    with open(path("Locked.xlsx"), "wb") as stream:
        stream.write(compound + "EncryptedPackage".encode("utf-16-le") + b"\0" * 1024)
    make_workbook("Damaged.xlsx", [HEADER] + LINES)
    with open(path("Damaged.xlsx"), "r+b") as stream:
        data = bytearray(stream.read())
        info = zipfile.ZipFile(path("Damaged.xlsx")).getinfo("xl/worksheets/sheet1.xml")
        start = info.header_offset + 30 + len(info.filename.encode()) + 20
        data[start:start + 40] = bytes(40)
        stream.seek(0)
        stream.write(data)
    make_workbook("Bomb.xlsx", [HEADER] + LINES)
    with open(path("Bomb.xlsx"), "r+b") as stream:
        data = bytearray(stream.read())
        directory = data.rfind(b"PK\x05\x06")
        offset = struct.unpack_from("<I", data, directory + 16)[0]
        while data[offset:offset + 4] == b"PK\x01\x02":
            size, extra, comment = struct.unpack_from("<HHH", data, offset + 28)
            name = bytes(data[offset + 46:offset + 46 + size])
            if name == b"xl/sharedStrings.xml":
                struct.pack_into("<I", data, offset + 24, 0x7FFFFFFF)  # a "2 GB string"
            offset += 46 + size + extra + comment
        stream.seek(0)
        stream.write(data)
    make_workbook("NoHeader.xlsx", [["Поз.", "Потребитель"], ["1", "Насос"]])
    return [
        ("Text.xlsx", "это не архив ZIP"),
        ("Old.xls", "старого формата Excel 97–2003 (.xls)"),
        ("Locked.xlsx", "защищена паролем"),
        ("Damaged.xlsx", "часть «xl/worksheets/sheet1.xml» повреждена"),
        ("Bomb.xlsx", "общих строк больше 1024 МиБ"),
        ("NoHeader.xlsx", "нет строки заголовка"),
    ]


def test_bad_workbooks_are_refused_with_a_message():
    for name, cause in broken_workbooks():
        code, _, err = run(name, "-o", "Bad.result.xlsx")
        assert code == 2, (name, code, err)
        assert ("Файл «%s»:" % name) in err and cause in err, (name, err)
        assert not os.path.exists(path("Bad.result.xlsx")), name


def test_the_journal_is_never_written_over():
    shutil.copy(os.path.join(SOURCE, "data", "Journal.xlsx"), path("Own.xlsx"))
    before = open(path("Own.xlsx"), "rb").read()
    code, _, err = run("Own.xlsx", "-o", "Own.xlsx")
    assert code == 2 and "это сам журнал" in err, err
    assert open(path("Own.xlsx"), "rb").read() == before


def input_cells(name, sheet=0):
    book = openpyxl.load_workbook(path(name))
    return book.worksheets[sheet], [list(row) for row in book.worksheets[sheet].iter_rows(values_only=True)]


def test_two_row_header_with_merged_cells():
    """«Трасса» over «Начало» and «Конец», a note merged over two columns and both rows:
    every line is checked, no input cell moves, the results go after the merged note."""
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Журнал"
    rows = [["Кабельный журнал"] + [None] * 9,
            ["Поз.", "Потребитель", "Pн, кВт", "Трасса", None, "Кабель по проекту", None, None,
             "Примечание", None],
            [None, None, None, "Начало", "Конец", "Марка", "Кол., число и сечение жил",
             "Длина, м", None, None],
            [1, "Насос", 30, "ГРЩ", "Н1", "КНР", "3х16", 40, "мал", None],
            [2, "Насос", 30, "ГРЩ", "Н2", "КНР 3×35", None, 40, None, "в J"]]
    for row in rows:
        sheet.append(row)
    merged = ["A1:J1", "A2:A3", "B2:B3", "C2:C3", "D2:E2", "F2:H2", "I2:J3", "I4:J4"]
    for cells in merged:
        sheet.merge_cells(cells)
    book.save(path("Form.xlsx"))
    code, out, err = run("Form.xlsx")
    assert code == 1 and "Проверено строк: 2, не прошли проверку: 1" in out, (code, out, err)
    assert "больше полей" not in err and "Строка 4: сечение 16 мм2" in err, err
    result = openpyxl.load_workbook(path("Form.result.xlsx")).worksheets[0]
    cells = [list(row) for row in result.iter_rows(values_only=True)]
    for number, row in enumerate(rows):
        assert cells[number][:10] == row, (number, cells[number][:10], row)
    assert cells[2][10] == "Ток расчётный, А" and cells[2][19] == "Ошибка", cells[2]
    # Over the results, their group's name in one cell merged across them, as the form
    # names its groups; the title above the header is no part of it.
    assert cells[1][10:] == ["Результат проверки"] + [None] * 9, cells[1]
    assert cells[0][10:] == [None] * 10, cells[0]
    assert sorted(str(r) for r in result.merged_cells.ranges) == sorted(merged + ["K2:T2"])
    assert result.print_title_rows == "$2:$3", result.print_title_rows
    assert result.freeze_panes == "A4", result.freeze_panes
    assert cells[4][10] == 45.58 and cells[4][19] is None, cells[4]


def test_gost_form_with_its_loads_on_another_sheet():
    shutil.copy(os.path.join(SOURCE, "data", "Journal-GOST.xlsx"), path("Journal-GOST.xlsx"))
    code, out, err = run("Journal-GOST.xlsx", "--loads", ":Потребители")
    assert code == 1 and "Проверено строк: 49, не прошли проверку: 4" in out, (code, out, err)
    assert "проложен НРШМ 3×4 вместо НРШМ 3×10 по проекту; кабель по проекту проходит" in err, err
    code_csv, _, _ = run("Journal-GOST.xlsx", "--loads", ":Потребители", "-o", "Journal-GOST.csv")
    assert code_csv == 1
    compare("Journal-GOST.result.xlsx", read_csv("Journal-GOST.csv"))
    # The journal's own workbook named without a sheet: its list is the sheet that is not
    # the journal, as the window takes it.
    code_own, out_own, _ = run("Journal-GOST.xlsx", "--loads", "Journal-GOST.xlsx",
                               "-o", "Own-sheet.csv")
    assert code_own == 1 and read_csv("Own-sheet.csv") == read_csv("Journal-GOST.csv"), out_own
    assert "«Journal-GOST.xlsx», лист «Потребители»" in out_own, out_own
    _, given = input_cells("Journal-GOST.xlsx")
    sheet, cells = input_cells("Journal-GOST.result.xlsx")
    assert len(cells) == len(given)
    for number, row in enumerate(given):
        assert cells[number][:11] == row[:11], (number, cells[number][:11], row[:11])
    # The results after «Примечание», their names in the header's lowest row; the row of
    # column numbers under it holds none. Above them one cell names their group, merged
    # over the header's upper rows as the form's own groups are: the sheet prints as one
    # form, all three header rows atop every page, and scrolls under them.
    assert cells[2][11] == "Ток расчётный, А", cells[2]
    last = len(cells[2])
    assert cells[0][11:] == ["Результат проверки"] + [None] * (last - 12), cells[0]
    assert cells[1][11:] == [None] * (last - 11) and cells[3][11:] == [None] * (last - 11)
    merged = sorted(str(r) for r in sheet.merged_cells.ranges)
    given_merged = sorted(str(r) for r in openpyxl.load_workbook(path("Journal-GOST.xlsx")).worksheets[0].merged_cells.ranges)
    group = "L1:%s2" % openpyxl.utils.get_column_letter(last)
    assert merged == sorted(given_merged + [group]), merged
    assert sheet["L1"].font.b and sheet["L1"].alignment.horizontal == "center", sheet["L1"].alignment
    assert sheet.print_title_rows == "$1:$3", sheet.print_title_rows
    assert sheet.freeze_panes == "A4", sheet.freeze_panes


def main():
    tests = [value for name, value in globals().items() if name.startswith("test_")]
    failed = 0
    for test in tests:
        try:
            test()
            print("ok", test.__name__)
        except AssertionError as error:
            failed += 1
            print("FAILED", test.__name__, error)
    shutil.rmtree(WORK, ignore_errors=True)
    print("%d passed, %d failed" % (len(tests) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
