/*
 * Turns one line's result into CSV fields, with numbers in the journal's decimal mark. Write puts
 * a separator before each field, so the row's earlier fields must already be written. A value the
 * result lacks becomes an empty field, which keeps the later ones in their columns. Computed,
 * uncomputed and empty rows all have to come to ResultColumnCount separators.
 */
#include "ResultFields.h"

#include "NumberText.h"

#include <algorithm>
#include <cstdint>

std::string_view GoverningText(TGoverning Governing)
{
    switch (Governing)
    {
    case TGoverning::Heating:
        return "нагрев";
    case TGoverning::VoltageDrop:
        return "падение напряжения";
    case TGoverning::Given:
        return "задано";
    case TGoverning::None:
        break;
    }
    return "";
}

std::string SectionText(TSection Section)
{
    return NumberToGeneralText(Sections[Section]);
}

std::string TResultFields::Marked(std::string Text) const
{
    // Every comma is replaced, so Text should hold a single number: with '.' as the mark, "2,5"
    // becomes "2.5".
    if (FDecimalMark != ',')
    {
        std::replace(Text.begin(), Text.end(), ',', FDecimalMark);
    }
    return Text;
}

std::string TResultFields::Number(double Value, int Digits) const
{
    return Marked(NumberToText(Value, static_cast<std::uint8_t>(Digits)));
}

void TResultFields::Write(const TLineResult& Result, std::string_view Error, TCsvWriter& Writer)
{
    if (!Result.Computed)
    {
        // Stops one short because Error takes the last column: of ten columns, nine stay empty
        // here.
        for (std::size_t Column = 0; Column + 1 < ResultColumnCount; ++Column)
        {
            Writer.WriteSeparator();
        }
        Writer.WriteSeparator();
        Writer.WriteText(Error);
        return;
    }
    const auto Field = [&Writer](const std::string& Text)
    {
        Writer.WriteSeparator();
        Writer.WriteText(Text);
    };
    const auto Section = [this, &Field](const std::optional<TSection>& Value)
    { Field(Value ? Marked(SectionText(*Value)) : std::string()); };
    Field(Marked(Result.Current));
    Field(Marked(Result.Power));
    Section(Result.HeatingSection);
    // PermissibleCurrent has no empty state of its own, so CheckedSection decides whether it is
    // shown.
    Field(Result.CheckedSection ? Number(Result.PermissibleCurrent, 2) : std::string());
    Field(Result.LoadPercent ? Number(*Result.LoadPercent, 1) : std::string());
    Field(Result.Drop ? Number(Result.Drop->Percent, 2) : std::string());
    Field(Result.Drop ? Number(Result.Drop->Volts, 2) : std::string());
    Section(Result.FinalSection);
    Field(std::string(GoverningText(Result.Governing)));
    Writer.WriteSeparator();
    Writer.WriteText(Error);
}

void TResultFields::WriteEmpty(TCsvWriter& Writer)
{
    for (std::size_t Column = 0; Column < ResultColumnCount; ++Column)
    {
        Writer.WriteSeparator();
    }
}
