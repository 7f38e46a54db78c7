#pragma once

// The pieces of SVG the network diagram is drawn of: texts that never run into the next
// column, segments, numbers with the decimal point SVG wants.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Of the diagram's 9-unit font, Cyrillic letters on average, in user units.
inline constexpr double SvgCharWidth = 5.3;

std::string SvgNumber(double Value);
std::size_t Utf8Characters(std::string_view Utf8);
// The text cut to Width with an ellipsis, for a font of CharWidth.
std::string SvgFitted(std::string_view Utf8, double Width, double CharWidth = SvgCharWidth);
// The text cut into lines of at most Room characters, at spaces where it can.
std::vector<std::string> SvgWrapped(std::string_view Utf8, std::size_t Room);
void SvgText(double X, double Y, std::string_view Utf8, std::string& Out,
             std::string_view Style = "");
void SvgSegment(double X1, double Y1, double X2, double Y2, std::string_view Colour, double Width,
                std::string& Out);
