// Not a Google Benchmark: the journal window's rules on a thread of their own, as the
// window runs them, over a long journal. Prints how often the progress moves during a
// whole check, and how soon the check ends after «Отмена» and after the window is
// closed (Escape), asked at a tenth, half and nine tenths of the whole check's time.
//   korvel_journal_window_bench JOURNAL [RUNS]

#include "../tests/journalform/RecordingJournalView.h"
#include "JournalRules.h"
#include "ProgramPlaces.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using TClock = std::chrono::steady_clock;

double Milliseconds(TClock::duration Duration)
{
    return std::chrono::duration<double, std::milli>(Duration).count();
}

// Runs what the worker posted, as the window's thread does, until Until holds.
template <class TUntil> void Pump(TRecordingJournalView& View, TUntil Until)
{
    while (!Until())
    {
        View.WaitForPost(std::chrono::milliseconds(5));
        View.RunPosted();
    }
}

// Returns how long the whole check took.
TClock::duration WholeCheck(const std::filesystem::path& Journal)
{
    TRecordingJournalView View;
    TThreadWorker Worker;
    TJournalRules Rules(View, Worker, CatalogueSearchPlaces);
    const TClock::time_point Start = TClock::now();
    Rules.Open(Journal);
    std::size_t Seen = View.Progress.size();
    TClock::time_point Last = Start;
    double LongestStill = 0.0;
    Pump(View,
         [&]
         {
             if (View.Progress.size() != Seen)
             {
                 Seen = View.Progress.size();
                 LongestStill = std::max(LongestStill, Milliseconds(TClock::now() - Last));
                 Last = TClock::now();
             }
             return !Rules.Busy();
         });
    std::printf("whole check: %.0f ms, %zu progress steps, longest without one %.0f ms\n  %s\n",
                Milliseconds(TClock::now() - Start), View.Progress.size(), LongestStill,
                View.Texts[TJournalControl::Summary].c_str());
    return TClock::now() - Start;
}

double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

// Starts the check, lets it run for After, then stops it by Stop; the time Stop takes to
// bring the window back to rest.
template <class TStop>
double StopLatency(const std::filesystem::path& Journal, std::chrono::milliseconds After,
                   TStop Stop)
{
    TRecordingJournalView View;
    TThreadWorker Worker;
    TJournalRules Rules(View, Worker, CatalogueSearchPlaces);
    Rules.Open(Journal);
    const TClock::time_point Asked = TClock::now() + After;
    Pump(View, [&] { return TClock::now() >= Asked; });
    const TClock::time_point Start = TClock::now();
    Stop(Rules, View);
    return Milliseconds(TClock::now() - Start);
}

void Latencies(const std::filesystem::path& Journal, TClock::duration Whole, int Runs)
{
    for (const int Percent : {10, 50, 90})
    {
        const auto After =
            std::chrono::duration_cast<std::chrono::milliseconds>(Whole * Percent / 100);
        std::vector<double> Cancel;
        std::vector<double> Close;
        for (int Run = 0; Run < Runs; ++Run)
        {
            Cancel.push_back(StopLatency(Journal, After,
                                         [](TJournalRules& Rules, TRecordingJournalView& View)
                                         {
                                             Rules.CancelClicked();
                                             Pump(View, [&] { return !Rules.Busy(); });
                                         }));
            Close.push_back(StopLatency(Journal, After,
                                        [](TJournalRules& Rules, TRecordingJournalView& View)
                                        {
                                            Rules.CloseClicked();
                                            (void)View;
                                        }));
        }
        std::printf("asked %2d %% into it: Отмена %.2f ms (median; longest %.2f), Escape %.2f ms "
                    "(median; longest %.2f)\n",
                    Percent, Median(Cancel), *std::max_element(Cancel.begin(), Cancel.end()),
                    Median(Close), *std::max_element(Close.begin(), Close.end()));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
    {
        std::fprintf(stderr, "korvel_journal_window_bench JOURNAL [RUNS]\n");
        return 2;
    }
    const std::filesystem::path Journal = argv[1];
    const int Runs = argc > 2 ? std::max(1, std::stoi(argv[2])) : 7;
    Latencies(Journal, WholeCheck(Journal), Runs);
    return 0;
}
