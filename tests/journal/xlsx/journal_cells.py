"""Cells of a journal as a spreadsheet holds them, and as the CSV result writes them."""
import re

PLAIN_NUMBER = re.compile(r"^-?(0|[1-9][0-9]{0,14})([.,][0-9]{1,15})?$")


def cell_value(text):
    """A CSV field as the cell a spreadsheet makes of it: a plain decimal number becomes
    a number, anything else stays text, an empty field an empty cell."""
    if text == "":
        return None
    if PLAIN_NUMBER.match(text.strip()):
        number = float(text.strip().replace(",", "."))
        return int(number) if number.is_integer() and "," not in text and "." not in text else number
    return text


INLINE_CELL = re.compile(r'<c r="([A-Z]+[0-9]+)"([^>]*?) t="inlineStr"([^>]*)><is>(.*?)</is></c>', re.S)


def rewrite_parts(path, change):
    """Rewrites the workbook's zip with change(parts), a dict of part name to bytes."""
    import zipfile

    with zipfile.ZipFile(path) as book:
        parts = {name: book.read(name) for name in book.namelist()}
    change(parts)
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as book:
        for name, data in parts.items():
            book.writestr(name, data)


def use_shared_strings(path, rich=None):
    """Moves the texts of every sheet into a table of shared strings, as Excel writes
    them (openpyxl writes them inline). rich maps a text to its <si> content, to store
    it as runs of rich text."""
    rich = rich or {}

    def change(parts):
        table = []
        index = {}

        def shared(match):
            reference, before, after, content = match.groups()
            key = content
            if key not in index:
                index[key] = len(table)
                table.append(key)
            return '<c r="%s"%s t="s"%s><v>%d</v></c>' % (reference, before, after, index[key])

        for name in [n for n in parts if n.startswith("xl/worksheets/sheet")]:
            parts[name] = INLINE_CELL.sub(shared, parts[name].decode("utf-8")).encode("utf-8")
        items = []
        for content in table:
            text = re.sub(r"<[^>]+>", "", content)
            items.append("<si>%s</si>" % rich.get(unescape(text), content))
        parts["xl/sharedStrings.xml"] = (
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
            'count="%d" uniqueCount="%d">%s</sst>' % (len(table), len(table), "".join(items))
        ).encode("utf-8")
        parts["[Content_Types].xml"] = parts["[Content_Types].xml"].replace(
            b"</Types>",
            b'<Override PartName="/xl/sharedStrings.xml" ContentType="application/'
            b'vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/></Types>',
        )
        parts["xl/_rels/workbook.xml.rels"] = parts["xl/_rels/workbook.xml.rels"].replace(
            b"</Relationships>",
            b'<Relationship Id="rIdShared" Type="http://schemas.openxmlformats.org/'
            b'officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>'
            b"</Relationships>",
        )

    rewrite_parts(path, change)


def unescape(text):
    import html

    return html.unescape(text)
