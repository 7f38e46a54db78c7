#pragma once

// The bytes of a sheet's XML as they are made: room asked for once per cell and filled
// through a pointer, so that a cell of a dozen pieces costs no check and no call per
// piece. Texts are escaped as a workbook holds them (& < > " as entities, control
// characters and a literal "_xHHHH_" as Office's "_xHHHH_"), a run of plain bytes at a time.

#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

class TXmlBuffer
{
public:
    // The most bytes one byte of a text becomes: "_x001F_".
    static constexpr std::size_t EscapeGrowth = 7;

    // A place for Size more bytes; Commit(End) keeps those written up to End.
    char* Room(std::size_t Size)
    {
        if (FBytes.size() - FSize < Size)
        {
            Grow(Size);
        }
        return FBytes.data() + FSize;
    }
    void Commit(const char* End) { FSize = static_cast<std::size_t>(End - FBytes.data()); }
    // The end of the room there is, past what Room promised.
    char* RoomEnd() { return FBytes.data() + FBytes.size(); }

    void Append(std::string_view Bytes)
    {
        char* At = Room(Bytes.size());
        std::memcpy(At, Bytes.data(), Bytes.size());
        FSize += Bytes.size();
    }
    void Append(char Byte)
    {
        *Room(1) = Byte;
        ++FSize;
    }
    // Utf8 as XML character data or an attribute value.
    void AppendText(std::string_view Utf8);
    void AppendWhole(std::size_t Number) { Commit(PutWhole(Room(MaxWholeSize), Number)); }

    std::size_t Size() const { return FSize; }
    bool Empty() const { return FSize == 0; }
    std::string_view View() const { return {FBytes.data(), FSize}; }
    // The last byte written, which must be there.
    char& Back() { return FBytes[FSize - 1]; }
    void Clear() { FSize = 0; }
    // Hands the bytes over to Taker.Take(std::string& Block, std::size_t Size), which
    // leaves another block in their place (as TZipWriter does): the buffer goes on in that
    // block's room, which is cleared only where it had not been used.
    template <typename TTaker> void Hand(TTaker& Taker)
    {
        Taker.Take(FBytes, FSize);
        FBytes.resize(FBytes.capacity());
        FSize = 0;
    }

    static constexpr std::size_t MaxWholeSize = 20;
    static char* PutWhole(char* At, std::size_t Number)
    {
        return std::to_chars(At, At + MaxWholeSize, Number).ptr;
    }
    // Writes a literal whose size the compiler knows, as a few moves.
    template <std::size_t Size> static char* Put(char* At, const char (&Literal)[Size])
    {
        std::memcpy(At, Literal, Size - 1);
        return At + Size - 1;
    }
    static char* Put(char* At, std::string_view Bytes)
    {
        std::memcpy(At, Bytes.data(), Bytes.size());
        return At + Bytes.size();
    }
    // Writes Utf8 escaped at At, which has room for EscapeGrowth bytes per byte of it.
    static char* PutText(char* At, std::string_view Utf8);

private:
    void Grow(std::size_t Size);

    std::string FBytes; // as long as its room; the first FSize bytes are the XML
    std::size_t FSize = 0;
};
