#pragma once

// The workbook's table of shared strings: every text that a cell refers to by number,
// held in one block, rich text runs joined.

#include "XmlReader.h"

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
    std::string FText;
    std::vector<std::size_t> FEnds;
};

// Collects the text of the <si> or <is> element just started: its <t> texts, directly or
// in rich text runs, but not its phonetic guides. Ends after the element's end.
void AppendRichText(TXmlReader& Xml, std::string& Out);
