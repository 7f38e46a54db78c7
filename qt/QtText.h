#pragma once

// The engine speaks UTF-8; the window's texts are QStrings.

#include <string_view>

#include <QString>

inline QString Utf8(std::string_view Text)
{
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}
