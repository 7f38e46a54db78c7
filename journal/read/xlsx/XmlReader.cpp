/*
 * Cuts XML into start, end and text tokens over a window of bytes, FBegin to FEnd in FData, which
 * is either a refillable buffer or the caller's whole document. Next looks at the first unread
 * byte and hands over to ReadTag or ReadText, which find the token's end, pulling in more input if
 * needed, and only then move FBegin past it. Names, raw attributes and plain text are views into
 * that window, so a refill ends them; only values with a reference are copied and decoded. The
 * Take methods, Held and Skip consume from the same window between tokens.
 */
#include "XmlReader.h"

#include "../ReadBuffer.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr std::size_t FirstBlock = std::size_t{64} << 10;

bool IsBlank(char C)
{
    return C == ' ' || C == '\t' || C == '\r' || C == '\n';
}

// Cuts at the last colon: "r:id" gives "id", and a name without a colon comes back whole.
std::string_view LocalName(std::string_view Name)
{
    const std::size_t Colon = Name.rfind(':');
    return Colon == std::string_view::npos ? Name : Name.substr(Colon + 1);
}

[[noreturn]] void Broken(std::string_view Why)
{
    throw TXmlError("XML повреждён: " + std::string(Why));
}

// Whether Held has exactly </Name> at At.
bool EndTagAt(std::string_view Held, std::size_t At, std::string_view Name)
{
    // The size is checked first, so the indexing below stays inside Held; 3 counts the "<", "/"
    // and ">" around the name.
    return Held.size() >= At + Name.size() + 3 && Held[At] == '<' && Held[At + 1] == '/' &&
           Held[At + Name.size() + 2] == '>' && Held.substr(At + 2, Name.size()) == Name;
}

} // namespace

// The buffer starts at 64 KiB, or less for a small MaxToken. The extra byte leaves room for the
// character that closes a token of exactly MaxToken bytes.
TXmlReader::TXmlReader(TSource Source, std::size_t MaxToken)
    : FSource(std::move(Source)), FMaxToken(MaxToken), FBuffer(std::min(FirstBlock, MaxToken + 1))
{
    FData = FBuffer.data();
}

// The document is read in place and not copied, so the caller must keep it alive as long as the
// reader. FAtEnd is set from the start, so Refill never touches the empty FBuffer or FSource.
TXmlReader::TXmlReader(std::string_view Document, std::size_t MaxToken)
    : FMaxToken(MaxToken), FWhole(Document), FData(Document.data()), FEnd(Document.size()),
      FAtEnd(true)
{
}

bool TXmlReader::Refill()
{
    if (FAtEnd)
    {
        return false;
    }
    const auto Got = RefillBuffer(FBuffer, FBegin, FEnd, FMaxToken + 1, FSource);
    if (!Got)
    {
        Broken("тег или текст длиннее " + std::to_string(FMaxToken) + " байт");
    }
    // The buffer may have been reallocated by the refill, so the pointer is taken anew; views and
    // pointers made before it must not be used.
    FData = FBuffer.data();
    FAtEnd = *Got == 0;
    return *Got > 0;
}

std::string_view TXmlReader::Held() const
{
    return FPendingEnd ? std::string_view() : std::string_view(FData + FBegin, FEnd - FBegin);
}

bool TXmlReader::ReadMore()
{
    // While an empty element's End is due, nothing is read, which matches Held being empty then. A
    // window that fills the buffer from its first byte leaves no room, and Refill would have to
    // grow it.
    if (FAtEnd || FPendingEnd || (FBegin == 0 && FEnd == FBuffer.size()))
    {
        return false;
    }
    return Refill();
}

bool TXmlReader::Ensure(std::size_t Count)
{
    while (FEnd - FBegin < Count)
    {
        if (!Refill())
        {
            return FEnd - FBegin >= Count;
        }
    }
    return true;
}

// Gives an offset from FBegin, not from the buffer's start, so it stays right when a refill moves
// the bytes. From is such an offset too.
std::size_t TXmlReader::FindInBuffer(std::string_view What, std::size_t From)
{
    for (;;)
    {
        const std::string_view Held(FData + FBegin, FEnd - FBegin);
        const std::size_t Found = Held.find(What, From);
        if (Found != std::string_view::npos)
        {
            return Found;
        }
        // Bytes already searched are not searched again, except for a tail that may hold the start
        // of What: with 10 bytes held and a three-byte What, the search resumes at 8.
        From = std::max(From, Held.size() >= What.size() ? Held.size() - What.size() + 1 : 0);
        if (!Refill())
        {
            return std::string_view::npos;
        }
    }
}

void TXmlReader::SkipPast(std::string_view Terminator)
{
    const std::size_t Found = FindInBuffer(Terminator, 0);
    if (Found == std::string_view::npos)
    {
        Broken("документ обрывается");
    }
    // FBegin moves only once the terminator is found, so the skipped construct is held whole until
    // then and counts against the buffer's limit.
    FBegin += Found + Terminator.size();
}

// Takes the tag without its angle brackets and without the "/" of an empty element. Values are
// stored raw and decoded on request, so attributes nobody asks for cost no decoding.
void TXmlReader::ParseTag(std::string_view Tag)
{
    FAttributes.clear();
    std::size_t Pos = 0;
    while (Pos < Tag.size() && !IsBlank(Tag[Pos]))
    {
        ++Pos;
    }
    FName = LocalName(Tag.substr(0, Pos));
    if (FName.empty())
    {
        Broken("тег без имени");
    }
    for (;;)
    {
        while (Pos < Tag.size() && IsBlank(Tag[Pos]))
        {
            ++Pos;
        }
        if (Pos == Tag.size())
        {
            return;
        }
        const std::size_t NameStart = Pos;
        while (Pos < Tag.size() && Tag[Pos] != '=' && !IsBlank(Tag[Pos]))
        {
            ++Pos;
        }
        const std::string_view Name = Tag.substr(NameStart, Pos - NameStart);
        while (Pos < Tag.size() && IsBlank(Tag[Pos]))
        {
            ++Pos;
        }
        if (Pos == Tag.size() || Tag[Pos] != '=')
        {
            Broken("атрибут без значения");
        }
        ++Pos;
        while (Pos < Tag.size() && IsBlank(Tag[Pos]))
        {
            ++Pos;
        }
        if (Pos == Tag.size() || (Tag[Pos] != '"' && Tag[Pos] != '\''))
        {
            Broken("значение атрибута без кавычек");
        }
        // Values are short (a cell's "B12", "s", "3"): a plain loop is cheaper than a call.
        const char Quote = Tag[Pos];
        std::size_t Close = Pos + 1;
        while (Close < Tag.size() && Tag[Close] != Quote)
        {
            ++Close;
        }
        if (Close == Tag.size())
        {
            Broken("кавычка не закрыта");
        }
        FAttributes.push_back({LocalName(Name), Tag.substr(Pos + 1, Close - Pos - 1)});
        Pos = Close + 1;
    }
}

std::string_view TXmlReader::Decoded(std::size_t Index)
{
    const std::string_view Value = FAttributes[Index].Value;
    if (Value.find('&') == std::string_view::npos)
    {
        return Value;
    }
    if (FAttributeRoom.size() <= Index)
    {
        FAttributeRoom.resize(Index + 1);
    }
    // Each attribute has its own string, so several decoded values of one tag can be in use
    // together; the strings are reused for later tags.
    FAttributeRoom[Index].clear();
    AppendXmlDecoded(Value, FAttributeRoom[Index]);
    return FAttributeRoom[Index];
}

std::optional<std::string_view> TXmlReader::Attribute(std::string_view Name)
{
    for (std::size_t Index = 0; Index < FAttributes.size(); ++Index)
    {
        if (FAttributes[Index].Name == Name)
        {
            return Decoded(Index);
        }
    }
    return std::nullopt;
}

void TXmlReader::Attributes(const std::string_view* Names, std::optional<std::string_view>* Values,
                            std::size_t Count)
{
    for (std::size_t Wanted = 0; Wanted < Count; ++Wanted)
    {
        Values[Wanted].reset();
    }
    for (std::size_t Index = 0; Index < FAttributes.size(); ++Index)
    {
        for (std::size_t Wanted = 0; Wanted < Count; ++Wanted)
        {
            // A filled slot is passed over, so the first attribute of a name wins, as in
            // Attribute.
            if (!Values[Wanted] && FAttributes[Index].Name == Names[Wanted])
            {
                Values[Wanted] = Decoded(Index);
                break;
            }
        }
    }
}

bool TXmlReader::TakePlainElement(std::string_view LocalName, std::string_view& Text)
{
    if (FPendingEnd)
    {
        return false;
    }
    const std::string_view Held(FData + FBegin, FEnd - FBegin);
    const std::size_t Open = LocalName.size() + 2;
    // The shortest match is an empty element: for the name "v", 3 bytes of start tag and 4 of end
    // tag, 2 * 3 + 1 = 7. A start tag with attributes fails the ">" test and is left to Next.
    if (Held.size() < 2 * Open + 1 || Held[0] != '<' || Held[Open - 1] != '>' ||
        Held.substr(1, LocalName.size()) != LocalName)
    {
        return false;
    }
    const std::size_t Lt = Held.find('<', Open);
    if (Lt == std::string_view::npos || !EndTagAt(Held, Lt, LocalName))
    {
        return false;
    }
    const std::string_view Raw = Held.substr(Open, Lt - Open);
    if (Raw.find('&') != std::string_view::npos)
    {
        return false;
    }
    Text = Raw;
    // The end tag is one byte longer than the start tag. For the name "v" and the text "12", Lt is
    // 5 and the step is 5 + 3 + 1 = 9, the whole element. Name and Text keep what the last token
    // gave them.
    FBegin += Lt + Open + 1;
    return true;
}

bool TXmlReader::TakeEndTag(std::string_view LocalName)
{
    if (FPendingEnd)
    {
        return false;
    }
    if (!EndTagAt(std::string_view(FData + FBegin, FEnd - FBegin), 0, LocalName))
    {
        return false;
    }
    FBegin += LocalName.size() + 3;
    return true;
}

TXmlReader::TToken TXmlReader::ReadText()
{
    std::size_t End = FindInBuffer("<", 0);
    if (End == std::string_view::npos)
    {
        // No further tag: the rest of the input is the text.
        End = FEnd - FBegin;
    }
    // A document given whole never refills, so the buffer's limit does not hold for it and the
    // length is checked here.
    if (End > FMaxToken)
    {
        Broken("текст длиннее " + std::to_string(FMaxToken) + " байт");
    }
    const std::string_view Raw(FData + FBegin, End);
    FBegin += End;
    if (Raw.find('&') == std::string_view::npos)
    {
        FText = Raw;
    }
    else
    {
        FTextRoom.clear();
        AppendXmlDecoded(Raw, FTextRoom);
        FText = FTextRoom;
    }
    return TToken::Text;
}

TXmlReader::TToken TXmlReader::ReadTag()
{
    // Next may come here with only "<" held; the second byte tells an end tag from a start tag.
    Ensure(2);
    const std::string_view Held(FData + FBegin, FEnd - FBegin);
    if (Held.size() >= 2 && Held[1] == '/')
    {
        const std::size_t Close = FindInBuffer(">", 0);
        if (Close == std::string_view::npos)
        {
            Broken("документ обрывается");
        }
        FRawTag = std::string_view(FData + FBegin, Close + 1);
        std::string_view Name = FRawTag.substr(2, Close - 2);
        while (!Name.empty() && IsBlank(Name.back()))
        {
            Name.remove_suffix(1);
        }
        FName = LocalName(Name);
        FBegin += Close + 1;
        return TToken::End;
    }
    // The closing ">" of a start tag, outside the quotes of its attributes; the held bytes
    // are scanned in one tight loop, more are read only when they run out.
    std::size_t Pos = 1;
    char Quote = 0;
    for (;;)
    {
        // Taken again on each round because a refill may move the bytes. Pos and Quote carry over,
        // so a tag split between blocks, even inside a quoted value, is scanned on from where it
        // stopped.
        const char* Held = FData + FBegin;
        const std::size_t Size = FEnd - FBegin;
        while (Pos < Size)
        {
            const char C = Held[Pos];
            if (Quote != 0)
            {
                Quote = C == Quote ? 0 : Quote;
            }
            else if (C == '>')
            {
                break;
            }
            else if (C == '"' || C == '\'')
            {
                Quote = C;
            }
            ++Pos;
        }
        if (Pos < Size)
        {
            break;
        }
        if (!Refill())
        {
            Broken("документ обрывается");
        }
    }
    if (Pos > FMaxToken)
    {
        Broken("тег длиннее " + std::to_string(FMaxToken) + " байт");
    }
    FRawTag = std::string_view(FData + FBegin, Pos + 1);
    std::string_view Tag = FRawTag.substr(1, Pos - 1);
    // An unquoted "/" just before ">" marks an empty element; the flag makes the next call of Next
    // give its End without reading.
    FPendingEnd = Tag.ends_with('/');
    if (FPendingEnd)
    {
        Tag.remove_suffix(1);
    }
    ParseTag(Tag);
    // Moving FBegin leaves the bytes in place, so the views ParseTag stored hold until the window
    // is refilled.
    FBegin += Pos + 1;
    return TToken::Start;
}

TXmlReader::TToken TXmlReader::Next()
{
    if (FPendingEnd)
    {
        // FName still holds the name from the Start, so this End reports the same one.
        FPendingEnd = false;
        return TToken::End;
    }
    for (;;)
    {
        if (FBegin == FEnd && !Refill())
        {
            return TToken::Done;
        }
        if (FData[FBegin] != '<')
        {
            return ReadText();
        }
        // A tag, by far the most common: neither a declaration nor a comment nor CDATA.
        if (FEnd - FBegin >= 2 && FData[FBegin + 1] != '?' && FData[FBegin + 1] != '!')
        {
            return ReadTag();
        }
        // Nine bytes are the length of the CDATA opening, the longest prefix compared below. Near
        // the input's end fewer may be held, and starts_with copes with that.
        Ensure(9);
        const std::string_view Held(FData + FBegin, FEnd - FBegin);
        if (Held.starts_with("<?"))
        {
            SkipPast("?>");
        }
        else if (Held.starts_with("<!--"))
        {
            SkipPast("-->");
        }
        else if (Held.starts_with("<![CDATA["))
        {
            const std::size_t Close = FindInBuffer("]]>", 9);
            if (Close == std::string_view::npos)
            {
                Broken("документ обрывается");
            }
            // CDATA is given as it stands, with no references decoded. It is a Text of its own, so
            // the content of one element may arrive as several Text tokens that the caller has to
            // join.
            FText = std::string_view(FData + FBegin + 9, Close - 9);
            FBegin += Close + 3;
            return TToken::Text;
        }
        else if (Held.starts_with("<!"))
        {
            Broken("объявления типа документа не читаются");
        }
        else
        {
            return ReadTag();
        }
    }
}

void TXmlReader::SkipElement()
{
    // The Start already read counts as 1. An empty child gives both Start and End, so it goes to 2
    // and back to 1; the element's own End brings 0. When called right after an empty element's
    // Start, the pending End finishes it at once.
    std::size_t Depth = 1;
    while (Depth > 0)
    {
        switch (Next())
        {
        case TToken::Start:
            ++Depth;
            break;
        case TToken::End:
            --Depth;
            break;
        case TToken::Text:
            break;
        case TToken::Done:
            Broken("документ обрывается");
        }
    }
}
