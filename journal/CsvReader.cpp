/*
 * Hands out CSV records from a stream through one growing buffer, whose unread bytes lie between
 * FBegin and FEnd. Next parses from FBegin and calls Refill whenever the parser asks for more,
 * then parses the same record again from its start. Head and SkipHead let a caller look at the
 * leading bytes and drop them before the first Next.
 */
#include "CsvReader.h"

#include <algorithm>
#include <cstring>

TCsvReader::TCsvReader(std::istream& Stream, std::size_t Block)
    : FStream(Stream), FBuffer(std::max<std::size_t>(Block, 1))
{
}

std::string_view TCsvReader::Head()
{
    if (!FHeadRead)
    {
        FHeadRead = true;
        Refill();
    }
    return {FBuffer.data() + FBegin, FEnd - FBegin};
}

bool TCsvReader::HeadIsWhole()
{
    Head();
    return FAtEnd;
}

void TCsvReader::SkipHead(std::size_t Count)
{
    Head();
    FBegin = std::min(FBegin + Count, FEnd);
}

bool TCsvReader::Refill()
{
    if (FAtEnd)
    {
        return false;
    }
    // Moving the unread bytes to the front makes room before the buffer is doubled, but shifts
    // them under a view that Head returned earlier.
    if (FBegin > 0)
    {
        std::memmove(FBuffer.data(), FBuffer.data() + FBegin, FEnd - FBegin);
        FEnd -= FBegin;
        FBegin = 0;
    }
    if (FEnd == FBuffer.size())
    {
        if (FBuffer.size() >= MaxRecord)
        {
            throw TCsvReadError("запись длиннее " + std::to_string(MaxRecord >> 20) + " МиБ");
        }
        FBuffer.resize(FBuffer.size() * 2);
    }
    const std::size_t Before = FEnd;
    while (FEnd < FBuffer.size() && !FAtEnd)
    {
        FStream.read(FBuffer.data() + FEnd, static_cast<std::streamsize>(FBuffer.size() - FEnd));
        FEnd += static_cast<std::size_t>(FStream.gcount());
        if (FStream.bad())
        {
            throw TCsvReadError("ошибка чтения");
        }
        if (!FStream)
        {
            FAtEnd = true;
        }
    }
    // Reaching the end counts as progress even without new bytes, since FAtEnd is itself an input
    // of the parser.
    return FEnd > Before || FAtEnd;
}

bool TCsvReader::Next(TCsvRecord& Record)
{
    Head();
    for (;;)
    {
        const std::string_view Text(FBuffer.data(), FEnd);
        std::size_t Pos = FBegin;
        switch (ParseCsvRecord(Text, Pos, FAtEnd, FSeparator, MaxQuoted, Record))
        {
        case TRecordParse::Record:
            // FBegin moves only past a whole record, so a retry after NeedMore loses nothing.
            FBegin = Pos;
            return true;
        case TRecordParse::End:
            return false;
        case TRecordParse::NeedMore:
            Refill();
            break;
        }
    }
}
