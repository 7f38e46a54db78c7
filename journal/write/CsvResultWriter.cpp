#include "CsvResultWriter.h"

TCsvResultWriter::TCsvResultWriter(TCsvWriter& Writer, bool RawRecords)
    : FWriter(Writer), FRawRecords(RawRecords),
      FResultFields(Writer.Dialect().DecimalMark, Writer.Dialect().Encoding)
{
}

void TCsvResultWriter::WriteField(const TCsvField& Field)
{
    if (FRawRecords)
    {
        FWriter.WriteRaw(Field.Raw);
    }
    else
    {
        FWriter.WriteText(Field.Value);
    }
}

void TCsvResultWriter::Title(const TCsvRecord& Record)
{
    if (FRawRecords)
    {
        FWriter.WriteRaw(Record.Raw);
    }
    else
    {
        for (std::size_t Index = 0; Index < Record.Fields.size(); ++Index)
        {
            if (Index > 0)
            {
                FWriter.WriteSeparator();
            }
            WriteField(Record.Fields[Index]);
        }
    }
    FWriter.EndRecord();
}

void TCsvResultWriter::WriteInputFields(const TCsvRecord& Record, const TJournalLayout& Layout)
{
    if (FRawRecords && Layout.KeepsAll && !Record.Fields.empty() &&
        Record.Fields.size() <= Layout.FieldCount())
    {
        FWriter.WriteRaw(Record.Raw); // the fields with their separators, as they were
        for (std::size_t Missing = Record.Fields.size(); Missing < Layout.FieldCount(); ++Missing)
        {
            FWriter.WriteSeparator(); // a short line's empty fields, as below
        }
        return;
    }
    bool First = true;
    for (std::size_t Index = 0; Index < Layout.FieldCount(); ++Index)
    {
        if (!Layout.Kept[Index])
        {
            continue;
        }
        if (!First)
        {
            FWriter.WriteSeparator();
        }
        First = false;
        if (Index < Record.Fields.size())
        {
            WriteField(Record.Fields[Index]);
        }
    }
}

// Fields beyond the header's are kept after the results, so that none is lost and the
// results still stand under their headings.
void TCsvResultWriter::WriteExtraFields(const TCsvRecord& Record, const TJournalLayout& Layout)
{
    if (!HasExtraFields(Record, Layout))
    {
        return;
    }
    for (std::size_t Index = Layout.FieldCount(); Index < Record.Fields.size(); ++Index)
    {
        FWriter.WriteSeparator();
        WriteField(Record.Fields[Index]);
    }
}

// The result's columns as the header's layout asks for them: the fault checks' and the
// network's where the journal has their columns.
void TCsvResultWriter::AddResultColumns(const TJournalLayout& Layout)
{
    if (Layout.HasFaultColumns())
    {
        FResultFields.AddFaultColumns();
    }
    if (Layout.Network)
    {
        FResultFields.AddNetworkColumns();
    }
}

void TCsvResultWriter::Header(const TCsvRecord& Record, const TJournalLayout& Layout)
{
    AddResultColumns(Layout);
    WriteInputFields(Record, Layout);
    for (std::size_t Column = 0; Column < FResultFields.Columns(); ++Column)
    {
        FWriter.WriteSeparator();
        FWriter.WriteText(TResultFields::ColumnName(Column, FResultFields.Columns()));
    }
    WriteExtraFields(Record, Layout);
    FWriter.EndRecord();
}

void TCsvResultWriter::Blank(const TCsvRecord& Record, const TJournalLayout& Layout)
{
    WriteInputFields(Record, Layout);
    FResultFields.WriteEmpty(FWriter);
    FWriter.EndRecord();
}

// As a workbook shows it: the group's name over the first result column, in the header's
// top row, the cells after it empty as a merged cell's are.
void TCsvResultWriter::HeaderAbove(const TCsvRecord& Record, const TJournalLayout& Layout)
{
    AddResultColumns(Layout);
    WriteInputFields(Record, Layout);
    for (std::size_t Column = 0; Column < FResultFields.Columns(); ++Column)
    {
        FWriter.WriteSeparator();
        if (Column == 0 && !FGroupNamed)
        {
            FWriter.WriteText(ResultGroupName);
        }
    }
    FGroupNamed = true;
    FWriter.EndRecord();
}

void TCsvResultWriter::Line(const TCsvRecord& Record, const TJournalLayout& Layout,
                            const TLineOutcome& /*Outcome*/, const TResultCells& Cells)
{
    WriteInputFields(Record, Layout);
    FResultFields.Write(Cells, FWriter);
    WriteExtraFields(Record, Layout);
    FWriter.EndRecord();
}

void TCsvResultWriter::Finish(const TJournalSummary& /*Summary*/)
{
    FWriter.Flush();
}
