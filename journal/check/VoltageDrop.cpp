/*
 * Computes the voltage drop along a cable line and compares it with a limit in percent.
 * TVoltageDropCheck keeps the line and calls VoltageDrop afresh for each section, both to decide
 * and to word the message, so the figure shown is the one that was judged.
 */
#include "VoltageDrop.h"

#include "JournalComma.h"
#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double CopperResistanceAt(double Resistance20, double Temperature)
{
    // The 254.5 is 234.5 + 20, so 20 °C returns the resistance unchanged; at 60 °C it grows by
    // about 16 %.
    return Resistance20 * (234.5 + Temperature) / 254.5;
}

TVoltageDrop VoltageDrop(const TDropLine& Line, TSection Section)
{
    const double Cables = Line.CableCount == 0 ? 1.0 : Line.CableCount;
    const double Resistance =
        CopperResistanceAt(CopperResistance20[Section], Line.ConductorTemperature) / Cables;
    const double Kilometres = Line.Length / 1000.0;

    double PerAmpereKm = Resistance; // Ω/km seen by the current, direct current
    double Conductors = 2.0;         // out and back
    if (Line.CurrentSort == csAC)
    {
        // The clamp keeps the root below from receiving a negative number when the power factor is
        // above 1.
        const double Cos = std::clamp(Line.PowerFactor, 0.0, 1.0);
        const double Sin = std::sqrt(1.0 - Cos * Cos);
        PerAmpereKm = Resistance * Cos + CableReactance / Cables * Sin;
        if (Line.Phases == pcThree)
        {
            Conductors = std::numbers::sqrt3;
        }
    }
    TVoltageDrop Drop;
    // For three phases, 16 A, 50 m, cos φ = 1 and 7.41 Ω/km at 20 °C, a conductor at 60 °C has
    // 8.57 Ω/km, which gives about 11.9 V, or 3.1 % of 380 V.
    Drop.Volts = Conductors * Line.Current * Kilometres * PerAmpereKm;
    Drop.Percent = Line.Voltage > 0.0 ? 100.0 * Drop.Volts / Line.Voltage : 0.0;
    return Drop;
}

bool TVoltageDropCheck::Passes(TSection Section) const
{
    return VoltageDrop(FLine, Section).Percent <= FLimit;
}

void TVoltageDropCheck::AppendExceeds(std::string& Text, TSection Section) const
{
    AppendNumberText(Text, VoltageDrop(FLine, Section).Percent, 2, JournalComma());
    Text += " % больше допустимых ";
    AppendGeneralText(Text, FLimit, JournalComma());
    Text += " %";
}

void TVoltageDropCheck::AppendFailure(std::string& Text, TSection Section) const
{
    Text += "по падению напряжения: ";
    AppendExceeds(Text, Section);
}

std::string TVoltageDropCheck::NoneFits(TSection Highest) const
{
    std::string Text = "даже при ";
    Text += SectionWithUnit(Highest);
    Text += " падение напряжения ";
    AppendExceeds(Text, Highest);
    return Text;
}
