/*
 * Decides, from the columns of one line, which of the short-circuit and protection checks can be
 * made, and builds those. The constructor does all of this at once: it writes the findings into
 * the result, joins the reasons for a missing check into Problems, and leaves the checks
 * themselves in optionals that the accessors expose as pointers, null when there is no check. A
 * line without a protective device only sets FPropose; its device comes from Propose, called
 * later, when the final cross-section is known.
 */
#include "FaultChecks.h"

#include "JournalComma.h"
#include "NumberText.h"

namespace
{

void AddProblem(std::string& Problems, const std::string& Text)
{
    if (!Problems.empty())
    {
        Problems += "; ";
    }
    Problems += Text;
}

} // namespace

TFaultChecks::TFaultChecks(const TLineInput& Line, const TFaultConductor& Conductor,
                           TLineResult& Result, std::string& Problems)
{
    // With the checks switched off both optionals stay empty and FPropose stays false, so Propose
    // does nothing either.
    if (!Line.FaultChecks)
    {
        return;
    }
    MakeShortCircuit(Line, Conductor, Result, Problems);
    MakeProtection(Line, Conductor, Result, Problems);
}

const TShortCircuitCheck* TFaultChecks::ShortCircuit() const
{
    return FShortCircuit ? &*FShortCircuit : nullptr;
}

const TProtectionCheck* TFaultChecks::Protection() const
{
    return FProtection ? &*FProtection : nullptr;
}

void TFaultChecks::MakeShortCircuit(const TLineInput& Line, const TFaultConductor& Conductor,
                                    TLineResult& Result, std::string& Problems)
{
    // A carried fault current does not ask for the check by itself: without a clearing time such a
    // line is passed over silently, while a current given on the line itself is reported below as
    // lacking its time.
    if ((!Line.ShortCircuitCurrent || Line.FaultCarried) && !Line.ClearingTime)
    {
        return;
    }
    const TLineK K = ConductorK(Line.K, Conductor.Material, Conductor.Temperature);
    // Stored before the checks below, so the result keeps k even when the withstand check cannot
    // be made.
    Result.K = K.K;
    if (!Line.ShortCircuitCurrent || !Line.ClearingTime)
    {
        AddProblem(Problems, Line.ShortCircuitCurrent
                                 ? "задан ток КЗ, но не задано время отключения — стойкость к "
                                   "току КЗ не проверена"
                                 : "задано время отключения, но не задан ток КЗ — стойкость к "
                                   "току КЗ не проверена");
        return;
    }
    // A time equal to the limit is still accepted.
    if (*Line.ClearingTime > MaxAdiabaticTime)
    {
        AddProblem(Problems, "время отключения " +
                                 NumberToGeneralText(*Line.ClearingTime, JournalComma()) +
                                 " с больше 5 с: адиабатический расчёт стойкости к току КЗ "
                                 "неприменим");
        return;
    }
    if (!K.K)
    {
        AddProblem(Problems, K.Problem);
        return;
    }
    FShortCircuit.emplace(TShortCircuit{*Line.ShortCircuitCurrent, *Line.ClearingTime,
                                        Line.CableCount.value_or(1), *K.K});
    Result.MinimumSection = FShortCircuit->Minimum();
    // The search starts from index 0, not from the heating choice, so this is the cross-section
    // the fault alone asks for.
    Result.ShortCircuitSection = FShortCircuit->Smallest(0, Conductor.Highest).Smallest;
}

void TFaultChecks::MakeProtection(const TLineInput& Line, const TFaultConductor& Conductor,
                                  TLineResult& Result, std::string& Problems)
{
    // Set even when no rating is given, because Propose reads the device kind back from the
    // result.
    const TProtectiveDevice Device = Line.ProtectionType.value_or(TProtectiveDevice::Breaker);
    Result.ProtectionDevice = Device;
    if (!Line.ProtectionRating)
    {
        // Nobody chose a device: one is proposed once the cable is known.
        FPropose = true;
        Result.ProtectionProposed = true;
        return;
    }
    const double Rated = *Line.ProtectionRating;
    Result.ProtectionRating = Rated;
    Result.ProtectionCharacteristic = Line.ProtectionCharacteristic;
    Result.ProtectionChoice.assign(GivenDeviceText);
    // A rating below the design current is only reported; the check is still built and takes part
    // in the choice of cross-section.
    if (Rated < Conductor.Current)
    {
        AddProblem(Problems, "защита меньше расчётного тока: " + RatingText(Rated) + " А при " +
                                 NumberToText(Conductor.Current, 3, JournalComma()) + " А");
    }
    // Permissible is dereferenced without a test here and in Propose, so the conductor must point
    // to a filled array.
    FProtection.emplace(TProtection{Device, Rated}, *Conductor.Permissible);
}

void TFaultChecks::Propose(const TFaultConductor& Conductor, const std::optional<TSection>& Final,
                           TLineResult& Result) const
{
    // Without a final cross-section there is no permissible current to choose by: the line stays
    // marked as proposed, with no rating.
    if (!FPropose || !Final)
    {
        return;
    }
    const TProposedDevice Proposed =
        ProposeDevice(Result.ProtectionDevice, Conductor.Current, (*Conductor.Permissible)[*Final]);
    Result.ProtectionRating = Proposed.Rated;
    AssignProposalText(Result.ProtectionChoice, Result.ProtectionDevice, Proposed);
}
