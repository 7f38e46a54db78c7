#pragma once

// The journal window's rules over a recording view, with the sample catalogue and
// journal copied into a folder of the test's own, and the worker run when the test says.

#include "../TestFolder.h"
#include "JournalRules.h"
#include "ManualWorker.h"
#include "RecordingJournalView.h"

#include <gtest/gtest.h>

#include <string>

class TJournalFormTest : public ::testing::Test
{
protected:
    TJournalFormTest()
        : Catalogue(Folder.Write("Cables.csv", TTestFolder::Read(KORVEL_SAMPLE_CATALOGUE))),
          Journal(Folder.Write("Journal.csv", TTestFolder::Read(KORVEL_SAMPLE_JOURNAL)))
    {
        Rules.Start();
    }

    // The catalogue is looked for beside the journal only, as the window is started
    // anywhere.
    static std::vector<std::filesystem::path> BesideJournal(const std::filesystem::path& File)
    {
        return {File.parent_path() / "Cables.csv"};
    }

    // Runs the job started and shows what it came to, as the window's thread would.
    void Work()
    {
        Worker.Run();
        View.RunPosted();
    }

    std::string Text(TJournalControl Control) const
    {
        const auto Found = View.Texts.find(Control);
        return Found == View.Texts.end() ? std::string() : Found->second;
    }

    // A journal of the sample's header and its lines repeated Copies times.
    std::filesystem::path LongJournal(int Copies) const
    {
        const std::string Sample = TTestFolder::Read(KORVEL_SAMPLE_JOURNAL);
        const std::size_t HeaderEnd = Sample.find('\n') + 1;
        std::string Text = Sample.substr(0, HeaderEnd);
        for (int Copy = 0; Copy < Copies; ++Copy)
        {
            Text += Sample.substr(HeaderEnd);
        }
        return Folder.Write("Long.csv", Text);
    }

    TTestFolder Folder{"journalform"};
    std::filesystem::path Catalogue;
    std::filesystem::path Journal;
    TRecordingJournalView View;
    TManualWorker Worker;
    TJournalRules Rules{View, Worker, BesideJournal};
};
