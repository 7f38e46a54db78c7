#pragma once

// What was understood of a journal's header, said to the designer: how each column was
// read («Кол., число и сечение жил» → жилы × сечение) and which were left unread, with a
// warning for an unread column whose cells look like cable sizes, loads or lengths.

#include "CsvRecord.h"
#include "JournalLayout.h"
#include "TextEncoding.h"

#include <cstddef>
#include <string>
#include <vector>

// «Кол., число и сечение жил» → жилы × сечение, one line per column read.
std::vector<std::string> DescribeColumns(const TJournalLayout& Layout);

// «не прочитаны, переносятся как есть: «Примечание»»; empty when every column was read.
std::string DescribeUnreadColumns(const TJournalLayout& Layout);

// «Pн, кВт» из «Потребители.csv» → мощность: the columns a journal takes from the loads
// joined to it, Key, the column they are joined on, first.
std::vector<std::string> DescribeJoinedColumns(const TJournalLayout& Journal,
                                               const TJournalLayout& Loads, TColumn Key,
                                               const std::string& LoadsName);

// Watches the cells of the columns left unread over the first lines of a journal.
class TUnreadColumnWatch
{
public:
    TUnreadColumnWatch(const TJournalLayout& Layout, TEncoding Encoding);

    void Watch(const TCsvRecord& Record);
    // One warning per unread column that held sizes, loads or lengths.
    std::vector<std::string> Warnings() const;

private:
    static constexpr std::size_t WatchedLines = 500;

    const TJournalLayout& FLayout;
    TEncoding FEncoding;
    std::vector<std::size_t> FUnread;
    std::vector<std::string> FFound; // what each unread column's cells looked like
    std::vector<std::string> FExample;
    std::size_t FLines = 0;
};
