#pragma once

// The program keeps its texts in UTF-8; Windows takes and gives UTF-16.

#include <string>
#include <string_view>

std::wstring Wide(std::string_view Utf8);
std::string Utf8(std::wstring_view Wide);
