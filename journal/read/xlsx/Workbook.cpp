/*
 * Opens an .xlsx file as a zip of XML parts and finds what a reader of its sheets needs. The
 * TWorkbook constructor follows relationships from the package root to the workbook part, and from
 * there to the sheets, the shared strings and the styles. It loads the shared strings at once, but
 * keeps only part names for the sheets and the styles, which Open and StylesXml read on demand.
 * Open hands each sheet a reference to the workbook's string table, so the table must be complete
 * by then and outlive the sheet. NotAWorkbookCause stands apart: it looks at a file's raw bytes to
 * tell why it is not such a book.
 */
#include "Workbook.h"

#include "BoundedQueue.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <atomic>
#include <exception>
#include <optional>
#include <string>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace
{

struct TRelationship
{
    std::string Type;
    std::string Target; // a part's full name in the zip
};

// Relationship types are matched by their last segment because the transitional and strict forms
// of the format put different addresses before it. The callers pass the slash too, so that only a
// whole segment matches.
bool EndsWith(std::string_view Text, std::string_view End)
{
    return Text.size() >= End.size() && Text.substr(Text.size() - End.size()) == End;
}

// A relationship's target as a part name: relative to the folder of the part that refers
// to it, or from the root when it starts with "/".
std::string ResolvePart(std::string_view Source, std::string_view Target)
{
    // With Source "xl/workbook.xml", the target "worksheets/sheet1.xml" gives
    // "xl/worksheets/sheet1.xml" and "../a.xml" gives "a.xml". The target "/xl/styles.xml" ignores
    // the folder and gives "xl/styles.xml", since names in the zip have no leading slash.
    std::vector<std::string> Segments;
    std::string_view Path = Target;
    if (Target.starts_with('/'))
    {
        Path.remove_prefix(1);
    }
    else
    {
        const std::size_t Slash = Source.rfind('/');
        std::string_view Folder = Slash == std::string_view::npos ? "" : Source.substr(0, Slash);
        while (!Folder.empty())
        {
            const std::size_t Next = Folder.find('/');
            Segments.emplace_back(Folder.substr(0, Next));
            Folder = Next == std::string_view::npos ? "" : Folder.substr(Next + 1);
        }
    }
    while (!Path.empty())
    {
        const std::size_t Next = Path.find('/');
        const std::string_view Segment = Path.substr(0, Next);
        if (Segment == "..")
        {
            // A ".." above the root is dropped, so the result never climbs out of the archive's
            // names.
            if (!Segments.empty())
            {
                Segments.pop_back();
            }
        }
        else if (!Segment.empty() && Segment != ".")
        {
            Segments.emplace_back(Segment);
        }
        Path = Next == std::string_view::npos ? "" : Path.substr(Next + 1);
    }
    std::string Part;
    for (const std::string& Segment : Segments)
    {
        Part += (Part.empty() ? "" : "/") + Segment;
    }
    return Part;
}

// The part that lists another part's relationships: "xl/workbook.xml" gives
// "xl/_rels/workbook.xml.rels", and a part at the root gives "_rels/" and its name.
std::string RelationshipsPart(std::string_view Part)
{
    const std::size_t Slash = Part.rfind('/');
    const std::string_view Folder =
        Slash == std::string_view::npos ? "" : Part.substr(0, Slash + 1);
    const std::string_view Name = Slash == std::string_view::npos ? Part : Part.substr(Slash + 1);
    return std::string(Folder) + "_rels/" + std::string(Name) + ".rels";
}

// Relationships by Id, with targets resolved against Source. The map holds its own strings, so Xml
// may go once this returns. When an Id repeats, the later one replaces the earlier.
std::map<std::string, TRelationship> ReadRelationships(std::string_view Xml,
                                                       std::string_view Source)
{
    std::map<std::string, TRelationship> Found;
    TXmlReader Reader(Xml);
    for (TXmlReader::TToken Token = Reader.Next(); Token != TXmlReader::TToken::Done;
         Token = Reader.Next())
    {
        if (Token != TXmlReader::TToken::Start || Reader.Name() != "Relationship")
        {
            continue;
        }
        const std::string Id(Reader.Attribute("Id").value_or(""));
        const std::string Type(Reader.Attribute("Type").value_or(""));
        const std::string_view Target = Reader.Attribute("Target").value_or("");
        // An external target is an address outside the archive, so resolving it to a part name
        // would be meaningless.
        if (Reader.Attribute("TargetMode").value_or("") != "External")
        {
            Found[Id] = {Type, ResolvePart(Source, Target)};
        }
    }
    return Found;
}

// Cores this process may run on.
std::size_t AvailableCores()
{
#ifdef __linux__
    cpu_set_t Set;
    CPU_ZERO(&Set);
    // The affinity mask can hold fewer cores than the machine has, for instance under taskset. If
    // the call fails, the count below is used instead.
    if (sched_getaffinity(0, sizeof(Set), &Set) == 0)
    {
        return static_cast<std::size_t>(CPU_COUNT(&Set));
    }
#endif
    // hardware_concurrency may return 0 when the number is unknown; that counts as one core.
    return std::max(1U, std::thread::hardware_concurrency());
}

// A part inflated on a thread of its own, a few blocks ahead of the one reading it, so
// that inflating and reading overlap.
class TInflatedAhead
{
public:
    TInflatedAhead(TZipReader& Zip, const TZipEntry& Entry)
        : FStream(Zip.Open(Entry)), FBlocks(QueuedBlocks), FThread([this] { Work(); })
    {
    }
    ~TInflatedAhead()
    {
        // The flag ends Work between blocks and a refused Push ends it at the queue. The join must
        // come before the members go, as the thread still uses them, and destroying a joinable
        // std::thread would terminate the program.
        FStop = true;
        FBlocks.Close();
        FThread.join();
    }
    TInflatedAhead(const TInflatedAhead&) = delete;
    TInflatedAhead& operator=(const TInflatedAhead&) = delete;

    // As TZipEntryStream::Read; throws what stopped the inflating.
    std::size_t Read(char* Buffer, std::size_t Size)
    {
        std::size_t Filled = 0;
        // Goes on over block borders, so a result shorter than Size means the end. With 100 bytes
        // left in FBlock and 300 asked for, the first round copies 100, then TakeBlock brings the
        // next block for the other 200.
        while (Filled < Size && (FTaken < FBlock.size() || TakeBlock()))
        {
            const std::size_t Count = std::min(Size - Filled, FBlock.size() - FTaken);
            std::copy_n(FBlock.data() + FTaken, Count, Buffer + Filled);
            FTaken += Count;
            Filled += Count;
        }
        return Filled;
    }

private:
    // 2^18 bytes is 256 KiB, so four queued blocks hold up to 1 MiB.
    static constexpr std::size_t BlockBytes = std::size_t{1} << 18;
    static constexpr std::size_t QueuedBlocks = 4;

    struct TBlock
    {
        std::string Bytes; // empty at the end
        std::exception_ptr Failure;
    };

    void Work()
    {
        while (!FStop)
        {
            TBlock Block;
            try
            {
                Block.Bytes.resize(BlockBytes);
                // The second resize cuts the block to what was really read; a read of nothing
                // leaves it empty, which is the end mark.
                Block.Bytes.resize(FStream->Read(Block.Bytes.data(), BlockBytes));
            }
            catch (...)
            {
                // A failure travels as an empty block, behind the good blocks already queued, so
                // the reader gets all of those before it meets the error.
                Block.Bytes.clear();
                Block.Failure = std::current_exception();
            }
            const bool Last = Block.Bytes.empty();
            if (!FBlocks.Push(std::move(Block)) || Last)
            {
                return;
            }
        }
    }

    bool TakeBlock()
    {
        // After the end mark the thread pushes nothing more, so FEnded keeps a later call from
        // going back to the queue. It is set before the rethrow, so it holds after a failure too.
        std::optional<TBlock> Next = FEnded ? std::nullopt : FBlocks.Pop();
        if (!Next || Next->Bytes.empty())
        {
            FEnded = true;
            if (Next && Next->Failure)
            {
                std::rethrow_exception(Next->Failure);
            }
            return false;
        }
        FBlock = std::move(Next->Bytes);
        FTaken = 0;
        return true;
    }

    std::unique_ptr<TZipEntryStream> FStream; // the thread's alone
    TBoundedQueue<TBlock> FBlocks;
    std::atomic<bool> FStop = false;
    std::string FBlock;
    std::size_t FTaken = 0;
    bool FEnded = false;
    // Declared last because members are initialised in order of declaration: Work starts at once
    // and needs the stream, the queue and FStop ready.
    std::thread FThread;
};

// A large table is inflated on another core while it is read; when that reading fails,
// the table is read again as it comes, so that the failure told is the one that reading
// meets first (an inflating thread runs ahead of the XML and may meet a damaged stream
// that the reading would never reach).
TSharedStrings ReadSharedStrings(TZipReader& Zip, const TZipEntry& Entry)
{
    constexpr std::uint64_t AheadBytes = std::uint64_t{1} << 20;
    if (Entry.Size >= AheadBytes && AvailableCores() > 1)
    {
        try
        {
            // Declared before Xml, which reads through it. Leaving the block, by return or by
            // exception, joins the thread, so the zip is not opened again below while it still
            // runs.
            TInflatedAhead Ahead(Zip, Entry);
            TXmlReader Xml([&Ahead](char* Buffer, std::size_t Size)
                           { return Ahead.Read(Buffer, Size); });
            return TSharedStrings(Xml);
        }
        catch (const TZipError&)
        {
        }
        catch (const TXmlError&)
        {
        }
    }
    const std::unique_ptr<TZipEntryStream> Stream = Zip.Open(Entry);
    TXmlReader Xml([&Stream](char* Buffer, std::size_t Size)
                   { return Stream->Read(Buffer, Size); });
    return TSharedStrings(Xml);
}

} // namespace

// The lambda holds the bare stream pointer that FEntry owns, and FRows reads through FXml, so the
// members must be initialised in this order.
TOpenSheet::TOpenSheet(std::unique_ptr<TZipEntryStream> Entry, const TSharedStrings& Strings)
    : FEntry(std::move(Entry)), FXml([Stream = FEntry.get()](char* Buffer, std::size_t Size)
                                     { return Stream->Read(Buffer, Size); }),
      FRows(FXml, Strings)
{
}

std::string TWorkbook::ReadPart(const std::string& Part, std::size_t Limit)
{
    const TZipEntry* Entry = FZip.Find(Part);
    if (Entry == nullptr)
    {
        throw TWorkbookError("в книге нет части «" + Part + "»");
    }
    return FZip.ReadWhole(*Entry, Limit);
}

TWorkbook::TWorkbook(const std::filesystem::path& File) : FZip(File)
{
    if (FZip.Find("[Content_Types].xml") == nullptr)
    {
        throw TWorkbookError("это архив ZIP, но не книга Excel (.xlsx)");
    }
    // The usual place, kept when the root relationships are absent or name no office document.
    std::string WorkbookPart = "xl/workbook.xml";
    if (FZip.Find("_rels/.rels") != nullptr)
    {
        for (const auto& [Id, Relationship] :
             ReadRelationships(ReadPart("_rels/.rels", MaxSmallPart), ""))
        {
            if (EndsWith(Relationship.Type, "/officeDocument"))
            {
                WorkbookPart = Relationship.Target;
            }
        }
    }
    if (FZip.Find(WorkbookPart) == nullptr)
    {
        throw TWorkbookError("это архив ZIP, но не книга Excel (.xlsx)");
    }
    const std::string RelationsPart = RelationshipsPart(WorkbookPart);
    const std::map<std::string, TRelationship> Relationships =
        FZip.Find(RelationsPart) == nullptr
            ? std::map<std::string, TRelationship>()
            : ReadRelationships(ReadPart(RelationsPart, MaxSmallPart), WorkbookPart);

    const std::string WorkbookXml = ReadPart(WorkbookPart, MaxSmallPart);
    TXmlReader Reader(WorkbookXml);
    for (TXmlReader::TToken Token = Reader.Next(); Token != TXmlReader::TToken::Done;
         Token = Reader.Next())
    {
        if (Token != TXmlReader::TToken::Start || Reader.Name() != "sheet")
        {
            continue;
        }
        const auto Found = Relationships.find(std::string(Reader.Attribute("id").value_or("")));
        // Sheets keep the order of the workbook's XML. An entry with an unknown id, or of another
        // type such as a chart sheet, is left out.
        if (Found != Relationships.end() && EndsWith(Found->second.Type, "/worksheet"))
        {
            FSheets.push_back(
                {std::string(Reader.Attribute("name").value_or("")), Found->second.Target});
        }
    }
    if (FSheets.empty())
    {
        throw TWorkbookError("в книге нет ни одного листа");
    }
    for (const auto& [Id, Relationship] : Relationships)
    {
        if (EndsWith(Relationship.Type, "/sharedStrings"))
        {
            const TZipEntry* Entry = FZip.Find(Relationship.Target);
            if (Entry == nullptr)
            {
                throw TWorkbookError("в книге нет части «" + Relationship.Target + "»");
            }
            // Checked before any reading, so that an oversized table costs no inflating. The shift
            // by 20 turns bytes into MiB for the message.
            if (Entry->Size > MaxSharedStrings)
            {
                throw TWorkbookError("общих строк больше " +
                                     std::to_string(MaxSharedStrings >> 20) + " МиБ");
            }
            FStrings = ReadSharedStrings(FZip, *Entry);
        }
        else if (EndsWith(Relationship.Type, "/styles"))
        {
            // Only the name is kept. Unlike a missing string table, a missing styles part is no
            // error: StylesXml then gives an empty text.
            FStylesPart = Relationship.Target;
        }
    }
}

// The name must match exactly, case included; the first of equal names wins. The pointer is into
// FSheets, so it must not outlive the workbook.
const TSheetInfo* TWorkbook::FindSheet(std::string_view Name) const
{
    const auto Found = std::find_if(FSheets.begin(), FSheets.end(),
                                    [Name](const TSheetInfo& Sheet) { return Sheet.Name == Name; });
    return Found == FSheets.end() ? nullptr : &*Found;
}

std::unique_ptr<TOpenSheet> TWorkbook::Open(const TSheetInfo& Sheet)
{
    const TZipEntry* Entry = FZip.Find(Sheet.Part);
    if (Entry == nullptr)
    {
        throw TWorkbookError("в книге нет части «" + Sheet.Part + "»");
    }
    return std::make_unique<TOpenSheet>(FZip.Open(*Entry), FStrings);
}

std::string TWorkbook::StylesXml()
{
    if (FStylesPart.empty() || FZip.Find(FStylesPart) == nullptr)
    {
        return {};
    }
    return ReadPart(FStylesPart, MaxSmallPart);
}

// The cause as a message for the user, or an empty string when the file does not begin with the
// signature. A file that cannot be opened or is shorter than eight bytes gives the empty string
// too, since gcount limits the comparison to the bytes read.
std::string NotAWorkbookCause(const std::filesystem::path& File)
{
    constexpr std::string_view CompoundFile = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    std::ifstream Stream(File, std::ios::binary);
    std::array<char, 8> Head{};
    Stream.read(Head.data(), Head.size());
    if (std::string_view(Head.data(), static_cast<std::size_t>(Stream.gcount())) != CompoundFile)
    {
        return {};
    }
    // An encrypted workbook is a compound file too, with a stream of this name.
    using namespace std::string_view_literals;
    // The name is stored in UTF-16, hence a zero after each letter. The sv suffix keeps those
    // zeros; a plain literal would be cut at the first one.
    constexpr std::string_view Encrypted = "E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0"sv;
    constexpr std::size_t Block = std::size_t{1} << 20;
    constexpr std::size_t MaxScanned = std::size_t{256} << 20;
    std::string Window;
    std::vector<char> Buffer(Block);
    for (std::size_t Scanned = 0; Scanned < MaxScanned && Stream; Scanned += Block)
    {
        Stream.read(Buffer.data(), static_cast<std::streamsize>(Block));
        Window.append(Buffer.data(), static_cast<std::size_t>(Stream.gcount()));
        if (Window.find(Encrypted) != std::string::npos)
        {
            return "книга защищена паролем (зашифрована); откройте её в Excel и сохраните без "
                   "пароля";
        }
        // Keeps the last 32 bytes, the name's length, so that a name split between two blocks is
        // still found whole, while the window stays little larger than one block.
        Window.erase(0, Window.size() > Encrypted.size() ? Window.size() - Encrypted.size() : 0);
    }
    return "это книга старого формата Excel 97–2003 (.xls); откройте её в Excel и сохраните как "
           "«Книга Excel (.xlsx)»";
}
