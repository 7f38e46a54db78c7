#pragma once

// A small pull reader of the XML that spreadsheets write: start and end tags with their
// attributes, and text with its entities decoded. Names are given without their namespace
// prefix. No document type is read (a DTD is refused, so no entity can expand), and a
// single tag or text longer than MaxToken is refused, so the memory stays small whatever
// the document's length. Views stay valid until the next call of Next.

#include "../ReadBuffer.h"
#include "XmlDecoding.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// XML that cannot be read; what() is the Russian cause.
class TXmlError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TXmlReader
{
public:
    // Fills up to Size bytes and gives how many; 0 at the end.
    using TSource = TReadSource;

    enum class TToken
    {
        Start, // <name ...>, also <name .../>, which an End follows at once
        End,
        Text,
        Done,
    };

    static constexpr std::size_t DefaultMaxToken = std::size_t{16} << 20;

    explicit TXmlReader(TSource Source, std::size_t MaxToken = DefaultMaxToken);
    // A document held whole in memory.
    explicit TXmlReader(std::string_view Document, std::size_t MaxToken = DefaultMaxToken);

    TToken Next();

    // The local name of the last Start or End.
    std::string_view Name() const { return FName; }
    // The value of the last Start's attribute of that local name, decoded.
    std::optional<std::string_view> Attribute(std::string_view LocalName);
    // The last Text, decoded.
    std::string_view Text() const { return FText; }
    // The whole of the last tag as it stands in the document, for copying it unchanged.
    std::string_view RawTag() const { return FRawTag; }

    // Skips to the end of the element whose Start was just read.
    void SkipElement();

    // When the next bytes already held are <LocalName>text</LocalName> with a plain text
    // (no entity, no markup), consumes them and gives the text: a cell's value read in
    // one step instead of three tokens. False, with nothing consumed, otherwise.
    bool TakePlainElement(std::string_view LocalName, std::string_view& Text);
    // Consumes the next bytes already held when they are exactly </LocalName>.
    bool TakeEndTag(std::string_view LocalName);
    // Gives each named attribute of the last Start, decoded, in one pass over its list;
    // Values[i] for Names[i], the first of that name, nullopt when it has none.
    void Attributes(const std::string_view* Names, std::optional<std::string_view>* Values,
                    std::size_t Count);

    // For a caller that reads the markup it knows best straight from the bytes: those held
    // and not yet read (none while the end of an empty element <x/> is due), and Skip to
    // mark Count of them read. ReadMore reads more after them without growing the buffer,
    // moving them (views into them end); false when none comes: the input's end, or the
    // buffer full.
    std::string_view Held() const;
    void Skip(std::size_t Count) { FBegin += Count; }
    bool ReadMore();
    // The longest tag or text read.
    std::size_t MaxToken() const { return FMaxToken; }

private:
    struct TAttribute
    {
        std::string_view Name;
        std::string_view Value; // raw
    };

    // Makes at least Count bytes available from FBegin; false when the input ends first.
    bool Ensure(std::size_t Count);
    bool Refill();
    std::size_t FindInBuffer(std::string_view What, std::size_t From);
    TToken ReadTag();
    TToken ReadText();
    void ParseTag(std::string_view Tag);
    void SkipPast(std::string_view Terminator);
    std::string_view Decoded(std::size_t Index);

    TSource FSource;
    std::size_t FMaxToken;
    std::vector<char> FBuffer;
    std::string_view FWhole; // the document when given whole
    const char* FData = nullptr;
    std::size_t FBegin = 0;
    std::size_t FEnd = 0;
    bool FAtEnd = false;

    std::string_view FName;
    std::string_view FRawTag;
    std::string_view FText;
    std::string FTextRoom;
    std::vector<TAttribute> FAttributes;
    // A deque, so that growing it for a later attribute leaves the decoded text of an
    // earlier one, already handed out as a view, where it is.
    std::deque<std::string> FAttributeRoom;
    bool FPendingEnd = false;
};
