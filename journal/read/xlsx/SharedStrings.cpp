#include "SharedStrings.h"

#include "XlsxText.h"

void AppendRichText(TXmlReader& Xml, std::string& Out)
{
    std::size_t Depth = 1;
    bool InText = false;
    while (Depth > 0)
    {
        switch (Xml.Next())
        {
        case TXmlReader::TToken::Start:
            if (Xml.Name() == "rPh" || Xml.Name() == "phoneticPr")
            {
                Xml.SkipElement();
                break;
            }
            ++Depth;
            InText = Xml.Name() == "t";
            break;
        case TXmlReader::TToken::End:
            --Depth;
            InText = false;
            break;
        case TXmlReader::TToken::Text:
            if (InText)
            {
                AppendCellTextDecoded(Xml.Text(), Out);
            }
            break;
        case TXmlReader::TToken::Done:
            throw TXmlError("XML повреждён: документ обрывается");
        }
    }
}

TSharedStrings::TSharedStrings(TXmlReader& Xml)
{
    for (;;)
    {
        const TXmlReader::TToken Token = Xml.Next();
        if (Token == TXmlReader::TToken::Done)
        {
            return;
        }
        if (Token == TXmlReader::TToken::Start && Xml.Name() == "si")
        {
            // The common <si><t>text</t></si> in one step; anything else, or whatever
            // follows a plain text inside the string, token by token.
            std::string_view Plain;
            const bool TookPlain = Xml.TakePlainElement("t", Plain);
            AppendCellTextDecoded(Plain, FText);
            if (!TookPlain || !Xml.TakeEndTag("si"))
            {
                AppendRichText(Xml, FText);
            }
            FEnds.push_back(FText.size());
        }
    }
}
