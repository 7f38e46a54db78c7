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
            AppendRichText(Xml, FText);
            FEnds.push_back(FText.size());
        }
    }
}

bool TSharedStrings::Get(std::size_t Index, std::string_view& Text) const
{
    if (Index >= FEnds.size())
    {
        return false;
    }
    const std::size_t Begin = Index == 0 ? 0 : FEnds[Index - 1];
    Text = std::string_view(FText).substr(Begin, FEnds[Index] - Begin);
    return true;
}
