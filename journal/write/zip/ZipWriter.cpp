#include "ZipWriter.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

namespace
{

constexpr std::size_t OutputBlock = std::size_t{256} << 10;
constexpr std::uint16_t VersionNeeded = 20;
constexpr std::uint16_t DataDescriptorFlag = 1U << 3;
constexpr std::uint16_t Utf8NameFlag = 1U << 11;
constexpr std::uint16_t Deflated = 8;
// 1 January 2000, 00:00, in DOS form: the result's entries carry one fixed time, so that
// the same journal always gives the same bytes.
constexpr std::uint16_t DosTime = 0;
constexpr std::uint16_t DosDate = (20 << 9) | (1 << 5) | 1;

void Append16(std::string& Out, std::uint32_t Value)
{
    Out += static_cast<char>(Value & 0xFF);
    Out += static_cast<char>((Value >> 8) & 0xFF);
}

void Append32(std::string& Out, std::uint64_t Value)
{
    if (Value > std::numeric_limits<std::uint32_t>::max())
    {
        throw std::length_error("файл больше 4 ГиБ");
    }
    Append16(Out, static_cast<std::uint32_t>(Value & 0xFFFF));
    Append16(Out, static_cast<std::uint32_t>(Value >> 16));
}

// The most a block handed to the writer's thread holds: what zlib's lengths (uInt, and the
// z_off_t of crc32_combine, 32 bits under Windows) hold.
constexpr std::size_t MaxBlock = std::size_t{1} << 30;

std::uint32_t BlockCrc(std::string_view Block)
{
    return static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0),
                                            reinterpret_cast<const Bytef*>(Block.data()),
                                            static_cast<uInt>(Block.size())));
}

} // namespace

struct TZipWriter::TDeflater
{
    z_stream Stream{};
    std::uint32_t Crc = 0;
    std::uint64_t Size = 0;
    std::uint64_t CompressedSize = 0;
    TDeflater()
    {
        // Level 2: a sheet's XML is so repetitive that it still shrinks about sixfold, at
        // several times the speed of the default level; on a result sheet it is both
        // faster than level 1 (its longer matches skip more bytes) and a sixth smaller.
        if (deflateInit2(&Stream, ZipDeflateLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
            Z_OK)
        {
            throw std::runtime_error("сжатие не запускается");
        }
    }
    ~TDeflater() { deflateEnd(&Stream); }
    TDeflater(const TDeflater&) = delete;
    TDeflater& operator=(const TDeflater&) = delete;
};

// Blocks between the caller and the writer's thread: enough that neither waits on the
// other's moment-to-moment pace, few enough that memory does not grow.
constexpr std::size_t QueuedBlocks = 4;

TZipWriter::TZipWriter(std::ostream& Stream)
    : FStream(Stream), FOutput(OutputBlock), FTasks(QueuedBlocks), FThread([this] { Work(); })
{
}

TZipWriter::~TZipWriter()
{
    if (FThread.joinable())
    {
        FAbandoned = true;
        FTasks.Close();
        FThread.join();
    }
}

void TZipWriter::Hand(TStep Step, std::string&& Bytes, std::size_t Size)
{
    FTasks.Push(TTask{Step, std::move(Bytes), Size, std::nullopt});
}

// The writer's thread, deflating, is what a large entry waits for on many cores, and the
// caller on few. So the caller takes a block's checksum only when it would wait for room
// anyway; otherwise the writer's thread takes it. Either way the block's crc32 is joined
// to the entry's with crc32_combine.
void TZipWriter::HandData(std::string&& Block, std::size_t Size)
{
    std::optional<std::uint32_t> Crc;
    if (FTasks.Full())
    {
        Crc = BlockCrc(std::string_view(Block).substr(0, Size));
    }
    FTasks.Push(TTask{TStep::Data, std::move(Block), Size, Crc});
}

std::string TZipWriter::Spare()
{
    const std::lock_guard Lock(FSpareMutex);
    if (FSpares.empty())
    {
        return {};
    }
    std::string Block = std::move(FSpares.back());
    FSpares.pop_back();
    return Block;
}

void TZipWriter::BeginEntry(std::string_view Name)
{
    Hand(TStep::Begin, std::string(Name), Name.size());
}

void TZipWriter::Write(std::string_view Bytes)
{
    while (!Bytes.empty())
    {
        const std::string_view Piece = Bytes.substr(0, MaxBlock);
        std::string Block = Spare();
        Block.assign(Piece);
        HandData(std::move(Block), Piece.size());
        Bytes.remove_prefix(Piece.size());
    }
}

void TZipWriter::Take(std::string& Block, std::size_t Size)
{
    if (Size > MaxBlock)
    {
        Write(std::string_view(Block).substr(0, Size));
    }
    else if (Size > 0)
    {
        std::string Taken = Spare();
        Taken.swap(Block);
        HandData(std::move(Taken), Size);
    }
}

void TZipWriter::EndEntry()
{
    Hand(TStep::End, {}, 0);
}

void TZipWriter::Finish()
{
    Hand(TStep::Finish, {}, 0);
    FTasks.Close();
    FThread.join();
    if (FFailure)
    {
        std::rethrow_exception(FFailure);
    }
}

// After a failure the rest is only drained, so that the caller never waits on a full queue.
void TZipWriter::Work()
{
    while (std::optional<TTask> Task = FTasks.Pop())
    {
        if (!FFailure && !FAbandoned)
        {
            try
            {
                Do(*Task);
            }
            catch (...)
            {
                FFailure = std::current_exception();
            }
        }
        if (Task->Step == TStep::Data)
        {
            const std::lock_guard Lock(FSpareMutex);
            FSpares.push_back(std::move(Task->Bytes));
        }
    }
}

void TZipWriter::Do(TTask& Task)
{
    switch (Task.Step)
    {
    case TStep::Begin:
        StartEntry(Task.Bytes);
        break;
    case TStep::Data:
        DeflateBlock(std::string_view(Task.Bytes).substr(0, Task.Size), Task.Crc);
        break;
    case TStep::End:
        FinishEntry();
        break;
    case TStep::Finish:
        WriteDirectory();
        break;
    }
}

void TZipWriter::Put(std::string_view Bytes)
{
    FStream.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    FOffset += Bytes.size();
}

void TZipWriter::StartEntry(std::string_view Name)
{
    TWritten Entry;
    Entry.Name = Name;
    Entry.HeaderOffset = FOffset;
    std::string Header;
    Append32(Header, 0x04034b50);
    Append16(Header, VersionNeeded);
    Append16(Header, DataDescriptorFlag | Utf8NameFlag);
    Append16(Header, Deflated);
    Append16(Header, DosTime);
    Append16(Header, DosDate);
    Append32(Header, 0); // checksum and sizes follow the data
    Append32(Header, 0);
    Append32(Header, 0);
    Append16(Header, static_cast<std::uint32_t>(Name.size()));
    Append16(Header, 0);
    Header += Name;
    Put(Header);
    FEntries.push_back(std::move(Entry));
    FDeflater = std::make_unique<TDeflater>();
    FInEntry = true;
}

void TZipWriter::Deflate(const char* Bytes, std::size_t Size, bool Last)
{
    z_stream& Stream = FDeflater->Stream;
    Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Bytes));
    Stream.avail_in = static_cast<uInt>(Size);
    int Status = Z_OK;
    do
    {
        Stream.next_out = reinterpret_cast<Bytef*>(FOutput.data());
        Stream.avail_out = static_cast<uInt>(FOutput.size());
        Status = deflate(&Stream, Last ? Z_FINISH : Z_NO_FLUSH);
        const std::size_t Produced = FOutput.size() - Stream.avail_out;
        Put({FOutput.data(), Produced});
        FDeflater->CompressedSize += Produced;
    } while (Stream.avail_out == 0 || (Last && Status != Z_STREAM_END));
}

void TZipWriter::DeflateBlock(std::string_view Block, const std::optional<std::uint32_t>& Crc)
{
    FDeflater->Crc = static_cast<std::uint32_t>(crc32_combine(
        FDeflater->Crc, Crc ? *Crc : BlockCrc(Block), static_cast<z_off_t>(Block.size())));
    FDeflater->Size += Block.size();
    Deflate(Block.data(), Block.size(), false);
}

void TZipWriter::FinishEntry()
{
    Deflate(nullptr, 0, true);
    TWritten& Entry = FEntries.back();
    Entry.Crc = FDeflater->Crc;
    Entry.Size = FDeflater->Size;
    Entry.CompressedSize = FDeflater->CompressedSize;
    FDeflater.reset();
    std::string Descriptor;
    Append32(Descriptor, 0x08074b50);
    Append32(Descriptor, Entry.Crc);
    Append32(Descriptor, Entry.CompressedSize);
    Append32(Descriptor, Entry.Size);
    Put(Descriptor);
    FInEntry = false;
}

void TZipWriter::WriteDirectory()
{
    if (FInEntry)
    {
        FinishEntry();
    }
    const std::uint64_t DirectoryOffset = FOffset;
    std::string Directory;
    for (const TWritten& Entry : FEntries)
    {
        Append32(Directory, 0x02014b50);
        Append16(Directory, VersionNeeded);
        Append16(Directory, VersionNeeded);
        Append16(Directory, DataDescriptorFlag | Utf8NameFlag);
        Append16(Directory, Deflated);
        Append16(Directory, DosTime);
        Append16(Directory, DosDate);
        Append32(Directory, Entry.Crc);
        Append32(Directory, Entry.CompressedSize);
        Append32(Directory, Entry.Size);
        Append16(Directory, static_cast<std::uint32_t>(Entry.Name.size()));
        Append16(Directory, 0);
        Append16(Directory, 0);
        Append16(Directory, 0);
        Append16(Directory, 0);
        Append32(Directory, 0);
        Append32(Directory, Entry.HeaderOffset);
        Directory += Entry.Name;
    }
    Put(Directory);
    std::string End;
    Append32(End, 0x06054b50);
    Append16(End, 0);
    Append16(End, 0);
    Append16(End, static_cast<std::uint32_t>(FEntries.size()));
    Append16(End, static_cast<std::uint32_t>(FEntries.size()));
    Append32(End, Directory.size());
    Append32(End, DirectoryOffset);
    Append16(End, 0);
    Put(End);
}
