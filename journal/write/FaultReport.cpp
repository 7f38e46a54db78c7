#include "FaultReport.h"

#include "JournalComma.h"
#include "NumberText.h"
#include "SectionCheck.h"

namespace
{

void AddPart(std::string& Text, const std::string& Part)
{
    if (!Text.empty())
    {
        Text += "; ";
    }
    Text += Part;
}

} // namespace

std::string FaultChecksText(const TLineResult& Result)
{
    std::string Text;
    if (!Result.Computed)
    {
        return Text; // nothing was checked
    }
    if (Result.CarriedFault)
    {
        AddPart(Text, "Iкз в начале " + NumberToText(*Result.CarriedFault, 3, JournalComma()) +
                          " кА от фидера");
    }
    if (Result.K)
    {
        AddPart(Text, "k " + NumberToText(*Result.K, 2, JournalComma()));
    }
    if (Result.MinimumSection)
    {
        std::string Part =
            "Sмин " + NumberToText(*Result.MinimumSection, 2, JournalComma()) + " мм2";
        Part += Result.ShortCircuitSection ? " → " + SectionWithUnit(*Result.ShortCircuitSection)
                                           : " — больше всех сечений";
        AddPart(Text, Part);
    }
    if (Result.ProtectionRating)
    {
        AddPart(Text, DeviceName(Result.ProtectionDevice) + " " +
                          RatingText(*Result.ProtectionRating) + " А" +
                          (Result.ProtectionProposed ? ", предложен" : ""));
    }
    else if (Result.ProtectionProposed && !Result.ProtectionChoice.empty())
    {
        // An adjustable device's setting, or why none is proposed.
        AddPart(Text, DeviceName(Result.ProtectionDevice) + ": " + Result.ProtectionChoice);
    }
    if (Result.FinalPermissibleCurrent)
    {
        AddPart(Text,
                "Iz " + NumberToText(*Result.FinalPermissibleCurrent, 2, JournalComma()) + " А");
    }
    if (Result.FarEndMinimum)
    {
        AddPart(Text, "Iкз мин в конце " + NumberToText(*Result.FarEndMinimum, 3, JournalComma()) +
                          " кА" + (Result.SensitivityFailed ? " — защита не отключит" : ""));
    }
    if (!Result.Notice.empty())
    {
        AddPart(Text, Result.Notice);
    }
    return Text;
}
