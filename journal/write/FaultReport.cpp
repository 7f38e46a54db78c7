/*
 * Turns the results of a line's fault checks into short phrases in a fixed order, each with a kind
 * that tells a plain figure from a failure or a notice. FaultCheckParts builds the list and
 * FaultChecksText joins it into one text, which drops the kinds. The numbers carry the journal's
 * comma, so a caller with another decimal mark has to change it in the finished text.
 */
#include "FaultReport.h"

#include "FaultDevice.h"
#include "JournalComma.h"
#include "NumberText.h"
#include "ResultFields.h"
#include "SectionCheck.h"

namespace
{

// As the result's column of the figure writes it.
std::string Fixed(double Value, int Digits)
{
    std::string Out;
    AppendFixed(Value, Digits, JournalComma().Text().front(), Out);
    return Out;
}

// A device with a rating is described by its parameters, with a remark when it was proposed.
// Without a rating, a part is added only for a proposal that has a choice to tell; otherwise the
// list stays as it was.
void AddDevice(const TLineResult& Result, std::vector<TFaultPart>& Parts)
{
    if (Result.ProtectionRating)
    {
        Parts.push_back({FaultDeviceText(TFaultDevice{Result.ProtectionDevice,
                                                      *Result.ProtectionRating,
                                                      Result.ProtectionCharacteristic,
                                                      {}}) +
                         (Result.ProtectionProposed ? ", предложен" : "")});
    }
    else if (Result.ProtectionProposed && !Result.ProtectionChoice.empty())
    {
        // An adjustable device's setting, or why none is proposed.
        Parts.push_back({DeviceName(Result.ProtectionDevice) + ": " + Result.ProtectionChoice});
    }
}

} // namespace

std::vector<TFaultPart> FaultCheckParts(const TLineResult& Result, std::string_view Written)
{
    std::vector<TFaultPart> Parts;
    if (!Result.Computed)
    {
        return Parts; // nothing was checked
    }
    // The carried fault level goes before the written one, so a line shows one supply-end figure
    // at most.
    if (Result.CarriedFault)
    {
        Parts.push_back({"Iкз в начале " + Fixed(*Result.CarriedFault, 3) + " кА от фидера"});
    }
    else if (!Written.empty())
    {
        Parts.push_back({"Iкз в начале " + std::string(Written) + " кА задан"});
    }
    if (Result.K)
    {
        Parts.push_back({"k " + Fixed(*Result.K, 2)});
    }
    if (Result.MinimumSection)
    {
        std::string Part =
            "Sмин " + NumberToText(*Result.MinimumSection, 2, JournalComma()) + " мм2";
        // S_min can be known while no standard section reaches it; the text then says so in place
        // of the arrow and size.
        Part += Result.ShortCircuitSection ? " → " + SectionWithUnit(*Result.ShortCircuitSection)
                                           : " — больше всех сечений";
        Parts.push_back({Part});
    }
    AddDevice(Result, Parts);
    if (Result.FinalPermissibleCurrent)
    {
        Parts.push_back({"Iz " + Fixed(*Result.FinalPermissibleCurrent, 2) + " А"});
    }
    if (Result.FarEndMinimum)
    {
        const std::string Minimum = "Iкз мин в конце " + Fixed(*Result.FarEndMinimum, 3) + " кА";
        Parts.push_back(Result.SensitivityFailed ? TFaultPart{Minimum + " — защита не отключит",
                                                              TFaultPart::TKind::Failure}
                                                 : TFaultPart{Minimum});
    }
    if (!Result.Notice.empty())
    {
        Parts.push_back({Result.Notice, TFaultPart::TKind::Notice});
    }
    return Parts;
}

std::string FaultChecksText(const TLineResult& Result, std::string_view Written)
{
    std::string Text;
    for (const TFaultPart& Part : FaultCheckParts(Result, Written))
    {
        Text += (Text.empty() ? "" : "; ") + Part.Text;
    }
    return Text;
}
