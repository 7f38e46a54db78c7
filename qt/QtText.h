#pragma once

// The engine speaks UTF-8; the window's texts are QStrings.

#include <string_view>

#include <QString>
#include <QStringList>

inline QString Utf8(std::string_view Text)
{
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// The items of a list: TextOf(i) for every index from 0 to HighIndex.
template <class TIndex, class TTextOf> QStringList ListTexts(TIndex HighIndex, TTextOf TextOf)
{
    QStringList Texts;
    for (TIndex Index = 0; Index <= HighIndex; ++Index)
        Texts.append(Utf8(TextOf(Index)));
    return Texts;
}
