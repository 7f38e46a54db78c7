#pragma once

// One consumer of the journal as the window would be given it, and what the journal
// program found for it.

#include "CalcObj.h"
#include "CalcTypes.h"
#include "Protection.h"
#include "VoltageDrop.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a journal's row holds, as the line parser reads it.
enum class TRowKind
{
    Blank, // no load and no cable data: a blank row or a heading between groups
    Line,  // a consumer to compute
    Bad,   // a consumer with values that cannot be read; the message says which
};

// A protective device's time-current characteristic, when the journal writes it: a
// breaker's B, C, D, K or Z, a fuse's gG or aM.
enum class TTripCharacteristic
{
    B,
    C,
    D,
    K,
    Z,
    GG,
    AM,
};

// What a user would set in the window after its start-up, control by control; an
// empty value is a control left as the window starts. Texts are UTF-8 and must outlive
// the calculation of the line.
struct TLineInput
{
    bool LoadIsPower = true;   // the power field was typed in, else the current field
    std::string_view LoadText; // power, kW, or current, A
    // The numbers the reader has read from LoadText and EnvTemp, so that the calculation
    // does not read the texts again; without them it reads the texts.
    std::optional<double> LoadValue;
    std::optional<std::string_view> Voltage;
    double VoltageValue = 380.0;
    std::optional<std::string_view> PowerFactor;
    double PowerFactorValue = 1.0;
    std::optional<TCurrentSort> CurrentSort;
    std::optional<TPhaseCount> Phases;
    std::optional<bool> MarRegister;
    std::optional<std::string_view> Brand;
    std::optional<TIsolMaterial> Material;
    std::optional<std::string_view> CoreMaxTemp;
    std::optional<std::string_view> EnvTemp;
    std::optional<double> EnvTempValue;
    std::optional<TLoadRegime> LoadRegime;
    std::optional<TCoreCount> Cores;
    std::optional<bool> HeavyLaying;
    std::optional<bool> MetalSheath;
    std::optional<std::uint8_t> CableCount;
    std::optional<double> Length; // m
    // «проложен КНР 3×2,5 вместо КНР 3×4 по проекту» when the line gives a laid cable that
    // differs from the designed one: the laid one is the cable checked.
    std::optional<std::string_view> LaidNote;
    std::optional<TSection> Section; // given: checked instead of selected
    double DropLimit = DefaultDropLimit;
    bool DropLimitGiven = false; // by the journal or its loads list, not the default
    // The short-circuit and protection checks are made when the journal has a column of
    // theirs; a line with a blank «Защита, А» then gets a device proposed, never checked.
    bool FaultChecks = false;
    std::optional<double> ShortCircuitCurrent; // kA
    std::optional<double> ClearingTime;        // s
    std::optional<double> ProtectionRating;    // A
    std::optional<TProtectiveDevice> ProtectionType;
    std::optional<TTripCharacteristic> ProtectionCharacteristic;
    std::optional<double> K;
    std::optional<double> InstantaneousSetting; // I_i, A
    // «Ток КЗ, кА» was blank and the network carried the board's fault level into it: the
    // withstand is checked only where the line gives its own clearing time.
    bool FaultCarried = false;
};

enum class TGoverning
{
    None,
    Heating,      // the current tables chose the cross-section
    VoltageDrop,  // the voltage drop needed a larger one
    Given,        // the journal gave the cross-section and it was checked
    ShortCircuit, // the short-circuit withstand needed a larger one
    Protection,   // the protective device needed a larger one
    SourceDrop,   // the drop summed from the source needed a larger one
    Sensitivity,  // the given device must trip for a fault at the far end
};

struct TLineResult
{
    bool Computed = false;     // the engine gave a load and a cross-section
    bool LoadComputed = false; // the engine gave the current and the power, at least
    double Current = 0.0;      // A
    double Power = 0.0;        // kW
    int Digits = 3;            // digits after the decimal mark that the window shows them with
    std::optional<TSection> HeatingSection;
    // The cross-section whose heating was checked: the one chosen by heating, or the given
    // one; its permissible current and the load in % of it.
    std::optional<TSection> CheckedSection;
    double PermissibleCurrent = 0.0;
    std::optional<double> LoadPercent;
    std::optional<TVoltageDrop> Drop; // at the final cross-section
    double DropLimit = DefaultDropLimit;
    std::optional<TSection> FinalSection;
    TGoverning Governing = TGoverning::None;
    double CableLength = 0.0; // m of cable to order: length times cables in the feeder
    // The short-circuit and protection checks, when the line has their data.
    std::optional<double> K;
    std::optional<double> MinimumSection; // S_min of each cable, mm²
    std::optional<TSection> ShortCircuitSection;
    std::optional<double> ProtectionRating; // I_n, A: given, or a standard one proposed
    bool ProtectionProposed = false;        // the journal gives no device: one is proposed
    TProtectiveDevice ProtectionDevice = TProtectiveDevice::Breaker;
    // A given breaker's characteristic as the journal writes it («C16»), so that every
    // document names the device as the checks' messages do.
    std::optional<TTripCharacteristic> ProtectionCharacteristic;
    // «задана», «предложена», «предложена уставка 26,8…28,0 А» or why none is proposed;
    // empty without the protection check.
    std::string ProtectionChoice;
    std::optional<double> FinalPermissibleCurrent; // I_z at the final cross-section, A
    // The smallest fault at the far end, kA, at the final cross-section; with the line's
    // supply-end current, its length and its device, whether the device trips for it.
    std::optional<double> FarEndMinimum;
    bool SensitivityFailed = false;
    std::optional<double> CarriedFault; // kA, the supply-end fault the network carried
    // What the line does not fail but its designer should check: selectivity not shown.
    std::string Notice;
    // For a line that fails, the cross-section that would pass and the number of parallel
    // cables it takes, when there is one.
    std::optional<TSection> Replacement;
    std::uint8_t ReplacementCableCount = 1;
    // Of a journal whose lines feed boards: the drop from the source's busbars, %, the path
    // it was summed along (UTF-8), and for a feeder the design currents its board feeds, A.
    std::optional<double> SourceDrop;
    double SourceDropLimit = 0.0; // %, the sum's
    std::string SourcePath;
    std::optional<double> BoardLoad;
    std::string Error; // UTF-8; empty when the line passed

    bool Failed() const { return !Error.empty(); }
};
