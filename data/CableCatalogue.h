#pragma once

// Reading the cable catalogue "Cables.csv": one brand per line, with its insulation
// material and its maximal conductor temperature, separated by ";", in Windows-1251.
// Standard C++ only, so that it can be tested and fuzzed without the window.

#include "CalcTypes.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct TCatalogueEntry
{
    std::string Brand;    // UTF-8
    std::string Material; // UTF-8
    TTemperature Temperature = 0;
};

// Why the catalogue could not be loaded; LineNumber counts from 1, 0 when the
// failure belongs to no line. what() is the whole Russian report.
class TCatalogueError : public std::runtime_error
{
public:
    TCatalogueError(std::string FileName, int LineNumber, std::string Cause);
    const std::string& FileName() const { return FFileName; }
    int LineNumber() const { return FLineNumber; }
    const std::string& Cause() const { return FCause; }

private:
    std::string FFileName;
    int FLineNumber;
    std::string FCause;
};

inline constexpr std::string_view CatalogueFileName = "Cables.csv";

// Windows-1251 bytes to UTF-8; every byte maps to one character.
std::string Cp1251ToUtf8(std::string_view Bytes);

// Lines end with CR LF, LF or CR; a final line break adds no line.
std::vector<std::string_view> SplitCatalogueLines(std::string_view Text);

// Fields separated by ";" outside quotes; empty fields vanish; NUL ends the line.
std::vector<std::string_view> SplitCatalogueFields(std::string_view Line);

// A signed 32-bit decimal number kept in its low 16 bits; anything else gives 0.
TTemperature ReadCatalogueTemperature(std::string_view Field);

// The entries of a whole catalogue given as Windows-1251 bytes. Blank lines (nothing, or
// only spaces and tabs) are skipped; any other line with fewer than three fields throws
// TCatalogueError naming FileName and the line, counted with the blank ones.
std::vector<TCatalogueEntry> ParseCableCatalogue(std::string_view Bytes,
                                                 std::string_view FileName = CatalogueFileName);

// Reads and parses a catalogue file; a file that cannot be read throws TCatalogueError.
std::vector<TCatalogueEntry> ReadCableCatalogue(const std::filesystem::path& File);

// The same, handing each entry over as soon as its line is read, so that a large
// catalogue is never held twice. Entries before a failing line have been handed over.
using TCatalogueSink = std::function<void(TCatalogueEntry&&)>;
void ParseCableCatalogue(std::string_view Bytes, std::string_view FileName,
                         const TCatalogueSink& Sink);
void ReadCableCatalogue(const std::filesystem::path& File, const TCatalogueSink& Sink);
