// The whole workbook reader on any bytes: the zip container (directory, local headers,
// inflating with every size checked), the workbook's parts, the shared strings and the
// first sheet as journal rows. A file that is no usable workbook ends in one of the
// reader's own errors, never in a crash or an unbounded allocation; rows that are read
// come numbered 1, 2, 3, … as Excel numbers them.

#include "JournalFormat.h"
#include "NumberText.h"
#include "XlsxJournalRows.h"
#include "xlsx/Workbook.h"
#include "xlsx/XmlReader.h"
#include "zip/ZipReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{

const std::filesystem::path& Scratch()
{
    static const std::filesystem::path File = std::filesystem::temp_directory_path() /
                                              ("korvel-fuzz-" + std::to_string(getpid()) + ".xlsx");
    return File;
}

void ReadRows(TXlsxJournalRows& Rows)
{
    TCsvRecord Record;
    std::size_t Count = 0;
    while (Rows.Next(Record) && ++Count < 100000)
    {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*Argc*/, char*** /*Argv*/)
{
    SetDecimalSeparator(",");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    {
        std::ofstream File(Scratch(), std::ios::binary | std::ios::trunc);
        File.write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
    }
    try
    {
        TXlsxJournalRows Rows(Scratch(), "");
        try
        {
            Rows.DetectFormat();
        }
        catch (const TJournalFormatError&)
        {
        }
        ReadRows(Rows);
    }
    catch (const TJournalFormatError&)
    {
    }
    catch (const TWorkbookError&)
    {
    }
    catch (const TZipError&)
    {
    }
    catch (const TXmlError&)
    {
    }
    return 0;
}
