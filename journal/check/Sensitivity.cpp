/*
 * Judges whether a line's protective device trips on the smallest fault at the far end of its
 * cable, and words the messages when it does not. TripRequirement comes first and turns the device
 * into a current; a caller that gets no value has nothing to construct TSensitivityCheck with. The
 * check then recomputes the far-end fault for each section it is asked about. Fault levels are in
 * kA while requirements and ratings are in A, so every comparison converts by 1000.
 */
#include "Sensitivity.h"

#include "JournalComma.h"
#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace
{

constexpr double InstantaneousTolerance = 1.2; // trip certain at 1.2·I_i

// The multiple of I_n that trips a breaker surely within 0.1 s.
double CharacteristicMultiple(TTripCharacteristic Characteristic)
{
    switch (Characteristic)
    {
    case TTripCharacteristic::B:
        return 5.0;
    case TTripCharacteristic::D:
        return 20.0;
    case TTripCharacteristic::K:
        return 14.0; // makers' upper bound, not confirmed
    case TTripCharacteristic::Z:
        return 3.0; // makers' upper bound, not confirmed
    case TTripCharacteristic::C:
    case TTripCharacteristic::GG:
    case TTripCharacteristic::AM:
        break;
    }
    // C gives 10. The two fuse characteristics land here as well, so the switch has a value for
    // every case; TripRequirement handles fuses before it asks for a multiple.
    return 10.0;
}

// Two currents in kA with two decimals, or three where two would show them equal.
std::pair<std::string, std::string> KiloAmperes(double Less, double More)
{
    // 0.158 and 0.162 both read 0,16 with two decimals, which would make "less than" look absurd,
    // so the second round gives 0,158 and 0,162. That round returns even when the texts are still
    // equal.
    for (const std::uint8_t Digits : {2, 3})
    {
        std::string A = NumberToText(Less, Digits, JournalComma());
        std::string B = NumberToText(More, Digits, JournalComma());
        if (A != B || Digits == 3)
        {
            return {std::move(A) + " кА", std::move(B) + " кА"};
        }
    }
    return {};
}

std::string Metres(double Length)
{
    // Rounded down, so that the advised length never exceeds the computed limit: 47.8 becomes 47.
    return NumberToText(std::floor(Length), 0, JournalComma()) + " м";
}

} // namespace

std::optional<TTripRequirement> TripRequirement(const TFaultDevice& Device)
{
    if (Device.Device == TProtectiveDevice::Fuse)
    {
        if (Device.Characteristic == TTripCharacteristic::AM)
        {
            return std::nullopt; // the gates are a gG fuse's
        }
        // The first row not below the rating is the next larger one only because the table
        // ascends: a 35 A fuse takes the 40 A row, 190 A. Above 1250 A no row is found.
        const auto Gate =
            std::find_if(FuseFiveSecondGates.begin(), FuseFiveSecondGates.end(),
                         [&Device](const TFuseGate& Gate) { return Gate.Rated >= Device.Rated; });
        if (Gate == FuseFiveSecondGates.end())
        {
            return std::nullopt;
        }
        return TTripRequirement{Gate->FiveSeconds, "Iмакс(5 с)"};
    }
    // A known instantaneous setting takes precedence over the letter characteristic: a setting of
    // 100 A requires 120 A.
    if (Device.Instantaneous)
    {
        return TTripRequirement{InstantaneousTolerance * *Device.Instantaneous, "1,2·Ii"};
    }
    // A C16 breaker needs 10 · 16 = 160 A, and the rule reads «10·In».
    const double Multiple = CharacteristicMultiple(AssumedCharacteristic(Device));
    return TTripRequirement{Multiple * Device.Rated,
                            NumberToGeneralText(Multiple, JournalComma()) + "·In"};
}

TSensitivityCheck::TSensitivityCheck(const TSensitivityLine& Line, const TFaultDevice& Device,
                                     const TTripRequirement& Requirement)
    : FLine(Line), FDevice(Device), FRequirement(Requirement)
{
}

double TSensitivityCheck::MinimumAt(TSection Section) const
{
    // The section is replaced in a copy, so one check can be tried at many sections without
    // altering the line.
    TFaultCable Cable = FLine.Cable;
    Cable.Section = Section;
    return FarEndMinimum(FLine.SupplyEnd, Cable);
}

bool TSensitivityCheck::Passes(TSection Section) const
{
    return MinimumAt(Section) * 1000.0 >= FRequirement.Current;
}

std::string TSensitivityCheck::Shortfall(TSection Section) const
{
    const auto [Minimum, Required] = KiloAmperes(MinimumAt(Section), FRequirement.Current / 1000.0);
    return FaultDeviceText(FDevice) + " не отключит КЗ в конце линии: " + Minimum + " меньше " +
           Required + " (" + FRequirement.Rule + ")";
}

void TSensitivityCheck::AppendFailure(std::string& Text, TSection Section) const
{
    Text += "по чувствительности защиты: ";
    Text += Shortfall(Section);
}

std::string TSensitivityCheck::NoneFits(TSection Highest) const
{
    return Shortfall(Highest) + " даже при сечении " + SectionWithUnit(Highest);
}

std::string TSensitivityCheck::Remedies(TSection Section) const
{
    std::string Text;
    TFaultCable Cable = FLine.Cable;
    Cable.Section = Section;
    const std::optional<double> Longest =
        LongestForMinimum(FLine.SupplyEnd, Cable, FRequirement.Current / 1000.0);
    // A limit under one metre would be printed as 0, so it is not offered.
    if (Longest && *Longest >= 1.0)
    {
        Text = "длина до " + Metres(*Longest);
    }
    // Changing the letter helps only where the letter sets the requirement: not for a fuse, a
    // breaker with its own setting, or one already of B.
    const bool CouldBeB = FDevice.Device == TProtectiveDevice::Breaker && !FDevice.Instantaneous &&
                          AssumedCharacteristic(FDevice) != TTripCharacteristic::B;
    // The 5.0 repeats the B multiple of CharacteristicMultiple and must change with it. With a C16
    // and a fault of 110 A, B is offered, as it needs only 80 A.
    if (CouldBeB && MinimumAt(Section) * 1000.0 >= 5.0 * FDevice.Rated)
    {
        Text += (Text.empty() ? "" : " или ") + std::string("характеристика B");
    }
    return Text;
}
