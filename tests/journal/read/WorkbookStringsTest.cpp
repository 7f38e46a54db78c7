// A large table of shared strings is inflated on another core while it is read: the
// strings, and the failure of a damaged table, must be those of reading it as it comes,
// wherever the XML breaks and wherever the compressed stream is damaged.

#include "xlsx/SharedStrings.h"
#include "xlsx/Workbook.h"
#include "xlsx/XmlReader.h"
#include "zip/ZipReader.h"

#include "JournalTestFiles.h"
#include "OneSheetBook.h"
#include "ZipBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr const char* StringsPart = "xl/sharedStrings.xml";

std::string Book(const std::string& StringsXml)
{
    return OneSheetBook("<worksheet><sheetData/></worksheet>", StringsXml);
}

// Strings enough that the table is read on two threads, in the spellings a table holds:
// plain, character references as openpyxl writes Cyrillic, rich text runs.
std::string LargeItems()
{
    std::string Items;
    std::uint32_t Mix = 12345;
    for (std::size_t Index = 0; Items.size() < (std::size_t{3} << 20); ++Index)
    {
        Mix = Mix * 1103515245U + 12345U;
        const std::string Number = std::to_string(Index) + "-" + std::to_string(Mix >> 8);
        switch (Index % 3)
        {
        case 0:
            Items += "<si><t>Насос " + Number + "</t></si>";
            break;
        case 1:
            Items += "<si><t>&#1065;&#1056;-" + Number + " a&amp;b</t></si>";
            break;
        default:
            Items += "<si><r><t>Л</t></r><r><rPr><b/></rPr><t>" + Number + "</t></r></si>";
            break;
        }
    }
    return Items;
}

std::string Listing(const TSharedStrings& Strings)
{
    std::string Text = std::to_string(Strings.Size()) + ":";
    for (std::size_t Index = 0; Index < Strings.Size(); ++Index)
    {
        std::string_view String;
        Strings.Get(Index, String);
        Text.append(String).append("|");
    }
    return Text;
}

// The table read as it comes, on this thread: its strings, or its failure.
std::string ReadAsItComes(const std::filesystem::path& File)
{
    try
    {
        TZipReader Zip(File);
        const std::unique_ptr<TZipEntryStream> Stream = Zip.Open(*Zip.Find(StringsPart));
        TXmlReader Xml([&Stream](char* Buffer, std::size_t Size)
                       { return Stream->Read(Buffer, Size); });
        return Listing(TSharedStrings(Xml));
    }
    catch (const TXmlError& Error)
    {
        return std::string("XML: ") + Error.what();
    }
    catch (const TZipError& Error)
    {
        return std::string("zip: ") + Error.what();
    }
}

std::string ReadByWorkbook(const std::filesystem::path& File)
{
    try
    {
        const TWorkbook Workbook(File);
        return Listing(Workbook.Strings());
    }
    catch (const TXmlError& Error)
    {
        return std::string("XML: ") + Error.what();
    }
    catch (const TZipError& Error)
    {
        return std::string("zip: ") + Error.what();
    }
}

// The compressed bytes of the table's part in the file: from just after its local
// header's name (the writer puts no extra field there) to its data descriptor.
std::size_t StringsData(const std::string& File)
{
    return File.find(StringsPart) + std::string_view(StringsPart).size();
}

// The table's record in the central directory, which its name ends.
std::size_t StringsRecord(const std::string& File)
{
    constexpr std::size_t RecordHead = 46;
    return File.rfind(StringsPart) - RecordHead;
}

void Damage(std::string& File, double Where)
{
    const std::size_t Begin = StringsData(File);
    const std::size_t End = File.rfind("PK\x07\x08");
    const auto At = Begin + static_cast<std::size_t>(static_cast<double>(End - Begin) * Where);
    for (std::size_t Index = At; Index < At + 16; ++Index)
    {
        File[Index] = static_cast<char>(File[Index] ^ 0x5A);
    }
}

TEST(WorkbookStrings, ALargeTableReadsAsItDoesAsItComes)
{
    const std::string Items = LargeItems();
    const std::string Head = "<?xml version=\"1.0\"?><sst count=\"9\">";
    const std::string Whole = Head + Items + "</sst>";
    const std::string BrokenFirst = Head + "<si><t>a & b</t></si>" + Items + "</sst>";
    struct TCase
    {
        const char* Name;
        std::string File;
    };
    std::vector<TCase> Cases;
    Cases.push_back({"sound", Book(Whole)});
    Cases.push_back({"no end", Book(Head + Items)});
    Cases.push_back({"cut in a string", Book(Head + Items.substr(0, Items.size() / 2 + 7))});
    Cases.push_back({"a broken string first", Book(BrokenFirst)});
    Cases.push_back({"a tag that does not close", Book(Head + Items + "<si><t>x</si></sst>")});
    Cases.push_back({"a string of a form read token by token",
                     Book(Head + Items + "<si><t><![CDATA[a<b]]></t></si>" + Items + "</sst>")});
    for (const double Where : {0.02, 0.5, 0.98})
    {
        std::string Damaged = Book(Whole);
        Damage(Damaged, Where);
        Cases.push_back({"compressed data damaged", Damaged});
        // The broken XML comes first, the damaged stream after it, within what a thread
        // inflating ahead may already have met.
        std::string Both = Book(BrokenFirst);
        Damage(Both, Where);
        Cases.push_back({"broken XML before damaged data", Both});
    }
    // A wrong checksum, or more bytes than the part declares, is met by a thread
    // inflating ahead before the reading has come to the last strings, a broken one among
    // them, wherever that one stands.
    std::string Checksum = Book(Whole);
    Put32(Checksum, StringsRecord(Checksum) + 16, Le32(Checksum, StringsRecord(Checksum) + 16) ^ 1);
    Cases.push_back({"checksum wrong", Checksum});
    for (std::size_t Before = 70000; Before < 1200000; Before += 90000)
    {
        std::string Table = Head;
        Table.append(Items).append("<si><t>a & b</t></si>");
        Table.append(Items, 0, Before).append("</sst>");
        std::string Longer = Book(Table);
        Put32(Longer, StringsRecord(Longer) + 24,
              static_cast<std::uint32_t>(Table.size() - Before - 6 + 100000));
        Cases.push_back({"more than declared after a broken string", Longer});
        std::string Wrong = Book(Table);
        Put32(Wrong, StringsRecord(Wrong) + 16, Le32(Wrong, StringsRecord(Wrong) + 16) ^ 1);
        Cases.push_back({"checksum wrong after a broken string", Wrong});
    }
    const TJournalFolder Folder;
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const std::filesystem::path File = Folder.Write("Book.xlsx", Case.File);
        const std::string Expected = ReadAsItComes(File);
        const std::string Read = ReadByWorkbook(File);
        // The beginnings, to show; the whole, which would fill the screen.
        EXPECT_EQ(Read.substr(0, 200), Expected.substr(0, 200));
        EXPECT_TRUE(Read == Expected);
    }
}

} // namespace
