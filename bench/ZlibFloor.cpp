// The yardstick a workbook run is measured against: zlib's own work on the same parts,
// nothing else. Inflates the input workbook's sheet from its compressed bytes and deflates
// the result workbook's sheet at the level korvel-journal writes with, each with its crc32,
// both from memory; prints the CPU and wall seconds of that work alone.
//   korvel_zlib_floor INPUT.xlsx RESULT.xlsx [PART]   (PART: xl/worksheets/sheet1.xml)

#include "zip/ZipWriter.h"

#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace
{

constexpr std::size_t Block = std::size_t{1} << 20;

std::uint32_t Le(const std::string& Bytes, std::size_t At, int Size)
{
    std::uint32_t Value = 0;
    for (int Byte = Size; Byte-- > 0;)
    {
        Value = (Value << 8) |
                static_cast<unsigned char>(Bytes.at(At + static_cast<std::size_t>(Byte)));
    }
    return Value;
}

std::string ReadFile(const char* Name)
{
    std::ifstream File(Name, std::ios::binary);
    if (!File)
    {
        throw std::runtime_error(std::string("cannot read ") + Name);
    }
    return {std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
}

// A part's deflated bytes as the zip holds them, found through the central directory.
std::string_view DeflatedPart(const std::string& Zip, std::string_view Part)
{
    std::size_t End = Zip.rfind("PK\x05\x06");
    if (End == std::string::npos)
    {
        throw std::runtime_error("no zip");
    }
    std::size_t At = Le(Zip, End + 16, 4);
    const std::size_t Count = Le(Zip, End + 10, 2);
    for (std::size_t Index = 0; Index < Count; ++Index)
    {
        const std::size_t NameSize = Le(Zip, At + 28, 2);
        const std::string_view Name(Zip.data() + At + 46, NameSize);
        if (Name == Part)
        {
            if (Le(Zip, At + 10, 2) != Z_DEFLATED)
            {
                throw std::runtime_error("part not deflated");
            }
            const std::size_t Local = Le(Zip, At + 42, 4);
            const std::size_t Data = Local + 30 + Le(Zip, Local + 26, 2) + Le(Zip, Local + 28, 2);
            return std::string_view(Zip).substr(Data, Le(Zip, At + 20, 4));
        }
        At += 46 + NameSize + Le(Zip, At + 30, 2) + Le(Zip, At + 32, 2);
    }
    throw std::runtime_error("no such part");
}

// Inflates into Sink block by block; gives the crc32 of what came out.
template <class TSink> std::uint32_t Inflate(std::string_view Deflated, TSink&& Sink)
{
    z_stream Stream{};
    inflateInit2(&Stream, -MAX_WBITS);
    std::vector<char> Out(Block);
    Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Deflated.data()));
    Stream.avail_in = static_cast<uInt>(Deflated.size());
    std::uint32_t Crc = 0;
    int Status = Z_OK;
    while (Status == Z_OK)
    {
        Stream.next_out = reinterpret_cast<Bytef*>(Out.data());
        Stream.avail_out = static_cast<uInt>(Out.size());
        Status = inflate(&Stream, Z_NO_FLUSH);
        const std::size_t Got = Out.size() - Stream.avail_out;
        Crc = static_cast<std::uint32_t>(
            crc32(Crc, reinterpret_cast<Bytef*>(Out.data()), static_cast<uInt>(Got)));
        Sink(Out.data(), Got);
    }
    inflateEnd(&Stream);
    if (Status != Z_STREAM_END)
    {
        throw std::runtime_error("damaged part");
    }
    return Crc;
}

// Deflates as the zip writer does: the level it writes with, a block at a time.
std::uint32_t Deflate(std::string_view Xml, std::size_t& Compressed)
{
    z_stream Stream{};
    deflateInit2(&Stream, ZipDeflateLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::vector<char> Out(std::size_t{256} << 10);
    std::uint32_t Crc = 0;
    Compressed = 0;
    while (true)
    {
        const std::string_view Piece = Xml.substr(0, Block);
        Xml.remove_prefix(Piece.size());
        Crc = static_cast<std::uint32_t>(crc32(Crc, reinterpret_cast<const Bytef*>(Piece.data()),
                                               static_cast<uInt>(Piece.size())));
        Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Piece.data()));
        Stream.avail_in = static_cast<uInt>(Piece.size());
        const bool Last = Xml.empty();
        int Status = Z_OK;
        do
        {
            Stream.next_out = reinterpret_cast<Bytef*>(Out.data());
            Stream.avail_out = static_cast<uInt>(Out.size());
            Status = deflate(&Stream, Last ? Z_FINISH : Z_NO_FLUSH);
            Compressed += Out.size() - Stream.avail_out;
        } while (Stream.avail_out == 0 || (Last && Status != Z_STREAM_END));
        if (Last)
        {
            break;
        }
    }
    deflateEnd(&Stream);
    return Crc;
}

double CpuSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

int main(int Count, char** Arguments)
{
    if (Count < 3)
    {
        std::fputs("korvel_zlib_floor INPUT.xlsx RESULT.xlsx [PART]\n", stderr);
        return 2;
    }
    try
    {
        const std::string_view Part = Count > 3 ? Arguments[3] : "xl/worksheets/sheet1.xml";
        const std::string Input = ReadFile(Arguments[1]);
        const std::string Result = ReadFile(Arguments[2]);
        std::string ResultXml;
        Inflate(DeflatedPart(Result, Part), [&ResultXml](const char* Bytes, std::size_t Size)
                { ResultXml.append(Bytes, Size); });
        const std::string_view InputDeflated = DeflatedPart(Input, Part);

        const double CpuStart = CpuSeconds();
        const auto WallStart = std::chrono::steady_clock::now();
        std::size_t Inflated = 0;
        const std::uint32_t InputCrc = Inflate(
            InputDeflated, [&Inflated](const char*, std::size_t Size) { Inflated += Size; });
        std::size_t Compressed = 0;
        const std::uint32_t ResultCrc = Deflate(ResultXml, Compressed);
        const double Cpu = CpuSeconds() - CpuStart;
        const std::chrono::duration<double> Wall = std::chrono::steady_clock::now() - WallStart;

        // CPU and wall seconds first, for the bench's medians; then what was done.
        std::printf("%.3f %.3f inflated %zu bytes (crc %08x), deflated %zu into %zu (crc %08x)\n",
                    Cpu, Wall.count(), Inflated, InputCrc, ResultXml.size(), Compressed, ResultCrc);
    }
    catch (const std::exception& Error)
    {
        std::fprintf(stderr, "korvel_zlib_floor: %s\n", Error.what());
        return 2;
    }
    return 0;
}
