#pragma once

// The window's controls by name. Every front end creates the same controls from the
// layout table and the form's rules address them by these names.

#include <cstdint>
#include <string_view>

enum class TControl : std::uint8_t
{
    None, // no control: the window itself as a parent, or no associated control
    Frm,
    LblDigits,
    LblWeb,
    LblEMail,
    GrpBxLoad,
    GrpBxCable,
    GrpBxLaying,
    EdtDigits,
    UpDwnDigits,
    RdGrpRegister,
    BtnHelp,
    BtnClose,
    SttsBr,
    PppMn,
    miCopy,
    LblPower,
    LblCurrent,
    LblVoltage,
    LblCos,
    LblFi,
    EdtPower,
    CmbBxVoltage,
    EdtCurrent,
    CmbBxPF,
    RdGrpPhaseCount,
    RdGrpCurrentSort,
    LblIsolMtrl,
    LblCable,
    LblSection,
    LabelMaxCoreTemp,
    LblSquare,
    LblCableCount,
    CmbBxIsolMaterial,
    CmbBxCable,
    CmbBxSection,
    ChckBxMtlCover,
    CmbBxMaxCoreTemp,
    RdGrpNumOfCores,
    EdtCableCount,
    UpDwnCableCount,
    LblEnvTemp,
    LblLoadRegime,
    RdGrpHeavyLaying,
    CmbBxLoadRegime,
    CmbBxEnvTemp,
};

// The control's name as the code and the tests call it ("EdtPower").
std::string_view ControlName(TControl Control);
