#pragma once

// The workbook's table of shared strings: every text that a cell refers to by number,
// held in one block, rich text runs joined.

#include "XmlReader.h"
#include "XmlScan.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TSharedStrings
{
public:
    TSharedStrings() = default;
    // Reads the table's XML; throws TXmlError.
    explicit TSharedStrings(TXmlReader& Xml);

    std::size_t Size() const { return FEnds.size(); }
    // The string of that number; false when there is none.
    bool Get(std::size_t Index, std::string_view& Text) const
    {
        if (Index >= FEnds.size())
        {
            return false;
        }
        const std::size_t Begin = Index == 0 ? 0 : FEnds[Index - 1];
        Text = std::string_view(FText).substr(Begin, FEnds[Index] - Begin);
        return true;
    }

private:
    // The next <si> of the plain form read from the bytes held; false, nothing read, for
    // the tokens to read what comes.
    bool ScanItem(TXmlReader& Xml);
    // <si><t>text</t></si> from the scan's place; false, nothing read, for any other.
    bool TakePlainItem(TXmlScan& Scan);

    std::string FText;
    std::string FDecoded;
    std::vector<std::size_t> FEnds;
};

// Collects the text of the <si> or <is> element just started: its <t> texts, directly or
// in rich text runs, but not its phonetic guides. Ends after the element's end.
void AppendRichText(TXmlReader& Xml, std::string& Out);

// The same for the plain form of such an element, scanned from the bytes after its start
// tag: <t> elements of text, blanks between them, then EndTag ("</si>"). False when
// anything else comes, or a reference the tokens would refuse; Out then holds part of the
// text. Decoded is room for a text's references decoded.
bool ScanPlainRichText(TXmlScan& Scan, std::string_view EndTag, std::string& Out,
                       std::string& Decoded);
