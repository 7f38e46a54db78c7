/*
 * Keeps a styles part as lists of raw XML elements, where an element's place in its list is the
 * index that cells and formats refer to it by. The constructor fills the lists from the input, or
 * from built-in defaults when the input cannot be read whole, and then appends the result's own
 * entries, so that no earlier index moves. Failing-row variants of input formats are added later,
 * on request. Xml() joins the lists as they stand at that moment, so it has to be called after the
 * last request for a format.
 */
#include "StyleSheet.h"

#include "MarkupText.h"
#include "xlsx/XmlReader.h"

#include <algorithm>
#include <charconv>

namespace
{

// Has to pass the checks at the end of Read, since the constructor does not look at the outcome
// when it reads this. It holds one cell format, so the result's own formats then start at index 1.
constexpr std::string_view DefaultStyles =
    "<styleSheet><fonts><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
    "</fonts><fills><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
    "<cellStyles><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles></styleSheet>";

constexpr std::string_view FailedFill = "<fill><patternFill patternType=\"solid\">"
                                        "<fgColor rgb=\"FFFFC7CE\"/><bgColor indexed=\"64\"/>"
                                        "</patternFill></fill>";
constexpr std::string_view ErrorColour = "<color rgb=\"FFC00000\"/>";

std::string Whole(std::size_t Number)
{
    return std::to_string(Number);
}

// True when a tag names an element or an attribute by a prefix that the result's styles
// part does not declare (only xml: and x14ac:, which Excel writes, are).
bool HasForeignName(std::string_view RawTag)
{
    // Colons count only outside quotes, so a value such as a URL does not look like a prefix. A
    // declaration like xmlns:x14 has the prefix xmlns, which is not admitted either: an element
    // that declares a prefix of its own is refused.
    char Quote = 0;
    std::size_t NameStart = 1;
    for (std::size_t Pos = 1; Pos < RawTag.size(); ++Pos)
    {
        const char C = RawTag[Pos];
        if (Quote != 0)
        {
            Quote = C == Quote ? 0 : Quote;
        }
        else if (C == '"' || C == '\'')
        {
            Quote = C;
        }
        else if (C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '/')
        {
            NameStart = Pos + 1;
        }
        else if (C == ':')
        {
            const std::string_view Prefix = RawTag.substr(NameStart, Pos - NameStart);
            if (Prefix != "xml" && Prefix != "x14ac")
            {
                return true;
            }
        }
    }
    return false;
}

// Appends the element whose Start was just read as the document holds it; false for one
// that names what cannot be carried over, or that the document cuts off.
bool CopyElement(TXmlReader& Xml, std::string& Out)
{
    // Appends the current start tag and tells whether the element stays open, that is, whether the
    // depth grows by one.
    const auto Start = [&Xml, &Out]
    {
        Out += Xml.RawTag();
        if (Xml.RawTag().ends_with("/>"))
        {
            Xml.Next(); // the end that an empty element's tag stands for
            return false;
        }
        return true;
    };
    if (HasForeignName(Xml.RawTag()))
    {
        return false;
    }
    // An element without content starts at depth 0 and skips the loop. Otherwise the loop ends
    // with the end tag that brings the depth back to 0, leaving the reader just past the element.
    // On failure Out keeps what was copied so far, so the caller has to discard it.
    for (std::size_t Depth = Start() ? 1 : 0; Depth > 0;)
    {
        switch (Xml.Next())
        {
        case TXmlReader::TToken::Start:
            if (HasForeignName(Xml.RawTag()))
            {
                return false;
            }
            Depth += Start() ? 1 : 0;
            break;
        case TXmlReader::TToken::End:
            Out += Xml.RawTag();
            --Depth;
            break;
        case TXmlReader::TToken::Text:
            AppendMarkupText(Xml.Text(), Out);
            break;
        case TXmlReader::TToken::Done:
            return false;
        }
    }
    return true;
}

// The children of the list element whose Start was just read.
bool CopyChildren(TXmlReader& Xml, std::vector<std::string>& Children)
{
    // An empty list still yields an end token, which is taken here so that the caller does not
    // meet it.
    if (Xml.RawTag().ends_with("/>"))
    {
        Xml.Next();
        return true;
    }
    for (;;)
    {
        switch (Xml.Next())
        {
        // CopyElement reads through the child's own end, so an end token seen by this loop is the
        // list's. Text between children is dropped, and so are the list's own attributes:
        // AppendList writes a new count.
        case TXmlReader::TToken::Start:
            Children.emplace_back();
            if (!CopyElement(Xml, Children.back()))
            {
                return false;
            }
            break;
        case TXmlReader::TToken::End:
            return true;
        case TXmlReader::TToken::Text:
            break;
        case TXmlReader::TToken::Done:
            return false;
        }
    }
}

// An element's start tag with the attributes named in Changes given those values, the
// others as they were.
std::string WithAttributes(std::string_view Element,
                           const std::vector<std::pair<std::string, std::string>>& Changes)
{
    // Changed attributes are dropped from their old place and written once at the end, as XML
    // forbids an attribute twice. With fillId 5 and applyFill 1, a tag holding numFmtId 0 and
    // fillId 3 comes out as numFmtId 0, fillId 5, applyFill 1. New values are written unescaped,
    // so they must not hold markup characters.
    TXmlReader Xml(Element);
    if (Xml.Next() != TXmlReader::TToken::Start)
    {
        return std::string(Element);
    }
    const std::string_view Tag = Xml.RawTag();
    const bool Empty = Tag.ends_with("/>");
    std::string Out = "<";
    Out += Xml.Name();
    // The attributes as written, each with its value still escaped.
    std::size_t Pos = Out.size();
    char Quote = 0;
    // 0 means that no attribute is open. It cannot be a real start, because the scan begins after
    // the bracket and the element's name.
    std::size_t AttributeStart = 0;
    for (; Pos < Tag.size() - (Empty ? 2 : 1); ++Pos)
    {
        const char C = Tag[Pos];
        if (Quote != 0)
        {
            if (C == Quote)
            {
                Quote = 0;
                const std::string_view Attribute =
                    Tag.substr(AttributeStart, Pos + 1 - AttributeStart);
                const std::string_view Name = Attribute.substr(0, Attribute.find('='));
                const bool Changed =
                    std::any_of(Changes.begin(), Changes.end(),
                                [Name](const auto& Change) { return Change.first == Name; });
                if (!Changed)
                {
                    Out.append(" ").append(Attribute);
                }
                AttributeStart = 0;
            }
        }
        else if (C == '"' || C == '\'')
        {
            Quote = C;
        }
        else if (AttributeStart == 0 && C != ' ' && C != '\t' && C != '\r' && C != '\n')
        {
            AttributeStart = Pos;
        }
    }
    for (const auto& [Name, Value] : Changes)
    {
        Out.append(" ").append(Name).append("=\"").append(Value).append("\"");
    }
    Out += Empty ? "/>" : ">";
    // What follows the start tag, such as an alignment child and the end tag, is kept unchanged.
    Out += Element.substr(Tag.size());
    return Out;
}

std::size_t FirstOf(std::string_view Text, std::initializer_list<std::string_view> Marks)
{
    // npos is the largest value, so a mark that is absent never wins the minimum, and npos comes
    // back only when none is found.
    std::size_t First = std::string_view::npos;
    for (const std::string_view Mark : Marks)
    {
        First = std::min(First, Text.find(Mark));
    }
    return First;
}

// A font with Child put where the font's children go in order: bold first, the colour
// before the name and family.
std::string WithFontChild(std::string Font, std::string_view Child, bool First)
{
    // A font without children is one closed tag: its last two characters are cut off and it is
    // reopened around the child.
    if (Font.ends_with("/>"))
    {
        Font.resize(Font.size() - 2);
        return Font.append(">").append(Child).append("</font>");
    }
    const std::size_t At =
        First ? Font.find('>') + 1
              : FirstOf(Font, {"<name ", "<family ", "<charset ", "<scheme ", "</font>"});
    // The minimum turns npos into the end of the text, as insert throws for a position past it.
    Font.insert(std::min(At, Font.size()), Child);
    return Font;
}

std::string BoldFont(const std::string& Font)
{
    return Font.find("<b/>") != std::string::npos ? Font : WithFontChild(Font, "<b/>", true);
}

std::string ErrorFont(std::string Font)
{
    // The old colour goes first, so that the font ends up with one. The erased length includes the
    // two closing characters: a tag 18 characters long has its End at offset 16, and 16 + 2 are
    // removed.
    const std::size_t Colour = Font.find("<color ");
    if (Colour != std::string::npos)
    {
        const std::size_t End = Font.find("/>", Colour);
        Font.erase(Colour, End == std::string::npos ? 0 : End + 2 - Colour);
    }
    return WithFontChild(Font, ErrorColour, false);
}

// Border 0 and style format 0 are referred to without a check here; Read accepts only styles that
// have both. An index of 0 means the default and gets no apply attribute.
std::string Xf(std::size_t NumberFormat, std::size_t Font, std::size_t Fill)
{
    std::string Xml = "<xf numFmtId=\"";
    Xml.append(Whole(NumberFormat)).append("\" fontId=\"").append(Whole(Font));
    Xml.append("\" fillId=\"").append(Whole(Fill)).append("\" borderId=\"0\" xfId=\"0\"");
    Xml += NumberFormat != 0 ? " applyNumberFormat=\"1\"" : "";
    Xml += Font != 0 ? " applyFont=\"1\"" : "";
    Xml += Fill != 0 ? " applyFill=\"1\"" : "";
    return Xml + "/>";
}

void AppendList(std::string_view Name, const std::vector<std::string>& Items, std::string& Out)
{
    // An empty list is left out altogether rather than written with a count of 0.
    if (Items.empty())
    {
        return;
    }
    Out.append("<").append(Name).append(" count=\"").append(Whole(Items.size())).append("\">");
    for (const std::string& Item : Items)
    {
        Out += Item;
    }
    Out.append("</").append(Name).append(">");
}

} // namespace

TStyleSheet::TStyleSheet(std::string_view InputXml)
{
    FCarried = !InputXml.empty() && Read(InputXml);
    if (!FCarried)
    {
        // Read clears the lists first, so nothing of a half-read input is left among the defaults.
        Read(DefaultStyles);
    }
    // Taken before AddOwn, because Own() counts from it: with 40 input formats Bold is 40 and
    // FailedError is 48. In FFailedOf 0 can stand for "not made yet", as a made format always
    // comes after the input's.
    FInputCellFormats = FCellFormats.size();
    FFailedOf.assign(FInputCellFormats, 0);
    AddOwn();
}

bool TStyleSheet::Read(std::string_view InputXml)
{
    FNumberFormats.clear();
    FFonts.clear();
    FFills.clear();
    FBorders.clear();
    FStyleFormats.clear();
    FCellFormats.clear();
    FCellStyles.clear();
    FDifferential.clear();
    FColors.clear();
    try
    {
        TXmlReader Xml(InputXml);
        const std::pair<std::string_view, std::vector<std::string>*> Lists[] = {
            {"numFmts", &FNumberFormats},
            {"fonts", &FFonts},
            {"fills", &FFills},
            {"borders", &FBorders},
            {"cellStyleXfs", &FStyleFormats},
            {"cellXfs", &FCellFormats},
            {"cellStyles", &FCellStyles},
            {"dxfs", &FDifferential},
        };
        if (Xml.Next() != TXmlReader::TToken::Start || Xml.Name() != "styleSheet")
        {
            return false;
        }
        for (TXmlReader::TToken Token = Xml.Next(); Token != TXmlReader::TToken::Done;
             Token = Xml.Next())
        {
            if (Token != TXmlReader::TToken::Start)
            {
                continue;
            }
            const auto List =
                std::find_if(std::begin(Lists), std::end(Lists),
                             [&Xml](const auto& Entry) { return Entry.first == Xml.Name(); });
            // An element that is neither a list nor the colours is skipped with its content and
            // does not count as a failure.
            const bool Copied = List != std::end(Lists)  ? CopyChildren(Xml, *List->second)
                                : Xml.Name() == "colors" ? CopyElement(Xml, FColors)
                                                         : (Xml.SkipElement(), true);
            if (!Copied)
            {
                return false;
            }
        }
    }
    catch (const TXmlError&)
    {
        return false;
    }
    // The result's formats refer to entry 0 of these lists. Excel reserves the first two fills, so
    // with at least two present the failing rows' fill lands at index 2 or later.
    return !FFonts.empty() && FFills.size() >= 2 && !FBorders.empty() && !FStyleFormats.empty() &&
           !FCellFormats.empty();
}

void TStyleSheet::AddOwn()
{
    // New ids follow the highest one in use: if that is 170 they are 171 to 173, and without
    // custom formats 164 to 166. An id that cannot be parsed stays 0 and changes nothing.
    std::size_t NumberFormat = 163; // the first id of a workbook's own formats, less one
    for (const std::string& Format : FNumberFormats)
    {
        TXmlReader Xml{std::string_view(Format)};
        std::size_t Id = 0;
        if (Xml.Next() == TXmlReader::TToken::Start)
        {
            const std::string_view Text = Xml.Attribute("numFmtId").value_or("");
            std::from_chars(Text.data(), Text.data() + Text.size(), Id);
        }
        NumberFormat = std::max(NumberFormat, Id);
    }
    const std::size_t Fixed[3] = {NumberFormat + 1, NumberFormat + 2, NumberFormat + 3};
    const char* const Codes[3] = {"0.000", "0.00", "0.0"};
    for (std::size_t Index = 0; Index < 3; ++Index)
    {
        std::string Format = "<numFmt numFmtId=\"";
        Format.append(Whole(Fixed[Index])).append("\" formatCode=\"").append(Codes[Index]);
        FNumberFormats.push_back(Format.append("\"/>"));
    }
    // The index is taken before the push, so Bold is the bold font and Bold + 1 the error font.
    const std::size_t Bold = FFonts.size();
    FFonts.push_back(BoldFont(FFonts.front()));
    FFonts.push_back(ErrorFont(FFonts.front()));
    FFailedFill = static_cast<std::uint32_t>(FFills.size());
    FFills.emplace_back(FailedFill);
    // In the order of TOwn, after Plain, which is the input's default format.
    FCellFormats.push_back(Xf(0, Bold, 0));
    // Own() turns a TOwn value straight into an index, so the pushes here and the enumeration have
    // to change together.
    for (const std::size_t Format : Fixed)
    {
        FCellFormats.push_back(Xf(Format, 0, 0));
    }
    FCellFormats.push_back(Xf(0, 0, FFailedFill));
    for (const std::size_t Format : Fixed)
    {
        FCellFormats.push_back(Xf(Format, 0, FFailedFill));
    }
    FCellFormats.push_back(Xf(0, Bold + 1, FFailedFill));
}

std::uint32_t TStyleSheet::MakeInputFailed(std::uint32_t Index)
{
    // The default format, an index outside the input's range and styles that were not carried
    // share the one Failed format.
    if (!FCarried || Index == 0 || Index >= FInputCellFormats)
    {
        return Own(TOwn::Failed);
    }
    if (FFailedOf[Index] == 0)
    {
        // The size before the push is the new format's index. With 40 input formats and the nine
        // own ones, the first made here is 49. The changed copy is a string of its own, so the
        // list may reallocate while it is added.
        FFailedOf[Index] = static_cast<std::uint32_t>(FCellFormats.size());
        FCellFormats.push_back(WithAttributes(
            FCellFormats[Index], {{"fillId", Whole(FFailedFill)}, {"applyFill", "1"}}));
    }
    return FFailedOf[Index];
}

std::string TStyleSheet::Xml() const
{
    std::string Xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        "mc:Ignorable=\"x14ac\" "
        "xmlns:x14ac=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac\">";
    // The schema fixes this order of the lists, with the colours last. The root declares x14ac
    // because HasForeignName lets that prefix through.
    AppendList("numFmts", FNumberFormats, Xml);
    AppendList("fonts", FFonts, Xml);
    AppendList("fills", FFills, Xml);
    AppendList("borders", FBorders, Xml);
    AppendList("cellStyleXfs", FStyleFormats, Xml);
    AppendList("cellXfs", FCellFormats, Xml);
    AppendList("cellStyles", FCellStyles, Xml);
    AppendList("dxfs", FDifferential, Xml);
    Xml += FColors;
    Xml += "</styleSheet>";
    return Xml;
}
