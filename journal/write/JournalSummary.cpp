/*
 * Counts what became of each checked line and puts the totals into words. Lines come in one at a
 * time through Add or AddFailed; SummaryRows and SummaryLine then read the totals, one as labelled
 * rows and the other as a single sentence. FaultChecks, Network and SelectivityNotices are not set
 * here but decide what is shown, so they have to be filled in before the text is asked for.
 */
#include "JournalSummary.h"

// Takes the failure as given, without asking Result.Failed(). A line goes either here or to Add,
// since going to both would count it twice.
void TJournalSummary::AddFailed(const TLineResult& Result)
{
    ++Lines;
    ++Failed;
    if (Result.SensitivityFailed)
    {
        ++SensitivityFailed;
    }
}

void TJournalSummary::Add(const TLineResult& Result)
{
    ++Lines;
    if (Result.SensitivityFailed)
    {
        ++SensitivityFailed;
    }
    if (Result.Failed())
    {
        ++Failed;
        // A failed line counts under no cause: of 10 lines with 2 failed, at most 8 are spread
        // over the causes.
        return;
    }
    switch (Result.Governing)
    {
    case TGoverning::Heating:
        ++ByHeating;
        break;
    case TGoverning::VoltageDrop:
        ++ByVoltageDrop;
        break;
    case TGoverning::Given:
        ++Given;
        break;
    case TGoverning::ShortCircuit:
        ++ByShortCircuit;
        break;
    case TGoverning::Protection:
        ++ByProtection;
        break;
    case TGoverning::SourceDrop:
        ++BySourceDrop;
        break;
    case TGoverning::Sensitivity:
        ++BySensitivity;
        break;
    // Such a line is counted in Lines alone, so the causes may add up to less than the lines that
    // passed.
    case TGoverning::None:
        break;
    }
}

std::vector<TSummaryRow> SummaryRows(const TJournalSummary& Summary)
{
    std::vector<TSummaryRow> Rows = {
        {"Проверено строк", Summary.Lines},
        {"Не прошли проверку", Summary.Failed, true},
        {"Сечение определил нагрев", Summary.ByHeating},
        {"Сечение определило падение напряжения", Summary.ByVoltageDrop},
    };
    if (Summary.SensitivityFailed > 0)
    {
        Rows.push_back({"Защита не отключит КЗ в конце линии", Summary.SensitivityFailed, true});
    }
    if (Summary.ByShortCircuit > 0)
    {
        Rows.push_back({"Сечение определил ток КЗ", Summary.ByShortCircuit});
    }
    if (Summary.ByProtection > 0)
    {
        Rows.push_back({"Сечение определила защита", Summary.ByProtection});
    }
    if (Summary.BySensitivity > 0)
    {
        Rows.push_back({"Сечение определила чувствительность защиты", Summary.BySensitivity});
    }
    // For a network the source-drop row is shown even at 0, unlike the optional rows above.
    if (Summary.Network)
    {
        Rows.push_back({"Сечение определило падение от источника", Summary.BySourceDrop});
        if (Summary.SelectivityNotices > 0)
        {
            Rows.push_back({"Селективность с фидером не доказана", Summary.SelectivityNotices});
        }
    }
    Rows.push_back({"Заданное сечение проверено и подходит", Summary.Given});
    return Rows;
}

std::string SummaryLine(const TJournalSummary& Summary)
{
    const auto Count = [](std::size_t Value) { return std::to_string(Value); };
    // The bracket opened here closes only after the optional causes, so each of them brings its
    // own leading comma.
    std::string Line = "Проверено строк: " + Count(Summary.Lines) +
                       ", не прошли проверку: " + Count(Summary.Failed) +
                       " (сечение определил нагрев: " + Count(Summary.ByHeating) +
                       ", падение напряжения: " + Count(Summary.ByVoltageDrop);
    if (Summary.FaultChecks)
    {
        Line += ", ток КЗ: " + Count(Summary.ByShortCircuit) +
                ", защита: " + Count(Summary.ByProtection);
        if (Summary.BySensitivity > 0)
        {
            Line += ", чувствительность защиты: " + Count(Summary.BySensitivity);
        }
    }
    if (Summary.Network)
    {
        Line += ", падение от источника: " + Count(Summary.BySourceDrop);
    }
    Line += ", заданное сечение подходит: " + Count(Summary.Given) + ")";
    // What the protection engineer looks at next, only where there is something to look at.
    std::string Protection;
    if (Summary.SensitivityFailed > 0)
    {
        Protection = "защита не отключит КЗ в конце линии: " + Count(Summary.SensitivityFailed);
    }
    if (Summary.SelectivityNotices > 0)
    {
        // The comma is added only after a first part: with no sensitivity failures and 3 notices,
        // the text starts directly with the selectivity words.
        Protection += (Protection.empty() ? "" : ", ") +
                      std::string("селективность с фидером не доказана: ") +
                      Count(Summary.SelectivityNotices);
    }
    if (!Protection.empty())
    {
        Line += "; " + Protection;
    }
    return Line + ".";
}
