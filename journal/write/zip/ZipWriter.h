#pragma once

// A zip file written entry after entry into a stream, each entry deflated as its bytes
// come, so that a large entry never stands whole in memory. Sizes and checksums follow
// each entry's data (a data descriptor), and the central directory is written at the end.
// The deflating and the writing are done on a thread of the writer's own, a few blocks
// behind the caller, so that making a sheet's XML and compressing it overlap; the bytes
// are those a single thread would write.

#include "BoundedQueue.h"

#include <cstddef>
#include <cstdint>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// zlib's level every entry is deflated at (see TZipWriter::TDeflater for why).
inline constexpr int ZipDeflateLevel = 2;

class TZipWriter
{
public:
    explicit TZipWriter(std::ostream& Stream);
    // Ends the writer's thread; what was not finished is left unwritten.
    ~TZipWriter();
    TZipWriter(const TZipWriter&) = delete;
    TZipWriter& operator=(const TZipWriter&) = delete;

    // Starts an entry; the previous one must have been ended.
    void BeginEntry(std::string_view Name);
    void Write(std::string_view Bytes);
    // Writes the first Size bytes of Block as Write does, without copying them: Block is
    // left another block, with room, its bytes whatever they were (so that it need not be
    // cleared and filled again).
    void Take(std::string& Block, std::size_t Size);
    void EndEntry();
    // Writes the central directory and waits until everything is in the stream; the
    // caller checks the stream afterwards. Throws std::length_error when the file grew
    // beyond what a zip without ZIP64 holds.
    void Finish();

private:
    struct TDeflater;
    struct TWritten
    {
        std::string Name;
        std::uint32_t Crc = 0;
        std::uint64_t CompressedSize = 0;
        std::uint64_t Size = 0;
        std::uint64_t HeaderOffset = 0;
    };
    enum class TStep
    {
        Begin, // Bytes: the entry's name
        Data,
        End,
        Finish,
    };
    struct TTask
    {
        TStep Step = TStep::Data;
        std::string Bytes;
        std::size_t Size = 0;             // of Bytes, the first that count
        std::optional<std::uint32_t> Crc; // of those, when the caller had time to take it
    };

    void Hand(TStep Step, std::string&& Bytes, std::size_t Size);
    void HandData(std::string&& Block, std::size_t Size);
    std::string Spare();
    void Work();
    void Do(TTask& Task);
    void StartEntry(std::string_view Name);
    void DeflateBlock(std::string_view Block, const std::optional<std::uint32_t>& Crc);
    void FinishEntry();
    void WriteDirectory();
    void Deflate(const char* Bytes, std::size_t Size, bool Last);
    void Put(std::string_view Bytes);
    void RethrowFailure();

    // The writer's thread alone uses these.
    std::ostream& FStream;
    std::uint64_t FOffset = 0;
    std::vector<TWritten> FEntries;
    std::unique_ptr<TDeflater> FDeflater;
    std::vector<char> FOutput;
    bool FInEntry = false;

    TBoundedQueue<TTask> FTasks;
    std::mutex FSpareMutex;
    std::vector<std::string> FSpares; // emptied blocks, to be filled again
    std::exception_ptr FFailure;      // set by the thread; read once it has ended
    std::atomic<bool> FAbandoned = false;
    std::thread FThread;
};
