#pragma once

// Numbers written with their unit in a cell, «15 кВт», «380 В», «25 м», «16 А»: read when
// the unit is the column's, refused when it is another, so that «0,4 кВ» in «Напряжение, В»
// is never taken for 0,4 V nor guessed to be 400 V.

#include "JournalColumns.h"

#include <string>
#include <string_view>

// True for the columns whose numbers may be written with a unit.
bool HasUnit(TColumn Column);

// The cell's text cut after the number it starts with: the number and what follows it,
// each trimmed. The unit is empty when the text is all number or starts with none. Works on the
// bytes of any encoding that keeps ASCII as it is.
struct TNumberAndUnit
{
    std::string_view Number;
    std::string_view Unit;
};
TNumberAndUnit SplitUnit(std::string_view Text);

// True when UnitUtf8 is the column's unit as it may be written («кВт», «kW»).
bool IsUnitOf(TColumn Column, std::string_view UnitUtf8);

// True when UnitUtf8 is a unit of some quantity, the column's or not.
bool IsKnownUnit(std::string_view UnitUtf8);

// The column's unit for the messages: «кВт».
std::string_view UnitOf(TColumn Column);
