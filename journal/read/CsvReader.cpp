/*
 * Supplies ParseCsvRecord with text from a buffer refilled from the stream. The unread bytes lie
 * between FBegin and FEnd, and a record cut off by the buffer's end is parsed again from its start
 * after a refill. Head makes the first read; HeadIsWhole, SkipHead and Next go through it.
 */
#include "CsvReader.h"

#include "ReadBuffer.h"

#include <algorithm>
#include <string>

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
    // FAtEnd means nothing until the first read.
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
    const auto Got = RefillBuffer(FBuffer, FBegin, FEnd, MaxRecord,
                                  [this](char* Buffer, std::size_t Size)
                                  {
                                      FStream.read(Buffer, static_cast<std::streamsize>(Size));
                                      if (FStream.bad())
                                      {
                                          throw TCsvReadError("ошибка чтения");
                                      }
                                      // A file that ends exactly at Size leaves the stream good;
                                      // its end shows at the next read, which gets 0 bytes.
                                      FAtEnd = !FStream;
                                      return static_cast<std::size_t>(FStream.gcount());
                                  });
    if (!Got)
    {
        throw TCsvReadError("запись длиннее " + std::to_string(MaxRecord >> 20) + " МиБ");
    }
    // Reaching the end counts as progress even without new bytes, as the parser can then finish
    // the last record.
    return *Got > 0 || FAtEnd;
}

bool TCsvReader::Next(TCsvRecord& Record)
{
    Head();
    for (;;)
    {
        // Made anew each turn, because Refill moves the bytes.
        const std::string_view Text(FBuffer.data(), FEnd);
        std::size_t Pos = FBegin;
        switch (ParseCsvRecord(Text, Pos, FAtEnd, FSeparator, MaxQuoted, Record))
        {
        case TRecordParse::Record:
            // FBegin advances only past a complete record.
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
