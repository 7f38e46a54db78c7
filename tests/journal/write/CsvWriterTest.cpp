// Records through the CSV writer's buffer: fields, separators and line ends in their order,
// whatever their length against the buffer's room, encoded and quoted as the dialect asks.

#include "CsvWriter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{

TEST(CsvWriter, WritesRecordsLongerThanItsBufferWhole)
{
    std::ostringstream Stream;
    const std::string Long(std::size_t{3} << 20, 'x'); // more than the buffer holds at first
    {
        TCsvWriter Writer(Stream, TCsvDialect{});
        Writer.WriteRaw("a");
        Writer.WriteSeparator();
        Writer.WriteText(Long);
        Writer.WriteSeparator();
        Writer.WriteText("нагрев; ток");
        Writer.EndRecord();
        for (int Record = 0; Record < 3; ++Record)
        {
            Writer.WriteText(Long.substr(0, std::size_t{1} << 19));
            Writer.WriteSeparator();
            char* const At = Writer.Room(4);
            Writer.Commit(std::copy_n("1,25", 4, At));
            Writer.EndRecord();
        }
        Writer.Flush();
    }
    std::string Expected = "a;" + Long + ";\"\xED\xE0\xE3\xF0\xE5\xE2; \xF2\xEE\xEA\"\r\n";
    for (int Record = 0; Record < 3; ++Record)
    {
        Expected += Long.substr(0, std::size_t{1} << 19) + ";1,25\r\n";
    }
    EXPECT_EQ(Stream.str().size(), Expected.size());
    EXPECT_TRUE(Stream.str() == Expected);
}

} // namespace
