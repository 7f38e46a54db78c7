/*
 * Reads a zip archive from its end: the end record leads to the central directory, which the
 * constructor turns into a list of entries. An entry from that list is then opened through its
 * local header as a stream, which copies stored bytes or inflates deflated ones, counting and
 * checksumming what it gives out. Reader and stream share one file handle and its position, so
 * work on one entry has to finish before the next is opened. The size and checksum are compared
 * only when a read meets the end of the entry, so a caller must read until it gets 0.
 */
#include "ZipReader.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace
{

constexpr std::uint32_t EndSignature = 0x06054b50;
constexpr std::uint32_t DirectorySignature = 0x02014b50;
constexpr std::uint32_t LocalSignature = 0x04034b50;
constexpr std::size_t EndSize = 22;
constexpr std::size_t DirectoryHeaderSize = 46;
constexpr std::size_t LocalHeaderSize = 30;
// The record's comment length is a 16-bit field, so this bounds how far before the end of the file
// the record can start.
constexpr std::size_t MaxComment = 0xFFFF;
// Deflate cannot shrink data more than about 1032 times; an entry that claims more is
// damaged or made to exhaust its reader.
constexpr std::uint64_t MaxRatio = 1100;
constexpr std::size_t InputBlock = std::size_t{64} << 10;

std::uint16_t Le16(const char* Bytes)
{
    // Plain char may be signed: a byte such as 0xFF would widen to -1 and fill the upper bits of
    // the result, hence the unsigned view.
    const auto* Unsigned = reinterpret_cast<const unsigned char*>(Bytes);
    return static_cast<std::uint16_t>(Unsigned[0] | (Unsigned[1] << 8));
}

std::uint32_t Le32(const char* Bytes)
{
    return static_cast<std::uint32_t>(Le16(Bytes)) |
           (static_cast<std::uint32_t>(Le16(Bytes + 2)) << 16);
}

void ReadAt(std::ifstream& File, std::uint64_t Offset, char* Buffer, std::size_t Size)
{
    // A read that met the end of the file leaves its error bits set, and with them every later
    // seek and read would fail.
    File.clear();
    File.seekg(static_cast<std::streamoff>(Offset));
    File.read(Buffer, static_cast<std::streamsize>(Size));
    if (static_cast<std::size_t>(File.gcount()) != Size)
    {
        throw TZipError("файл обрывается: архив повреждён");
    }
}

// Folds only the Latin letters A to Z, whatever the locale; other bytes, such as those of Cyrillic
// names, must match exactly.
bool SameLetters(std::string_view Left, std::string_view Right)
{
    return std::equal(Left.begin(), Left.end(), Right.begin(), Right.end(),
                      [](char A, char B)
                      {
                          const auto Lower = [](char C)
                          { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; };
                          return Lower(A) == Lower(B);
                      });
}

std::string Damaged(const std::string& Name, std::string_view Cause)
{
    return "часть «" + Name + "» повреждена (" + std::string(Cause) + ")";
}

} // namespace

// Owns zlib's state, so that the header can do without zlib. Copying is forbidden because two
// owners would end the same state twice.
struct TZipEntryStream::TInflater
{
    z_stream Stream{};
    TInflater()
    {
        // Negative window bits mean raw deflate, as zip stores it: no zlib header and no trailing
        // checksum, so the stream checks the entry's CRC itself.
        if (inflateInit2(&Stream, -MAX_WBITS) != Z_OK)
        {
            throw TZipError("распаковка не запускается");
        }
    }
    ~TInflater() { inflateEnd(&Stream); }
    TInflater(const TInflater&) = delete;
    TInflater& operator=(const TInflater&) = delete;
};

TZipReader::TZipReader(const std::filesystem::path& File)
    : FFile(File, std::ios::in | std::ios::binary)
{
    if (!FFile.is_open())
    {
        throw TZipError("файл не открывается для чтения");
    }
    FFile.seekg(0, std::ios::end);
    FFileSize = static_cast<std::uint64_t>(FFile.tellg());
    // The directory search counts back from the end of the file, so the size has to be known
    // first.
    ReadDirectory();
}

TZipReader::~TZipReader() = default;

void TZipReader::ReadDirectory()
{
    if (FFileSize < EndSize)
    {
        throw TZipError("это не архив ZIP");
    }
    // At most 22 + 65535 = 65557 bytes, enough to hold the end record with the longest comment.
    const std::size_t TailSize =
        static_cast<std::size_t>(std::min<std::uint64_t>(FFileSize, EndSize + MaxComment));
    std::string Tail(TailSize, '\0');
    ReadAt(FFile, FFileSize - TailSize, Tail.data(), TailSize);
    std::size_t End = std::string::npos;
    // Goes backwards so that the record nearest the end wins. The first position tried is TailSize
    // - 22; in a file of exactly 22 bytes Pos starts at 1 and only position 0 is tried. A
    // signature met by chance is passed over when its comment would run past the end.
    for (std::size_t Pos = TailSize - EndSize + 1; Pos-- > 0;)
    {
        if (Le32(Tail.data() + Pos) == EndSignature &&
            Pos + EndSize + Le16(Tail.data() + Pos + 20) <= TailSize)
        {
            End = Pos;
            break;
        }
    }
    if (End == std::string::npos)
    {
        throw TZipError("это не архив ZIP");
    }
    const char* Record = Tail.data() + End;
    const std::uint16_t Count = Le16(Record + 10);
    const std::uint32_t DirectorySize = Le32(Record + 12);
    const std::uint32_t DirectoryOffset = Le32(Record + 16);
    const std::uint64_t EndOffset = FFileSize - TailSize + End;
    // A field filled with ones says that the real value is in a ZIP64 record, which is not read
    // here.
    if (Count == 0xFFFF || DirectorySize == 0xFFFFFFFF || DirectoryOffset == 0xFFFFFFFF)
    {
        throw TZipError("архив ZIP64 не поддерживается");
    }
    // Checked before the directory is allocated; the sum is made in 64 bits, as two 32-bit values
    // could wrap round. The directory must also end no later than the end record begins.
    if (DirectorySize > MaxDirectory ||
        static_cast<std::uint64_t>(DirectoryOffset) + DirectorySize > EndOffset)
    {
        throw TZipError("оглавление архива повреждено");
    }
    std::string Directory(DirectorySize, '\0');
    ReadAt(FFile, DirectoryOffset, Directory.data(), DirectorySize);
    std::size_t Pos = 0;
    for (std::size_t Index = 0; Index < Count; ++Index)
    {
        if (Pos + DirectoryHeaderSize > Directory.size() ||
            Le32(Directory.data() + Pos) != DirectorySignature)
        {
            throw TZipError("оглавление архива повреждено");
        }
        const char* Header = Directory.data() + Pos;
        const std::size_t NameSize = Le16(Header + 28);
        // Name, extra field and comment follow the fixed part, and their lengths vary. With a name
        // of 19 bytes and nothing else, the next header is 46 + 19 = 65 bytes on.
        const std::size_t Skip = NameSize + Le16(Header + 30) + Le16(Header + 32);
        if (Pos + DirectoryHeaderSize + Skip > Directory.size())
        {
            throw TZipError("оглавление архива повреждено");
        }
        TZipEntry Entry;
        Entry.Flags = Le16(Header + 8);
        Entry.Method = Le16(Header + 10);
        Entry.Crc = Le32(Header + 16);
        Entry.CompressedSize = Le32(Header + 20);
        Entry.Size = Le32(Header + 24);
        Entry.HeaderOffset = Le32(Header + 42);
        Entry.Name.assign(Header + DirectoryHeaderSize, NameSize);
        if (Entry.CompressedSize == 0xFFFFFFFF || Entry.Size == 0xFFFFFFFF ||
            Entry.HeaderOffset == 0xFFFFFFFF)
        {
            throw TZipError("архив ZIP64 не поддерживается");
        }
        FEntries.push_back(std::move(Entry));
        Pos += DirectoryHeaderSize + Skip;
    }
}

// Goes through the entries in directory order, so the first of several equal names is found. The
// pointer leads into FEntries, which does not change after construction, and holds as long as the
// reader does.
const TZipEntry* TZipReader::Find(std::string_view Name) const
{
    for (const TZipEntry& Entry : FEntries)
    {
        if (SameLetters(Entry.Name, Name))
        {
            return &Entry;
        }
    }
    return nullptr;
}

std::unique_ptr<TZipEntryStream> TZipReader::Open(const TZipEntry& Entry)
{
    if ((Entry.Flags & 1U) != 0)
    {
        throw TZipError("часть «" + Entry.Name + "» зашифрована");
    }
    if (Entry.Method != 0 && Entry.Method != 8)
    {
        throw TZipError("часть «" + Entry.Name + "» сжата неизвестным способом (" +
                        std::to_string(Entry.Method) + ")");
    }
    // For 100 compressed bytes up to 100 * 1100 + 1024 = 111024 are accepted; the added 1024
    // leaves room for very small entries. Stored data is not compressed, so its two sizes must be
    // equal.
    if (Entry.Size > Entry.CompressedSize * MaxRatio + 1024 ||
        (Entry.Method == 0 && Entry.Size != Entry.CompressedSize))
    {
        throw TZipError(Damaged(Entry.Name, "размеры не сходятся"));
    }
    std::array<char, LocalHeaderSize> Header{};
    if (Entry.HeaderOffset + LocalHeaderSize > FFileSize)
    {
        throw TZipError(Damaged(Entry.Name, "за концом файла"));
    }
    ReadAt(FFile, Entry.HeaderOffset, Header.data(), Header.size());
    if (Le32(Header.data()) != LocalSignature)
    {
        throw TZipError(Damaged(Entry.Name, "нет заголовка"));
    }
    // The lengths come from the local header, because its extra field may differ in length from
    // the one in the directory. The entry's sizes are still those of the directory.
    const std::uint64_t DataOffset =
        Entry.HeaderOffset + LocalHeaderSize + Le16(Header.data() + 26) + Le16(Header.data() + 28);
    if (DataOffset + Entry.CompressedSize > FFileSize)
    {
        throw TZipError(Damaged(Entry.Name, "за концом файла"));
    }
    // The stream keeps a reference to FFile, so it must not outlive the reader.
    return std::make_unique<TZipEntryStream>(FFile, Entry, DataOffset);
}

std::string TZipReader::ReadWhole(const TZipEntry& Entry, std::size_t Limit)
{
    if (Entry.Size > Limit)
    {
        throw TZipError("часть «" + Entry.Name + "» больше " + std::to_string(Limit >> 20) +
                        " МиБ");
    }
    const std::unique_ptr<TZipEntryStream> Stream = Open(Entry);
    std::string Text(static_cast<std::size_t>(Entry.Size), '\0');
    std::size_t Filled = 0;
    while (Filled < Text.size())
    {
        const std::size_t Got = Stream->Read(Text.data() + Filled, Text.size() - Filled);
        if (Got == 0)
        {
            break;
        }
        Filled += Got;
    }
    // One more byte is asked for after the text is full. That read reaches the end of the entry,
    // where the checksum is compared; without it the loop would stop just short of the check. For
    // an empty entry it is the only read.
    char Extra = 0;
    if (Filled != Text.size() || Stream->Read(&Extra, 1) != 0)
    {
        throw TZipError(Damaged(Entry.Name, "размер не тот"));
    }
    return Text;
}

TZipEntryStream::TZipEntryStream(std::ifstream& File, const TZipEntry& Entry,
                                 std::uint64_t DataOffset)
    : FFile(File), FEntry(Entry), FCompressedLeft(Entry.CompressedSize)
{
    FFile.clear();
    FFile.seekg(static_cast<std::streamoff>(DataOffset));
    // The inflater exists only for deflated entries, and Read chooses the method by its presence.
    if (Entry.Method == 8)
    {
        FInflater = std::make_unique<TInflater>();
        FInput.resize(InputBlock);
    }
}

// Defined here because destroying the unique_ptr needs the complete TInflater, which the header
// only declares.
TZipEntryStream::~TZipEntryStream() = default;

// Called for each block before Read returns it, so excess data ends in an exception instead of a
// count. The checksum runs on from block to block, starting at 0.
void TZipEntryStream::Account(const char* Buffer, std::size_t Size)
{
    FProduced += Size;
    if (FProduced > FEntry.Size)
    {
        throw TZipError(Damaged(FEntry.Name, "данных больше, чем объявлено"));
    }
    FCrc = static_cast<std::uint32_t>(
        crc32(FCrc, reinterpret_cast<const Bytef*>(Buffer), static_cast<uInt>(Size)));
}

std::size_t TZipEntryStream::ReadStored(char* Buffer, std::size_t Size)
{
    const auto Count = static_cast<std::size_t>(std::min<std::uint64_t>(Size, FCompressedLeft));
    FFile.read(Buffer, static_cast<std::streamsize>(Count));
    if (static_cast<std::size_t>(FFile.gcount()) != Count)
    {
        throw TZipError(Damaged(FEntry.Name, "файл обрывается"));
    }
    FCompressedLeft -= Count;
    // Set together with the last bytes, which are still returned; the next Read finds the entry
    // ended.
    FEnded = FCompressedLeft == 0;
    return Count;
}

std::size_t TZipEntryStream::ReadDeflated(char* Buffer, std::size_t Size)
{
    z_stream& Stream = FInflater->Stream;
    Stream.next_out = reinterpret_cast<Bytef*>(Buffer);
    Stream.avail_out = static_cast<uInt>(std::min<std::size_t>(Size, 1U << 30));
    // Goes on until the buffer is full or the deflate data ends, since one call of inflate may use
    // up its input before filling the output.
    while (Stream.avail_out > 0 && !FEnded)
    {
        // New input is read only when zlib has used up the old. What is left in FInput when the
        // buffer fills stays there for the next call, as next_in still points into it.
        if (Stream.avail_in == 0 && FCompressedLeft > 0)
        {
            const auto Count =
                static_cast<std::size_t>(std::min<std::uint64_t>(FInput.size(), FCompressedLeft));
            FFile.read(FInput.data(), static_cast<std::streamsize>(Count));
            if (static_cast<std::size_t>(FFile.gcount()) != Count)
            {
                throw TZipError(Damaged(FEntry.Name, "файл обрывается"));
            }
            FCompressedLeft -= Count;
            Stream.next_in = reinterpret_cast<Bytef*>(FInput.data());
            Stream.avail_in = static_cast<uInt>(Count);
        }
        // Remembered to tell whether this call of inflate produced anything.
        const uInt Before = Stream.avail_out;
        const int Status = inflate(&Stream, Z_NO_FLUSH);
        if (Status == Z_STREAM_END)
        {
            FEnded = true;
        }
        else if (Status != Z_OK && !(Status == Z_BUF_ERROR && Stream.avail_out != Before))
        {
            throw TZipError(Damaged(FEntry.Name, "данные не распаковываются"));
        }
        else if (Stream.avail_in == 0 && FCompressedLeft == 0 && Stream.avail_out == Before)
        {
            throw TZipError(Damaged(FEntry.Name, "сжатые данные обрываются"));
        }
    }
    return Size - Stream.avail_out;
}

std::size_t TZipEntryStream::Read(char* Buffer, std::size_t Size)
{
    if (Size == 0)
    {
        return 0;
    }
    std::size_t Count = 0;
    if (!FEnded)
    {
        Count = FInflater ? ReadDeflated(Buffer, Size) : ReadStored(Buffer, Size);
        Account(Buffer, Count);
    }
    // The checks wait for the call that gives no bytes. A stored entry of 5 bytes read into a
    // buffer of 10 returns 5 first, then is checked and returns 0.
    if (FEnded && Count == 0)
    {
        if (FProduced != FEntry.Size)
        {
            throw TZipError(Damaged(FEntry.Name, "размер не тот"));
        }
        if (FCrc != FEntry.Crc)
        {
            throw TZipError(Damaged(FEntry.Name, "контрольная сумма не сходится"));
        }
    }
    return Count;
}
