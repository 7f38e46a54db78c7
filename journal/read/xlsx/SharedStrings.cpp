/*
 * Builds the table as one block of text, FText, and a list of end offsets, FEnds, so that string N
 * lies between end N-1 and end N. The constructor loops: ScanItem first tries to take an <si> from
 * the bytes held, and when it declines one token is drawn, a started <si> then being read by
 * tokens. Either way the text is appended first and one end pushed after it, which keeps the
 * numbers in the document's order. An attempt given up halfway has to cut FText back, or its
 * leftover would open the next string.
 */
#include "SharedStrings.h"

#include "XlsxText.h"

#include <cstddef>
#include <cstring>
#include <string_view>

void AppendRichText(TXmlReader& Xml, std::string& Out)
{
    // The element is already open, so its own end tag brings the depth to 0: for
    // <si><r><t>a</t></r></si> it goes 1, 2, 3, 2, 1, 0.
    std::size_t Depth = 1;
    bool InText = false;
    while (Depth > 0)
    {
        switch (Xml.Next())
        {
        case TXmlReader::TToken::Start:
            // An rPh holds a <t> of its own, which would otherwise be joined to the text. Skipping
            // takes the end tag too, so Depth is not raised.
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
            // Text after any end tag, such as blanks between runs, is not the string's.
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

bool ScanPlainRichText(TXmlScan& Scan, std::string_view EndTag, std::string& Out,
                       std::string& Decoded)
{
    for (;;)
    {
        Scan.SkipBlanks();
        if (Scan.Take(EndTag))
        {
            return true;
        }
        bool Empty = false;
        std::string_view Text;
        bool Entity = false;
        if (!Scan.TakeStart("t") || !Scan.TakeAttributes(nullptr, nullptr, nullptr, 0, Empty))
        {
            return false;
        }
        if (Empty)
        {
            continue;
        }
        if (!Scan.TakeText(Text, Entity) || !Scan.Take("</t>"))
        {
            return false;
        }
        if (Entity)
        {
            // References are decoded before escapes, so an escape that a reference helps to spell
            // is undone as well.
            Decoded.clear();
            if (!TryAppendXmlDecoded(Text, Decoded))
            {
                return false;
            }
            Text = Decoded;
        }
        AppendCellTextDecoded(Text, Out);
    }
}

// Nearly every string of a table is <si><t>text</t></si>: its text decoded straight into
// the table, in one pass, instead of the scan's steps, a copy and a second pass.
bool TSharedStrings::TakePlainItem(TXmlScan& Scan)
{
    constexpr std::string_view Start = "<si><t>";
    constexpr std::string_view End = "</t></si>";
    if (static_cast<std::size_t>(Scan.End() - Scan.Pos()) < Start.size() + End.size() ||
        std::memcmp(Scan.Pos(), Start.data(), Start.size()) != 0)
    {
        return false;
    }
    const char* const Text = Scan.Pos() + Start.size();
    // The first '<' must open </t></si>; any other markup in the string fails the comparison
    // below.
    const auto* const TextEnd = static_cast<const char*>(
        std::memchr(Text, '<', static_cast<std::size_t>(Scan.End() - Text)));
    if (TextEnd == nullptr || static_cast<std::size_t>(Scan.End() - TextEnd) < End.size() ||
        std::memcmp(TextEnd, End.data(), End.size()) != 0)
    {
        return false;
    }
    const std::size_t Size = FText.size();
    if (!TryAppendXmlDecoded(std::string_view(Text, static_cast<std::size_t>(TextEnd - Text)),
                             FText))
    {
        FText.resize(Size);
        return false;
    }
    // An escape (_x000D_) may stand in the text, or come of its references: such a text,
    // rare, has its escapes undone after.
    if (std::string_view(FText).substr(Size).find("_x") != std::string_view::npos)
    {
        // The new tail is moved out first, because decoding appends to the very string it lies in.
        FDecoded.assign(FText, Size);
        FText.resize(Size);
        AppendCellTextDecoded(FDecoded, FText);
    }
    Scan.MoveTo(TextEnd + End.size());
    return true;
}

bool TSharedStrings::ScanItem(TXmlReader& Xml)
{
    for (;;)
    {
        const std::string_view Held = Xml.Held();
        TXmlScan Scan(Held.substr(0, Xml.MaxToken()));
        const std::size_t Size = FText.size();
        bool Empty = false;
        Scan.SkipBlanks();
        if (TakePlainItem(Scan) ||
            (Scan.TakeStart("si") && Scan.TakeAttributes(nullptr, nullptr, nullptr, 0, Empty) &&
             (Empty || ScanPlainRichText(Scan, "</si>", FText, FDecoded))))
        {
            Xml.Skip(Scan.Read());
            FEnds.push_back(FText.size());
            return true;
        }
        FText.resize(Size);
        // Another try, from the item's start, makes sense only if the scan ran out of bytes, the
        // window can still grow and more bytes came.
        if (!Scan.Short() || Held.size() >= Xml.MaxToken() || !Xml.ReadMore())
        {
            return false;
        }
    }
}

TSharedStrings::TSharedStrings(TXmlReader& Xml)
{
    for (;;)
    {
        if (ScanItem(Xml))
        {
            continue;
        }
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
            // In both cases <si> is still open, as AppendRichText expects.
            if (!TookPlain || !Xml.TakeEndTag("si"))
            {
                AppendRichText(Xml, FText);
            }
            // An empty string gets its end too; without it every later number would shift by one.
            FEnds.push_back(FText.size());
        }
    }
}
