#pragma once

// A digit of the journal's numbers, references and names: 0 to 9 alone, whatever the
// locale (std::isdigit's answer may follow it).
inline bool IsAsciiDigit(char C)
{
    return static_cast<unsigned>(static_cast<unsigned char>(C)) - '0' <= 9;
}
