#pragma once

// Paths between the standard library and Qt, without the local code page in between.

#include <filesystem>

#include <QString>

inline QString QtPath(const std::filesystem::path& Path)
{
    return QString::fromStdU16String(Path.u16string());
}

inline std::filesystem::path StdPath(const QString& Path)
{
    return std::filesystem::path(Path.toStdU16String());
}
